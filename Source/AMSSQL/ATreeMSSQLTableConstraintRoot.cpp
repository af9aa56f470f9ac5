// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableConstraintRoot — its row of the node kit, the id lookup and
// the key nodes by kind.
#include "AMSSQL/ATreeMSSQLTableConstraintRoot.h"

#include "AClassRegistrar.h"
#include "AMSSQL/ATreeMSSQLTableCheckKey.h"
#include "AMSSQL/ATreeMSSQLTableForeignKey.h"
#include "AMSSQL/ATreeMSSQLTablePrimaryKey.h"
#include "AMSSQL/ATreeMSSQLTableUniqueKey.h"

// Lists a table's keys and check constraints as child nodes of one tree folder. The row supplies a
// count and a list statement, both filtered by the parent table's id, which the reader obtains
// from the table name and owner. Each listed row then reaches MakeCatalogueChildren, which picks
// the node class from xtype. The table name set in InitializeClass serves both steps.
IMPLEMENT_DYNCREATE(ATreeMSSQLTableConstraintRoot,
                    ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableConstraintRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableConstraintRoot", .nElementType = 720, .bFolder = TRUE,
    .nSchemaParameter = 0, .nLabel = 1297, .nIconId = 5211, .nImage = 169, .nParameters = 3, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT name, \t    xtype, \t    CASE xtype \t\t \t WHEN 'PK' THEN 0 \t\t \t WHEN 'UQ' THEN 1 \t\t\t WHEN 'F'  THEN 2 \t\t\t ELSE 9 \t    END FROM   sysobjects WHERE  type IN ('K', 'F', 'C') AND    parent_obj = %s ORDER BY 3",
                  .pszCount = "SELECT COUNT(1) FROM   sysobjects WHERE  type IN ('K', 'F', 'C') AND    parent_obj = %s",
                  .pfnFill = ATreeMSSQLElement::KeepPlaceholder, .nColumns = 3},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTableConstraintRoot::ATreeMSSQLTableConstraintRoot(const CString* pDatabase, const CString* pTable,
                                                             const CString* pOwner)
    : ATreeMSSQLElement(2)
{
    InitializeNode(kRow, {pDatabase, pTable, pOwner});
}

void ATreeMSSQLTableConstraintRoot::InitializeClass(CStringArray* pParameters)
{
    // The base call comes first because StoredValue(1) below reads the stored parameters.
    ATreeMSSQLElement::InitializeClass(pParameters);
    const CString table = StoredValue(1);
    SetTableName(&table);
}

void ATreeMSSQLTableConstraintRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                          std::vector<ATreeElement*>& children)
{
    (void)nRow;
    // Name and xtype are enough here; the third selected column only drives ORDER BY.
    if (pRow == nullptr || pRow->size() < 2)
        return;
    CString kind = (*pRow)[1];
    // xtype is a two-character column, so a foreign key arrives as "F " and would match no branch
    // untrimmed.
    kind.Trim();
    // The owner travels with the table name, since two owners can each have a table of that name.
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
    // The new node is handed to the caller through the list; nothing here deletes it.
    children.push_back(pKey);
}

ATreeElement::CatalogueReader ATreeMSSQLTableConstraintRoot::Reader()
{
    return ReaderByTableId(GetTableName(), GetOwner());
}
