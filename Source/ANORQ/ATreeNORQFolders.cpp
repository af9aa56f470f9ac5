// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: the rows of the root's three folders and of the nodes each lists (see
// ATreeNORQFolders.h).
#include "ANORQ/ATreeNORQFolders.h"

namespace
{
using Row = ATreeNodeRow;

// clang-format off
// A folder of the data dictionary's objects: stored parameter 0 the schema; one child per row with the schema and
// the row's name.
constexpr ATreeNodeRow Folder(const char* pszClassName, int nElementType, UINT nLabel, int nIconId, int nImage, const char* pszList, const char* pszCount, const char* pszChildClass)
{
    return {.pszClassName = pszClassName, .nElementType = nElementType, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = nLabel, .nIconId = nIconId,
            .nImage = nImage, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = pszList, .pszCount = pszCount, .nColumns = 1,
            .pszChildClass = pszChildClass, .childParameters = {Row::Own(0), Row::Column(0)}}, .bExpandOnDoubleClick = TRUE};
}
// What a folder lists: stored parameters 0 schema, 1 name; a leaf that shows its expand button.
constexpr ATreeNodeRow Object(const char* pszClassName, int nElementType, int nIconId, int nImage)
{
    return {.pszClassName = pszClassName, .nElementType = nElementType, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = nIconId,
            .nImage = nImage, .nParameters = 2, .nRequiredParameters = 2, .children = {-1, -1}, .bExpandOnDoubleClick = TRUE};
}
// clang-format on
// The folder with Add object (32843, captioned nCaption) in its menu and enabled on focus, which
// opens the form of template nTemplate.
constexpr ATreeNodeRow WithNewForm(ATreeNodeRow row, UINT nCaption, int nTemplate)
{
    row.commands = {.menu = {{32843, nCaption}}, .focus = {32843}};
    row.newObject = {.nFormTemplate = nTemplate};
    return row;
}

// clang-format off
// No context menu at all.
constexpr ATreeNodeRow kTableRoot = [] {
    ATreeNodeRow row = Folder("ATreeNORQTableRoot", 1201, 520, 5405, 264, "SELECT object_name FROM   DATADICTIONARY.NORQ_FOUNDATION_OBJECT ORDER  BY object_name", "SELECT COUNT(1) FROM   DATADICTIONARY.NORQ_FOUNDATION_OBJECT", "ATreeNORQTable");
    row.commands.bNoMenu = TRUE;
    return row;
}();
constexpr ATreeNodeRow kTable = Object("ATreeNORQTable", 1202, 5405, 264);

// Add object opens the view form.
constexpr ATreeNodeRow kViewRoot = WithNewForm(Folder("ATreeNORQViewRoot", 1205, 522, 5408, 267, "SELECT view_name FROM   DATADICTIONARY.NORQ_VIEW ORDER  BY view_name", "SELECT COUNT(1) FROM   DATADICTIONARY.NORQ_VIEW", "ATreeNORQView"), 705, 66); // CTarvikApp::OpenNORQViewTemplate
constexpr ATreeNodeRow kView = Object("ATreeNORQView", 1206, 5408, 267);

// Add object opens the synonym form.
constexpr ATreeNodeRow kSynonymRoot = WithNewForm(Folder("ATreeNORQSynonymRoot", 1207, 675, 5412, 268, "SELECT synonymname FROM   DATADICTIONARY.NORQ_SYNONYM ORDER BY synonymname", "SELECT COUNT(1) FROM   DATADICTIONARY.NORQ_SYNONYM", "ATreeNORQSynonym"), 672, 67); // CTarvikApp::OpenNORQSynonymTemplate
constexpr ATreeNodeRow kSynonym = Object("ATreeNORQSynonym", 1208, 5412, 268);
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeNORQTableRoot, kTableRoot)
TARVIK_TREE_NODE_DEFINE(ATreeNORQTable, kTable)
TARVIK_TREE_NODE_DEFINE(ATreeNORQViewRoot, kViewRoot)
TARVIK_TREE_NODE_DEFINE(ATreeNORQView, kView)
TARVIK_TREE_NODE_DEFINE(ATreeNORQSynonymRoot, kSynonymRoot)
TARVIK_TREE_NODE_DEFINE(ATreeNORQSynonym, kSynonym)
