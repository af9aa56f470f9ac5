// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSequenceRoot — its row of the node kit: the block of the sequences folder.
#include "AOracle/ATreeOracleSequenceRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleSequenceDDL.h"

// Supplies the sequences folder as one table of facts, which the constructor hands to the node kit
// together with the owner. The owner, kept as parameter 0, fills the list and the count, and goes
// on to each listed ATreeOracleSequence as its parameter 0 beside the sequence name from column 0.
// The extract reads the same names in the same order and names AOracleSequenceDDL as their
// generator.
IMPLEMENT_DYNCREATE(ATreeOracleSequenceRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleSequenceRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSequenceRoot", .nElementType = 124, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 669, .nIconId = 158, .nImage = 14, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT sequence_name  FROM   sys.all_sequences WHERE  sequence_owner = '%s' ORDER BY sequence_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_sequences WHERE  sequence_owner = '%s'", .fill = {0},
                  .pszChildClass = "ATreeOracleSequence", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 666}}, .focus = {32843, 32910, 32909, 32846}},
    .newObject = {.nFormTemplate = 11}, // CTarvikApp::OpenOracleSequenceTemplate: AOracleSequenceDlg
    .extract = {.pszList = "SELECT sequence_name " "FROM   sys.all_sequences " "WHERE  sequence_owner = '%s' " "ORDER BY sequence_name",
                .pfnNewGenerator = Row::NewGenerator<AOracleSequenceDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleSequenceRoot::ATreeOracleSequenceRoot(const CString* pSchema)
{
    // pSchema takes the place of parameter 0, the one .fill = {0} and Row::Own(0) refer to.
    InitializeNode(kRow, {pSchema});
}
