// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisViewRoot — its row of the node kit.
#include "AVelocis/ATreeVelocisViewRoot.h"

#include "AClassRegistrar.h"

// Lists the names in sysview for one database, with stored parameter 1 filling dbid in both
// statements; each view node receives only the schema text and its name, not the database id.
// Folder and view node share element type 407, so that number alone cannot tell them apart.
IMPLEMENT_DYNCREATE(ATreeVelocisViewRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisViewRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisViewRoot", .nElementType = 407, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 514, .nIconId = 835, .nImage = 112, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT name FROM sysview WHERE dbid = %s",
                  .pszCount = "SELECT count(name) FROM sysview WHERE dbid = %s", .fill = {1},
                  .pszChildClass = "ATreeVelocisView", .childParameters = {Row::Own(0), Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisViewRoot::ATreeVelocisViewRoot() : ATreeVelocisElement(1)
{
    InitializeNode(kRow);
    MarkReadFromProject();
}

ATreeVelocisViewRoot::ATreeVelocisViewRoot(const CString* pSchema, int nDatabaseId) : ATreeVelocisElement(1)
{
    const CString id = DatabaseIdText(nDatabaseId);
    // Schema first, id second: swapped, the schema text would end up in dbid = %s.
    InitializeNode(kRow, {pSchema, &id});
}
