// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisProcedureRoot — its row of the node kit.
#include "AVelocis/ATreeVelocisProcedureRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeVelocisProcedureRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisProcedureRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisProcedureRoot", .nElementType = 408, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 739, .nIconId = 836, .nImage = 113, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT name FROM sysproc", .pszCount = "SELECT count(name) FROM sysproc",
                  .pszChildClass = "ATreeVelocisProcedure", .childParameters = {Row::Own(0), Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisProcedureRoot::ATreeVelocisProcedureRoot()
{
    InitializeNode(kRow);
    MarkReadFromProject();
}

ATreeVelocisProcedureRoot::ATreeVelocisProcedureRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
