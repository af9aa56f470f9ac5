// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRole, one role of a database (element type 712, images 976/158, labelled with
// its name, and " [1]" while counts are shown; stored parameters 0 the database, 1 the role). It holds one
// folder "Users" of its members, made without a statement. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLRole : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLRole)
public:
    // database, role as stored parameters 0 to 1 (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMSSQLRole(const CString* pDatabase = nullptr, const CString* pRole = nullptr);

    // The kit's insertion with the expand button, then the count 1 (its one folder) in the label.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    BOOL InsertsInBlocks() const override { return FALSE; } // its own insertion
    // 1: the folder of its members.
    int checkChild() override;
};
