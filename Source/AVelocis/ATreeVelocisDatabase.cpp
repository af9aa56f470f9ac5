// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisDatabase — its row of the node kit.
#include "AVelocis/ATreeVelocisDatabase.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeVelocisDatabase, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisDatabase);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisDatabase", .nElementType = 401, .nSchemaParameter = 0, .nIconId = 324,
    .nImage = 103, .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeVelocisTableRoot", "ATreeVelocisViewRoot"},
                .parameters = {Row::Own(0), Row::Own(1)}},
    .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisDatabase::ATreeVelocisDatabase(const CString* pSchema, int nDatabaseId)
    : ATreeVelocisElement(1, Leaf::None)
{
    const CString id = DatabaseIdText(nDatabaseId);
    InitializeNode(kRow, {pSchema, &id});
}
