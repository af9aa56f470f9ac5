// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2BufferpoolRoot — its row of the node kit.
#include "ADB2/ATreeDB2BufferpoolRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2BufferpoolRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2BufferpoolRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2BufferpoolRoot", .nElementType = 813, .bFolder = TRUE, .nLabel = 1441, .nIconId = 5261, .nImage = 191,
    .expansion = {.pszList = "SELECT bpname FROM   syscat.bufferpools", .pszCount = "SELECT COUNT(1) FROM   syscat.bufferpools",
                  .pszChildClass = "ATreeDB2Bufferpool", .childParameters = {Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2BufferpoolRoot::ATreeDB2BufferpoolRoot()
{
    InitializeNode(kRow);
}
