// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisFunctionRoot — its row of the node kit.
#include "AVelocis/ATreeVelocisFunctionRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeVelocisFunctionRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisFunctionRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisFunctionRoot", .nElementType = 415, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 850, .nIconId = 838, .nImage = 116, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT name,        module FROM sysfunc", .pszCount = "SELECT COUNT(1) FROM sysfunc",
                  .nColumns = 2, .pszChildClass = "ATreeVelocisFunction",
                  .childParameters = {Row::Own(0), Row::Column(0)},
                  .pfnChildTakesRow = ATreeVelocisElement::NameWithSecondColumn},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisFunctionRoot::ATreeVelocisFunctionRoot()
{
    InitializeNode(kRow);
    MarkReadFromProject();
}

ATreeVelocisFunctionRoot::ATreeVelocisFunctionRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
