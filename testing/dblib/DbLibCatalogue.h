// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: DbLibCatalogue, a server's catalogue as the SQL Server tree reads
// it, written as a stand-in script (layout in DbLibScript.h): master's sysdatabases, and per
// database (its batches scoped with "database NAME") sysfiles, the base and system tables of
// INFORMATION_SCHEMA.TABLES and sysobjects with their owners, INFORMATION_SCHEMA.VIEWS, the
// columns of syscolumns with systypes, the id lookup and the constraints in sysobjects, and the
// columns of INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE; a database whose USE the server refuses
// gets that refusal. The statements are the tree's texts, character for character. Used by the
// SQL Server tree tests, their screenshot and benchmark.
#pragma once

#include <string>
#include <vector>

struct DbLibCatalogue
{
    struct Column
    {
        std::string name, type, length, precision = "0", scale = "0", nullable = "1";
    };
    struct Constraint
    {
        std::string name;
        std::string xtype; // PK, UQ, F, C, or anything else
        std::vector<std::string> columns;
    };
    struct Table
    {
        std::string name;
        std::string owner = "dbo";
        bool bSystem = false; // a system table (sysobjects xtype 'S')
        std::string id;       // the object id the lookup finds ("" for none)
        std::vector<Column> columns;
        std::vector<Constraint> constraints;
    };
    struct Database
    {
        std::string name;
        std::string refusal; // the server's text when it refuses USE of the database
        std::vector<std::string> files;
        std::vector<Table> tables;
        std::vector<std::string> views;
    };

    std::vector<Database> databases;

    // The script: master's list and count of the databases, then each database's batches.
    std::string Script() const;

    // The text as the inside of a SQL string literal (' doubled), and as a delimited name.
    static std::string Literal(const std::string& text);
    static std::string Delimited(const std::string& name);
    // The statements of the tree, filled in.
    static std::string Use(const std::string& database);
    static std::string TablesList();
    static std::string TablesCount(const std::string& database);
    static std::string ColumnsList(const std::string& table);
    static std::string ColumnsCount(const std::string& table);
    static std::string IdLookup(const std::string& table);
    static std::string ConstraintsList(const std::string& id);
    static std::string ConstraintsCount(const std::string& id);
    static std::string KeyColumns(const std::string& constraint, const std::string& table,
                                  const std::string& owner);

private:
    void WriteDatabase(std::string& script, const Database& database) const;
};
