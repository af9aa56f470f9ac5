// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSequence — its row of the node kit: the facts of the sequence node.
#include "AOracle/ATreeOracleSequence.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleSequenceDDL.h"

IMPLEMENT_DYNCREATE(ATreeOracleSequence, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleSequence);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSequence", .nElementType = 123, .nMultiSelectCommands = 1025,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 158, .nImage = 14, .nParameters = 2,
    .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeOracleGrantMadeRoot", "ATreeOracleDependentObjectsRoot"},
                .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 666}, {32844, 667}, {32845, 668}},
                 .focus = {32843, 32844, 32845, 32846}},
    .newObject = {.nFormTemplate = 11}, // CTarvikApp::OpenOracleSequenceTemplate: AOracleSequenceDlg
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP SEQUENCE ", .nDropMessage = 5023,
               .pfnNewGenerator = Row::NewGenerator<AOracleSequenceDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleSequence::ATreeOracleSequence(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
