// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableRoot, the folder "Tables" of a database (element type 703, label
// string 1056, images 972/155; stored parameter 0 the database): one ATreeMSSQLTable per base table of
// every owner and per system table, sorted by name, each with its owner. Extract objects queues one table
// generator (AMSSQLTableDDL) per table of the database. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTableRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTableRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLTableRoot(const CString* pDatabase = nullptr);

    // Its statements: the tables with their owners (name, owner), their count (the database as
    // the catalogue), and the names extract-all reads.
    static constexpr const char* kList =
        "SELECT name, owner FROM (        SELECT table_name as name, table_schema as owner \t\tFROM "
        "INFORMATION_SCHEMA.TABLES \t\tWHERE table_type = 'BASE TABLE'        UNION        SELECT name, "
        "USER_NAME(uid) as owner        FROM   sysobjects        WHERE xtype = 'S') tables ORDER BY name";
    static constexpr const char* kCount =
        "SELECT COUNT(1) FROM (        SELECT table_name as name, table_schema as owner \t\tFROM "
        "INFORMATION_SCHEMA.TABLES \t\tWHERE table_type = 'BASE TABLE' \t\tAND table_catalog = '%s'        "
        "UNION  "
        "      SELECT name, USER_NAME(uid) as owner        FROM   sysobjects        WHERE xtype = 'S') "
        "tables";
    static constexpr const char* kExtract =
        "SELECT name FROM (        SELECT table_name as name \t\tFROM INFORMATION_SCHEMA.TABLES \t\tWHERE "
        "table_type = 'BASE TABLE' \t\tAND table_catalog = '%s'        UNION        SELECT name        FROM  "
        " "
        "sysobjects        WHERE xtype = 'S') tables ORDER BY name";
};
