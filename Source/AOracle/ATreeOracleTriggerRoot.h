// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTriggerRoot, the folder of one schema's triggers (label 521
// "Triggers", images 154/10, element type 131, multi-select 1032: compile and extract; stored
// parameter 0 the owner), a folder of the node kit like the table folder, with its deviations: it
// lists each trigger as an ATreeOracleTrigger with its status and validity, named "<trigger>
// (<type> - <event>) on Table|View <owner>.<table>" (type and event in lower case; "on Schema
// <owner>" for a trigger without a table), where the kind of the trigger's table is looked up
// beside the list, row by row; the first lookup of an expansion that fails is shown in a box,
// further ones go to the trace, and the kind stays "Table". For "Add object" it sets the next
// editor's syntax to Oracle SQL and opens the empty trigger form. Its Compile entries are carried
// out by the main frame. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTriggerRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTriggerRoot)

    // The row's expand hook: the kit's listing, each row with the kind of its table looked up on
    // the list's worker (LookUpTableKind); the first failed look-up shown once the rows are in.
    static void ExpandWithTableKinds(ATreeElement& node);
    // The row's read steps of the listing: on the worker, while the list is open on the same
    // connection, each row gets the object type of its table (none for a schema trigger) and
    // the server's text of a failed look-up.
    static void LookUpTableKind(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // The next editor view colours Oracle SQL (syntax 2); then the kit's New (the trigger form).
    void OnNewObject() override;
    // The kit's child of the row, named with type, event and the kind of its table, with the
    // row's trigger status and object status.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

private:
    // The current expansion's lookups: whether one failed, and the first failure's text until
    // it is shown.
    BOOL m_bLookupFailed = FALSE;
    CString m_firstLookupError;
};
