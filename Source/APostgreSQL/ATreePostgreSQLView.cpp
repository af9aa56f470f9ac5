// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLView — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLView.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreePostgreSQLView, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLView);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLView",
    .nElementType = 612,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 888,
    .nImage = 144,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .commands = {.menu = {{32837, 392}}, .focus = {32837}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLView::ATreePostgreSQLView(const CString* pSchema, const CString* pOwnerId,
                                         const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}
