// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: DbLibCatalogue, a server's catalogue as the SQL Server tree reads
// it, written as a stand-in script (layout in DbLibScript.h): master's sysdatabases, and per
// database (its batches scoped with "database NAME") sysfiles, the base and system tables of
// INFORMATION_SCHEMA.TABLES and sysobjects with their owners, INFORMATION_SCHEMA.VIEWS, the
// columns of syscolumns with systypes, the id lookup and the constraints in sysobjects, and the
// columns of INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE, the references of sysforeignkeys, the
// indexes of sysindexes with their status bits and the key columns of sysindexkeys, the triggers of
// sysobjects, the procedures with their arguments (the provider-type join, a group of several
// numbers), the users and roles of sysusers with sp_helprolemember, msdb's jobs, the rules and the
// user types; a database whose USE the server refuses gets that refusal. The statements are the tree's texts,
// character for character. Used by the SQL Server tree tests, their screenshot and benchmark.
#pragma once

#include <set>
#include <string>
#include <utility>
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
        std::string references; // a foreign key's referenced table (of the same database)
    };
    struct Index
    {
        std::string name;
        std::string status; // sysindexes.status (0x2 unique, 0x800 primary key, 0x1000 unique key)
        std::vector<Column> columns;
    };
    struct Trigger
    {
        std::string name;
        std::string deltrig = "0", instrig = "0", updtrig = "0", seltrig = "0";
    };
    struct Argument
    {
        int number = 1; // the procedure's group number
        std::string name, type;
        bool bOutput = false;
    };
    struct Procedure
    {
        std::string name;
        std::vector<Argument> arguments; // in group order
    };
    struct Role
    {
        std::string name;
        std::vector<std::string> members;
    };
    struct Table
    {
        std::string name;
        std::string owner = "dbo";
        bool bSystem = false; // a system table (sysobjects xtype 'S')
        std::string id;       // the object id the lookup finds ("" for none)
        std::vector<Column> columns;
        std::vector<Constraint> constraints;
        std::vector<Index> indexes;
        std::vector<Trigger> triggers;
    };
    struct Database
    {
        std::string name;
        std::string refusal; // the server's text when it refuses USE of the database
        std::vector<std::string> files;
        std::vector<Table> tables;
        std::vector<std::string> views;
        std::vector<Procedure> procedures;
        std::vector<std::string> users;
        std::vector<Role> roles;
        std::vector<std::pair<std::string, std::string>> jobs; // the job list's rows: name, status
        std::vector<std::string> rules;
        std::vector<std::string> userTypes; // in the server's order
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
    // A table's columns, indexes and id are those of its owner's table of the name.
    static std::string ColumnsList(const std::string& table, const std::string& owner = "dbo");
    static std::string ColumnsCount(const std::string& table, const std::string& owner = "dbo");
    static std::string IdLookup(const std::string& table, const std::string& owner = "dbo");
    static std::string ConstraintsList(const std::string& id);
    static std::string ConstraintsCount(const std::string& id);
    static std::string KeyColumns(const std::string& constraint, const std::string& table,
                                  const std::string& owner);
    // A reference's columns: of its table, or (table empty) of every constraint of the name.
    static std::string ReferenceColumns(const std::string& constraint, const std::string& table);
    static std::string References(const std::string& foreignKey);
    static std::string ReferencedBy(const std::string& primaryKey);
    static std::string TableIndexes(const std::string& table, const std::string& owner = "dbo");
    static std::string TableIndexesCount(const std::string& table, const std::string& owner = "dbo");
    static std::string DatabaseIndexes();
    static std::string DatabaseIndexesCount();
    // An index's key columns: of its table, or (table empty) of every index of the name.
    static std::string IndexColumns(const std::string& index, const std::string& table);
    static std::string DatabaseTriggers();
    static std::string DatabaseTriggersCount();
    static std::string TableTriggers(const std::string& id);
    static std::string TableTriggersCount(const std::string& id);
    static std::string Procedures();
    static std::string ProceduresCount();
    static std::string Arguments(const std::string& procedure);
    static std::string ArgumentsCount(const std::string& procedure);
    static std::string DropProcedure(const std::string& procedure);
    static std::string Users();
    static std::string UsersCount();
    static std::string Roles();
    static std::string RolesCount();
    static std::string RoleMembers(const std::string& role);
    static std::string Jobs();
    static std::string JobsCount();
    static std::string Rules();
    static std::string RulesCount();
    static std::string UserTypes();
    static std::string UserTypesCount();

private:
    void WriteDatabase(std::string& script, const Database& database) const;
    void WriteTableObjects(std::string& script, const Database& database, const Table& table,
                           std::set<std::string>& written) const;
    void WriteProgramObjects(std::string& script, const Database& database) const;
};
