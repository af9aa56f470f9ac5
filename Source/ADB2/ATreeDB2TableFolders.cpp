// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: the rows of a table's four folders and of the nodes each lists, in the table's
// order, and the listings of the constraints and keys (see ATreeDB2TableFolders.h).
#include "ADB2/ATreeDB2TableFolders.h"

#include "ADB2/ATreeDB2Rows.h"

namespace
{
using E = ATreeDB2Rows;
using Row = ATreeNodeRow;

// The rows' texts of a table's constraints and its keys' references.
constexpr const char* kUniqueKeys =
    "SELECT constname FROM   syscat.tabconst WHERE  tabschema = '%s' AND    tabname = '%s' AND    type = 'U'";
constexpr const char* kForeignKeys =
    "SELECT constname FROM   syscat.tabconst WHERE  tabschema = '%s' AND    tabname = '%s' AND    type = 'F'";
// The tags of the three statements' rows.
constexpr const char* kPrimary = "\x01P";
constexpr const char* kUnique = "\x01U";
constexpr const char* kForeign = "\x01F";
// The foreign keys that refer to a primary key (the key's own name restricts them).
constexpr const char* kReferringKeys =
    "SELECT  DISTINCT tabschema,   \t     tabname, \t     constname FROM   "
    "syscat.references WHERE  reftabschema = '%s' "
    "AND    reftabname = '%s' AND    refkeyname = '%s'";
constexpr UINT kReferencedByLabel = 679; // "Ref by: %s.%s (%s)"
// The key a foreign key refers to (its own name restricts the rows to it).
constexpr const char* kReferencedKey =
    "SELECT  DISTINCT reftabschema,   \t     reftabname, \t     refkeyname FROM   syscat.references WHERE  "
    "tabschema = '%s' AND    tabname = '%s' AND    constname = '%s'";
constexpr UINT kReferencedLabel = 680; // "Ref: %s.%s (%s)"

// A key whose children are listed by a hook of its own, read block by block.
constexpr ATreeNodeRow KeyWithReferences(const char* pszClassName, int nElementType, int nIconId, int nImage,
                                         void (*pfnExpand)(ATreeElement& node))
{
    ATreeNodeRow row = E::KeyObject(pszClassName, nElementType, nIconId, nImage, E::kKeyColumns);
    row.hooks = {.pfnExpand = pfnExpand, .pfnPrepareRead = E::ReadBlockByBlock};
    return row;
}

// clang-format off
// Columns: one leaf per column, in colno order, labelled with its definition.
constexpr ATreeNodeRow kTableColumnRoot = [] {
    ATreeNodeRow row = E::TableFolder("ATreeDB2TableColumnRoot", 829, 383, 5391, 251, {.pszList = "SELECT colname, \t    typename, \t    length, \t    scale, \t    nulls FROM   syscat.columns WHERE  tabschema = '%s' AND    tabname = '%s' ORDER BY colno", .pszCount = "SELECT COUNT(1) FROM   syscat.columns WHERE  tabschema = '%s' AND    tabname = '%s'", .fill = {0, 1}, .nColumns = 5, .pszChildClass = "ATreeDB2TableColumn", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = E::NameColumn});
    row.commands = {};
    return row;
}();
constexpr ATreeNodeRow kTableColumn = E::SchemaObject("ATreeDB2TableColumn", 830, 5391, 251);

// Constraints: the primary, unique and foreign keys, in that order (ExpandKeysByKind).
constexpr ATreeNodeRow kTableConstraintRoot = [] {
    ATreeNodeRow row = E::TableFolder("ATreeDB2TableConstraintRoot", 831, 681, 5392, 252, {.pszList = "SELECT constname FROM   syscat.tabconst WHERE  tabschema = '%s' AND    tabname = '%s' AND    type = 'P'", .pszCount = "SELECT COUNT(1) FROM   syscat.tabconst WHERE  tabschema = '%s' AND    tabname = '%s' AND    type IN ('P', 'U', 'F')", .fill = {0, 1}});
    row.hooks = {.pfnExpand = ATreeDB2TableConstraintRoot::ExpandKeysByKind, .pfnPrepareRead = E::ReadBlockByBlock};
    return row;
}();
constexpr ATreeNodeRow kTablePrimaryKey = KeyWithReferences("ATreeDB2TablePrimaryKey", 832, 5393, 253, ATreeDB2TablePrimaryKey::ExpandColumnsAndReferrers);
constexpr ATreeNodeRow kTableUniqueKey = E::KeyObject("ATreeDB2TableUniqueKey", 833, 5394, 254, E::kKeyColumns);
constexpr ATreeNodeRow kTableForeignKey = KeyWithReferences("ATreeDB2TableForeignKey", 834, 5395, 255, ATreeDB2TableForeignKey::ExpandColumnsAndReferenced);
constexpr ATreeNodeRow kTableCheckConstraint = E::KeyObject("ATreeDB2TableCheckConstraint", 832, 5393, 253, E::kKeyColumns);

// The references of a key: the column list of the key referred to, or of the key referring.
constexpr ATreeNodeRow kReferenced = E::KeyObject("ATreeDB2Referenced", 841, 5401, 261, E::ReferenceColumns("SELECT  fk_colnames FROM    syscat.references WHERE   tabschema = '%s' AND     tabname = '%s' AND     constname = '%s'"));
constexpr ATreeNodeRow kReferencedBy = E::KeyObject("ATreeDB2ReferencedBy", 842, 5402, 262, E::ReferenceColumns("SELECT pk_colnames FROM   syscat.references WHERE  tabschema = '%s' AND    tabname = '%s' AND    constname = '%s'"));

// Triggers: the triggers on the table, each with its trigger schema and named by column 1.
constexpr ATreeNodeRow kTableTriggerRoot = E::TableFolder("ATreeDB2TableTriggerRoot", 835, 521, 5258, 188, {.pszList = "SELECT trigschema, trigname FROM SYSCAT.triggers WHERE tabschema = '%s'AND   tabname = '%s' ", .pszCount = "SELECT COUNT(1) FROM SYSCAT.triggers WHERE tabschema = '%s'AND   tabname = '%s' ", .fill = {0, 1}, .nColumns = 2, .pszChildClass = "ATreeDB2Trigger", .childParameters = {Row::Column(0), Row::Column(1)}, .nNameColumn = 1});

// Index: the indexes on the table, each with its index schema, labelled "<index schema>.<index name>".
constexpr ATreeNodeRow kTableIndexRoot = E::TableFolder("ATreeDB2TableIndexRoot", 836, 1299, 5259, 189, {.pszList = "SELECT DISTINCT indschema, indname FROM SYSCAT.indexes WHERE tabschema = '%s'AND   tabname = '%s' ", .pszCount = "SELECT COUNT(1) FROM SYSCAT.indexes WHERE tabschema = '%s'AND   tabname = '%s' ", .fill = {0, 1}, .nColumns = 2, .pszChildClass = "ATreeDB2Index", .childParameters = {Row::Column(0), Row::Column(1)}, .pfnChildTakesRow = E::NameIndex});
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeDB2TableColumnRoot, kTableColumnRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2TableColumn, kTableColumn)
TARVIK_TREE_NODE_DEFINE(ATreeDB2TableConstraintRoot, kTableConstraintRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2TablePrimaryKey, kTablePrimaryKey)
TARVIK_TREE_NODE_DEFINE(ATreeDB2TableUniqueKey, kTableUniqueKey)
TARVIK_TREE_NODE_DEFINE(ATreeDB2TableForeignKey, kTableForeignKey)
TARVIK_TREE_NODE_DEFINE(ATreeDB2TableCheckConstraint, kTableCheckConstraint)
TARVIK_TREE_NODE_DEFINE(ATreeDB2Referenced, kReferenced)
TARVIK_TREE_NODE_DEFINE(ATreeDB2ReferencedBy, kReferencedBy)
TARVIK_TREE_NODE_DEFINE(ATreeDB2TableTriggerRoot, kTableTriggerRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2TableIndexRoot, kTableIndexRoot)

void ATreeDB2TableConstraintRoot::ExpandKeysByKind(ATreeElement& node)
{
    E::ExpandTagged(node, {{kPrimary, node.GetNodeRow()->expansion.pszList, 1},
                           {kUnique, kUniqueKeys, 1},
                           {kForeign, kForeignKeys, 1}});
}

void ATreeDB2TableConstraintRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                        std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr || pRow->size() < 2)
        return;
    const CString schema = GetSchema(), table = GetObjectName(), &constraint = (*pRow)[1];
    ATreeElement* pKey = nullptr;
    if ((*pRow)[0] == kPrimary)
        pKey = new ATreeDB2TablePrimaryKey(&schema, &constraint, &table);
    else if ((*pRow)[0] == kUnique)
        pKey = new ATreeDB2TableUniqueKey(&schema, &constraint, &table);
    else
        pKey = new ATreeDB2TableForeignKey(&schema, &constraint, &table);
    pKey->SetName(constraint);
    children.push_back(pKey);
}

void ATreeDB2TablePrimaryKey::ExpandColumnsAndReferrers(ATreeElement& node)
{
    E::ExpandKey(node, kReferringKeys);
}

void ATreeDB2TablePrimaryKey::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                    std::vector<ATreeElement*>& children)
{
    E::MakeKeyChildren(
        *this, pRow, kReferencedByLabel,
        [](const std::vector<CString>& reference)
        { return new ATreeDB2ReferencedBy(&reference[0], &reference[2], &reference[1]); },
        children);
}

void ATreeDB2TableForeignKey::ExpandColumnsAndReferenced(ATreeElement& node)
{
    E::ExpandKey(node, kReferencedKey);
}

void ATreeDB2TableForeignKey::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                    std::vector<ATreeElement*>& children)
{
    E::MakeKeyChildren(
        *this, pRow, kReferencedLabel,
        [this](const std::vector<CString>&)
        {
            const CString schema = GetSchema(), constraint = GetObjectName(), table = StoredValue(2);
            return new ATreeDB2Referenced(&schema, &constraint, &table);
        },
        children);
}
