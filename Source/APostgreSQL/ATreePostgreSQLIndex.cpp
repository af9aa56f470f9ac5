// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLIndex — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLIndex.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLIndex, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLIndex);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLIndex",
    .nElementType = 636,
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

ATreePostgreSQLIndex::ATreePostgreSQLIndex(const CString* pSchema, const CString* pOwnerId,
                                           const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}

void ATreePostgreSQLIndex::NameFromRow(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 4)
        return;
    CString label;
    label.Format("%s on %s", row[0].GetString(), row[2].GetString());
    if (row[3] == "t")
        label += " (Unique)";
    child.SetName(label);
}
