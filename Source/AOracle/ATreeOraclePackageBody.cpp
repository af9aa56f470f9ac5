// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageBody — its row of the node kit (the facts of the package body
// node), its children, source, new unit, call wizard and image.
#include "AOracle/ATreeOraclePackageBody.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOracleDependentObjectsRoot.h"
#include "AOracle/ATreeOracleDependentOnRoot.h"
#include "AOracle/ATreeOraclePackageBodyPackage.h"
#include "DDLGenerator/AOraclePackageBodyDDL.h"

// Describes a package body node by a constant row and passes its source, creation and wizard work
// to the same shared methods as the package header, with the body's own statements and numbers.
// Its row has no list statement, so expansion goes through the hook, which builds a fixed set of
// children from the node's schema and object name.
IMPLEMENT_DYNCREATE(ATreeOraclePackageBody, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOraclePackageBody);

// Header and body lines share owner and name in sys.all_source, so the type condition alone keeps
// the header's text out of the body's editor. ORDER BY line is needed because SQL promises no row
// order without it, and the source would otherwise come back shuffled.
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
constexpr int kValidImage = 4;
constexpr int kInvalidImage = 8;
constexpr int kEditorTemplate = 5; // CTarvikApp::OpenPackageBodyTemplate: the stored-unit editor
// Also the row's element type, so the node's identity and the kind passed to the dialog and the
// wizard stay equal.
constexpr int kUnitKind = 115;

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOraclePackageBody", .nElementType = kUnitKind, .nMultiSelectCommands = 1033,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 144, .nImage = kValidImage,
    .nParameters = 2, .nRequiredParameters = 2, .bHasChildren = TRUE,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 630}, {1182, 1450}, {32840, 631}, {32773, 598}, {32843, 632}, {32844, 633}, {32845, 634}},
                 .focus = {32773, 32840, 32843, 32844, 32845, 32846, 32856}},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP PACKAGE BODY ", .nDropMessage = 5063,
               .pfnNewGenerator = Row::NewGenerator<AOraclePackageBodyDDL>},
    .bExpandOnDoubleClick = TRUE, .hooks = {.pfnExpand = ATreeOraclePackageBody::ExpandSpecAndDependencies}};
// clang-format on
} // namespace

ATreeOraclePackageBody::ATreeOraclePackageBody(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}

void ATreeOraclePackageBody::ExpandSpecAndDependencies(ATreeElement& node)
{
    // The cast is unchecked. It holds because kRow is local to this file and only this class's
    // constructor passes it on, so the hook is reached with a node of this class.
    auto& body = static_cast<ATreeOraclePackageBody&>(node);
    body.ExpandInto(
        [&body](std::vector<ATreeElement*>& children)
        {
            // The type is passed to both dependency folders, since a header and its body have the
            // same owner and name but separate dependencies; "PACKAGE" here would list those of
            // the header. The "Spec" node takes no type.
            const CString schema = body.GetSchema(), name = body.GetObjectName(), type = "PACKAGE BODY";
            // The order of the pushes is the order of the children: "Spec" first, then what the
            // body depends on, then what depends on it.
            children.push_back(new ATreeOraclePackageBodyPackage(&schema, &name));
            children.push_back(new ATreeOracleDependentOnRoot(&schema, &name, &type));
            children.push_back(new ATreeOracleDependentObjectsRoot(&schema, &name, &type));
        });
}

void ATreeOraclePackageBody::OnAlterObject()
{
    LoadStoredUnit(kSourceQuery, kCountQuery, kEditorTemplate);
}

void ATreeOraclePackageBody::OnNewObject()
{
    NewStoredUnit(kUnitKind, kEditorTemplate);
}

void ATreeOraclePackageBody::OnExecute()
{
    RunPackageWizard(635, kUnitKind); // "Step 1\tSelect entry point" ...
}

void ATreeOraclePackageBody::SetValidImage(BOOL bValid)
{
    ShowValidImage(bValid ? kValidImage : kInvalidImage, bValid);
}
