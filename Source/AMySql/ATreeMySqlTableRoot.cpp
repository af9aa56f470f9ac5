// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlTableRoot — its row of the node kit.
#include "AMySql/ATreeMySqlTableRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AMySqlTableDDL.h"

IMPLEMENT_DYNCREATE(ATreeMySqlTableRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMySqlTableRoot);

namespace
{
using Row = ATreeNodeRow;
CString QuoteName(AConnection*, const CString& name)
{
    return ATreeMySqlElement::Quoted(name);
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMySqlTableRoot", .nElementType = 311, .nMultiSelectCommands = 1024, .bFolder = TRUE,
    .nSchemaParameter = 0, .nLabel = 520, .nIconId = 419, .nImage = 92, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SHOW TABLES LIKE '%'", .bCountListRows = TRUE, .fill = {0}, .pfnFill = QuoteName,
                  .pszChildClass = "ATreeMySqlTable", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32843, 676}, {32846, 0, Row::kNeedsConnection}, {32837, 0}, {32862, 393}},
                 .focus = {32848, 32843, 32846}},
    .newObject = {.nFormTemplate = 51}, // CTarvikApp::OpenMySqlTableTemplate: AMySqlTableDataDlg
    .extract = {.pszList = "SHOW TABLES FROM %s", .pfnNewGenerator = Row::NewGenerator<AMySqlTableDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMySqlTableRoot::ATreeMySqlTableRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}

void ATreeMySqlTableRoot::OnRClick()
{
    ATreeMySqlElement::OnRClick();
    AppendMaintenanceMenus();
}
