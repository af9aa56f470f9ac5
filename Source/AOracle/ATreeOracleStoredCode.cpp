// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: the rows of the stored code nodes (see ATreeOracleStoredCode.h), their source
// statements, their new units, their call wizards and their images.
#include "AOracle/ATreeOracleStoredCode.h"

#include "AOracle/ATreeOracleCodeFolders.h"
#include "AOracle/ATreeOracleDependentObjectsRoot.h"
#include "AOracle/ATreeOracleDependentOnRoot.h"
#include "DDLGenerator/AOracleFunctionDDL.h"
#include "DDLGenerator/AOraclePackageBodyDDL.h"
#include "DDLGenerator/AOraclePackageDDL.h"
#include "DDLGenerator/AOracleProcedureDDL.h"

const char* const ATreeOracleProcedure::kSourceQuery =
    "SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), text) as "
    "plsqltext "
    "FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'PROCEDURE' ORDER BY line";
const char* const ATreeOracleProcedure::kCountQuery =
    "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'PROCEDURE'";

const char* const ATreeOracleFunction::kSourceQuery =
    "SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), text) as "
    "plsqltext "
    "FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'FUNCTION' ORDER BY line";
const char* const ATreeOracleFunction::kCountQuery =
    "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'FUNCTION'";

const char* const ATreeOraclePackage::kMemberQuery =
    "SELECT owner,        object_name,        position,        overload  FROM   all_arguments WHERE  owner = "
    "'%s' AND    package_name = '%s' AND    ((position = 0 AND sequence = 1) OR         (position = 1 AND "
    "sequence IN (0, 1)))";
const char* const ATreeOraclePackage::kSourceQuery =
    "SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), text) as "
    "plsqltext "
    "FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'PACKAGE' ORDER BY line";
const char* const ATreeOraclePackage::kCountQuery =
    "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'PACKAGE'";

const char* const ATreeOraclePackageBody::kSourceQuery =
    "SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), text) as "
    "plsqltext "
    "FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'PACKAGE BODY' ORDER BY line";
const char* const ATreeOraclePackageBody::kCountQuery =
    "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'PACKAGE "
    "BODY'";

namespace
{
using Row = ATreeNodeRow;

constexpr int kProcedureImage = 1;
constexpr int kInvalidProcedureImage = 5;
constexpr int kProcedureEditor = 2; // CTarvikApp::OpenProcedureTemplate: the stored-unit editor
constexpr int kProcedureKind = 118;

constexpr int kFunctionImage = 2;
constexpr int kInvalidFunctionImage = 6;
constexpr int kFunctionEditor = 3; // CTarvikApp::OpenFunctionTemplate: the stored-unit editor
constexpr int kFunctionKind = 105;

constexpr int kPackageImage = 3;
constexpr int kInvalidPackageImage = 7;
constexpr int kPackageEditor = 4; // CTarvikApp::OpenPackageTemplate: the stored-unit editor
constexpr int kPackageKind = 114;

constexpr int kPackageBodyImage = 4;
constexpr int kInvalidPackageBodyImage = 8;
constexpr int kPackageBodyEditor = 5; // CTarvikApp::OpenPackageBodyTemplate: the stored-unit editor
constexpr int kPackageBodyKind = 115;

// clang-format off
constexpr ATreeNodeRow kProcedure = {.pszClassName = "ATreeOracleProcedure", .nElementType = kProcedureKind, .nMultiSelectCommands = 1033, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 1527, .nImage = kProcedureImage, .nParameters = 2, .nRequiredParameters = 2, .folders = {.apszClasses = {"ATreeOracleArgumentRoot", "ATreeOracleGrantMadeRoot", "ATreeOracleDependentOnRoot", "ATreeOracleDependentObjectsRoot"}, .parameters = {Row::Own(0), Row::Own(1)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 651}, {1182, 1446}, {32840, 652}, {32773}, {32843, 653}, {32844, 654}, {32845, 655}}, .focus = {32773, 32840, 32843, 32844, 32845, 32846, 32856}}, .object = {.bObject = TRUE, .pszDropPrefix = "DROP PROCEDURE ", .nDropMessage = 5053, .pfnNewGenerator = Row::NewGenerator<AOracleProcedureDDL>}, .bExpandOnDoubleClick = TRUE};
constexpr ATreeNodeRow kFunction = {.pszClassName = "ATreeOracleFunction", .nElementType = kFunctionKind, .nMultiSelectCommands = 1033, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 141, .nImage = kFunctionImage, .nParameters = 2, .nRequiredParameters = 2, .folders = {.apszClasses = {"ATreeOracleArgumentRoot", "ATreeOracleGrantMadeRoot", "ATreeOracleDependentOnRoot", "ATreeOracleDependentObjectsRoot"}, .parameters = {Row::Own(0), Row::Own(1)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 596}, {1182, 1448}, {32840, 597}, {32773, 598}, {32843, 599}, {32844, 600}, {32845, 601}}, .focus = {32773, 32840, 32843, 32844, 32845, 32846, 32856}}, .object = {.bObject = TRUE, .pszDropPrefix = "DROP FUNCTION ", .nDropMessage = 5061, .pfnNewGenerator = Row::NewGenerator<AOracleFunctionDDL>}, .bExpandOnDoubleClick = TRUE};
const ATreeNodeRow kPackage = {.pszClassName = "ATreeOraclePackage", .nElementType = kPackageKind, .nMultiSelectCommands = 1033, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 143, .nImage = kPackageImage, .nParameters = 2, .nRequiredParameters = 2, .expansion = {.pszList = ATreeOraclePackage::kMemberQuery, .fill = {0, 1}, .nColumns = 4, .nNameColumn = Row::kNone}, .bHasChildren = TRUE, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 618}, {1182, 1449}, {32840, 619}, {32773}, {32843, 620}, {32844, 621}, {32845, 622}}, .focus = {32773, 32840, 32843, 32844, 32845, 32846, 32856}}, .object = {.bObject = TRUE, .pszDropPrefix = "DROP PACKAGE ", .nDropMessage = 5062, .pfnNewGenerator = Row::NewGenerator<AOraclePackageDDL>}, .bExpandOnDoubleClick = TRUE, .hooks = {.pfnExpand = ATreeOraclePackage::ExpandMembersWithErrorBox}};
constexpr ATreeNodeRow kPackageBody = {.pszClassName = "ATreeOraclePackageBody", .nElementType = kPackageBodyKind, .nMultiSelectCommands = 1033, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 144, .nImage = kPackageBodyImage, .nParameters = 2, .nRequiredParameters = 2, .bHasChildren = TRUE, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 630}, {1182, 1450}, {32840, 631}, {32773, 598}, {32843, 632}, {32844, 633}, {32845, 634}}, .focus = {32773, 32840, 32843, 32844, 32845, 32846, 32856}}, .object = {.bObject = TRUE, .pszDropPrefix = "DROP PACKAGE BODY ", .nDropMessage = 5063, .pfnNewGenerator = Row::NewGenerator<AOraclePackageBodyDDL>}, .bExpandOnDoubleClick = TRUE, .hooks = {.pfnExpand = ATreeOraclePackageBody::ExpandSpecAndDependencies}};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeOracleProcedure, kProcedure)
TARVIK_TREE_NODE_DEFINE(ATreeOracleFunction, kFunction)
TARVIK_TREE_NODE_DEFINE(ATreeOraclePackage, kPackage)
TARVIK_TREE_NODE_DEFINE(ATreeOraclePackageBody, kPackageBody)

void ATreeOracleProcedure::OnAlterObject()
{
    LoadStoredUnit(kSourceQuery, kCountQuery, kProcedureEditor);
}

void ATreeOracleProcedure::OnNewObject()
{
    NewStoredUnit(kProcedureKind, kProcedureEditor);
}

void ATreeOracleProcedure::OnExecute()
{
    CString title;
    title.Format(1483, GetSchema().GetString(), GetObjectName().GetString());
    CString captions[5];
    for (int i = 0; i < 5; ++i)
        captions[i].LoadString(static_cast<UINT>(646 + i)); // "Step 1\tDefine values" ...
    RunCallWizard(title, captions, kProcedureKind);
}

void ATreeOracleProcedure::SetValidImage(BOOL bValid)
{
    ShowValidImage(bValid ? kProcedureImage : kInvalidProcedureImage, bValid);
}

void ATreeOracleFunction::OnAlterObject()
{
    LoadStoredUnit(kSourceQuery, kCountQuery, kFunctionEditor);
}

void ATreeOracleFunction::OnNewObject()
{
    NewStoredUnit(kFunctionKind, kFunctionEditor);
}

void ATreeOracleFunction::OnExecute()
{
    CString title;
    title.Format(298, GetSchema().GetString(), GetObjectName().GetString());
    const CString captions[5] = {"Step 1\tDefine values", "Step 2\tSpecify parameters",
                                 "Step 3\tEditor options", "Step 1\tSpecify parameters",
                                 "Step 2\tEditor options"};
    RunCallWizard(title, captions, kFunctionKind);
}

void ATreeOracleFunction::SetValidImage(BOOL bValid)
{
    ShowValidImage(bValid ? kFunctionImage : kInvalidFunctionImage, bValid);
}

void ATreeOraclePackage::ExpandMembersWithErrorBox(ATreeElement& node)
{
    node.ExpandWithErrorBox(node.Reader(ATreeRead::List));
}

void ATreeOraclePackage::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                               std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr)
    {
        const CString schema = GetSchema(), name = GetObjectName();
        children.push_back(new ATreeOraclePackagePackageBody(&schema, &name));
    }
    MakePackageChildren(pRow, children);
}

void ATreeOraclePackage::OnAlterObject()
{
    LoadStoredUnit(kSourceQuery, kCountQuery, kPackageEditor);
}

void ATreeOraclePackage::OnNewObject()
{
    NewStoredUnit(kPackageKind, kPackageEditor);
}

void ATreeOraclePackage::OnExecute()
{
    RunPackageWizard(623, kPackageKind); // "Step 1\tSelect entry point" ...
}

void ATreeOraclePackage::SetValidImage(BOOL bValid)
{
    ShowValidImage(bValid ? kPackageImage : kInvalidPackageImage, bValid);
}

void ATreeOraclePackageBody::ExpandSpecAndDependencies(ATreeElement& node)
{
    auto& body = static_cast<ATreeOraclePackageBody&>(node);
    body.ExpandInto(
        [&body](std::vector<ATreeElement*>& children)
        {
            const CString schema = body.GetSchema(), name = body.GetObjectName(), type = "PACKAGE BODY";
            children.push_back(new ATreeOraclePackageBodyPackage(&schema, &name));
            children.push_back(new ATreeOracleDependentOnRoot(&schema, &name, &type));
            children.push_back(new ATreeOracleDependentObjectsRoot(&schema, &name, &type));
        });
}

void ATreeOraclePackageBody::OnAlterObject()
{
    LoadStoredUnit(kSourceQuery, kCountQuery, kPackageBodyEditor);
}

void ATreeOraclePackageBody::OnNewObject()
{
    NewStoredUnit(kPackageBodyKind, kPackageBodyEditor);
}

void ATreeOraclePackageBody::OnExecute()
{
    RunPackageWizard(635, kPackageBodyKind); // "Step 1\tSelect entry point" ...
}

void ATreeOraclePackageBody::SetValidImage(BOOL bValid)
{
    ShowValidImage(bValid ? kPackageBodyImage : kInvalidPackageBodyImage, bValid);
}
