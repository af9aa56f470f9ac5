// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverUser — its row of the node kit.
#include "AArchiver/ATreeArchiverUser.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeArchiverUser, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeArchiverUser);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeArchiverUser", .nElementType = 1106, .nObjectNameParameter = 0,
    .nIconId = 5388, .nImage = 247, .nParameters = 1, .nRequiredParameters = 1, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeArchiverUser::ATreeArchiverUser(const CString* pUser) : ATreeArchiverElement(0)
{
    InitializeNode(kRow, {pUser});
}
