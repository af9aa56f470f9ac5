// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleLibrary, the node of one external library of a schema (class name
// "ATreeOracleLibrary", element type 138, icon 168, image 25, multi-select 1025; stored parameters
// 0 the owner, 1 the library name, which are its schema and object name), a leaf object node of
// the node kit labelled by its folder with its name and file. It follows the object node pattern
// without additions: the library form (AOracleLibraryDlg) on a double click, Add object and Alter
// object, "DROP LIBRARY <schema>.<name>", one AOracleLibraryDDL for Extract objects.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleLibrary : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleLibrary)
public:
    // Owner and library name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleLibrary(const CString* pOwner = nullptr, const CString* pName = nullptr);
};
