// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverSchema — its row of the node kit.
#include "AArchiver/ATreeArchiverSchema.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeArchiverSchema, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeArchiverSchema);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeArchiverSchema", .nElementType = 1104, .nSchemaParameter = 0,
    .nIconId = 5387, .nImage = 246, .nParameters = 1, .nRequiredParameters = 1,
    .folders = {.apszClasses = {"ATreeArchiverTableRoot"}, .parameters = {Row::Own(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeArchiverSchema::ATreeArchiverSchema(const CString* pSchema) : ATreeArchiverElement(1)
{
    InitializeNode(kRow, {pSchema});
}
