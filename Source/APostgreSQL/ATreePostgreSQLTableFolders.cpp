// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: the rows of a table's five folders and of the nodes each lists (see
// ATreePostgreSQLTableFolders.h), and the firing texts of the trigger labels.
#include "APostgreSQL/ATreePostgreSQLTableFolders.h"

#include "APostgreSQL/ATreePostgreSQLRows.h"

#include "core/StringTable.h"

#include <cstdlib>

namespace
{
using E = ATreePostgreSQLRows;
using Row = ATreeNodeRow;

// clang-format off
// Columns: the table's user columns (dropped and system ones left out), in column order, labelled "<name> <type>" and " not null".
constexpr ATreeNodeRow kTableColumnRoot = E::TableFolder("ATreePostgreSQLTableColumnRoot", 625, 1033, 960, 149, {.pszList = "SELECT a.attname, a.atttypid, t.typname, a.attlen, a.attnotnull FROM   pg_class c, pg_attribute a, pg_type t WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = a.attrelid AND    a.attnum > 0 AND    NOT a.attisdropped AND    a.atttypid = t.oid ORDER BY a.attnum", .pszCount = "SELECT COUNT(1) FROM   pg_class c, pg_attribute a WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = a.attrelid AND    a.attnum > 0 AND    NOT a.attisdropped", .fill = {1, 2}, .nColumns = 5, .pszChildClass = "ATreePostgreSQLTableColumn", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(2)}, .pfnChildTakesRow = E::NameColumnFromRow});
// OwnedObject supplies the argument order {0, 2, 1}, which takes schema, owner id and name to the
// stored places schema, name, owner id. The type and " not null" in the label are not described
// here; they come from the folder or index that lists the column.
constexpr ATreeNodeRow kTableColumn = E::OwnedObject("ATreePostgreSQLTableColumn", 626, 960, 149);

// Constraints: the table's check constraints, in name order.
constexpr ATreeNodeRow kTableConstraintRoot = E::TableFolder("ATreePostgreSQLTableConstraintRoot", 627, 1034, 961, 150, {.pszList = "SELECT r.conname FROM   pg_class c, pg_constraint r WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = r.conrelid AND    r.contype = 'c' ORDER BY r.conname", .pszCount = "SELECT COUNT(1) FROM   pg_class c, pg_constraint r WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = r.conrelid AND    r.contype = 'c'", .fill = {1, 2}, .pszChildClass = "ATreePostgreSQLTableCheckConstraint", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(2)}});
// The folder's query keeps contype 'c' alone, so it makes no such node for a primary, unique or
// foreign key.
constexpr ATreeNodeRow kTableCheckConstraint = E::OwnedObject("ATreePostgreSQLTableCheckConstraint", 628, 962, 151);

// Triggers: the table's triggers, internal ones left out, labelled with name and firing text.
constexpr ATreeNodeRow kTableTriggerRoot = E::TableFolder("ATreePostgreSQLTableTriggerRoot", 629, 1035, 963, 152, {.pszList = "SELECT t.tgname, t.tgtype FROM   pg_class c, pg_trigger t WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = t.tgrelid AND    NOT t.tgisinternal ORDER BY t.tgname", .pszCount = "SELECT COUNT(1) FROM   pg_class c, pg_trigger t WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = t.tgrelid AND    NOT t.tgisinternal", .fill = {1, 2}, .nColumns = 2, .pszChildClass = "ATreePostgreSQLTableTrigger", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(2)}, .pfnChildTakesRow = ATreePostgreSQLTableTrigger::NameFromRow});
// The label depends on who lists the trigger: NameFromRow serves the table's folder,
// NameOnTableFromRow the rows that also carry a table name.
constexpr ATreeNodeRow kTableTrigger = E::OwnedObject("ATreePostgreSQLTableTrigger", 634, 963, 152);

// Indexes: the table's indexes, labelled with the name and " (Unique)"; an index lists the columns of its key.
constexpr ATreeNodeRow kTableIndexRoot = E::TableFolder("ATreePostgreSQLTableIndexRoot", 630, 1036, 964, 153, {.pszList = "SELECT c1.relname, i.indisunique FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = i.indrelid AND    i.indexrelid = c1.oid ORDER BY c1.relname", .pszCount = "SELECT COUNT(1) FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relname = '%s' AND    c.relowner = %s AND    c.relkind = 'r' AND    c.relnamespace NOT IN (SELECT oid FROM pg_namespace WHERE nspname IN ('pg_catalog', 'information_schema', 'pg_toast')) AND    c.oid = i.indrelid AND    i.indexrelid = c1.oid", .fill = {1, 2}, .nColumns = 2, .pszChildClass = "ATreePostgreSQLTableIndex", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(2)}, .pfnChildTakesRow = E::NameIndex});
// Unlike the other objects listed here, an index expands: IndexObject gives it the key column
// query and ExpandIndexColumns, and its children are ATreePostgreSQLTableColumn nodes, the same
// class the column folder makes.
constexpr ATreeNodeRow kTableIndex = E::IndexObject("ATreePostgreSQLTableIndex", 631);

// Rules: the rules on every table of the table's name, in name order.
constexpr ATreeNodeRow kTableRuleRoot = E::TableFolder("ATreePostgreSQLTableRuleRoot", 633, 1037, 965, 154, {.pszList = "SELECT rulename FROM   pg_rules WHERE  tablename = '%s' ORDER  BY rulename", .pszCount = "SELECT COUNT(1) FROM   pg_rules WHERE  tablename = '%s'", .fill = {1}, .pszChildClass = "ATreePostgreSQLTableRule", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(2)}});
// The rule query returns only the name, so the owner id kept by this node is the one its folder
// passes down.
constexpr ATreeNodeRow kTableRule = E::OwnedObject("ATreePostgreSQLTableRule", 633, 965, 154);

// clang-format on
} // namespace

// Ties each class to its constant row. A folder refers to its children by the class name text in
// .pszChildClass, so renaming a class means changing this line, the text in its own row and the
// text in each row that lists it.
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLTableColumnRoot, kTableColumnRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLTableColumn, kTableColumn)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLTableConstraintRoot, kTableConstraintRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLTableCheckConstraint, kTableCheckConstraint)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLTableTriggerRoot, kTableTriggerRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLTableTrigger, kTableTrigger)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLTableIndexRoot, kTableIndexRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLTableIndex, kTableIndex)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLTableRuleRoot, kTableRuleRoot)
TARVIK_TREE_NODE_DEFINE(ATreePostgreSQLTableRule, kTableRule)

CString ATreePostgreSQLTableTrigger::FiringText(int nType)
{
    // Bits of the type: 1 for each row, 2 before, 4 insert, 8 delete, 16 update.
    CString text = "(";
    // & binds tighter than ?:, so the bit is tested first. Type 7 is 1 + 2 + 4 and gives "(before
    // row - insert)"; type 5 lacks bit 2 and gives "(after row - insert)".
    text += AfxLoadText(nType & 2 ? 1040 : 1039) + " ";
    text += AfxLoadText(nType & 1 ? 1042 : 1041) + " - ";
    // The order of this table is the order of the words in the label, not that of the bits: update
    // (16) stands before delete (8). Type 29, which is 16 + 8 + 4 + 1, reads "(after row - insert
    // or update or delete )".
    const struct
    {
        int nBit;
        UINT nWord;
    } events[] = {{4, 1043}, {16, 1044}, {8, 1045}};
    bool bFirst = true;
    for (const auto& event : events)
    {
        // The inner parentheses are needed, because ! binds tighter than & and would otherwise
        // negate the whole type before the bit is tested.
        if (!(nType & event.nBit))
            continue;
        // The separator goes in front of each event but the first one found, not the first in the
        // table: type 17 skips insert and starts with update, without a leading " or ".
        if (!bFirst)
            text += " or ";
        bFirst = false;
        text += AfxLoadText(event.nWord);
        // Delete is last in the table, so this blank always ends up just before the closing
        // parenthesis.
        if (event.nBit == 8)
            text += " ";
    }
    return text + ")";
}

void ATreePostgreSQLTableTrigger::NameFromRow(ATreeElement& child, const std::vector<CString>& row)
{
    // Without a type there is no firing text to make, so the child keeps the name it had.
    if (row.size() < 2)
        return;
    // Trim changes the string in place and the row is const, hence the copy.
    CString type = row[1];
    type.Trim();
    // std::atoi gives 0 for text that does not start with a number; no bit is then set, and the
    // label shows the after and statement words with no event.
    child.SetName(row[0] + " " + FiringText(std::atoi(type)));
}

void ATreePostgreSQLTableTrigger::NameOnTableFromRow(ATreeElement& child, const std::vector<CString>& row)
{
    // This must come first: the line below reads the finished label back and appends to it. A row
    // of audit, 5, orders becomes "audit (after row - insert)" and then "audit (after row -
    // insert) on Table orders". A row of two columns stops at the first form.
    NameFromRow(child, row);
    if (row.size() > 2)
        child.SetName(child.GetName() + " on Table " + row[2]);
}
