// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: the rows of a database's two folders and of the nodes each lists (see
// ATreeVelocisDatabaseFolders.h).
#include "AVelocis/ATreeVelocisDatabaseFolders.h"

#include "AVelocis/ATreeVelocisRows.h"

namespace
{
using E = ATreeVelocisRows;
using Row = ATreeNodeRow;

// clang-format off
// Tables: the tables of systable with the folder's database id, each carrying the id.
constexpr ATreeNodeRow kTableRoot = E::DatabaseFolder("ATreeVelocisTableRoot", 403, 513, 834, 111, {.pszList = "SELECT name FROM systable WHERE dbid = %s", .pszCount = "SELECT count(name) FROM systable WHERE dbid = %s", .fill = {1}, .pszChildClass = "ATreeVelocisTable", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}});
constexpr ATreeNodeRow kTable = [] {
    ATreeNodeRow row = E::Object("ATreeVelocisTable", 402, 834, 111);
    row.nParameters = row.nRequiredParameters = 3;
    row.nNumberParameter = 2;
    row.folders = {.apszClasses = {"ATreeVelocisColumnRoot", "ATreeVelocisIndexRoot"}, .parameters = {Row::Own(0), Row::Own(1), Row::Own(2)}};
    row.commands = {.menu = {{32837, 392}}, .focus = {32837}};
    return row;
}();

// Views: the views of sysview with the folder's database id.
constexpr ATreeNodeRow kViewRoot = E::DatabaseFolder("ATreeVelocisViewRoot", 407, 514, 835, 112, {.pszList = "SELECT name FROM sysview WHERE dbid = %s", .pszCount = "SELECT count(name) FROM sysview WHERE dbid = %s", .fill = {1}, .pszChildClass = "ATreeVelocisView", .childParameters = {Row::Own(0), Row::Column(0)}});
constexpr ATreeNodeRow kView = E::Object("ATreeVelocisView", 407, 835, 112);
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeVelocisTableRoot, kTableRoot)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisTable, kTable)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisViewRoot, kViewRoot)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisView, kView)
