// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRuleRoot, the folder "Rules" of a database (element type 713, label string
// 1055, images 977/159; stored parameter 0 the database): one ATreeMSSQLRule per rule (sysobjects xtype 'R'),
// by name. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLRuleRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLRuleRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMSSQLRuleRoot(const CString* pDatabase = nullptr);
};
