// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLDatabase — its row of the node kit.
#include "AMSSQL/ATreeMSSQLDatabase.h"

#include "AClassRegistrar.h"

#include <cstring>

IMPLEMENT_DYNCREATE(ATreeMSSQLDatabase, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLDatabase);

namespace
{
using Row = ATreeNodeRow;
// The jobs are the agent's, kept in msdb only.
BOOL MakesFolder(ATreeElement& node, const char* pszClass)
{
    if (std::strcmp(pszClass, "ATreeMSSQLJobRoot") != 0)
        return TRUE;
    CString database = node.GetSchema();
    database.MakeUpper();
    return database == "MSDB";
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLDatabase", .nElementType = 702, .nMultiSelectCommands = 1,
    .nSchemaParameter = 0, .nIconId = 979, .nImage = 162, .nParameters = 1, .nRequiredParameters = 1,
    .folders = {.apszClasses = {"ATreeMSSQLTableRoot", "ATreeMSSQLTriggerRoot", "ATreeMSSQLIndexRoot", "ATreeMSSQLViewRoot",
                                "ATreeMSSQLProcedureRoot", "ATreeMSSQLUserTypeRoot", "ATreeMSSQLRuleRoot", "ATreeMSSQLUserRoot",
                                "ATreeMSSQLRoleRoot", "ATreeMSSQLFileRoot", "ATreeMSSQLJobRoot"},
                .parameters = {Row::Own(0)}, .pfnMakes = MakesFolder},
    .commands = {.menu = {{32843, 510}, {32844, 1628}, {32845, 1629}}, .focus = {32843, 32844, 32845}},
    .newObject = {.nFormTemplate = 59}, // CTarvikApp::OpenMSSQLDatabaseTemplate
    .object = {.bObject = TRUE},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLDatabase::ATreeMSSQLDatabase(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}

void ATreeMSSQLDatabase::OnAlterObject()
{
    // The work tree's double click (ExpandOnDoubleClick off) comes here: the form in alter mode.
    OpenObjectForm(TRUE);
}

BOOL ATreeMSSQLDatabase::OnDropObject()
{
    return FALSE;
}
