// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: the rows of the root's five folders and of the nodes each lists, in the root's
// order (see ATreeIngresFolders.h).
#include "AIngres/ATreeIngresFolders.h"

#include "AIngres/ATreeIngresRows.h"

namespace
{
using E = ATreeIngresRows;
using Row = ATreeNodeRow;

// clang-format off
// Tables: one table per row of iitables of type 'T'; a table opens into its three folders.
constexpr ATreeNodeRow kTableRoot = E::ServerFolder("ATreeIngresTableRoot", 901, 520, 5337, 207, "SELECT table_name,         table_owner FROM   iitables WHERE  table_type = 'T' ORDER BY table_name", "SELECT COUNT(1)  FROM   iitables WHERE  table_type = 'T'", "ATreeIngresTable");
constexpr ATreeNodeRow kTable = [] {
    ATreeNodeRow row = E::OwnedObject("ATreeIngresTable", 902, 5337, 207, 5338, 208, "DROP TABLE ", 5075);
    row.folders = {.apszClasses = {"ATreeIngresTableColumnRoot", "ATreeIngresTableConstraintRoot", "ATreeIngresTableIndexRoot"}, .parameters = {Row::Own(2), Row::Own(1)}};
    return row;
}();

// Indexes: one index per row of iitables of type 'I'; an index lists its key columns, not counted.
constexpr ATreeNodeRow kIndexRoot = E::ServerFolder("ATreeIngresIndexRoot", 909, 1797, 5341, 211, "SELECT table_name,         table_owner FROM   iitables WHERE  table_type = 'I' ORDER BY table_name", "SELECT COUNT(1)  FROM   iitables WHERE  table_type = 'I'", "ATreeIngresIndex");
constexpr ATreeNodeRow kIndex = [] {
    ATreeNodeRow row = E::OwnedObject("ATreeIngresIndex", 910, 5341, 211, 5342, 212, "DROP INDEX ", 5037);
    row.expansion = {.pszList = "SELECT column_name,        index_owner FROM   iiindex_columns WHERE  index_name = '%s' AND    index_owner = '%s' ORDER BY key_sequence", .fill = {1, 2}, .nColumns = 2, .pszChildClass = "ATreeIngresTableColumn", .childParameters = {Row::Own(2), Row::Column(0), Row::Column(1)}};
    row.children = {1, -1};
    row.commands = {};
    row.hooks.pfnMenu = E::AppendSeparator;
    return row;
}();

// Views: one view per row of iitables of type 'V'.
constexpr ATreeNodeRow kViewRoot = E::ServerFolder("ATreeIngresViewRoot", 903, 522, 5339, 209, "SELECT table_name,         table_owner FROM   iitables WHERE  table_type = 'V' ORDER BY table_name", "SELECT COUNT(1)  FROM   iitables WHERE  table_type = 'V'", "ATreeIngresView");
constexpr ATreeNodeRow kView = E::OwnedObject("ATreeIngresView", 904, 5339, 209, 5340, 210, "DROP VIEW ", 5083);

// Procedures: one procedure per name and owner of iiprocedures.
constexpr ATreeNodeRow kProcedureRoot = E::ServerFolder("ATreeIngresProcedureRoot", 911, 518, 5343, 213, "SELECT DISTINCT procedure_name,         procedure_owner FROM   iiprocedures ORDER BY procedure_name", "SELECT COUNT(1)  FROM   iiprocedures", "ATreeIngresProcedure");
constexpr ATreeNodeRow kProcedure = E::OwnedObject("ATreeIngresProcedure", 912, 5343, 213, 5344, 214, "DROP PROCEDURE ", 5053);

// Synonyms: one synonym per name and owner of iisynonyms.
constexpr ATreeNodeRow kSynonymRoot = E::ServerFolder("ATreeIngresSynonymRoot", 907, 675, 5354, 224, "SELECT DISTINCT synonym_name,         synonym_owner FROM   iisynonyms ORDER BY synonym_name", "SELECT COUNT(1)  FROM   iisynonyms", "ATreeIngresSynonym");
constexpr ATreeNodeRow kSynonym = E::OwnedObject("ATreeIngresSynonym", 908, 5354, 224, 5355, 225);
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeIngresTableRoot, kTableRoot)
TARVIK_TREE_NODE_DEFINE(ATreeIngresTable, kTable)
TARVIK_TREE_NODE_DEFINE(ATreeIngresIndexRoot, kIndexRoot)
TARVIK_TREE_NODE_DEFINE(ATreeIngresIndex, kIndex)
TARVIK_TREE_NODE_DEFINE(ATreeIngresViewRoot, kViewRoot)
TARVIK_TREE_NODE_DEFINE(ATreeIngresView, kView)
TARVIK_TREE_NODE_DEFINE(ATreeIngresProcedureRoot, kProcedureRoot)
TARVIK_TREE_NODE_DEFINE(ATreeIngresProcedure, kProcedure)
TARVIK_TREE_NODE_DEFINE(ATreeIngresSynonymRoot, kSynonymRoot)
TARVIK_TREE_NODE_DEFINE(ATreeIngresSynonym, kSynonym)
