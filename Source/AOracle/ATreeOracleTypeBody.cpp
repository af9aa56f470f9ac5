// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeBody — its row of the node kit (the facts of the type body node),
// its source, its new unit and its image.
#include "AOracle/ATreeOracleTypeBody.h"

#include "Windows/AClassRegistrar.h"
#include "DDLGenerator/AOracleTypeBodyDDL.h"

IMPLEMENT_DYNCREATE(ATreeOracleTypeBody, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTypeBody);

const char* const ATreeOracleTypeBody::kSourceQuery =
    "SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), text) as "
    "plsqltext "
    "FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'TYPE BODY' ORDER BY line";
const char* const ATreeOracleTypeBody::kCountQuery =
    "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'TYPE BODY'";

namespace
{
using Row = ATreeNodeRow;
constexpr int kValidImage = 35;
constexpr int kInvalidImage = 59;
constexpr int kValidParameter = 2;
constexpr int kEditorTemplate = 7; // CTarvikApp::OpenTypeBodyTemplate: the stored-unit editor

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTypeBody", .nElementType = ATreeOracleTypeBody::kElementType,
    .nMultiSelectCommands = 1033, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 189, .nImage = kValidImage,
    .nParameters = 3, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeOracleTypeBodyTypeRoot", "ATreeOracleGrantMadeRoot", "ATreeOracleDependentOnRoot",
                                "ATreeOracleDependentObjectsRoot"},
                .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 696}, {1182, 1452}, {32843, 697}, {32844, 698}, {32845, 699}},
                 .focus = {32843, 32844, 32845, 32846, 32856}},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP TYPE BODY ", .nDropMessage = 5065,
               .pfnNewGenerator = Row::NewGenerator<AOracleTypeBodyDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTypeBody::ATreeOracleTypeBody(const CString* pOwner, const CString* pName, BOOL bValid)
{
    InitializeNode(kRow, {pOwner, pName});
    if (pOwner && pName)
    {
        SetStoredBoolParameter(bValid, kValidParameter);
        SetValidFlag(bValid);
    }
}

void ATreeOracleTypeBody::InitializeClass(CStringArray* pParameters)
{
    ATreeOracleElement::InitializeClass(pParameters);
    if (GetStoredParameters().GetSize() > kValidParameter)
        SetValidFlag(GetStoredBoolParameter(kValidParameter));
}

void ATreeOracleTypeBody::OnAlterObject()
{
    LoadStoredUnit(kSourceQuery, kCountQuery, kEditorTemplate);
}

void ATreeOracleTypeBody::OnNewObject()
{
    NewStoredUnit(kElementType, kEditorTemplate);
}

void ATreeOracleTypeBody::SetValidImage(BOOL bValid)
{
    ShowValidImage(bValid ? kValidImage : kInvalidImage, bValid);
}

void ATreeOracleTypeBody::TakeRowValidity(ATreeElement& child, const std::vector<CString>& row)
{
    TakeValidStatus(child, row);
    child.SetStoredBoolParameter(child.IsValidFlag(), kValidParameter);
}
