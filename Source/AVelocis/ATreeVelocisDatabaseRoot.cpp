// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisDatabaseRoot — its row of the node kit.
#include "AVelocis/ATreeVelocisDatabaseRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeVelocisDatabaseRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisDatabaseRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisDatabaseRoot", .nElementType = 412, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 847, .nIconId = 324, .nImage = 103, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT name, dbid FROM sysdb", .pszCount = "SELECT count(name) FROM sysdb ",
                  .nColumns = 2, .pszChildClass = "ATreeVelocisDatabase",
                  .childParameters = {Row::kNone, Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisDatabaseRoot::ATreeVelocisDatabaseRoot()
{
    InitializeNode(kRow);
    MarkReadFromProject();
}

ATreeVelocisDatabaseRoot::ATreeVelocisDatabaseRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
