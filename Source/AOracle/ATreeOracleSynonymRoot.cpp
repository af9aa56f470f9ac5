// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSynonymRoot — its row of the node kit: the block of the synonyms folder.
#include "AOracle/ATreeOracleSynonymRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleSynonymDDL.h"

// Lists, counts and extracts the synonyms of one owner, all driven by the constant row that the
// constructor hands to the node kit. Stored parameter 0 fills the owner placeholder of the list
// and count statements. Each listed row then becomes a child that gets this owner and the row's
// name, in that order: owner SCOTT with row EMP yields a synonym node with parameters SCOTT and
// EMP.
IMPLEMENT_DYNCREATE(ATreeOracleSynonymRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleSynonymRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSynonymRoot", .nElementType = 127, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 675, .nIconId = 159, .nImage = 15, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT synonym_name FROM   sys.all_synonyms WHERE  owner = '%s' ORDER BY synonym_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_synonyms WHERE  owner = '%s'", .fill = {0},
                  .pszChildClass = "ATreeOracleSynonym", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 672}}, .focus = {32843, 32910, 32909, 32846}},
    .newObject = {.nFormTemplate = 12}, // CTarvikApp::OpenOracleSynonymTemplate: AOracleSynonymDlg
    .extract = {.pszList = "SELECT synonym_name " "FROM   sys.all_synonyms " "WHERE  owner = '%s' " "ORDER BY synonym_name",
                .pfnNewGenerator = Row::NewGenerator<AOracleSynonymDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleSynonymRoot::ATreeOracleSynonymRoot(const CString* pSchema)
{
    // A null pSchema is legal here, because dynamic creation runs the constructor without
    // arguments.
    InitializeNode(kRow, {pSchema});
}
