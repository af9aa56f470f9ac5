// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's helpers over the application's list of open windows (ViewContainer) and
// the main frame's window tabs and bottom bars: finding the window of an object, binding a new
// editor to the selected node, titles and icons, the close check at exit, the refresh intervals.
#include "DBUtilities/AUtil.h"

#include "Services/AChildFrameServices.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Connection/AConnection.h"
#include "Dialogs/Controls/IconListBox.h"
#include "Registry/TraceLog.h"
#include "TabView/CViewManager.h"
#include "Windows/ViewContainer.h"

#include "core/CObList.h"
#include "ui/CComboBox.h"
#include "ui/CDocument.h"
#include "ui/CView.h"
#include "ui/CWinApp.h"

CWnd* AUtil::FindObjectWindow(const CString& schema, const CString& object, const CString& part)
{
    CWnd* pResult = nullptr;
    ViewContainer::FindIf(
        [&](ViewContainer* pContainer)
        {
            if (pContainer->GetSchema() != schema || pContainer->GetObjectName() != object)
                return false;
            switch (pContainer->GetElementType())
            {
            case 114: // package
            case 132: // type
                if (part != "1")
                    return false;
                break;
            case 115: // package body
            case 166: // type body
                if (part != "2")
                    return false;
                break;
            case 130: // trigger: the source is on the second tab of a tabbed frame
            {
                CWnd* pWindow = pContainer->GetWindow();
                CFrameWnd* pFrame = pWindow ? pWindow->GetParentFrame() : nullptr;
                auto* pChild = dynamic_cast<AChildFrameServices*>(pFrame);
                if (pChild && pChild->IsTabChildFrame())
                {
                    pResult = pChild->GetTabView(1);
                    return true;
                }
                break;
            }
            default:
                break;
            }
            pResult = pContainer->GetWindow();
            return true;
        });
    return pResult;
}

BOOL AUtil::GetObjectOfWindow(CWnd* pWindow, CString& schema, CString& object)
{
    ViewContainer* pContainer =
        ViewContainer::FindIf([&](ViewContainer* pCandidate) { return pCandidate->GetWindow() == pWindow; });
    if (pContainer == nullptr)
        return FALSE;
    schema = pContainer->GetSchema();
    object = pContainer->GetObjectName();
    return TRUE;
}

void AUtil::BindActiveViewToSelection(int nElementType)
{
    CView* pView = GetActiveView();
    if (pView == nullptr)
        return;
    if (nElementType == 130)
    {
        CDocument* pDoc = pView->GetDocument();
        if (pDoc == nullptr)
            return;
        POSITION pos = pDoc->GetFirstViewPosition();
        pDoc->GetNextView(pos);
        pView = pos ? pDoc->GetNextView(pos) : nullptr;
        if (pView == nullptr)
            return;
    }
    else
    {
        ATarvikAppServices* pApp = TarvikApp();
        if (pApp && pApp->IsTraceActive())
        {
            TraceLog("AOracleProcedure::OnDblclk -> Identified as non triggered");
            TraceLog("AOracleProcedure::OnDblclk -> Set internal identifier");
        }
    }
    if (ViewContainer* pContainer = ViewContainer::Find(pView))
        pContainer->SetObjectFromSelection();
}

void AUtil::SetWindowIcons(AConnection* pConnection, CWnd* pView, CWnd* pSecondView)
{
    if (pConnection == nullptr)
        return;
    HICON hIcon = AfxGetApp() ? AfxGetApp()->LoadIcon(UINT(pConnection->GetIconId())) : nullptr;
    for (CWnd* pWindow : {pView, pSecondView})
        if (ViewContainer* pContainer = ViewContainer::Find(pWindow))
            pContainer->SetIcon(hIcon);
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    if (pFrame && pFrame->GetViewManager()->GetSafeHwnd())
        pFrame->GetViewManager()->Invalidate();
}

int AUtil::GetWindowKind(CWnd* pWindow)
{
    ATarvikAppServices* pApp = TarvikApp();
    return pWindow && pApp ? pApp->GetWindowKind(pWindow) : -1;
}

BOOL AUtil::CheckWindowsClosable()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    if (pMain && pMain->IsAdaptorScriptRunning())
    {
        ShowInformationById(1420);
        return FALSE;
    }
    UINT nLock = 0;
    ViewContainer::FindIf(
        [&](ViewContainer* pContainer)
        {
            CWnd* pView = pContainer->GetWindow();
            const int nKind = GetWindowKind(pView);
            if (nKind < 1 || nKind > 5 || pView->GetSafeHwnd() == nullptr)
                return false;
            // The script editor's frame is no document frame: it holds no close lock.
            auto* pChild = dynamic_cast<AChildFrameServices*>(pView->GetParentFrame());
            if (pChild == nullptr || pChild->GetCloseLockMessage() == 0)
                return false;
            nLock = pChild->GetCloseLockMessage();
            return true;
        });
    if (nLock == 0)
        return TRUE;
    // The information box: title 5005, MB_ICONINFORMATION.
    ShowInformationById(nLock);
    return FALSE;
}

void AUtil::ShowWindowTabs(int nFlag)
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    if (nFlag == 0 || pFrame == nullptr)
        return;
    pFrame->SetWindowTabsOn();
    pFrame->GetViewManager()->ShowIfEnabled();
}

BOOL AUtil::HideWindowTabs()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    if (pFrame == nullptr || !pFrame->AreWindowTabsOn() || pFrame->GetViewManager()->GetViewCount() != 0)
        return FALSE;
    pFrame->SetWindowTabsOff();
    return TRUE;
}

void AUtil::DockBottomBars()
{
    if (AMainFrameServices* pFrame = TarvikMainFrame())
        pFrame->DockBottomBars();
}

void AUtil::FillRefreshIntervalCombo(CComboBox* pCombo)
{
    if (pCombo == nullptr)
        return;
    auto* pIconBox = dynamic_cast<IconListBox*>(pCombo);
    for (UINT nId = 1423; nId <= 1430; ++nId)
    {
        CString text;
        text.LoadString(nId);
        // Each string is a format without arguments.
        CString formatted;
        formatted.Format("%s", static_cast<LPCTSTR>(text));
        if (pIconBox)
        {
            pIconBox->AddItem(181, formatted);
            if (nId == 1423)
                pIconBox->SelectItem(formatted);
        }
        else
        {
            const int nIndex = pCombo->AddString(formatted);
            if (nId == 1423)
                pCombo->SetCurSel(nIndex);
        }
    }
}
