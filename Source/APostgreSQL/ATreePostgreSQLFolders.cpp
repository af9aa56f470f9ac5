// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: the rows of the root's thirteen folders and of the nodes each lists, in the
// root's order (see ATreePostgreSQLFolders.h).
#include "APostgreSQL/ATreePostgreSQLFolders.h"

#include "APostgreSQL/ATreePostgreSQLRows.h"
#include "APostgreSQL/ATreePostgreSQLTableFolders.h"

namespace
{
using E = ATreePostgreSQLRows;
using Row = ATreeNodeRow;

// clang-format off
// Aggregates: the owner's aggregates, each labelled with its name and its transition function.
constexpr ATreeNodeRow kAggregateRoot = E::OwnedFolder("ATreePostgreSQLAggregateRoot", 613, 985, 881, 133, {.pszList = "SELECT p.proname, a.aggtransfn FROM   pg_aggregate a, pg_proc p WHERE  a.aggfnoid = p.oid AND    p.proowner = %s AND    p.pronamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) ORDER BY p.proname", .pszCount = "SELECT COUNT(1) FROM   pg_aggregate a, pg_proc p WHERE  a.aggfnoid = p.oid AND    p.proowner = %s AND    p.pronamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast'))", .fill = {1}, .nColumns = 2, .pszChildClass = "ATreePostgreSQLAggregate", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}, .pfnChildTakesRow = E::NameWithBlank});
// The class name here must match the folder's pszChildClass letter for letter, as the two are tied
// by text and not by type. The folder hands over schema, name and owner id as parameters 0, 1 and
// 2. The transition function, column 1, is not among them and serves the label only.
constexpr ATreeNodeRow kAggregate = E::OwnedObject("ATreePostgreSQLAggregate", 601, 881, 133);

// Functions: the owner's functions, aggregates left out, in name order (overloads share a label).
constexpr ATreeNodeRow kFunctionRoot = E::OwnedFolder("ATreePostgreSQLFunctionRoot", 615, 986, 882, 135, {.pszList = "SELECT proname FROM   pg_proc WHERE  proowner = %s AND    prokind <> 'a' AND    pronamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) ORDER BY proname", .pszCount = "SELECT COUNT(1) FROM   pg_proc WHERE  proowner = %s AND    prokind <> 'a' AND    pronamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast'))", .fill = {1}, .pszChildClass = "ATreePostgreSQLFunction", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}});
// Only prokind 'a' is left out by the folder, so procedures and window functions are listed here
// as well. Two overloads such as f(integer) and f(text) become two nodes with equal stored
// parameters, because the argument types are not read; the stored name alone does not identify one
// function.
constexpr ATreeNodeRow kFunction = E::OwnedObject("ATreePostgreSQLFunction", 603, 882, 135);

// Languages: the database's procedural languages, whoever owns them, each labelled "<name> - <call handler>".
constexpr ATreeNodeRow kLanguageRoot = E::OwnedFolder("ATreePostgreSQLLanguageRoot", 617, 987, 883, 137, {.pszList = "SELECT lanname,        lanplcallfoid::regproc FROM   pg_language", .pszCount = "SELECT COUNT(1) FROM   pg_language", .nColumns = 2, .pszChildClass = "ATreePostgreSQLLanguage", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}, .pfnChildTakesRow = E::NameWithDash});
// The folder's statement has no %s and no fill, so parameter 2 of a language is the folder's owner
// id and not the owner of the language. The cast to regproc makes the server return the handler's
// name instead of its oid, and "-" where the language has no handler. With no ORDER BY the order
// is the server's.
constexpr ATreeNodeRow kLanguage = E::OwnedObject("ATreePostgreSQLLanguage", 605, 883, 137);

// Operators: the owner's operators, each labelled "<name> - <function>".
constexpr ATreeNodeRow kOperatorRoot = E::OwnedFolder("ATreePostgreSQLOperatorRoot", 619, 988, 884, 139, {.pszList = "SELECT oprname,        oprcode FROM   pg_operator WHERE  oprowner = %s AND    oprnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) ORDER BY oprname", .pszCount = "SELECT COUNT(1) FROM   pg_operator WHERE  oprowner = %s AND    oprnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast'))", .fill = {1}, .nColumns = 2, .pszChildClass = "ATreePostgreSQLOperator", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}, .pfnChildTakesRow = E::NameWithDash});
// An operator name is not unique: "+" exists once for each combination of operand types. The
// function in the label tells such nodes apart, but only the name is stored, so the stored
// parameters can be equal for several nodes. oprcode is already a regproc and needs no cast to
// read as a name.
constexpr ATreeNodeRow kOperator = E::OwnedObject("ATreePostgreSQLOperator", 607, 884, 139);

// Sequences: the owner's sequences, in name order.
constexpr ATreeNodeRow kSequenceRoot = E::OwnedFolder("ATreePostgreSQLSequenceRoot", 620, 989, 885, 140, {.pszList = "SELECT relname FROM   pg_class WHERE  relkind = 'S' AND    relowner = %s AND    relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) ORDER BY relname", .pszCount = "SELECT COUNT(1) FROM   pg_class WHERE  relkind = 'S' AND    relowner = %s AND    relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast'))", .fill = {1}, .pszChildClass = "ATreePostgreSQLSequence", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}});
// Sequences, tables and views all come from pg_class and are told apart by relkind alone: 'S'
// here, 'r' for tables and 'v' for views. The letter is case-sensitive and has to be the same in
// the list and the count statement.
constexpr ATreeNodeRow kSequence = E::OwnedObject("ATreePostgreSQLSequence", 608, 885, 140);

// Tables: the owner's tables, in name order; a table opens into its five folders (ATreePostgreSQLTableFolders).
constexpr ATreeNodeRow kTableRoot = E::OwnedFolder("ATreePostgreSQLTableRoot", 621, 984, 886, 141, {.pszList = "SELECT relname FROM   pg_class WHERE  relkind = 'r' AND    relowner = %s AND    relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) ORDER BY relname", .pszCount = "SELECT COUNT(1) FROM   pg_class WHERE  relkind = 'r' AND    relowner = %s AND    relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast'))", .fill = {1}, .pszChildClass = "ATreePostgreSQLTable", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}, .bChildrenOnDemand = TRUE});
// The lambda is called on the spot, so the row can be built in several steps and still be a
// constexpr constant like its neighbours. Whatever is called inside must therefore be usable at
// compile time.
constexpr ATreeNodeRow kTable = [] {
    // This is a local copy, so setting its folders changes no other row made by OwnedObject.
    ATreeNodeRow row = E::OwnedObject("ATreePostgreSQLTable", 609, 886, 141);
    // Each of the five folders receives the table's own three parameters in the same places. A
    // table stored as ("srv", "orders", "10") gives every folder "srv", "orders" and "10", which
    // lets it find its table without asking the parent. The classes are given by name, so renaming
    // one means changing its text here as well.
    row.folders = {.apszClasses = {"ATreePostgreSQLTableColumnRoot", "ATreePostgreSQLTableConstraintRoot",
                                   "ATreePostgreSQLTableTriggerRoot", "ATreePostgreSQLTableIndexRoot",
                                   "ATreePostgreSQLTableRuleRoot"},
                   .parameters = {Row::Own(0), Row::Own(1), Row::Own(2)}};
    // Called last, so it receives the row with its folders already set, and what it returns is the
    // final kTable.
    return E::WithBrowseData(row);
}();

// Indexes: the indexes on the owner's tables (each with its own owner id), labelled "<index> on <table>" and " (Unique)".
constexpr ATreeNodeRow kIndexRoot = E::OwnedFolder("ATreePostgreSQLIndexRoot", 635, 1036, 964, 153, {.pszList = "SELECT c1.relname, c1.relowner, c.relname, i.indisunique FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relkind = 'r' AND    c.relowner = %s AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = i.indrelid AND    i.indexrelid = c1.oid ORDER BY c1.relname", .pszCount = "SELECT COUNT(1) FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relkind = 'r' AND    c.relowner = %s AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = i.indrelid AND    i.indexrelid = c1.oid", .fill = {1}, .nColumns = 4, .pszChildClass = "ATreePostgreSQLIndex", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}, .pfnChildTakesRow = E::NameIndexOnTable});
// Parameter 2 is the index's own relowner, column 1 of the folder's row, and not the folder's
// owner id. ATreePostgreSQLElement::ExpandIndexColumns relies on this layout: it looks up the key
// by name (parameter 1) and owner id (parameter 2), then reads the columns. A key "1 3" on a table
// with oid 16402 asks for attrelid = 16402 AND attnum IN (1,3).
constexpr ATreeNodeRow kIndex = E::IndexObject("ATreePostgreSQLIndex", 636);

// Triggers: the triggers on the owner's tables, internal ones left out, labelled with name, firing text and " on Table <table>".
constexpr ATreeNodeRow kTriggerRoot = E::OwnedFolder("ATreePostgreSQLTriggerRoot", 637, 1035, 963, 152, {.pszList = "SELECT t.tgname, t.tgtype, c.relname  FROM   pg_class c, pg_trigger t WHERE  c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = t.tgrelid AND    NOT t.tgisinternal ORDER BY t.tgname", .pszCount = "SELECT COUNT(1) FROM   pg_class c, pg_trigger t WHERE  c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = t.tgrelid AND    NOT t.tgisinternal", .fill = {1}, .nColumns = 3, .pszChildClass = "ATreePostgreSQLTableTrigger", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}, .pfnChildTakesRow = ATreePostgreSQLTableTrigger::NameOnTableFromRow});

// Types: the owner's types, in name order.
constexpr ATreeNodeRow kTypeRoot = E::OwnedFolder("ATreePostgreSQLTypeRoot", 622, 990, 887, 142, {.pszList = "SELECT typname FROM   pg_type WHERE  typowner = %s AND    typnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) ORDER BY typname", .pszCount = "SELECT COUNT(1) FROM   pg_type WHERE  typowner = %s AND    typnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast'))", .fill = {1}, .pszChildClass = "ATreePostgreSQLType", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}});
// The folder does not filter on typtype, so it also shows the types the server makes by itself: a
// table orders brings its row type orders and the array type _orders into the list.
constexpr ATreeNodeRow kType = E::OwnedObject("ATreePostgreSQLType", 610, 887, 142);

// Views: the owner's views, in name order.
constexpr ATreeNodeRow kViewRoot = E::OwnedFolder("ATreePostgreSQLViewRoot", 624, 991, 888, 144, {.pszList = "SELECT relname FROM   pg_class WHERE  relkind = 'v' AND    relowner = %s AND    relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) ORDER BY relname", .pszCount = "SELECT COUNT(1)FROM   pg_class WHERE  relkind = 'v' AND    relowner = %s AND    relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast'))", .fill = {1}, .pszChildClass = "ATreePostgreSQLView", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}});
// Views get the same browse-data treatment as tables but no folders, so one nested expression is
// enough and no lambda is needed.
constexpr ATreeNodeRow kView = E::WithBrowseData(E::OwnedObject("ATreePostgreSQLView", 612, 888, 144));

// Databases: the server's databases, whoever owns them; one that refuses connections shows its own images.
constexpr ATreeNodeRow kDatabaseRoot = E::ServerFolder("ATreePostgreSQLDatabaseRoot", 614, 981, 877, 134, {.pszList = "SELECT datname, datallowconn, datdba from pg_database order by datname", .pszCount = "SELECT count(1) from pg_database", .nColumns = 3, .pszChildClass = "ATreePostgreSQLDatabase", .childParameters = {Row::Column(0), Row::Column(2), Row::Column(1)}, .pfnChildTakesRow = E::TakeAcceptsConnections});
// Written out field by field because its parameters are laid out differently from the owned
// objects: 0 is the name and also the schema, 1 the owner id, 2 the accepts-connections flag. That
// is why nNumberParameter is 1, which keeps the owner id only if it is all digits. Only the name
// is required. A row ("template0", "f", "10") gives a node with owner id 10 that
// RefusesConnections reports as system, so it shows 878 and 138 instead of 877 and 134.
constexpr ATreeNodeRow kDatabase = {.pszClassName = "ATreePostgreSQLDatabase", .nElementType = 602, .nSchemaParameter = 0,
    .nIconId = 877, .nImage = 134, .nSystemIconId = 878, .nSystemImage = 138, .pfnIsSystem = E::RefusesConnections,
    .nParameters = 3, .nRequiredParameters = 1, .nNumberParameter = 1, .bExpandOnDoubleClick = TRUE};

// Groups: the server's groups (roles that cannot log in among them).
constexpr ATreeNodeRow kUsergroupRoot = E::ServerFolder("ATreePostgreSQLUsergroupRoot", 616, 983, 879, 136, {.pszList = "SELECT groname FROM   pg_group ORDER BY groname", .pszCount = "SELECT COUNT(1)FROM   pg_group", .pszChildClass = "ATreePostgreSQLUsergroup", .childParameters = {Row::Own(0), Row::Column(0)}});
// A group takes two parameters, the folder's parameter 0 and the group's name; there is no owner
// id, because the listing is not filtered by owner.
constexpr ATreeNodeRow kUsergroup = E::ServerObject("ATreePostgreSQLUsergroup", 604, 879, 136);

// Users: the server's users.
constexpr ATreeNodeRow kUserRoot = E::ServerFolder("ATreePostgreSQLUserRoot", 623, 982, 880, 143, {.pszList = "SELECT usename FROM   pg_user ORDER BY usename", .pszCount = "SELECT COUNT(1)FROM   pg_user", .pszChildClass = "ATreePostgreSQLUser", .childParameters = {Row::Own(0), Row::Column(0)}});
// Built like a group, with the folder's parameter 0 and the user's name. pg_user shows only roles
// that may log in, so a role without that right does not appear in this folder.
constexpr ATreeNodeRow kUser = E::ServerObject("ATreePostgreSQLUser", 604, 880, 143);

// clang-format on
} // namespace

// Each line ties a class to its row. The rows have internal linkage, so these definitions must
// stay in this file, below the constants they use. A new kind of node needs its row, its line here
// and, in the folder that lists it, the same name as pszChildClass. The trigger folder has no
// object line beside it, because its children are ATreePostgreSQLTableTrigger nodes, a class that
// comes with the table folders.
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLAggregateRoot, kAggregateRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLAggregate, kAggregate)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLFunctionRoot, kFunctionRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLFunction, kFunction)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLLanguageRoot, kLanguageRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLLanguage, kLanguage)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLOperatorRoot, kOperatorRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLOperator, kOperator)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLSequenceRoot, kSequenceRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLSequence, kSequence)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLTableRoot, kTableRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLTable, kTable)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLIndexRoot, kIndexRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLIndex, kIndex)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLTriggerRoot, kTriggerRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLTypeRoot, kTypeRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLType, kType)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLViewRoot, kViewRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLView, kView)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLDatabaseRoot, kDatabaseRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLDatabase, kDatabase)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLUsergroupRoot, kUsergroupRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLUsergroup, kUsergroup)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLUserRoot, kUserRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLUser, kUser)
