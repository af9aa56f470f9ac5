// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSessionPrivsRoot — its row of the node kit.
#include "AOracle/ATreeOracleSessionPrivsRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleSessionPrivsRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleSessionPrivsRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSessionPrivsRoot", .nElementType = 191, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 670, .nIconId = 286, .nImage = 69,
    .expansion = {.pszList = "SELECT privilege FROM   sys.session_privs ORDER BY privilege",
                  .pszCount = "SELECT COUNT(1) FROM   sys.session_privs",
                  .pszChildClass = "ATreeOracleSessionPrivs", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleSessionPrivsRoot::ATreeOracleSessionPrivsRoot()
{
    InitializeNode(kRow);
}
