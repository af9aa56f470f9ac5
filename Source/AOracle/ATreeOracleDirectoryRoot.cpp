// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDirectoryRoot — its row of the node kit (the block of the
// directories folder) and its children's labels.
#include "AOracle/ATreeOracleDirectoryRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleDirectoryRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleDirectoryRoot);

namespace
{
using Row = ATreeNodeRow;

// Columns: 0 directory name, 1 path; the texts as they stand.
void TakePath(ATreeElement& child, const std::vector<CString>& row)
{
    child.SetName(ATreeOracleElement::CatalogueValue(row, 0) + " : " +
                  ATreeOracleElement::CatalogueValue(row, 1));
}

// clang-format off
// The list has no ORDER BY: the children are sorted as the tree filter asks.
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleDirectoryRoot", .nElementType = 104, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 593, .nIconId = 197, .nImage = 41, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT directory_name,        directory_path FROM   sys.all_directories WHERE  owner = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_directories WHERE  owner = '%s'", .fill = {0},
                  .nColumns = 2, .pszChildClass = "ATreeOracleDirectory", .childParameters = {Row::Own(0), Row::Column(0)},
                  .pfnChildTakesRow = TakePath},
    .commands = {.menu = {{32843, 590}}, .focus = {32843, 32910, 32909}},
    .newObject = {.nFormTemplate = 22}, // CTarvikApp::OpenOracleDirectoryTemplate: AOracleDirectoryDlg
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleDirectoryRoot::ATreeOracleDirectoryRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
