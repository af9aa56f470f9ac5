// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: DbLibCatalogue — the catalogue written as a script.
#include "DbLibCatalogue.h"

#include <algorithm>
#include <set>

namespace
{
// A value of a script row: '|' and '\' escaped.
std::string Value(const std::string& text)
{
    std::string value;
    for (char c : text)
    {
        if (c == '|' || c == '\\')
            value += '\\';
        value += c;
    }
    return value;
}

int Order(const DbLibCatalogue::Constraint& k)
{
    return k.xtype == "PK" ? 0 : k.xtype == "UQ" ? 1 : k.xtype == "F" ? 2 : 9;
}

void Count(std::string& script, const std::string& statement, size_t count)
{
    script += "batch " + statement + "\ncolumn n int\nrow " + std::to_string(count) + "\n";
}
} // namespace

std::string DbLibCatalogue::Literal(const std::string& text)
{
    std::string literal;
    for (char c : text)
    {
        literal += c;
        if (c == '\'')
            literal += '\'';
    }
    return literal;
}

std::string DbLibCatalogue::Delimited(const std::string& name)
{
    std::string text = "[";
    for (char c : name)
    {
        text += c;
        if (c == ']')
            text += ']';
    }
    return text + "]";
}

std::string DbLibCatalogue::Use(const std::string& database)
{
    return "USE " + Delimited(database);
}

std::string DbLibCatalogue::TablesList()
{
    return "SELECT name, owner FROM (        SELECT table_name as name, table_schema as owner \t\tFROM "
           "INFORMATION_SCHEMA.TABLES \t\tWHERE table_type = 'BASE TABLE'        UNION        SELECT name, "
           "USER_NAME(uid) as owner        FROM   sysobjects        WHERE xtype = 'S') tables ORDER BY name";
}

std::string DbLibCatalogue::TablesCount(const std::string& database)
{
    return "SELECT COUNT(1) FROM (        SELECT table_name as name, table_schema as owner \t\tFROM "
           "INFORMATION_SCHEMA.TABLES \t\tWHERE table_type = 'BASE TABLE' \t\tAND table_catalog = '" +
           Literal(database) +
           "'        UNION        SELECT name, USER_NAME(uid) as owner        FROM   sysobjects        WHERE "
           "xtype = 'S') tables";
}

std::string DbLibCatalogue::ColumnsList(const std::string& table)
{
    return "SELECT c.name,        t.name,        c.length,        c.xprec,        c.scale,        "
           "c.isnullable "
           "FROM   syscolumns c, sysobjects o, systypes t WHERE  c.id = o.id AND    o.name = '" +
           Literal(table) +
           "' AND    t.name <> 'userdef' AND    t.name <> 'sysname' AND    c.xtype = t.xtype ORDER BY "
           "c.colid";
}

std::string DbLibCatalogue::ColumnsCount(const std::string& table)
{
    return "SELECT COUNT(1) FROM   syscolumns c, sysobjects o, systypes t WHERE  c.id = o.id AND    o.name = "
           "'" +
           Literal(table) +
           "' AND    t.name <> 'userdef' AND    t.name <> 'sysname' AND    c.xtype = t.xtype";
}

std::string DbLibCatalogue::IdLookup(const std::string& table)
{
    return "SELECT id FROM   sysobjects WHERE  name = '" + Literal(table) + "'";
}

std::string DbLibCatalogue::ConstraintsList(const std::string& id)
{
    return "SELECT name, \t    xtype, \t    CASE xtype \t\t \t WHEN 'PK' THEN 0 \t\t \t WHEN 'UQ' THEN 1 "
           "\t\t\t WHEN 'F'  "
           "THEN 2 \t\t\t ELSE 9 \t    END FROM   sysobjects WHERE  type IN ('K', 'F', 'C') AND    "
           "parent_obj = " +
           id + " ORDER BY 3";
}

std::string DbLibCatalogue::ConstraintsCount(const std::string& id)
{
    return "SELECT COUNT(1) FROM   sysobjects WHERE  type IN ('K', 'F', 'C') AND    parent_obj = " + id;
}

std::string DbLibCatalogue::KeyColumns(const std::string& constraint, const std::string& table,
                                       const std::string& owner)
{
    return "SELECT column_name FROM   INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE  constraint_name = '" +
           Literal(constraint) + "' AND    table_name = '" + Literal(table) + "' AND    table_schema = '" +
           Literal(owner) + "'";
}

std::string DbLibCatalogue::Script() const
{
    std::string script =
        "database master\nbatch SELECT name FROM   sysdatabases ORDER BY name\ncolumn name varchar\n";
    for (const Database& database : databases)
        script += "row " + Value(database.name) + "\n";
    Count(script, "SELECT COUNT(1) FROM   sysdatabases", databases.size());
    script += "database *\n";
    for (const Database& database : databases)
        WriteDatabase(script, database);
    return script;
}

void DbLibCatalogue::WriteDatabase(std::string& script, const Database& database) const
{
    if (!database.refusal.empty())
    {
        script += "batch " + Use(database.name) + "\nmessage 911 16 " + database.refusal + "\nfail\n";
        return;
    }
    script += "database " + database.name + "\n";
    // The logical names come padded to the width of their column, as the server sends them.
    script += "batch SELECT name FROM   sysfiles ORDER BY name\ncolumn name char\ncolumn fileid smallint\n";
    int nFile = 0;
    for (const std::string& file : database.files)
        script += "row " + Value(file) + "    |" + std::to_string(++nFile) + "\n";
    Count(script, "SELECT COUNT(1) FROM   sysfiles", database.files.size());

    script += "batch " + TablesList() + "\ncolumn name varchar\ncolumn owner varchar\n";
    for (const Table& table : database.tables)
        script += "row " + Value(table.name) + "|" + Value(table.owner) + "\n";
    Count(script, TablesCount(database.name), database.tables.size());
    script += "batch SELECT name FROM (        SELECT table_name as name \t\tFROM INFORMATION_SCHEMA.TABLES "
              "\t\tWHERE "
              "table_type = 'BASE TABLE' \t\tAND table_catalog = '" +
              Literal(database.name) +
              "'        UNION        SELECT name        FROM   sysobjects        WHERE xtype = 'S') tables "
              "ORDER BY "
              "name\ncolumn name varchar\n";
    std::set<std::string> names;
    for (const Table& table : database.tables)
        if (names.insert(table.name).second)
            script += "row " + Value(table.name) + "\n";

    script += "batch SELECT table_name FROM   INFORMATION_SCHEMA.VIEWS ORDER BY table_name\ncolumn "
              "table_name varchar\n";
    for (const std::string& view : database.views)
        script += "row " + Value(view) + "\n";
    Count(script, "SELECT COUNT(1) FROM   INFORMATION_SCHEMA.VIEWS", database.views.size());

    for (const Table& table : database.tables)
    {
        script += "batch " + ColumnsList(table.name) +
                  "\ncolumn name varchar\ncolumn type varchar\ncolumn length smallint\ncolumn xprec tinyint\n"
                  "column scale tinyint\ncolumn isnullable int\n";
        for (const Column& c : table.columns)
            script += "row " + Value(c.name) + "|" + Value(c.type) + "|" + c.length + "|" + c.precision +
                      "|" + c.scale + "|" + c.nullable + "\n";
        Count(script, ColumnsCount(table.name), table.columns.size());
        script += "batch " + IdLookup(table.name) + "\ncolumn id int\n";
        if (table.id.empty())
            continue;
        script += "row " + table.id + "\n";
        script += "batch " + ConstraintsList(table.id) +
                  "\ncolumn name varchar\ncolumn xtype char 2\ncolumn k int\n";
        // In the order the statement asks for: primary, unique, foreign keys, then the others.
        std::vector<Constraint> constraints = table.constraints;
        std::stable_sort(constraints.begin(), constraints.end(),
                         [](const Constraint& a, const Constraint& b) { return Order(a) < Order(b); });
        for (const Constraint& k : constraints)
        {
            script += "row " + Value(k.name) + "|" + Value(k.xtype) + "|" + std::to_string(Order(k)) + "\n";
        }
        Count(script, ConstraintsCount(table.id), table.constraints.size());
        for (const Constraint& k : table.constraints)
        {
            script +=
                "batch " + KeyColumns(k.name, table.name, table.owner) + "\ncolumn column_name varchar\n";
            for (const std::string& column : k.columns)
                script += "row " + Value(column) + "\n";
        }
    }
    script += "database *\n";
}
