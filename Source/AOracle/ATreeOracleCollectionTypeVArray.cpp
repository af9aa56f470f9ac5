// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleCollectionTypeVArray — its row of the node kit: its facts, and its quiet drop.
#include "AOracle/ATreeOracleCollectionTypeVArray.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleCollectionTypeDDL.h"

IMPLEMENT_DYNCREATE(ATreeOracleCollectionTypeVArray, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleCollectionTypeVArray);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleCollectionTypeVArray", .nElementType = 170, .nMultiSelectCommands = 1025,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 256, .nImage = 61,
    .nParameters = 2, .nRequiredParameters = 2,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 580}, {32844, 581}, {32845, 582}},
                 .focus = {32843, 32844, 32845, 32846}},
    .newObject = {.nFormTemplate = 29}, // CTarvikApp::OpenOracleCollectionTemplate: AOracleCollectionDlg
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP TYPE ", .nDropMessage = 5064,
               .pfnNewGenerator = Row::NewGenerator<AOracleCollectionTypeDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleCollectionTypeVArray::ATreeOracleCollectionTypeVArray(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}

BOOL ATreeOracleCollectionTypeVArray::OnDropObject()
{
    return DropReported(FALSE);
}
