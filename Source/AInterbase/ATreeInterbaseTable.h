// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseTable, the node of one table (element type 502; stored
// parameters 0 schema, 1 the table, 2 its RDB$SYSTEM_FLAG as fetched; images 420/93, a system table
// 358/82). It expands into its folders "Columns", "Indexes", "Constraints", "Dependent Objects"
// and "Dependent On" without a statement, offers Browse data (32837) and enables it on focus; a
// clone is labelled with the item text, " - ", the connection's database and user in upper case.
// User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseTable : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseTable)
public:
    // Stored parameters schema, name, system flag (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseTable(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                 const CString* pSystemFlag = nullptr);

    // The kit's clone, then its label: the item text, " - " and "<database> - <user>" of the
    // connection in upper case.
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;
};
