// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRule, one rule (element type 714, images 977/159, labelled with its name;
// stored parameters 0 the database, 1 the rule). A leaf without an expand button. A row of the node kit.
// User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLRule : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLRule)
public:
    // database, rule as stored parameters 0 to 1 (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMSSQLRule(const CString* pDatabase = nullptr, const CString* pRule = nullptr);

    // Does nothing: the node has no children (its item is not even selected).
    void OnExpanding() override;
};
