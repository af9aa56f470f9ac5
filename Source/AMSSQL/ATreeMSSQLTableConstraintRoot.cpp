// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableConstraintRoot — its row of the node kit, the id lookup and
// the key nodes by kind.
#include "AMSSQL/ATreeMSSQLTableConstraintRoot.h"

#include "AClassRegistrar.h"
#include "AMSSQL/ATreeMSSQLTableCheckKey.h"
#include "AMSSQL/ATreeMSSQLTableForeignKey.h"
#include "AMSSQL/ATreeMSSQLTablePrimaryKey.h"
#include "AMSSQL/ATreeMSSQLTableUniqueKey.h"
#include "DBUtilities/AMSSqlUtil.h"

#include <cctype>

IMPLEMENT_DYNCREATE(ATreeMSSQLTableConstraintRoot,
                    ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableConstraintRoot);

namespace
{
// The table's id takes the place of the statements' "%s" once it is known (Reader).
CString KeepPlaceholder(AConnection*, const CString&)
{
    return CString("%s");
}

// An object id as the lookup gives it: digits only.
BOOL IsId(const CString& text)
{
    if (text.IsEmpty())
        return FALSE;
    for (const char* p = text; *p; ++p)
        if (!std::isdigit(static_cast<unsigned char>(*p)) && !(p == text.GetString() && *p == '-'))
            return FALSE;
    return TRUE;
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableConstraintRoot", .nElementType = 720, .bFolder = TRUE,
    .nSchemaParameter = 0, .nLabel = 1297, .nIconId = 5211, .nImage = 169, .nParameters = 3, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT name, \t    xtype, \t    CASE xtype \t\t \t WHEN 'PK' THEN 0 \t\t \t WHEN 'UQ' THEN 1 \t\t\t WHEN 'F'  THEN 2 \t\t\t ELSE 9 \t    END FROM   sysobjects WHERE  type IN ('K', 'F', 'C') AND    parent_obj = %s ORDER BY 3",
                  .pszCount = "SELECT COUNT(1) FROM   sysobjects WHERE  type IN ('K', 'F', 'C') AND    parent_obj = %s",
                  .pfnFill = KeepPlaceholder, .nColumns = 3},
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
    ATreeMSSQLElement::InitializeClass(pParameters);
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

ATreeElement::CatalogueReader ATreeMSSQLTableConstraintRoot::Reader()
{
    return [database = GetSchema(), table = GetTableName()](
               AConnection* pConnection, const CString& statement, int nColumns,
               const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error)
    {
        // The id is the table's in the folder's own database: looked up after the switch.
        CString id;
        const int nLookup = ReadInDatabase(
            database, pConnection, AMSSqlUtil::ObjectIdStatement(table), 1, cancelRequested,
            [&id](const CatalogueRow& row)
            {
                if (!row.empty())
                    id = row[0];
                return false; // the first row is the id
            },
            error);
        if (nLookup != kReadDone)
            return nLookup;
        id.Trim();
        if (!IsId(id))
            return static_cast<int>(kReadDone); // no such table: no constraints
        CString filled = statement;
        filled.Replace("%s", id);
        return ReadInDatabase(CString(), pConnection, filled, nColumns, cancelRequested, sink, error);
    };
}
