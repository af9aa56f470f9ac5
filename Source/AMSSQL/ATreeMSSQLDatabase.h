// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLDatabase, one database (element type 702, images 979/162, labelled with
// its name; stored parameter 0 the database). It holds its folders Tables, Triggers, Indexes, Views,
// Procedures, User Types, Rules, Users, Roles and Files, in this order, and in msdb (any letter case) also
// Jobs; it sends no statement itself. Add object opens the database form (template 59) in create mode;
// Alter database and a double click that does not expand open it in alter mode; Drop database is offered
// but does nothing. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLDatabase : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLDatabase)
public:
    // database as stored parameters 0 to 0 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLDatabase(const CString* pDatabase = nullptr);

    // The database form in alter mode on this database (the work tree's double click when it does
    // not expand).
    void OnAlterObject() override;
    // Sends nothing and answers FALSE: the node stays.
    BOOL OnDropObject() override;
};
