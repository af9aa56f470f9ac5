// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: the rows of the root's six folders and of the nodes each lists, in the root's order
// (see ATreeDB2Folders.h).
#include "ADB2/ATreeDB2Folders.h"

#include "ADB2/ATreeDB2Rows.h"

namespace
{
using E = ATreeDB2Rows;
using Row = ATreeNodeRow;

// clang-format off
// Bufferpools: one leaf per bufferpool.
constexpr ATreeNodeRow kBufferpoolRoot = E::ServerFolder("ATreeDB2BufferpoolRoot", 813, 1441, 5261, 191, {.pszList = "SELECT bpname FROM   syscat.bufferpools", .pszCount = "SELECT COUNT(1) FROM   syscat.bufferpools", .pszChildClass = "ATreeDB2Bufferpool", .childParameters = {Row::Column(0)}});
constexpr ATreeNodeRow kBufferpool = E::ServerObject("ATreeDB2Bufferpool", 814, 5261, 191);

// Schemas: one schema per row; a schema opens into its eight folders and drops itself (DropStatement).
constexpr ATreeNodeRow kSchemaRoot = [] {
    ATreeNodeRow row = E::ServerFolder("ATreeDB2SchemaRoot", 801, 665, 5255, 185, {.pszList = "SELECT schemaname FROM   SYSCAT.schemata", .pszCount = "SELECT COUNT(1) FROM   SYSCAT.schemata", .pszChildClass = "ATreeDB2Schema", .childParameters = {Row::Column(0)}});
    row.nMultiSelectCommands = 1024;
    row.commands.focus = {32843, 32846};
    return row;
}();
constexpr ATreeNodeRow kSchema = [] {
    ATreeNodeRow row = E::ServerObject("ATreeDB2Schema", 802, 5255, 185);
    row.nMultiSelectCommands = 1025;
    row.folders = {.apszClasses = {"ATreeDB2TableRoot", "ATreeDB2TriggerRoot", "ATreeDB2IndexRoot", "ATreeDB2ViewRoot", "ATreeDB2SequenceRoot", "ATreeDB2ProcedureRoot", "ATreeDB2FunctionRoot", "ATreeDB2PackageRoot"},
                   .parameters = {Row::Own(0)}};
    row.commands.focus = {32843, 32844, 32845, 32846};
    row.object.bObject = TRUE;
    return row;
}();

// Systemcatalogs: the catalogue views of schema SYSCAT.
constexpr ATreeNodeRow kSystemcatalogRoot = E::ServerFolder("ATreeDB2SystemcatalogRoot", 815, 1442, 5262, 192, {.pszList = "SELECT tabname FROM   syscat.tables WHERE  type = 'V' AND    tabschema = 'SYSCAT'", .pszCount = "SELECT COUNT(1) FROM   syscat.tables WHERE  type = 'V' AND    tabschema = 'SYSCAT'", .pszChildClass = "ATreeDB2Systemcatalog", .childParameters = {Row::Column(0)}});
constexpr ATreeNodeRow kSystemcatalog = E::ServerObject("ATreeDB2Systemcatalog", 816, 5262, 192);

// Tablespaces: one leaf per tablespace, an object node.
constexpr ATreeNodeRow kTablespaceRoot = E::WithInsertMenu(E::ServerFolder("ATreeDB2TablespaceRoot", 811, 682, 5260, 190, {.pszList = "SELECT tbspace FROM syscat.tablespaces", .pszCount = "SELECT COUNT(1) FROM syscat.tablespaces", .pszChildClass = "ATreeDB2Tablespace", .childParameters = {Row::Column(0)}}), 1231);
constexpr ATreeNodeRow kTablespace = [] {
    ATreeNodeRow row = E::ServerObject("ATreeDB2Tablespace", 812, 5260, 190);
    row.object.bObject = TRUE;
    return row;
}();

// Usergroups and Users: no statement, no children.
constexpr ATreeNodeRow kUsergroupRoot = E::WithInsertMenu(E::ServerFolder("ATreeDB2UsergroupRoot", 819, 1443, 5264, 194), 813);
constexpr ATreeNodeRow kUserRoot = E::WithInsertMenu(E::ServerFolder("ATreeDB2UserRoot", 817, 660, 5263, 193), 813);
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeDB2BufferpoolRoot, kBufferpoolRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2Bufferpool, kBufferpool)
TARVIK_TREE_NODE_DEFINE(ATreeDB2SchemaRoot, kSchemaRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2Schema, kSchema)
TARVIK_TREE_NODE_DEFINE(ATreeDB2SystemcatalogRoot, kSystemcatalogRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2Systemcatalog, kSystemcatalog)
TARVIK_TREE_NODE_DEFINE(ATreeDB2TablespaceRoot, kTablespaceRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2Tablespace, kTablespace)
TARVIK_TREE_NODE_DEFINE(ATreeDB2UsergroupRoot, kUsergroupRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2UserRoot, kUserRoot)

CString ATreeDB2Schema::DropStatement()
{
    return "DROP SCHEMA " + Delimited(GetSchema()) + " RESTRICT";
}
