// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverSchemaRoot — its row of the node kit.
#include "AArchiver/ATreeArchiverSchemaRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeArchiverSchemaRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeArchiverSchemaRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeArchiverSchemaRoot", .nElementType = 1103,
    .bFolder = TRUE, .nLabel = 665, .nIconId = 5387, .nImage = 246,
    .expansion = {.pszList = "SELECT DISTINCT schemaname FROM   sds_repository.sds_table ORDER BY schemaname",
                  .pszCount = "SELECT COUNT(DISTINCT schemaname) FROM   sds_repository.sds_table",
                  .pszChildClass = "ATreeArchiverSchema", .childParameters = {Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeArchiverSchemaRoot::ATreeArchiverSchemaRoot() : ATreeArchiverElement(kCounted, TRUE)
{
    InitializeNode(kRow);
}
