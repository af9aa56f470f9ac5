// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleCollectionTypeTable, the node of one nested-table collection type in
// the Oracle tree (class name "ATreeOracleCollectionTypeTable", element type 169, images 255/60,
// multi-select 1025: drop and extract; stored parameters 0 the owner, 1 the type name, which are
// its schema and object name, 2 the owner of the element type, empty for a built-in one, and 3
// its name), an object node of the node kit. A double click (while it does not expand the node),
// Add object and Alter object open the collection type form on it; "DROP TYPE " drops it, its
// message written to the output bar without bringing the bar into view; Extract objects adds one
// AOracleCollectionTypeDDL. Expanded it shows its element type as one ATreeOracleType, named
// after it. User-interface thread only.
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

    CString GetElementOwner() const { return StoredValue(2); }
    CString GetElementName() const { return StoredValue(3); }

    // The row's expand hook: the element type's node, once; no statement runs here (the type
    // reads its own status).
    static void ExpandElementType(ATreeElement& node);
    // The Oracle drop, its success message written without bringing the output bar into view.
    BOOL OnDropObject() override;
};
