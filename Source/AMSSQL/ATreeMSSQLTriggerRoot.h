// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTriggerRoot, the folder "Triggers" of a database (element type 717, label
// string 1296, images 5210/168; stored parameter 0 the database): one ATreeMSSQLTrigger per trigger of the
// database, by name, labelled "<trigger> (<firing words>) on Table <table>"; the table's name comes with the
// list, in one statement (a second batch while the list is pending would be refused). A row of the node kit.
// User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTriggerRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTriggerRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMSSQLTriggerRoot(const CString* pDatabase = nullptr);
};
