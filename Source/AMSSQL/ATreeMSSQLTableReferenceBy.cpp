// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableReferenceBy — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTableReferenceBy.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTableReferenceBy,
                    ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableReferenceBy);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableReferenceBy", .nElementType = 726, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5217, .nImage = 175, .nParameters = 3, .nRequiredParameters = 2,
    .expansion = kMSSQLReferenceColumns, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTableReferenceBy::ATreeMSSQLTableReferenceBy(const CString* pDatabase, const CString* pConstraint,
                                                       const CString* pTable)
{
    InitializeNode(kRow, {pDatabase, pConstraint, pTable});
}

ATreeElement::CatalogueReader ATreeMSSQLTableReferenceBy::Reader()
{
    return ReaderForTable(2, kMSSQLAnyTablesColumns);
}
