// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProcedure — its row of the node kit (the facts of the procedure node), its
// source, its new unit, its call wizard and its image.
#include "AOracle/ATreeOracleProcedure.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleProcedureDDL.h"

// Ties one stored procedure's tree node to its row of facts and to the commands that need code.
// Owner and name, stored at construction, fill the source queries, the wizard title and the child
// folders. Altering reads the source from the catalogue, while a new unit starts from the dialog;
// both end in the same editor template.
IMPLEMENT_DYNCREATE(ATreeOracleProcedure, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleProcedure);

// Each row of all_source is one line, so without ORDER BY the text could come back shuffled.
// DECODE tests the last character: "BEGIN" plus a line feed has length 6 and ends in code 10, so
// the first 5 characters are returned; other text comes back whole. A line holding just a line
// feed gives NULL but keeps its row.
const char* const ATreeOracleProcedure::kSourceQuery =
    "SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), text) as "
    "plsqltext "
    "FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'PROCEDURE' ORDER BY line";
// Keep this WHERE clause the same as in kSourceQuery, or the count no longer matches the rows
// read. Both take the owner first, then the name.
const char* const ATreeOracleProcedure::kCountQuery =
    "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = '%s' AND    name = '%s' AND    type = 'PROCEDURE'";

namespace
{
using Row = ATreeNodeRow;
constexpr int kValidImage = 1;
constexpr int kInvalidImage = 5;
constexpr int kEditorTemplate = 2; // CTarvikApp::OpenProcedureTemplate: the stored-unit editor
// Serves as the node's element type, the kind preselected for a new unit and the kind given to the
// call wizard; a change reaches all three.
constexpr int kUnitKind = 118;

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleProcedure", .nElementType = kUnitKind, .nMultiSelectCommands = 1033,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 1527, .nImage = kValidImage,
    .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeOracleArgumentRoot", "ATreeOracleGrantMadeRoot", "ATreeOracleDependentOnRoot",
                                "ATreeOracleDependentObjectsRoot"},
                .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 651}, {1182, 1446}, {32840, 652}, {32773}, {32843, 653}, {32844, 654}, {32845, 655}},
                 .focus = {32773, 32840, 32843, 32844, 32845, 32846, 32856}},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP PROCEDURE ", .nDropMessage = 5053,
               .pfnNewGenerator = Row::NewGenerator<AOracleProcedureDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleProcedure::ATreeOracleProcedure(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}

void ATreeOracleProcedure::OnAlterObject()
{
    LoadStoredUnit(kSourceQuery, kCountQuery, kEditorTemplate);
}

void ATreeOracleProcedure::OnNewObject()
{
    NewStoredUnit(kUnitKind, kEditorTemplate);
}

void ATreeOracleProcedure::OnExecute()
{
    CString title;
    // 1483 is a string resource used as the format, so its text must take two strings, schema
    // before name.
    title.Format(1483, GetSchema().GetString(), GetObjectName().GetString());
    CString captions[5];
    // The captions are consecutive string resources, 646 for i = 0 up to 650 for i = 4; 651 is
    // already a menu text in kRow.
    for (int i = 0; i < 5; ++i)
        captions[i].LoadString(static_cast<UINT>(646 + i)); // "Step 1\tDefine values" ...
    RunCallWizard(title, captions, kUnitKind);
}

void ATreeOracleProcedure::SetValidImage(BOOL bValid)
{
    ShowValidImage(bValid ? kValidImage : kInvalidImage, bValid);
}
