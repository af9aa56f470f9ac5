// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresIndex — its row of the node kit.
#include "AIngres/ATreeIngresIndex.h"

#include "AClassRegistrar.h"
#include "AMenu/AMenu.h"

IMPLEMENT_DYNCREATE(ATreeIngresIndex, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresIndex);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresIndex", .nElementType = 910, .nMultiSelectCommands = 1, .nSchemaParameter = 2, .nObjectNameParameter = 1,
    .nIconId = 5341, .nImage = 211, .nSystemIconId = 5342, .nSystemImage = 212, .pfnIsSystem = ATreeIngresElement::IsSystemObject,
    .nParameters = 3, .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT column_name,        index_owner FROM   iiindex_columns WHERE  index_name = '%s' AND    index_owner = '%s' ORDER BY key_sequence",
                  .fill = {1, 2}, .nColumns = 2, .pszChildClass = "ATreeIngresTableColumn",
                  .childParameters = {Row::Own(2), Row::Column(0), Row::Column(1)}}, .object = {.bObject = TRUE, .pszDropPrefix = "DROP INDEX ", .nDropMessage = 5037}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresIndex::ATreeIngresIndex(const CString* pSchema, const CString* pObjectName, const CString* pOwner)
{
    InitializeNode(kRow, {pSchema, pObjectName, pOwner});
}

void ATreeIngresIndex::OnRClick()
{
    if (AMenu* pMenu = AppendRefreshMenu())
        pMenu->AppendMenu(MF_SEPARATOR);
}
