// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlDatabase — its row of the node kit.
#include "AMySql/ATreeMySqlDatabase.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AMySqlUtil.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AMySqlConnection.h"

#include "core/StringTable.h"

// Builds the tree node of one database, whose folders, menu and commands come from the constant
// row kRow, while the methods add the steps a row does not hold. Expansion selects the database on
// the node's connection before the base class goes on. Drop and extract both work from the schema
// name the node stores.
IMPLEMENT_DYNCREATE(ATreeMySqlDatabase, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMySqlDatabase);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMySqlDatabase", .nElementType = 301, .nMultiSelectCommands = 1024, .nSchemaParameter = 0,
    .nIconId = 245, .nImage = 55, .nParameters = 1, .nRequiredParameters = 1,
    .folders = {.apszClasses = {"ATreeMySqlTableRoot", "ATreeMySqlIndexRoot", "ATreeMySqlFunctionRoot"},
                .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32930, 0}}, .focus = {32848, 32930, 32846}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMySqlDatabase::ATreeMySqlDatabase(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}

CString ATreeMySqlDatabase::BuildLabel()
{
    // With an empty name and the schema "shop" the label is "shop".
    return GetName().IsEmpty() ? GetSchema() : GetName();
}

void ATreeMySqlDatabase::OnExpanding()
{
    AConnection* pConnection = GetConnection();
    // The null test must stay ahead of CheckBusy, which is called through the pointer.
    if (!AUtil().IsConnected() || pConnection == nullptr || pConnection->CheckBusy())
        return;
    CString error;
    if (!SelectDatabase(pConnection, GetSchema(), error))
    {
        AUtil().SetCursor(IDC_ARROW);
        pConnection->display_error();
        return;
    }
    // Reached only once the selection succeeded, so the base expansion never starts after a
    // refused one.
    ATreeMySqlElement::OnExpanding();
}

BOOL ATreeMySqlDatabase::OnDropObject()
{
    const CString name = GetSchema();
    CString error, text;
    // A null or busy connection sends nothing and takes the failure path below.
    if (ExecuteHeld(GetConnection(), "DROP DATABASE " + Quoted(name), error))
    {
        text.Format(AfxLoadText(331), name.GetString()); // "MySQL database %s has been dropped."
        ShowOutputText(text);
        // The base drop runs only after the server accepted the statement.
        ATreeElement::OnDropObject();
        return TRUE;
    }
    text.Format(AfxLoadText(332), name.GetString()); // "... has not been dropped. ..."
    ShowOutputText(text);
    ShowOutputText(error);
    return FALSE;
}

BOOL ATreeMySqlDatabase::OnExtractObject()
{
    ATreeElement::OnExtractObject();
    auto* pMySql = dynamic_cast<AMySqlConnection*>(GetConnection());
    // The cast gives null for a missing connection as well as for another connection class; both
    // return FALSE, though the base step has already run.
    return pMySql ? AMySqlUtil().ExtractTablesAndIndexes(pMySql, GetSchema()) : FALSE;
}
