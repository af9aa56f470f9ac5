// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDirectory — its row of the node kit: the facts of the directory
// node, its drop without a schema.
#include "AOracle/ATreeOracleDirectory.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleDirectory, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleDirectory);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleDirectory", .nElementType = 168, .nMultiSelectCommands = 1025,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 197, .nImage = 41, .nParameters = 2,
    .nRequiredParameters = 2,
    .commands = {.menu = {{32843, 590}, {32844, 591}, {32845, 592}}, .focus = {32843, 32844, 32845, 32846}},
    .newObject = {.nFormTemplate = 22}, // CTarvikApp::OpenOracleDirectoryTemplate: AOracleDirectoryDlg
    // "DROP DIRECTORY " and a blank before the name
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP DIRECTORY  ", .nDropMessage = 5060, .bNameOnly = TRUE}};
// clang-format on
} // namespace

ATreeOracleDirectory::ATreeOracleDirectory(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
