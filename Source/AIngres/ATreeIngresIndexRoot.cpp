// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresIndexRoot — its row of the node kit.
#include "AIngres/ATreeIngresIndexRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresIndexRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresIndexRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresIndexRoot", .nElementType = 909, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 1797, .nIconId = 5341, .nImage = 211, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT table_name,         table_owner FROM   iitables WHERE  table_type = 'I' ORDER BY table_name",
                  .pszCount = "SELECT COUNT(1)  FROM   iitables WHERE  table_type = 'I'", .fill = {}, .nColumns = 2,
                  .pszChildClass = "ATreeIngresIndex", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresIndexRoot::ATreeIngresIndexRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
    if (pSchema == nullptr)
        MarkReadFromProject();
}
