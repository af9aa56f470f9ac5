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
    // Only the field separator and the escape character itself are treated. A row ends at its
    // newline, so a value has to be a single line of text.
    std::string value;
    for (char c : text)
    {
        // The backslash goes in front: a|b becomes a\|b, and a\b becomes a\\b. A bare '|' inside a
        // name would split it into two fields.
        if (c == '|' || c == '\\')
            value += '\\';
        value += c;
    }
    return value;
}

// The ranks repeat the CASE in ConstraintsList, so the two must change together. WriteDatabase
// uses them twice, to sort the constraints and as the value of the row's third column.
int Order(const DbLibCatalogue::Constraint& k)
{
    return k.xtype == "PK" ? 0 : k.xtype == "UQ" ? 1 : k.xtype == "F" ? 2 : 9;
}

// Appends a complete batch with one int column and one row; a count of 3 ends in "row 3". The
// batch line ends at the newline, so the statement text must not contain one.
void Count(std::string& script, const std::string& statement, size_t count)
{
    script += "batch " + statement + "\ncolumn n int\nrow " + std::to_string(count) + "\n";
}

// The condition that the object named in the statement is the owner's.
std::string OwnedBy(const std::string& alias, const std::string& table, const std::string& owner)
{
    // The alias brings its own dot: "o." gives o.id, and an empty alias gives plain id. The
    // fragment starts with AND, so it must follow a condition. Because the owner is in the text,
    // tables of one name under two owners get different statements and so separate batches.
    return " AND    " + alias + "id = OBJECT_ID(QUOTENAME('" + DbLibCatalogue::Literal(owner) +
           "') + '.' + QUOTENAME('" + DbLibCatalogue::Literal(table) + "'))";
}
} // namespace

// Doubles each quote, so O'Neil becomes O''Neil. The surrounding quotes are not added; the
// caller's statement text supplies them.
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

// Only the closing bracket is doubled, since it alone could end the name early: a]b becomes
// [a]]b]. The outer brackets are part of the result, unlike the quotes of Literal.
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

// WriteDatabase builds the batch of a refused database with this same method, so the refusal
// answers exactly this text.
std::string DbLibCatalogue::Use(const std::string& database)
{
    return "USE " + Delimited(database);
}

// The UNION joins the base tables with the system tables and drops repeated pairs of name and
// owner. A name held by two owners therefore stays as two rows.
std::string DbLibCatalogue::TablesList()
{
    return "SELECT name, owner FROM (        SELECT table_name as name, table_schema as owner \t\tFROM "
           "INFORMATION_SCHEMA.TABLES \t\tWHERE table_type = 'BASE TABLE'        UNION        SELECT name, "
           "USER_NAME(uid) as owner        FROM   sysobjects        WHERE xtype = 'S') tables ORDER BY name";
}

// The first half is limited to the named database, so this text differs from database to database,
// while that of TablesList is the same for all.
std::string DbLibCatalogue::TablesCount(const std::string& database)
{
    return "SELECT COUNT(1) FROM (        SELECT table_name as name, table_schema as owner \t\tFROM "
           "INFORMATION_SCHEMA.TABLES \t\tWHERE table_type = 'BASE TABLE' \t\tAND table_catalog = '" +
           Literal(database) +
           "'        UNION        SELECT name, USER_NAME(uid) as owner        FROM   sysobjects        WHERE "
           "xtype = 'S') tables";
}

// The join to systypes is by xtype, which several types can share: sysname has the xtype of
// nvarchar, and without its exclusion such a column would come back twice. The six result columns
// must keep the order of the row fields in WriteDatabase.
std::string DbLibCatalogue::ColumnsList(const std::string& table, const std::string& owner)
{
    return "SELECT c.name,        t.name,        c.length,        c.xprec,        c.scale,        "
           "c.isnullable "
           "FROM   syscolumns c, sysobjects o, systypes t WHERE  c.id = o.id AND    o.name = '" +
           Literal(table) + "'" + OwnedBy("o.", table, owner) +
           " AND    t.name <> 'userdef' AND    t.name <> 'sysname' AND    c.xtype = t.xtype ORDER BY "
           "c.colid";
}

// Has the joins and filters of ColumnsList without the ordering, so that the count agrees with the
// list. A change to the conditions of one belongs in the other.
std::string DbLibCatalogue::ColumnsCount(const std::string& table, const std::string& owner)
{
    return "SELECT COUNT(1) FROM   syscolumns c, sysobjects o, systypes t WHERE  c.id = o.id AND    o.name = "
           "'" +
           Literal(table) + "'" + OwnedBy("o.", table, owner) +
           " AND    t.name <> 'userdef' AND    t.name <> 'sysname' AND    c.xtype = t.xtype";
}

// There is no table alias in this statement, so OwnedBy gets an empty one and compares plain id.
std::string DbLibCatalogue::IdLookup(const std::string& table, const std::string& owner)
{
    return "SELECT id FROM   sysobjects WHERE  name = '" + Literal(table) + "'" + OwnedBy("", table, owner);
}

// The id goes in as a bare number, without quotes, so it must not be empty. The filter is on type,
// where 'K' covers both primary and unique keys; the xtype column tells them apart. ORDER BY 3
// sorts by the CASE value.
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

// Narrowed by constraint, table and owner together, where ReferenceColumns leaves out the owner.
// Each table's constraint thus has a text of its own.
std::string DbLibCatalogue::KeyColumns(const std::string& constraint, const std::string& table,
                                       const std::string& owner)
{
    return "SELECT column_name FROM   INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE  constraint_name = '" +
           Literal(constraint) + "' AND    table_name = '" + Literal(table) + "' AND    table_schema = '" +
           Literal(owner) + "'";
}

std::string DbLibCatalogue::ReferenceColumns(const std::string& constraint, const std::string& table)
{
    std::string statement =
        "SELECT column_name FROM   INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE  constraint_name = '" +
        Literal(constraint) + "'";
    // An empty table drops the last condition, so the columns of all constraints of that name
    // answer. WriteTableObjects writes a batch for both forms.
    return table.empty() ? statement : statement + " AND    table_name = '" + Literal(table) + "'";
}

// The foreign key s1 only leads to its table: the join to sysforeignkeys is on s1.parent_obj, not
// on the key's own id. The result therefore covers all foreign keys of that table, and
// WriteTableObjects builds its rows the same way.
std::string DbLibCatalogue::References(const std::string& foreignKey)
{
    return std::string("SELECT s2.name, s3.name FROM   sysobjects s1, \t   sysforeignkeys f1, \t   "
                       "sysobjects s2, \t   sysobjects s3 WHERE  s1.name = '") +
           Literal(foreignKey) +
           "' AND    s1.type = 'F' AND    s1.parent_obj = f1.fkeyid AND    f1.rkeyid = s2.id AND    "
           "s3.parent_obj = s2.id AND    s3.xtype = 'PK'";
}

// The opposite direction of References: from the key to its table, then to the tables that refer
// to it, then to every foreign key of those tables. The second column can so name a foreign key
// that points elsewhere.
std::string DbLibCatalogue::ReferencedBy(const std::string& primaryKey)
{
    return std::string("SELECT s2.name, s3.name FROM   sysobjects s1, \t    sysforeignkeys f1, \t    "
                       "sysobjects s2, \t    sysobjects s3 WHERE  s1.name = '") +
           Literal(primaryKey) +
           "' AND    s1.parent_obj = f1.rkeyid AND    f1.fkeyid = s2.id AND    s2.id = s3.parent_obj AND    "
           "s3.xtype = 'F'";
}

// The statement leaves out indexes of status 0, but WriteTableObjects writes rows without looking
// at the status. An index in the catalogue should therefore have a status other than 0.
std::string DbLibCatalogue::TableIndexes(const std::string& table, const std::string& owner)
{
    return std::string("SELECT si.name, \t    si.status FROM   sysindexes as si, \t    sysobjects as so "
                       "WHERE  si.status <> '0' AND    si.id = so.id AND    so.name = '") +
           Literal(table) + "'" + OwnedBy("so.", table, owner) + " ORDER BY si.name";
}

std::string DbLibCatalogue::TableIndexesCount(const std::string& table, const std::string& owner)
{
    return std::string("SELECT COUNT(1) FROM   sysindexes as si, \t    sysobjects as so WHERE  si.status <> "
                       "'0' AND    si.id = so.id AND    so.name = '") +
           Literal(table) + "'" + OwnedBy("so.", table, owner);
}

// The same list without the limit to one table; the table's name comes as a third column instead.
std::string DbLibCatalogue::DatabaseIndexes()
{
    return "SELECT si.name, \t    si.status, \t    so.name FROM   sysindexes as si, \t    sysobjects as so "
           "WHERE  si.status <> '0' AND    si.id = so.id ORDER BY si.name";
}

// Counts sysindexes alone, without the join to sysobjects that the list has. In the script both
// come from the same vector, so they agree.
std::string DbLibCatalogue::DatabaseIndexesCount()
{
    return "SELECT COUNT(1) FROM   sysindexes WHERE  status <> 0";
}

// Goes from the index to its keys by both indid and id, because indid is unique only within a
// table. The six result columns have the same shape as those of ColumnsList.
std::string DbLibCatalogue::IndexColumns(const std::string& index, const std::string& table)
{
    std::string statement =
        std::string("SELECT sc.name,        st.name,        sc.length,        sc.xprec,        sc.scale,     "
                    "   sc.isnullable FROM   sysindexes si, \t    sysindexkeys sk, \t    syscolumns sc,      "
                    "  systypes st WHERE  si.name = '") +
        Literal(index) +
        "' AND    si.indid = sk.indid AND    si.id    = sk.id AND    sk.colid = sc.colid AND    sc.xtype = "
        "st.xtype AND    st.name <> 'userdef' AND    st.name <> 'sysname' AND    sc.id = si.id";
    // The table is matched by name alone, without its owner. Two owners' tables of one name, with
    // an index of the same name, therefore share a single statement.
    return table.empty() ? statement
                         : statement + " AND    si.id IN (SELECT id FROM   sysobjects WHERE  name = '" +
                               Literal(table) + "')";
}

// The outer join keeps a trigger whose parent object is not found, with a null table name. The
// first five columns are those of TableTriggers, and the table's name follows as the sixth.
std::string DbLibCatalogue::DatabaseTriggers()
{
    return "SELECT t.name,        t.deltrig,        t.instrig,        t.updtrig,        t.seltrig,         "
           "p.name FROM   sysobjects t LEFT OUTER JOIN sysobjects p ON p.id = t.parent_obj WHERE  t.type = "
           "'TR' "
           "ORDER BY t.name";
}

std::string DbLibCatalogue::DatabaseTriggersCount()
{
    return "SELECT COUNT(1) FROM   sysobjects WHERE  type = 'TR'";
}

// The id is spliced in as a bare number, so the caller must have one; WriteTableObjects checks
// this first.
std::string DbLibCatalogue::TableTriggers(const std::string& id)
{
    return std::string("SELECT name,        deltrig,        instrig,        updtrig,        seltrig  FROM   "
                       "sysobjects WHERE  parent_obj = ") +
           id + " AND    type = 'TR' ORDER BY name";
}

std::string DbLibCatalogue::TableTriggersCount(const std::string& id)
{
    return "SELECT COUNT(1) FROM   sysobjects WHERE  parent_obj = " + id + " AND    type = 'TR'";
}

std::string DbLibCatalogue::Procedures()
{
    return "SELECT name FROM   sysobjects WHERE  xtype = 'P' ORDER BY name";
}

std::string DbLibCatalogue::ProceduresCount()
{
    return "SELECT COUNT(1) FROM   sysobjects WHERE  xtype = 'P'";
}

// Procedure name and group number are joined into one column, such as "calc v.2". Wide strings
// show half their byte length: 100 bytes give (50). The condition on c.length is not true for
// null, so a procedure without arguments returns no rows despite the outer joins.
std::string DbLibCatalogue::Arguments(const std::string& procedure)
{
    return std::string(
               "SELECT rtrim(convert(varchar (128), o.name)) + ' v.' + convert(varchar(5), c.number) "
               "PROC_NAME,   rtrim(c.name) PARAMETER,   rtrim(convert(varchar (50), d.type_name) + \t\t case "
               "when d.oledb_data_type = 129 /* DBTYPE_STR */ OR \t\t\t\t   d.oledb_data_type = 128 /* "
               "DBTYPE_BYTES */ \t\t\t  THEN '(' + convert(varchar (10), coalesce(d.column_size, c.length)) "
               "+ ')'  \t\t\t  when d.oledb_data_type = 130 /* DBTYPE_WSTR */ \t\t\t  then '(' + "
               "convert(varchar(10), coalesce(d.column_size, c.length/2)) + ')' \t\t\t  else '' \t\t\t end "
               "\t\t ) DATA_TYPE,   case when c.isoutparam = 1 \t\tthen 'YES' \t\telse 'NO' \t\tend as "
               "OUTPUT \tFROM sysobjects o \t\tinner join sysobjects od on od.id=o.id \t\tleft outer join "
               "syscolumns c on o.id = c.id and o.type = 'P' \t\tleft outer join "
               "master.dbo.spt_provider_types d on c.xtype = d.ss_dtype \tWHERE c.length = case when "
               "d.fixlen > 0 then d.fixlen else c.length end \tAND   o.name = '") +
           Literal(procedure) + "' \tORDER BY o.name, c.number";
}

// Repeats the joins and conditions of Arguments, including the one on c.length, so a procedure
// without arguments counts 0.
std::string DbLibCatalogue::ArgumentsCount(const std::string& procedure)
{
    return std::string("SELECT COUNT(*) \tFROM sysobjects o \t\tinner join sysobjects od on od.id=o.id "
                       "\t\tleft outer join syscolumns c on o.id = c.id and o.type = 'P' \t\tleft outer join "
                       "master.dbo.spt_provider_types d on c.xtype = d.ss_dtype \tWHERE c.length = case when "
                       "d.fixlen > 0 then d.fixlen else c.length end \tAND   o.name = '") +
           Literal(procedure) + "'";
}

// The name stands as an identifier in this statement, so it is bracketed with Delimited instead of
// being escaped as a string literal.
std::string DbLibCatalogue::DropProcedure(const std::string& procedure)
{
    return "DROP PROCEDURE  " + Delimited(procedure);
}

std::string DbLibCatalogue::Users()
{
    return "SELECT name FROM   sysusers WHERE  hasdbaccess = 1 ORDER BY name";
}

std::string DbLibCatalogue::UsersCount()
{
    return "SELECT COUNT(1) FROM   sysusers WHERE hasdbaccess = 1";
}

std::string DbLibCatalogue::Roles()
{
    return "SELECT name FROM   sysusers WHERE  issqlrole = 1 ORDER BY name";
}

std::string DbLibCatalogue::RolesCount()
{
    return "SELECT COUNT(1) FROM   sysusers WHERE  issqlrole = 1";
}

// The role is passed as a string argument of the procedure, hence Literal and quotes, not
// brackets.
std::string DbLibCatalogue::RoleMembers(const std::string& role)
{
    return "EXEC sp_helprolemember '" + Literal(role) + "'";
}

// Takes the runs of each job's latest run date, and DISTINCT folds equal pairs of name and status.
// The CASE has no ELSE, so any other run status gives a null JobStatus.
std::string DbLibCatalogue::Jobs()
{
    return "SELECT DISTINCT j.Name,                 CASE h.run_status                        WHEN 0 THEN "
           "'(Failed)'  \t\t\t\t\t   WHEN 1 THEN '(Successful)'  \t\t\t\t\t   WHEN 3 THEN '(Cancelled)'  "
           "\t\t\t\t\t   WHEN 4 THEN '(In Progress)'  \t\t\t    END AS JobStatus FROM msdb..sysJobHistory h, "
           "msdb..sysJobs j WHERE j.job_id = h.job_id AND   h.run_date =  (SELECT MAX(hi.run_date) FROM "
           "sysJobHistory hi WHERE h.job_id = hi.job_id) ORDER BY 1";
}

// The list stands inside a derived table, so that the count is taken after DISTINCT. Its ORDER BY
// is left out because SQL Server does not accept one there without TOP.
std::string DbLibCatalogue::JobsCount()
{
    return "SELECT COUNT(1) FROM (SELECT DISTINCT j.Name,                 CASE h.run_status                  "
           "      WHEN 0 THEN '(Failed)'  \t\t\t\t\t   WHEN 1 THEN '(Successful)'  \t\t\t\t\t   WHEN 3 THEN "
           "'(Cancelled)'  \t\t\t\t\t   WHEN 4 THEN '(In Progress)'  \t\t\t    END AS JobStatus FROM "
           "msdb..sysJobHistory h, msdb..sysJobs j WHERE j.job_id = h.job_id AND   h.run_date =  (SELECT "
           "MAX(hi.run_date) FROM sysJobHistory hi WHERE h.job_id = hi.job_id)) jobs";
}

std::string DbLibCatalogue::Rules()
{
    return "SELECT name FROM   sysobjects WHERE xtype = 'R' ORDER BY name";
}

std::string DbLibCatalogue::RulesCount()
{
    return "SELECT COUNT(1) FROM   sysobjects WHERE xtype = 'R'";
}

// Has no ORDER BY, unlike the other name lists, so WriteProgramObjects leaves these rows unsorted.
std::string DbLibCatalogue::UserTypes()
{
    return "SELECT name FROM   systypes WHERE  xusertype > 256 ";
}

std::string DbLibCatalogue::UserTypesCount()
{
    return "SELECT COUNT(1) FROM   systypes WHERE  xusertype > 256 ";
}

std::string DbLibCatalogue::Script() const
{
    std::string script =
        "database master\nbatch SELECT name FROM   sysdatabases ORDER BY name\ncolumn name varchar\n";
    // The rows follow the vector, although the statement orders by name; the catalogue must be
    // filled in name order for the two to match. The same goes for files, tables and views.
    for (const Database& database : databases)
        script += "row " + Value(database.name) + "\n";
    // Refused databases are listed and counted too; only their contents are left out.
    Count(script, "SELECT COUNT(1) FROM   sysdatabases", databases.size());
    // Ends the scope of master, so that what follows, such as the batch of a refused USE, does not
    // fall under it.
    script += "database *\n";
    for (const Database& database : databases)
        WriteDatabase(script, database);
    return script;
}

void DbLibCatalogue::WriteDatabase(std::string& script, const Database& database) const
{
    // A refusal replaces everything else in the database: its tables and other objects are
    // ignored, and the USE batch with its message is all that is written.
    if (!database.refusal.empty())
    {
        script += "batch " + Use(database.name) + "\nmessage 911 16 " + database.refusal + "\nfail\n";
        // The scope has not been opened yet, so there is none to close before returning.
        return;
    }
    script += "database " + database.name + "\n";
    // The logical names come padded to the width of their column, as the server sends them.
    script += "batch SELECT name FROM   sysfiles ORDER BY name\ncolumn name char\ncolumn fileid smallint\n";
    // The file ids count up from 1 in the order of the vector: a first file named data gives "row
    // data    |1".
    int nFile = 0;
    for (const std::string& file : database.files)
        script += "row " + Value(file) + "    |" + std::to_string(++nFile) + "\n";
    Count(script, "SELECT COUNT(1) FROM   sysfiles", database.files.size());

    script += "batch " + TablesList() + "\ncolumn name varchar\ncolumn owner varchar\n";
    for (const Table& table : database.tables)
        script += "row " + Value(table.name) + "|" + Value(table.owner) + "\n";
    Count(script, TablesCount(database.name), database.tables.size());
    // The same list without the owner column. Its text contains the database name, as that of
    // TablesCount does.
    script += "batch SELECT name FROM (        SELECT table_name as name \t\tFROM INFORMATION_SCHEMA.TABLES "
              "\t\tWHERE "
              "table_type = 'BASE TABLE' \t\tAND table_catalog = '" +
              Literal(database.name) +
              "'        UNION        SELECT name        FROM   sysobjects        WHERE xtype = 'S') tables "
              "ORDER BY "
              "name\ncolumn name varchar\n";
    // Without the owner, UNION folds equal names: tables dbo.orders and sales.orders give one row
    // here but two in the list above. The set keeps the first and skips the rest.
    std::set<std::string> names;
    for (const Table& table : database.tables)
        if (names.insert(table.name).second)
            script += "row " + Value(table.name) + "\n";

    script += "batch SELECT table_name FROM   INFORMATION_SCHEMA.VIEWS ORDER BY table_name\ncolumn "
              "table_name varchar\n";
    for (const std::string& view : database.views)
        script += "row " + Value(view) + "\n";
    Count(script, "SELECT COUNT(1) FROM   INFORMATION_SCHEMA.VIEWS", database.views.size());

    std::set<std::string> written; // the batches of the database so far: each text once
    for (const Table& table : database.tables)
    {
        // The same set is passed for all tables of the database, which is how a repeated text is
        // noticed. Each database starts with an empty set, as its batches have their own scope.
        WriteTableObjects(script, database, table, written);
        script += "batch " + ColumnsList(table.name, table.owner) +
                  "\ncolumn name varchar\ncolumn type varchar\ncolumn length smallint\ncolumn xprec tinyint\n"
                  "column scale tinyint\ncolumn isnullable int\n";
        // Name and type are escaped; the other fields are numbers kept as text and go in as they
        // are, so they must not contain a separator.
        for (const Column& c : table.columns)
            script += "row " + Value(c.name) + "|" + Value(c.type) + "|" + c.length + "|" + c.precision +
                      "|" + c.scale + "|" + c.nullable + "\n";
        Count(script, ColumnsCount(table.name, table.owner), table.columns.size());
        script += "batch " + IdLookup(table.name, table.owner) + "\ncolumn id int\n";
        // The lookup has been written with its column and no row, which says the object was not
        // found. The constraint statements need an id and are skipped, key columns included.
        if (table.id.empty())
            continue;
        script += "row " + table.id + "\n";
        script += "batch " + ConstraintsList(table.id) +
                  "\ncolumn name varchar\ncolumn xtype char 2\ncolumn k int\n";
        // In the order the statement asks for: primary, unique, foreign keys, then the others.
        std::vector<Constraint> constraints = table.constraints;
        // Sorts a copy, since the catalogue is const here. Given F, C, PK, UQ, the rows come out
        // as PK, UQ, F, C with 0, 1, 2, 9; constraints of equal rank keep their given order.
        std::stable_sort(constraints.begin(), constraints.end(),
                         [](const Constraint& a, const Constraint& b) { return Order(a) < Order(b); });
        for (const Constraint& k : constraints)
        {
            script += "row " + Value(k.name) + "|" + Value(k.xtype) + "|" + std::to_string(Order(k)) + "\n";
        }
        Count(script, ConstraintsCount(table.id), table.constraints.size());
        // A constraint without columns still gets its batch, which then answers with no rows.
        for (const Constraint& k : table.constraints)
        {
            script +=
                "batch " + KeyColumns(k.name, table.name, table.owner) + "\ncolumn column_name varchar\n";
            for (const std::string& column : k.columns)
                script += "row " + Value(column) + "\n";
        }
    }
    // Must come before the closing "database *", because these batches belong to the scope of this
    // database.
    WriteProgramObjects(script, database);
    script += "database *\n";
}

void DbLibCatalogue::WriteTableObjects(std::string& script, const Database& database, const Table& table,
                                       std::set<std::string>& written) const
{
    // A batch the database answers already (a name of several tables) keeps its first answer.
    auto batch = [&](const std::string& text)
    {
        // On false the caller must also leave out the column and row lines, or they would be added
        // to whichever batch was written last.
        if (!written.insert(text).second)
            return false;
        script += "batch " + text + "\n";
        return true;
    };
    auto columnRows = [&](const std::vector<Column>& columns)
    {
        script += "column name varchar\ncolumn type varchar\ncolumn length smallint\ncolumn xprec tinyint\n"
                  "column scale tinyint\ncolumn isnullable int\n";
        for (const Column& c : columns)
            script += "row " + Value(c.name) + "|" + Value(c.type) + "|" + c.length + "|" + c.precision +
                      "|" + c.scale + "|" + c.nullable + "\n";
    };
    // A sorted copy, to match the ORDER BY of the list. The per-index batches below run over the
    // original, as each has a text of its own.
    std::vector<Index> indexes = table.indexes;
    std::stable_sort(indexes.begin(), indexes.end(),
                     [](const Index& a, const Index& b) { return a.name < b.name; });
    if (batch(TableIndexes(table.name, table.owner)))
    {
        script += "column name varchar\ncolumn status int\n";
        for (const Index& index : indexes)
            script += "row " + Value(index.name) + "|" + index.status + "\n";
        // Kept inside the condition, so the count is written only along with its list.
        Count(script, TableIndexesCount(table.name, table.owner), indexes.size());
    }
    for (const Index& index : table.indexes)
    {
        if (batch(IndexColumns(index.name, table.name)))
            columnRows(index.columns);
        // Without the table: the key columns of every index of the name, table after table.
        if (batch(IndexColumns(index.name, "")))
        {
            // Later tables with this index name find the text already written, so the first one
            // must collect the columns for all. With two key columns in one table and one in
            // another, the batch has three rows.
            std::vector<Column> all;
            for (const Table& other : database.tables)
                for (const Index& same : other.indexes)
                    if (same.name == index.name)
                        all.insert(all.end(), same.columns.begin(), same.columns.end());
            columnRows(all);
        }
    }
    // The id is tested first, so that no statement with a blank id is built or recorded. A table
    // without an id gets no trigger batches, even if it has triggers.
    if (!table.id.empty() && batch(TableTriggers(table.id)))
    {
        std::vector<Trigger> triggers = table.triggers;
        std::stable_sort(triggers.begin(), triggers.end(),
                         [](const Trigger& a, const Trigger& b) { return a.name < b.name; });
        script += "column name varchar\ncolumn deltrig int\ncolumn instrig int\ncolumn updtrig int\ncolumn "
                  "seltrig int\n";
        for (const Trigger& t : triggers)
            script += "row " + Value(t.name) + "|" + t.deltrig + "|" + t.instrig + "|" + t.updtrig + "|" +
                      t.seltrig + "\n";
        Count(script, TableTriggersCount(table.id), triggers.size());
    }
    // Finds the table by name alone and returns the first primary key met; a table of that name
    // without one does not end the search. The pointer refers into the catalogue, and null means
    // there is no such key.
    auto primaryKey = [&](const std::string& name) -> const Constraint*
    {
        for (const Table& other : database.tables)
            if (other.name == name)
                for (const Constraint& k : other.constraints)
                    if (k.xtype == "PK")
                        return &k;
        return nullptr;
    };
    for (const Constraint& k : table.constraints)
    {
        if (batch(ReferenceColumns(k.name, table.name)))
        {
            script += "column column_name varchar\n";
            // Tables of one name under different owners share this text when their constraints are
            // named alike; the columns of the first table then stand.
            for (const std::string& column : k.columns)
                script += "row " + Value(column) + "\n";
        }
        if (batch(ReferenceColumns(k.name, "")))
        {
            script += "column column_name varchar\n";
            // Searches the whole database for the name, as the statement without a table does, and
            // lists the columns table by table.
            for (const Table& other : database.tables)
                for (const Constraint& same : other.constraints)
                    if (same.name == k.name)
                        for (const std::string& column : same.columns)
                            script += "row " + Value(column) + "\n";
        }
        // Through the key's table: a row per column of each of its foreign keys to a table with a
        // primary key.
        if (k.xtype == "F" && batch(References(k.name)))
        {
            script += "column name varchar\ncolumn name varchar\n";
            // Runs over all foreign keys of the table, not only k, as the statement does. With fk1
            // of two columns to A and fk2 of one column to B, the batches of fk1 and fk2 both hold
            // A, A, B. A key whose target has no primary key adds nothing.
            for (const Constraint& f : table.constraints)
                if (f.xtype == "F")
                    if (const Constraint* pPrimary = primaryKey(f.references))
                        for (size_t i = 0; i < f.columns.size(); ++i)
                            script += "row " + Value(f.references) + "|" + Value(pPrimary->name) + "\n";
        }
        // Every column entry of a foreign key to the key's table, paired with every foreign key of
        // the referencing table.
        if (k.xtype == "PK" && batch(ReferencedBy(k.name)))
        {
            script += "column name varchar\ncolumn name varchar\n";
            // The statement names the key alone: the keys of that name of every table answer.
            std::vector<std::string> keyTables;
            for (const Table& keyed : database.tables)
                for (const Constraint& same : keyed.constraints)
                    if (same.xtype == "PK" && same.name == k.name)
                        keyTables.push_back(keyed.name);
            // The index i only repeats the rows; the column itself is not written. If a table has
            // fk1 with two columns to the key's table and fk2 to another table, it gives four
            // rows: fk1, fk2, fk1, fk2.
            for (const std::string& keyed : keyTables)
                for (const Table& other : database.tables)
                    for (const Constraint& f : other.constraints)
                        if (f.xtype == "F" && f.references == keyed)
                            for (size_t i = 0; i < f.columns.size(); ++i)
                                for (const Constraint& g : other.constraints)
                                    if (g.xtype == "F")
                                        script += "row " + Value(other.name) + "|" + Value(g.name) + "\n";
        }
    }
}

// Writes the lists that span the whole database. It does not use the set of written texts, so two
// procedures or roles of one name would each get a batch.
void DbLibCatalogue::WriteProgramObjects(std::string& script, const Database& database) const
{
    // The rows are taken by value, so sorting them leaves the catalogue as it was. An empty list
    // still gets its batch, with no rows and a count of 0.
    auto names =
        [&](const std::string& list, const std::string& count, std::vector<std::string> rows, bool bSorted)
    {
        // Compares by character code, so "Zeta" comes before "alpha".
        if (bSorted)
            std::sort(rows.begin(), rows.end());
        script += "batch " + list + "\ncolumn name varchar\n";
        for (const std::string& row : rows)
            script += "row " + Value(row) + "\n";
        Count(script, count, rows.size());
    };
    // Ties an index or a trigger to its table, whose name is lost once all tables are put into one
    // list. The pointers refer into the database passed in and hold for the length of this method.
    struct Owned
    {
        const Table* pTable;
        const Index* pIndex;
        const Trigger* pTrigger;
        // Exactly one of pIndex and pTrigger is set; with both null this would dereference a null
        // pointer.
        const std::string& Name() const { return pIndex ? pIndex->name : pTrigger->name; }
    };
    std::vector<Owned> indexes, triggers;
    for (const Table& table : database.tables)
    {
        for (const Index& index : table.indexes)
            indexes.push_back({&table, &index, nullptr});
        for (const Trigger& trigger : table.triggers)
            triggers.push_back({&table, nullptr, &trigger});
    }
    auto byName = [](const Owned& a, const Owned& b) { return a.Name() < b.Name(); };
    // The sort is stable, so indexes of the same name on several tables stay in table order.
    std::stable_sort(indexes.begin(), indexes.end(), byName);
    std::stable_sort(triggers.begin(), triggers.end(), byName);
    script +=
        "batch " + DatabaseIndexes() + "\ncolumn name varchar\ncolumn status int\ncolumn name varchar\n";
    for (const Owned& o : indexes)
        script +=
            "row " + Value(o.pIndex->name) + "|" + o.pIndex->status + "|" + Value(o.pTable->name) + "\n";
    Count(script, DatabaseIndexesCount(), indexes.size());
    script +=
        "batch " + DatabaseTriggers() +
        "\ncolumn name varchar\ncolumn deltrig int\ncolumn instrig int\ncolumn updtrig int\ncolumn seltrig "
        "int\ncolumn name varchar\n";
    for (const Owned& o : triggers)
    {
        const Trigger& t = *o.pTrigger;
        // The table's name goes last, matching the sixth column of the statement. Each trigger
        // here has a table, so the null name the outer join allows does not occur.
        script += "row " + Value(t.name) + "|" + t.deltrig + "|" + t.instrig + "|" + t.updtrig + "|" +
                  t.seltrig + "|" + Value(o.pTable->name) + "\n";
    }
    Count(script, DatabaseTriggersCount(), triggers.size());

    std::vector<std::string> procedures;
    for (const Procedure& procedure : database.procedures)
        procedures.push_back(procedure.name);
    names(Procedures(), ProceduresCount(), procedures, true);
    for (const Procedure& procedure : database.procedures)
    {
        std::vector<Argument> arguments = procedure.arguments;
        // Orders by group number alone and keeps the given order within a group: numbers 2, 1, 1
        // become 1, 1, 2, with the two of group 1 as they stood.
        std::stable_sort(arguments.begin(), arguments.end(),
                         [](const Argument& a, const Argument& b) { return a.number < b.number; });
        script +=
            "batch " + Arguments(procedure.name) +
            "\ncolumn PROC_NAME varchar\ncolumn PARAMETER varchar\ncolumn DATA_TYPE varchar\ncolumn OUTPUT "
            "varchar\n";
        // The group number is part of the first field, as in the statement: argument @rate of calc
        // in group 2 starts "row calc v.2|@rate|". The type is written as given, so it must
        // already include any length in parentheses.
        for (const Argument& a : arguments)
            script += "row " + Value(procedure.name) + " v." + std::to_string(a.number) + "|" +
                      Value(a.name) + "|" + Value(a.type) + "|" + (a.bOutput ? "YES" : "NO") + "\n";
        Count(script, ArgumentsCount(procedure.name), arguments.size());
    }
    names(Users(), UsersCount(), database.users, true);
    std::vector<std::string> roles;
    // One pass writes the members of each role and collects the names for the role list, which can
    // therefore only follow the loop.
    for (const Role& role : database.roles)
    {
        roles.push_back(role.name);
        script += "batch " + RoleMembers(role.name) +
                  "\ncolumn DbRole varchar\ncolumn MemberName varchar\ncolumn MemberSID varchar\n";
        for (const std::string& member : role.members)
            script += "row " + Value(role.name) + "|" + Value(member) + "|0x01\n";
    }
    names(Roles(), RolesCount(), roles, true);
    // Without jobs neither the list nor its count is written, whereas the other lists appear even
    // when empty.
    if (!database.jobs.empty())
    {
        script += "batch " + Jobs() + "\ncolumn Name varchar\ncolumn JobStatus varchar\n";
        // An empty status is written as \N, for the null that the CASE gives. It bypasses Value,
        // which would double the backslash and turn it into ordinary text.
        for (const auto& [job, status] : database.jobs)
            script +=
                "row " + Value(job) + "|" + (status.empty() ? std::string("\\N") : Value(status)) + "\n";
        Count(script, JobsCount(), database.jobs.size());
    }
    names(Rules(), RulesCount(), database.rules, true);
    // Not sorted, because the statement sets no order and the catalogue already holds the types in
    // the order the server returns them.
    names(UserTypes(), UserTypesCount(), database.userTypes, false);
}
