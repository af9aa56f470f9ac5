// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleFunction — its row of the node kit (the facts of the function node), its
// source, its new unit, its call wizard and its image.
#include "AOracle/ATreeOracleFunction.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleFunctionDDL.h"

IMPLEMENT_DYNCREATE(ATreeOracleFunction, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleFunction);

const char* const ATreeOracleFunction::kSourceQuery =
    "SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), text) as "
    "plsqltext "
    "FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'FUNCTION' ORDER BY line";
const char* const ATreeOracleFunction::kCountQuery =
    "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'FUNCTION'";

namespace
{
using Row = ATreeNodeRow;
constexpr int kValidImage = 2;
constexpr int kInvalidImage = 6;
constexpr int kEditorTemplate = 3; // CTarvikApp::OpenFunctionTemplate: the stored-unit editor
constexpr int kUnitKind = 105;

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleFunction", .nElementType = kUnitKind, .nMultiSelectCommands = 1033,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 141, .nImage = kValidImage,
    .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeOracleArgumentRoot", "ATreeOracleGrantMadeRoot", "ATreeOracleDependentOnRoot",
                                "ATreeOracleDependentObjectsRoot"},
                .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 596}, {1182, 1448}, {32840, 597}, {32773, 598}, {32843, 599}, {32844, 600}, {32845, 601}},
                 .focus = {32773, 32840, 32843, 32844, 32845, 32846, 32856}},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP FUNCTION ", .nDropMessage = 5061,
               .pfnNewGenerator = Row::NewGenerator<AOracleFunctionDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleFunction::ATreeOracleFunction(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}

void ATreeOracleFunction::OnAlterObject()
{
    LoadStoredUnit(kSourceQuery, kCountQuery, kEditorTemplate);
}

void ATreeOracleFunction::OnNewObject()
{
    NewStoredUnit(kUnitKind, kEditorTemplate);
}

void ATreeOracleFunction::OnExecute()
{
    CString title;
    title.Format(298, GetSchema().GetString(), GetObjectName().GetString());
    const CString captions[5] = {"Step 1\tDefine values", "Step 2\tSpecify parameters",
                                 "Step 3\tEditor options", "Step 1\tSpecify parameters",
                                 "Step 2\tEditor options"};
    RunCallWizard(title, captions, kUnitKind);
}

void ATreeOracleFunction::SetValidImage(BOOL bValid)
{
    ShowValidImage(bValid ? kValidImage : kInvalidImage, bValid);
}
