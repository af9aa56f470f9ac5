// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisTableRoot — its row of the node kit.
#include "AVelocis/ATreeVelocisTableRoot.h"

#include "AClassRegistrar.h"

// Builds a folder that lists the names in systable for one database and makes a table node from
// each row. The database id, stored parameter 1, fills the %s of both the count and the list
// statement and is handed on as the table node's third value.
IMPLEMENT_DYNCREATE(ATreeVelocisTableRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisTableRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisTableRoot", .nElementType = 403, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 513, .nIconId = 834, .nImage = 111, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT name FROM systable WHERE dbid = %s",
                  .pszCount = "SELECT count(name) FROM systable WHERE dbid = %s", .fill = {1},
                  .pszChildClass = "ATreeVelocisTable",
                  .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisTableRoot::ATreeVelocisTableRoot() : ATreeVelocisElement(1)
{
    InitializeNode(kRow);
    MarkReadFromProject();
}

ATreeVelocisTableRoot::ATreeVelocisTableRoot(const CString* pSchema, int nDatabaseId) : ATreeVelocisElement(1)
{
    const CString id = DatabaseIdText(nDatabaseId);
    // The id must come second, because .fill = {1} and Row::Own(1) pick it by position. As a named
    // local it outlives the call that takes its address.
    InitializeNode(kRow, {pSchema, &id});
}
