// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableIndexRoot — its row of the node kit.
#include "AIngres/ATreeIngresTableIndexRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresTableIndexRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresTableIndexRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresTableIndexRoot", .nElementType = 917, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nLabel = 1299, .nIconId = 5341, .nImage = 211, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT index_name,        index_owner FROM   iiindexes WHERE  base_name = '%s' AND    base_owner = '%s' ORDER BY index_name",
                  .pszCount = "SELECT COUNT(1) FROM   iiindexes WHERE  base_name = '%s' AND    base_owner = '%s'", .fill = {1, 0}, .nColumns = 2,
                  .pszChildClass = "ATreeIngresIndex", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresTableIndexRoot::ATreeIngresTableIndexRoot(const CString* pSchema, const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
    if (pSchema == nullptr)
        MarkReadFromProject();
}
