// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeAttributeRoot, the "Attributes" folder of an object type (label
// 695, images 162/18, element type 160, multi-select 1024; stored parameters 0 the type owner, 1
// the type name), a listing folder of the node kit: it counts and lists the type's attributes in
// the server's order, one ATreeOracleTypeAttribute per row labelled with its name, its type in
// lower case and its size. No commands, New or extract of its own. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTypeAttributeRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTypeAttributeRoot)
public:
    // Owner and type name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleTypeAttributeRoot(const CString* pOwner = nullptr, const CString* pName = nullptr);

    // The label of a list row (name, type name, length, precision, scale): "<name> <type><size>",
    // the type in lower case; the size "(<length>)" for a length, for a NUMBER with a precision
    // "(<precision>)" with the scale "0" and "(<precision>,<scale>)" otherwise, else nothing.
    static CString AttributeLabel(const std::vector<CString>& row);
};
