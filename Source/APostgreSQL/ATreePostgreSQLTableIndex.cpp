// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableIndex — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLTableIndex.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLTableIndex, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLTableIndex);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLTableIndex",
    .nElementType = 631,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 964,
    .nImage = 153,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .expansion = kPostgreSQLIndexColumns,
    .bHasChildren = TRUE,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLTableIndex::ATreePostgreSQLTableIndex(const CString* pSchema, const CString* pOwnerId,
                                                     const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}

void ATreePostgreSQLTableIndex::NameFromRow(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 2)
        return;
    child.SetName(row[1] == "t" ? row[0] + " (Unique)" : row[0]);
}
