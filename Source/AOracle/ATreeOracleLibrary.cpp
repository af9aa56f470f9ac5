// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleLibrary — its row of the node kit: the facts of the library node.
#include "AOracle/ATreeOracleLibrary.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleLibraryDDL.h"

IMPLEMENT_DYNCREATE(ATreeOracleLibrary, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleLibrary);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleLibrary", .nElementType = 138, .nMultiSelectCommands = 1025,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 168, .nImage = 25, .nParameters = 2,
    .nRequiredParameters = 2,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 611}, {32844, 612}, {32845, 613}},
                 .focus = {32843, 32844, 32845, 32846}},
    .newObject = {.nFormTemplate = 21}, // CTarvikApp::OpenOracleLibraryTemplate: AOracleLibraryDlg
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP LIBRARY ", .nDropMessage = 5047,
               .pfnNewGenerator = Row::NewGenerator<AOracleLibraryDDL>}};
// clang-format on
} // namespace

ATreeOracleLibrary::ATreeOracleLibrary(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
