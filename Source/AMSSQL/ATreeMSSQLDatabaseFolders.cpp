// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: the rows of a database's folders and of the nodes each lists, in the
// database's order (see ATreeMSSQLDatabaseFolders.h), a table's drop and truncate, a new procedure
// and a role's count.
#include "AMSSQL/ATreeMSSQLDatabaseFolders.h"

#include "AMSSQL/ATreeMSSQLRows.h"
#include "DDLGenerator/AMSSQLTableDDL.h"

#include "core/StringTable.h"

namespace
{
using E = ATreeMSSQLRows;
using Row = ATreeNodeRow;

// The tables with their owners (name, owner), their count (the database as the catalogue), and the
// names extract-all reads.
constexpr const char* kTables =
    "SELECT name, owner FROM (        SELECT table_name as name, table_schema as owner \t\tFROM "
    "INFORMATION_SCHEMA.TABLES \t\tWHERE table_type = 'BASE TABLE'        UNION        SELECT name, "
    "USER_NAME(uid) as owner        FROM   sysobjects        WHERE xtype = 'S') tables ORDER BY name";
constexpr const char* kTableCount =
    "SELECT COUNT(1) FROM (        SELECT table_name as name, table_schema as owner \t\tFROM "
    "INFORMATION_SCHEMA.TABLES \t\tWHERE table_type = 'BASE TABLE' \t\tAND table_catalog = '%s'        "
    "UNION  "
    "      SELECT name, USER_NAME(uid) as owner        FROM   sysobjects        WHERE xtype = 'S') "
    "tables";
constexpr const char* kTableNames =
    "SELECT name FROM (        SELECT table_name as name \t\tFROM INFORMATION_SCHEMA.TABLES \t\tWHERE "
    "table_type = 'BASE TABLE' \t\tAND table_catalog = '%s'        UNION        SELECT name        FROM  "
    " "
    "sysobjects        WHERE xtype = 'S') tables ORDER BY name";
// The jobs with the outcomes of their latest day of runs.
#define MSSQL_JOBS                                                                                           \
    "SELECT DISTINCT j.Name,                 CASE h.run_status                        WHEN 0 THEN "          \
    "'(Failed)'  \t\t\t\t\t   WHEN 1 THEN '(Successful)'  \t\t\t\t\t   WHEN 3 THEN '(Cancelled)'  "          \
    "\t\t\t\t\t   WHEN 4 THEN '(In Progress)'  \t\t\t    END AS JobStatus FROM msdb..sysJobHistory h, "      \
    "msdb..sysJobs j WHERE j.job_id = h.job_id AND   h.run_date =  (SELECT MAX(hi.run_date) FROM "           \
    "sysJobHistory hi WHERE h.job_id = hi.job_id)"

// clang-format off
// Tables: the base tables with their owners and the system tables; a table opens into its four folders.
constexpr ATreeNodeRow kTableRoot = [] {
    ATreeNodeRow row = E::DatabaseFolder("ATreeMSSQLTableRoot", 703, 1056, 972, 155, {.pszList = kTables, .pszCount = kTableCount, .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeMSSQLTable", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}, .bChildrenOnDemand = TRUE});
    row.nMultiSelectCommands = 1024;
    row.commands = {.menu = {{32846, 0, Row::kNeedsConnection}}, .focus = {32846}};
    row.extract = {.pszList = kTableNames, .pfnNewGenerator = Row::NewGenerator<AMSSQLTableDDL>};
    return row;
}();
constexpr ATreeNodeRow kTable = [] {
    ATreeNodeRow row = E::DatabaseObject("ATreeMSSQLTable", 704, 972, 155);
    row.nMultiSelectCommands = 5121;
    row.nParameters = 3;
    row.folders = {.apszClasses = {"ATreeMSSQLTableColumnRoot", "ATreeMSSQLTableConstraintRoot", "ATreeMSSQLTableTriggerRoot", "ATreeMSSQLTableIndexRoot"},
                   .parameters = {Row::Own(0), Row::Own(1), Row::Own(2)}, .bWhileLoading = TRUE};
    row.commands = {.menu = {{1147, 0}, {32846, 0, Row::kNeedsConnection}, {32845, 678}, {32837, 0}, {8870, 0}}, .focus = {32837, 32845, 32846, 8870}};
    row.object = {.bObject = TRUE, .pfnNewGenerator = Row::NewGenerator<AMSSQLTableDDL>};
    return row;
}();

// Triggers: every trigger of the database, labelled with its operations and its table.
constexpr ATreeNodeRow kTriggerRoot = E::DatabaseFolder("ATreeMSSQLTriggerRoot", 717, 1296, 5210, 168, {.pszList = "SELECT t.name,        t.deltrig,        t.instrig,        t.updtrig,        t.seltrig,         p.name FROM   sysobjects t LEFT OUTER JOIN sysobjects p ON p.id = t.parent_obj WHERE  t.type = 'TR' ORDER BY t.name", .pszCount = "SELECT COUNT(1) FROM   sysobjects WHERE  type = 'TR'", .nColumns = 6, .pszChildClass = "ATreeMSSQLTrigger", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildName = E::NameTriggerOnTable, .bChildrenOnDemand = TRUE});
constexpr ATreeNodeRow kTrigger = [] {
    ATreeNodeRow row = E::DatabaseObject("ATreeMSSQLTrigger", 702, 5210, 168);
    row.children = {0, -1};
    row.hooks.pfnExpand = E::SortOwnWhenFree;
    return row;
}();

// Indexes: every index of the database, labelled with " (Unique)" and its table.
constexpr ATreeNodeRow kIndexRoot = E::DatabaseFolder("ATreeMSSQLIndexRoot", 727, 1298, 5218, 176, {.pszList = "SELECT si.name, \t    si.status, \t    so.name FROM   sysindexes as si, \t    sysobjects as so WHERE  si.status <> '0' AND    si.id = so.id ORDER BY si.name", .pszCount = "SELECT COUNT(1) FROM   sysindexes WHERE  status <> 0", .nColumns = 3, .pszChildClass = "ATreeMSSQLIndex", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(2)}, .pfnChildTakesRow = E::NameIndexOnTable});
constexpr ATreeNodeRow kIndex = [] {
    ATreeNodeRow row = E::DatabaseObject("ATreeMSSQLIndex", 702, 5218, 176);
    row.nParameters = 3;
    row.expansion = {.pszList = MSSQL_INDEX_COLUMNS " AND    si.id IN (SELECT id FROM   sysobjects WHERE  name = '%s')", .fill = {1, 2}, .nColumns = 6, .pszChildClass = "ATreeMSSQLTableColumn", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = E::NameWithDefinition};
    row.hooks.pfnExpand = E::ExpandIndexColumns;
    return row;
}();

// Views: the database's views, in name order.
constexpr ATreeNodeRow kViewRoot = E::DatabaseFolder("ATreeMSSQLViewRoot", 705, 1058, 973, 156, {.pszList = "SELECT table_name FROM   INFORMATION_SCHEMA.VIEWS ORDER BY table_name", .pszCount = "SELECT COUNT(1) FROM   INFORMATION_SCHEMA.VIEWS", .pszChildClass = "ATreeMSSQLView", .childParameters = {Row::Own(0), Row::Column(0)}, .bChildrenOnDemand = TRUE});
constexpr ATreeNodeRow kView = [] {
    ATreeNodeRow row = E::DatabaseObject("ATreeMSSQLView", 706, 973, 156);
    row.commands = {.menu = {{32837, 0}}, .focus = {32837}};
    row.object = {.bObject = TRUE};
    return row;
}();

// Procedures: the database's procedures, in name order (ATreeMSSQLProcedure.h).
constexpr ATreeNodeRow kProcedureRoot = [] {
    ATreeNodeRow row = E::DatabaseFolder("ATreeMSSQLProcedureRoot", 707, 1053, 974, 157, {.pszList = "SELECT name FROM   sysobjects WHERE  xtype = 'P' ORDER BY name", .pszCount = "SELECT COUNT(1) FROM   sysobjects WHERE  xtype = 'P'", .pszChildClass = "ATreeMSSQLProcedure", .childParameters = {Row::Own(0), Row::Column(0)}});
    row.commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 653}}, .focus = {32773, 32910, 32909, 32843, 32846}};
    return row;
}();

// User types: the types the users made.
constexpr ATreeNodeRow kUserTypeRoot = E::DatabaseFolder("ATreeMSSQLUserTypeRoot", 735, 1538, 5273, 199, {.pszList = "SELECT name FROM   systypes WHERE  xusertype > 256 ", .pszCount = "SELECT COUNT(1) FROM   systypes WHERE  xusertype > 256 ", .pszChildClass = "ATreeMSSQLUserType", .childParameters = {Row::Own(0), Row::Column(0)}});
constexpr ATreeNodeRow kUserType = E::QuietObject("ATreeMSSQLUserType", 714, 5273, 199);

// Rules, in name order.
constexpr ATreeNodeRow kRuleRoot = E::DatabaseFolder("ATreeMSSQLRuleRoot", 713, 1055, 977, 159, {.pszList = "SELECT name FROM   sysobjects WHERE xtype = 'R' ORDER BY name", .pszCount = "SELECT COUNT(1) FROM   sysobjects WHERE xtype = 'R'", .pszChildClass = "ATreeMSSQLRule", .childParameters = {Row::Own(0), Row::Column(0)}});
constexpr ATreeNodeRow kRule = E::QuietObject("ATreeMSSQLRule", 714, 977, 159);

// Users: the users with database access, in name order.
constexpr ATreeNodeRow kUserRoot = E::DatabaseFolder("ATreeMSSQLUserRoot", 709, 1057, 975, 160, {.pszList = "SELECT name FROM   sysusers WHERE  hasdbaccess = 1 ORDER BY name", .pszCount = "SELECT COUNT(1) FROM   sysusers WHERE hasdbaccess = 1", .pszChildClass = "ATreeMSSQLUser", .childParameters = {Row::Own(0), Row::Column(0)}});
constexpr ATreeNodeRow kUser = E::QuietObject("ATreeMSSQLUser", 710, 975, 160);

// Roles: the SQL roles, in name order; a role holds the folder of its members.
constexpr ATreeNodeRow kRoleRoot = E::DatabaseFolder("ATreeMSSQLRoleRoot", 711, 1054, 976, 158, {.pszList = "SELECT name FROM   sysusers WHERE  issqlrole = 1 ORDER BY name", .pszCount = "SELECT COUNT(1) FROM   sysusers WHERE  issqlrole = 1", .pszChildClass = "ATreeMSSQLRole", .childParameters = {Row::Own(0), Row::Column(0)}});
constexpr ATreeNodeRow kRole = [] {
    ATreeNodeRow row = E::DatabaseObject("ATreeMSSQLRole", 712, 976, 158);
    row.folders = {.apszClasses = {"ATreeMSSQLRoleUserRoot"}, .parameters = {Row::Own(0), Row::Own(1)}};
    row.children = {1, 1};
    return row;
}();
constexpr ATreeNodeRow kRoleUserRoot = E::ObjectFolder("ATreeMSSQLRoleUserRoot", 736, 1057, 975, 160, {.pszList = "EXEC sp_helprolemember '%s'", .bCountListRows = TRUE, .fill = {1}, .nColumns = 2, .pszChildClass = "ATreeMSSQLUser", .childParameters = {Row::Own(0), Row::Column(1)}, .nNameColumn = 1});

// Files: the database's files, in name order.
constexpr ATreeNodeRow kFileRoot = E::DatabaseFolder("ATreeMSSQLFileRoot", 730, 1366, 5231, 177, {.pszList = "SELECT name FROM   sysfiles ORDER BY name", .pszCount = "SELECT COUNT(1) FROM   sysfiles", .pszChildClass = "ATreeMSSQLFile", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = E::NameTrimmed});
constexpr ATreeNodeRow kFile = E::DatabaseObject("ATreeMSSQLFile", 731, 5231, 177);

// Jobs: the agent's jobs, labelled with the outcome of their latest day of runs.
constexpr ATreeNodeRow kJobRoot = E::DatabaseFolder("ATreeMSSQLJobRoot", 737, 1783, 5331, 204, {.pszList = MSSQL_JOBS " ORDER BY 1", .pszCount = "SELECT COUNT(1) FROM (" MSSQL_JOBS ") jobs", .nColumns = 2, .pszChildClass = "ATreeMSSQLJob", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = E::NameJob});
constexpr ATreeNodeRow kJob = E::DatabaseObject("ATreeMSSQLJob", 712, 5331, 204);
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTableRoot, kTableRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTable, kTable)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTriggerRoot, kTriggerRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTrigger, kTrigger)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLIndexRoot, kIndexRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLIndex, kIndex)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLViewRoot, kViewRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLView, kView)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLProcedureRoot, kProcedureRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLUserTypeRoot, kUserTypeRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLUserType, kUserType)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLRuleRoot, kRuleRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLRule, kRule)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLUserRoot, kUserRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLUser, kUser)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLRoleRoot, kRoleRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLRole, kRole)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLRoleUserRoot, kRoleUserRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLFileRoot, kFileRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLFile, kFile)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLJobRoot, kJobRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLJob, kJob)

BOOL ATreeMSSQLTable::OnDropObject()
{
    CString error;
    if (!ExecuteInDatabase(CString(), GetConnection(),
                           "DROP TABLE " + QualifiedTable(GetSchema(), GetOwner(), GetObjectName()), error))
    {
        ShowOutputText(error);
        return FALSE;
    }
    CString text;
    text.Format(AfxLoadText(5075), GetSchema().GetString(),
                GetObjectName().GetString()); // "Table %s.%s has been dropped"
    ShowOutputText(text);
    ATreeElement::OnDropObject();
    return TRUE;
}

int ATreeMSSQLTable::OnTruncateObject()
{
    CString error;
    if (ExecuteInDatabase(CString(), GetConnection(),
                          "TRUNCATE TABLE " + QualifiedTable(GetSchema(), GetOwner(), GetObjectName()),
                          error))
    {
        CString text;
        text.Format(AfxLoadText(1790), GetObjectName().GetString()); // "Table %s has been truncated"
        ShowOutputText(text);
    }
    else
        ShowOutputText(error);
    return 0;
}

void ATreeMSSQLProcedureRoot::OnNewObject()
{
    OpenNewProcedure();
}

BOOL ATreeMSSQLRole::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    if (!ATreeMSSQLElement::InsertIntoTree(pTree, pParent))
        return FALSE;
    addCount(1);
    return TRUE;
}
