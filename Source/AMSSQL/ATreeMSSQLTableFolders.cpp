// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: the rows of a table's four folders and of the nodes each lists (see
// ATreeMSSQLTableFolders.h), the constraint folder's keys and the keys' references.
#include "AMSSQL/ATreeMSSQLTableFolders.h"

#include "AMSSQL/ATreeMSSQLRows.h"

namespace
{
using E = ATreeMSSQLRows;
using Row = ATreeNodeRow;

// clang-format off
// Columns: the table's columns (of its owner), in column order, named with their definitions.
constexpr ATreeNodeRow kTableColumnRoot = E::TableFolder("ATreeMSSQLTableColumnRoot", 715, 1070, 978, 161, {.pszList = "SELECT c.name,        t.name,        c.length,        c.xprec,        c.scale,        c.isnullable FROM   syscolumns c, sysobjects o, systypes t WHERE  c.id = o.id AND    o.name = '%s' AND    o.id = OBJECT_ID(QUOTENAME('%s') + '.' + QUOTENAME('%s')) AND    t.name <> 'userdef' AND    t.name <> 'sysname' AND    c.xtype = t.xtype ORDER BY c.colid", .pszCount = "SELECT COUNT(1) FROM   syscolumns c, sysobjects o, systypes t WHERE  c.id = o.id AND    o.name = '%s' AND    o.id = OBJECT_ID(QUOTENAME('%s') + '.' + QUOTENAME('%s')) AND    t.name <> 'userdef' AND    t.name <> 'sysname' AND    c.xtype = t.xtype", .fill = {1, 2, 1}, .nColumns = 6, .pszChildClass = "ATreeMSSQLTableColumn", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = E::NameWithDefinition});
constexpr ATreeNodeRow kTableColumn = E::DatabaseObject("ATreeMSSQLTableColumn", 716, 978, 161);

// Constraints: the table's keys and checks by the table's id, primary keys first, then unique and foreign keys.
constexpr ATreeNodeRow kTableConstraintRoot = [] {
    ATreeNodeRow row = E::TableIdFolder(E::TableFolder("ATreeMSSQLTableConstraintRoot", 720, 1297, 5211, 169, {.pszList = "SELECT name, \t    xtype, \t    CASE xtype \t\t \t WHEN 'PK' THEN 0 \t\t \t WHEN 'UQ' THEN 1 \t\t\t WHEN 'F'  THEN 2 \t\t\t ELSE 9 \t    END FROM   sysobjects WHERE  type IN ('K', 'F', 'C') AND    parent_obj = %s ORDER BY 3", .pszCount = "SELECT COUNT(1) FROM   sysobjects WHERE  type IN ('K', 'F', 'C') AND    parent_obj = %s", .nColumns = 3}));
    row.nObjectNameParameter = Row::kNone;
    return row;
}();
// A primary key: its columns, then the foreign keys of the tables that reference its table.
constexpr ATreeNodeRow kTablePrimaryKey = [] {
    ATreeNodeRow row = E::Key("ATreeMSSQLTablePrimaryKey", 5214, 170);
    row.hooks = {.pfnExpand = E::ExpandReferencedBy, .pfnPrepareRead = E::ReadReferencesWhereItIs};
    return row;
}();
// A foreign key: its columns, then the table it references with that table's primary key.
constexpr ATreeNodeRow kTableForeignKey = [] {
    ATreeNodeRow row = E::Key("ATreeMSSQLTableForeignKey", 5213, 172);
    row.hooks.pfnExpand = E::ExpandReferences;
    return row;
}();
constexpr ATreeNodeRow kTableUniqueKey = E::Key("ATreeMSSQLTableUniqueKey", 5215, 171);
constexpr ATreeNodeRow kTableCheckKey = E::Key("ATreeMSSQLTableCheckKey", 5212, 173);
constexpr ATreeNodeRow kTableReference = E::Reference("ATreeMSSQLTableReference", 725, 5216, 174);
constexpr ATreeNodeRow kTableReferenceBy = E::Reference("ATreeMSSQLTableReferenceBy", 726, 5217, 175);

// Triggers: the table's triggers by the table's id, in name order, labelled with their operations.
constexpr ATreeNodeRow kTableTriggerRoot = E::TableIdFolder(E::TableFolder("ATreeMSSQLTableTriggerRoot", 717, 1296, 5210, 168, {.pszList = "SELECT name,        deltrig,        instrig,        updtrig,        seltrig  FROM   sysobjects WHERE  parent_obj = %s AND    type = 'TR' ORDER BY name", .pszCount = "SELECT COUNT(1) FROM   sysobjects WHERE  parent_obj = %s AND    type = 'TR'", .nColumns = 5, .pszChildClass = "ATreeMSSQLTrigger", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = E::NameTrigger}));

// Indexes: the table's indexes (of its owner), in name order, labelled with " (Unique)".
constexpr ATreeNodeRow kTableIndexRoot = E::TableFolder("ATreeMSSQLTableIndexRoot", 729, 1298, 5218, 176, {.pszList = "SELECT si.name, \t    si.status FROM   sysindexes as si, \t    sysobjects as so WHERE  si.status <> '0' AND    si.id = so.id AND    so.name = '%s' AND    so.id = OBJECT_ID(QUOTENAME('%s') + '.' + QUOTENAME('%s')) ORDER BY si.name", .pszCount = "SELECT COUNT(1) FROM   sysindexes as si, \t    sysobjects as so WHERE  si.status <> '0' AND    si.id = so.id AND    so.name = '%s' AND    so.id = OBJECT_ID(QUOTENAME('%s') + '.' + QUOTENAME('%s'))", .fill = {1, 2, 1}, .nColumns = 2, .pszChildClass = "ATreeMSSQLIndex", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}, .pfnChildTakesRow = E::NameIndex});
// clang-format on

// A key's listing row (its expand hook): a row of two columns (table, constraint) becomes a
// reference node of the key's database, the constraint and the table, labelled pszLabel with table
// and constraint; a row of its columns the kit's child.
template <class TReference>
void MakeKeyChildren(ATreeElement& key, const std::vector<CString>* pRow, int nRow,
                     std::vector<ATreeElement*>& children, const char* pszLabel)
{
    if (pRow == nullptr || pRow->size() < 2)
    {
        key.ATreeElement::MakeCatalogueChildren(pRow, nRow, children);
        return;
    }
    const CString database = key.GetSchema(), &table = (*pRow)[0], &constraint = (*pRow)[1];
    ATreeElement* pReference = new TReference(&database, &constraint, &table);
    CString label;
    label.Format(pszLabel, table.GetString(), constraint.GetString());
    pReference->SetName(label);
    children.push_back(pReference);
}
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTableColumnRoot, kTableColumnRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTableColumn, kTableColumn)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTableConstraintRoot, kTableConstraintRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTablePrimaryKey, kTablePrimaryKey)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTableForeignKey, kTableForeignKey)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTableUniqueKey, kTableUniqueKey)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTableCheckKey, kTableCheckKey)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTableReference, kTableReference)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTableReferenceBy, kTableReferenceBy)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTableTriggerRoot, kTableTriggerRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLTableIndexRoot, kTableIndexRoot)

void ATreeMSSQLTableConstraintRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeMSSQLTablePart::InitializeClass(pParameters);
    const CString table = StoredValue(1);
    SetTableName(&table);
}

void ATreeMSSQLTableConstraintRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                          std::vector<ATreeElement*>& children)
{
    (void)nRow;
    if (pRow == nullptr || pRow->size() < 2)
        return;
    CString kind = (*pRow)[1];
    kind.Trim();
    const CString database = GetSchema(), name = (*pRow)[0], table = GetTableName(), owner = GetOwner();
    ATreeElement* pKey = nullptr;
    if (kind == "PK")
        pKey = new ATreeMSSQLTablePrimaryKey(&database, &name, &table, &owner);
    else if (kind == "UQ")
        pKey = new ATreeMSSQLTableUniqueKey(&database, &name, &table, &owner);
    else if (kind == "F")
        pKey = new ATreeMSSQLTableForeignKey(&database, &name, &table, &owner);
    else if (kind == "C")
        pKey = new ATreeMSSQLTableCheckKey(&database, &name, &table, &owner);
    if (pKey == nullptr)
        return;
    pKey->SetName(name);
    children.push_back(pKey);
}

void ATreeMSSQLTablePrimaryKey::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                      std::vector<ATreeElement*>& children)
{
    MakeKeyChildren<ATreeMSSQLTableReferenceBy>(*this, pRow, nRow, children, "Ref by: %s (%s)");
}

void ATreeMSSQLTableForeignKey::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                      std::vector<ATreeElement*>& children)
{
    MakeKeyChildren<ATreeMSSQLTableReference>(*this, pRow, nRow, children, "Ref: %s (%s)");
}
