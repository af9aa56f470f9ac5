// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: ADBAReport, the report base (see ADBAReport.h).
#include "DBAReports/ADBAReport.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Connection/ACursor.h"

#include "core/StringTable.h"

namespace
{
// Gives reports their common defaults, the two set-up sequences and the clean-up of what they own.
// A toolbox report is only filled in, while a maintenance report also opens its own list window as
// its last step.
constexpr int kDefaultIcon = 5268;
constexpr int kToolboxIcon = 5269;
} // namespace

ADBAReport::ADBAReport()
{
    SetViewKind(1);
    SetIcon(kDefaultIcon);
    SetOwnedByView(TRUE);
    SetPaneKind(1);
}

ADBAReport::~ADBAReport()
{
    delete m_pCursor;
    for (int i = GetSubItemCount() - 1; i >= 0; --i)
        delete GetSubItem(i);
}

void ADBAReport::SetCursor(ACursor* pCursor)
{
    // Passing the current cursor again must not delete it; passing null drops the old one.
    if (pCursor != m_pCursor)
        delete m_pCursor;
    m_pCursor = pCursor;
}

void ADBAReport::AddRequiredObject(const char* pszName)
{
    AddOwnObjectName(CString(pszName ? pszName : ""));
}

void ADBAReport::AddSubPane(APaneData* pSubPane)
{
    if (pSubPane)
        AddSubItem(pSubPane);
}

void ADBAReport::SetUpToolboxReport(const char* pszStatement, UINT nName, ACursor* pCursor)
{
    SetStatement(pszStatement);
    SetTitle(AfxLoadText(nName));
    SetDescription(AfxLoadText(nName));
    SetIcon(kToolboxIcon);
    SetOwnedByView(FALSE);
    SetCursor(pCursor);
}

void ADBAReport::SetUpMaintenanceReport(AConnection* pConnection, const CString& statement, UINT nCaption,
                                        int nIcon, ACursor* pCursor)
{
    SetStatement(statement);
    AMainFrameServices* pFrame = TarvikMainFrame();
    // Without a frame or an active node, title and description keep what they had, and the set-up
    // goes on.
    if (AMainFrameServices::ActiveNode node; pFrame && pFrame->GetActiveNode(node))
    {
        const CString &schema = node.strSchema, &object = node.strObjectName;
        const CString& info = node.strConnectionInfo1;
        CString text;
        text.Format("%s.%s", schema.GetString(), object.GetString());
        SetTitle(text);
        // The loaded string is the format, so its placeholders must be strings in this order. A
        // caption with only two leaves the connection text unused.
        text.Format(AfxLoadText(nCaption), schema.GetString(), object.GetString(), info.GetString());
        SetDescription(text);
    }
    SetIcon(nIcon);
    SetCursor(pCursor);
    SetConnection(pConnection);
    // Comes last so that statement, cursor and connection are in place when the window opens.
    OpenInListWindow();
}

void ADBAReport::OpenInListWindow()
{
    ATarvikAppServices* pApp = TarvikApp();
    // Leaves m_bListWindow FALSE, which tells the creator that it still has to delete the report.
    if (!pApp)
        return;
    pApp->SetPaneData(this);
    m_bListWindow = pApp->OpenListWindow();
}
