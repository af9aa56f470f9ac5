// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleCollectionTypeTable, the node of one nested-table collection type in
// the Oracle tree (class name "ATreeOracleCollectionTypeTable", element type 169, images 255/60,
// multi-select 1025; stored parameters 0 the owner, 1 the type name, which are its schema and
// object name, 2 the owner of the element type, empty for a built-in one, and 3 its name), an
// object node of the node kit. So far its facts and pictures: it has no children and no commands
// of its own yet. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleCollectionTypeTable : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleCollectionTypeTable)
public:
    // The four texts as stored parameters 0 to 3 when owner and type name are given.
    explicit ATreeOracleCollectionTypeTable(const CString* pOwner = nullptr, const CString* pName = nullptr,
                                            const CString* pElementOwner = nullptr,
                                            const CString* pElementName = nullptr);
};
