// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackage — its row of the node kit (the facts of the package node,
// its member list as its listing), its children, source, new unit, call wizard and image.
#include "AOracle/ATreeOraclePackage.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOraclePackagePackageBody.h"
#include "DDLGenerator/AOraclePackageDDL.h"

// Describes a package header node by a constant row and passes its source, creation and wizard
// work to shared methods of ATreeOracleElement with this unit's own statements and numbers.
// Expanding starts at the row's hook, which runs the member query; MakeCatalogueChildren then
// turns the result rows into children and, called without a row, adds the closing nodes.
IMPLEMENT_DYNCREATE(ATreeOraclePackage, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOraclePackage);

// Yields one row per member and overload. A function F(a, b) has its result at position 0,
// sequence 1, so a has sequence 2 and is filtered out; a procedure P(a, b) matches only on a, at
// position 1, sequence 1. Sequence 0 admits the row of a procedure without arguments.
const char* const ATreeOraclePackage::kMemberQuery =
    "SELECT owner,        object_name,        position,        overload  FROM   all_arguments WHERE  owner = "
    "'%s' AND    package_name = '%s' AND    ((position = 0 AND sequence = 1) OR         (position = 1 AND "
    "sequence IN (0, 1)))";
// Character 10 is the line feed: a stored line of 5 characters ending in one comes back as its
// first 4, while a line without it takes the DECODE default and comes back whole.
const char* const ATreeOraclePackage::kSourceQuery =
    "SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), text) as "
    "plsqltext "
    "FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'PACKAGE' ORDER BY line";
// Must keep the same three conditions as kSourceQuery, so that it counts exactly the lines that
// query returns.
const char* const ATreeOraclePackage::kCountQuery =
    "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'PACKAGE'";

namespace
{
using Row = ATreeNodeRow;
constexpr int kValidImage = 3;
constexpr int kInvalidImage = 7;
constexpr int kEditorTemplate = 4; // CTarvikApp::OpenPackageTemplate: the stored-unit editor
// Serves both as the node's element type and as the kind passed to the new-unit dialog and the
// wizard, so changing it affects all three.
constexpr int kUnitKind = 114;

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOraclePackage", .nElementType = kUnitKind, .nMultiSelectCommands = 1033,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 143, .nImage = kValidImage,
    .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = ATreeOraclePackage::kMemberQuery, .fill = {0, 1}, .nColumns = 4, .nNameColumn = Row::kNone},
    .bHasChildren = TRUE,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 618}, {1182, 1449}, {32840, 619}, {32773}, {32843, 620}, {32844, 621}, {32845, 622}},
                 .focus = {32773, 32840, 32843, 32844, 32845, 32846, 32856}},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP PACKAGE ", .nDropMessage = 5062,
               .pfnNewGenerator = Row::NewGenerator<AOraclePackageDDL>},
    .bExpandOnDoubleClick = TRUE, .hooks = {.pfnExpand = ATreeOraclePackage::ExpandMembersWithErrorBox}};
// clang-format on
} // namespace

ATreeOraclePackage::ATreeOraclePackage(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}

void ATreeOraclePackage::ExpandMembersWithErrorBox(ATreeElement& node)
{
    node.ExpandWithErrorBox(Reader(node, ATreeRead::List));
}

void ATreeOraclePackage::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                               std::vector<ATreeElement*>& children)
{
    // A null row marks the end of the member list. "Body" is pushed before MakePackageChildren
    // adds its folders, which puts it between the members and those folders.
    if (pRow == nullptr)
    {
        const CString schema = GetSchema(), name = GetObjectName();
        children.push_back(new ATreeOraclePackagePackageBody(&schema, &name));
    }
    MakePackageChildren(pRow, children);
}

void ATreeOraclePackage::OnAlterObject()
{
    LoadStoredUnit(kSourceQuery, kCountQuery, kEditorTemplate);
}

void ATreeOraclePackage::OnNewObject()
{
    NewStoredUnit(kUnitKind, kEditorTemplate);
}

void ATreeOraclePackage::OnExecute()
{
    RunPackageWizard(623, kUnitKind); // "Step 1\tSelect entry point" ...
}

void ATreeOraclePackage::SetValidImage(BOOL bValid)
{
    ShowValidImage(bValid ? kValidImage : kInvalidImage, bValid);
}
