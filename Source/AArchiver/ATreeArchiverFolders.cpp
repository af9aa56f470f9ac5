// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: the rows of the Archiver root's folders and of what they list.
#include "AArchiver/ATreeArchiverFolders.h"

namespace
{
using Row = ATreeNodeRow;
// clang-format off
constexpr ATreeNodeRow kSchemaRoot = {.pszClassName = "ATreeArchiverSchemaRoot", .nElementType = 1103,
    .bFolder = TRUE, .nLabel = 665, .nIconId = 5387, .nImage = 246,
    .expansion = {.pszList = "SELECT DISTINCT schemaname FROM   sds_repository.sds_table ORDER BY schemaname",
                  .pszCount = "SELECT COUNT(DISTINCT schemaname) FROM   sds_repository.sds_table",
                  .pszChildClass = "ATreeArchiverSchema", .childParameters = {Row::Column(0)}, .bShowErrors = TRUE},
    .bExpandOnDoubleClick = TRUE};
// A schema shows its button, without a count, while children are counted.
constexpr ATreeNodeRow kSchema = {.pszClassName = "ATreeArchiverSchema", .nElementType = 1104, .nSchemaParameter = 0,
    .nIconId = 5387, .nImage = 246, .nParameters = 1, .nRequiredParameters = 1,
    .folders = {.apszClasses = {"ATreeArchiverTableRoot"}, .parameters = {Row::Own(0)}}, .children = {1, -1},
    .bExpandOnDoubleClick = TRUE};

constexpr ATreeNodeRow kUserRoot = {.pszClassName = "ATreeArchiverUserRoot", .nElementType = 1105,
    .bFolder = TRUE, .nLabel = 1917, .nIconId = 5388, .nImage = 247,
    .expansion = {.pszList = "SELECT name FROM   system.authorizations ORDER BY name",
                  .pszCount = "SELECT COUNT(1) FROM   system.authorizations",
                  .pszChildClass = "ATreeArchiverUser", .childParameters = {Row::Column(0)}, .bShowErrors = TRUE},
    .bExpandOnDoubleClick = TRUE};
// A user shows no children while they are counted, a placeholder otherwise.
constexpr ATreeNodeRow kUser = {.pszClassName = "ATreeArchiverUser", .nElementType = 1106, .nObjectNameParameter = 0,
    .nIconId = 5388, .nImage = 247, .nParameters = 1, .nRequiredParameters = 1, .children = {0, -1},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeArchiverSchemaRoot, kSchemaRoot)
TARVIK_TREE_NODE_DEFINE(ATreeArchiverSchema, kSchema)
TARVIK_TREE_NODE_DEFINE(ATreeArchiverUserRoot, kUserRoot)
TARVIK_TREE_NODE_DEFINE(ATreeArchiverUser, kUser)
