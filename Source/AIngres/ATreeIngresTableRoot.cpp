// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableRoot — its row of the node kit.
#include "AIngres/ATreeIngresTableRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresTableRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresTableRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresTableRoot", .nElementType = 901, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 520, .nIconId = 5337, .nImage = 207, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT table_name,         table_owner FROM   iitables WHERE  table_type = 'T' ORDER BY table_name",
                  .pszCount = "SELECT COUNT(1)  FROM   iitables WHERE  table_type = 'T'", .fill = {}, .nColumns = 2,
                  .pszChildClass = "ATreeIngresTable", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresTableRoot::ATreeIngresTableRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
    if (pSchema == nullptr)
        MarkReadFromProject();
}
