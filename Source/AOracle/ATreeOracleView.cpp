// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleView — its row of the node kit (the facts of the view node), its
// image and the reading of its text for the view form.
#include "AOracle/ATreeOracleView.h"

#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "DDLGenerator/AOracleViewDDL.h"

namespace
{
using Row = ATreeNodeRow;
constexpr int kValidImage = 13;
constexpr int kInvalidImage = 45;
constexpr UINT kNoSource = 61330; // "Unable to retrieve source for View : [%s.%s]"

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleView", .nElementType = 135, .nMultiSelectCommands = 1033,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 157, .nImage = kValidImage, .nParameters = 2,
    .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeOracleViewColumnRoot", "ATreeOracleViewTriggerRoot", "ATreeOracleGrantMadeRoot",
                                "ATreeOracleDependentOnRoot", "ATreeOracleDependentObjectsRoot"},
                .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 704}, {32843, 705}, {32844, 706}, {32845, 707},
                          {32837}},
                 .focus = {32837, 32843, 32844, 32845, 32846, 32856}},
    .newObject = {.nFormTemplate = 25}, // CTarvikApp::OpenOracleViewTemplate: AOracleViewDlg
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP VIEW ", .nDropMessage = 5083,
               .pfnNewGenerator = Row::NewGenerator<AOracleViewDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on

// A name inside a text literal: single quotes doubled.
CString Literal(const CString& name)
{
    CString text = name;
    text.Replace("'", "''");
    return text;
}
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeOracleView, kRow)

void ATreeOracleView::OnDblclk()
{
    if (DoubleClickExpands())
    {
        OnExpanding();
        return;
    }
    if (OpenViewForm())
        MarkDoubleClicked();
}

void ATreeOracleView::OnAlterObject()
{
    // A command to change the view: its form, whichever way a double click goes.
    OpenViewForm();
}

BOOL ATreeOracleView::OpenViewForm()
{
    const CString schema = GetSchema(), name = GetObjectName();
    AStatementRunner runner(GetConnection(), "SELECT text FROM   sys.all_views WHERE  owner = '" +
                                                 Literal(schema) + "' AND    view_name = '" + Literal(name) +
                                                 "'");
    // The text is a LONG: read whole, however long, never cut to the buffer.
    runner.SetPiecewiseLong(TRUE);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    AStatementRunner::Row row;
    const AStatementRunner::End end = runner.ReadFirstRow(row);
    if (end != AStatementRunner::kDone)
    {
        if (end == AStatementRunner::kFailed)
            Trace(runner.GetError());
        return FALSE;
    }
    if (row.empty())
    {
        // A form on blanks would replace the view with nothing when it is saved.
        CString message;
        message.Format(kNoSource, schema.GetString(), name.GetString());
        AUtil().ShowInformation(message);
        return FALSE;
    }
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return FALSE;
    pApp->SetFormElement(this, FALSE);
    pApp->SetAlterMode(TRUE);
    pApp->SetNewViewSyntax(2);
    pApp->SetPendingSql(row[0]);
    pApp->OpenForm(kRow.newObject.nFormTemplate);
    return TRUE;
}

void ATreeOracleView::OnNewObject()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetNewViewSyntax(2);
    ATreeOracleElement::OnNewObject();
}

void ATreeOracleView::SetValidImage(BOOL bValid)
{
    ShowValidImage(bValid ? kValidImage : kInvalidImage, bValid);
}
