// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresViewRoot — its row of the node kit.
#include "AIngres/ATreeIngresViewRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresViewRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresViewRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresViewRoot", .nElementType = 903, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 522, .nIconId = 5339, .nImage = 209, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT table_name,         table_owner FROM   iitables WHERE  table_type = 'V' ORDER BY table_name",
                  .pszCount = "SELECT COUNT(1)  FROM   iitables WHERE  table_type = 'V'", .fill = {}, .nColumns = 2,
                  .pszChildClass = "ATreeIngresView", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresViewRoot::ATreeIngresViewRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
    if (pSchema == nullptr)
        MarkReadFromProject();
}
