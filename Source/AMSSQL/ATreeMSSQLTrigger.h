// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTrigger, one trigger (element type 702, images 5210/168, labelled by its
// folder with its firing words; stored parameters 0 the database, 1 the trigger). It has no children; while
// counting is off it keeps an expand button, whose expansion only sorts. A row of the node kit.
// User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTrigger : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTrigger)
public:
    // database, trigger as stored parameters 0 to 1 (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeMSSQLTrigger(const CString* pDatabase = nullptr, const CString* pTrigger = nullptr);

    // -1 while counting is off (CheckChild not "1", a project read, a tree filter in force), else 0.
    int checkChild() override;
    // With a connection that is not busy, the family's closing sort; nothing is selected, made or
    // removed.
    void OnExpanding() override;

    // The operations a trigger fires on, from a row whose columns nFirst to nFirst + 3 are its
    // deltrig, instrig, updtrig and seltrig: "Delete", "Insert", "Update" and "Select" for those
    // that are not 0, in this order, separated by ", " (empty for none).
    static CString FiringWords(const std::vector<CString>& row, size_t nFirst);
};
