// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableReference — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTableReference.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTableReference, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableReference);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableReference", .nElementType = 725, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5216, .nImage = 174, .nParameters = 3, .nRequiredParameters = 2,
    .expansion = kMSSQLReferenceColumns, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTableReference::ATreeMSSQLTableReference(const CString* pDatabase, const CString* pConstraint,
                                                   const CString* pTable)
{
    InitializeNode(kRow, {pDatabase, pConstraint, pTable});
}

ATreeElement::CatalogueReader ATreeMSSQLTableReference::Reader()
{
    return ReaderForTable(2, kMSSQLAnyTablesColumns);
}
