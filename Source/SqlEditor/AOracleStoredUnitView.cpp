// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AOracleStoredUnitView, the stored-unit editor (see AOracleStoredUnitView.h).
#include "SqlEditor/AOracleStoredUnitView.h"

#include "SqlEditor/AChildStoredUnitFrame.h"
#include "AMenu/AMenu.h"
#include "Windows/AView.h"
#include "Services/AMainFrameServices.h"
#include "SqlEditor/CSampleDoc.h"
#include "Services/ATarvikAppServices.h"
#include "SqlEditor/AUIThreadOracleExamineStoredUnit.h"
#include "Windows/ViewContainer.h"

#include "core/CCmdUI.h"

IMPLEMENT_DYNCREATE(AOracleStoredUnitView, CSampleView)

BEGIN_MESSAGE_MAP(AOracleStoredUnitView, CSampleView)
ON_COMMAND(AOracleStoredUnitView::kToggleExaminerCommand, OnToggleExaminer)
ON_UPDATE_COMMAND_UI(AOracleStoredUnitView::kToggleExaminerCommand, OnUpdateToggleExaminer)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

AOracleStoredUnitView::~AOracleStoredUnitView()
{
    EndExaminer();
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(nullptr);
}

BOOL AOracleStoredUnitView::DestroyWindow()
{
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(nullptr);
    return CSampleView::DestroyWindow();
}

void AOracleStoredUnitView::OnInitialUpdate()
{
    CSampleView::OnInitialUpdate();
    if (m_viewTag.GetContainer() == nullptr)
        ViewBase::AttachContainer(this, m_viewTag);
    if (GetSafeHwnd())
        m_nExamineTimer = SetTimer(kExamineTimer, kExamineTimerPeriod, nullptr);
    if (m_pExaminer)
        return;
    m_pExaminer = new AUIThreadOracleExamineStoredUnit;
    m_pExaminer->Prepare(this, dynamic_cast<AChildStoredUnitFrame*>(GetParentFrame()));
    if (!m_pExaminer->CreateThread())
    {
        delete m_pExaminer;
        m_pExaminer = nullptr;
        return;
    }
    m_pExaminer->RequestPass();
}

void AOracleStoredUnitView::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kExamineTimer)
    {
        CSampleView::OnTimer(nIDEvent);
        return;
    }
    CDocument* pDoc = CView::GetDocument();
    if (!pDoc)
        return;
    m_bTextChanged = pDoc->IsModified();
    // The document keeps its modified flag for the save question; the examiner compares the text
    // with the one it was handed last, so a tick without typing asks for nothing.
    if (m_bTextChanged && m_pExaminer)
        m_pExaminer->RequestPassIfChanged();
}

void AOracleStoredUnitView::OnToggleExaminer()
{
    auto* pFrame = dynamic_cast<AChildStoredUnitFrame*>(GetParentFrame());
    if (!pFrame || !pFrame->IsSplitterReady())
        return;
    if (m_bExaminerShown)
        pFrame->GetSplitter().HidePane(0, 1);
    else
        pFrame->GetSplitter().ShowPane(0, 1, 1.5, 4.0);
    m_bExaminerShown = !m_bExaminerShown;
}

void AOracleStoredUnitView::OnUpdateToggleExaminer(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void AOracleStoredUnitView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    AMenu* pMenu = pMain ? pMain->GetEditorContextMenu() : nullptr;
    UINT nAdded = 0;
    if (pMenu && pMenu->GetSafeHmenu() && !IsObjectSourceView())
    {
        const UINT nBefore = pMenu->GetMenuItemCount();
        pMenu->AppendMenu(MF_SEPARATOR);
        pMenu->AppendCommand(kToggleExaminerCommand, kToggleExaminerText);
        nAdded = pMenu->GetMenuItemCount() - nBefore;
    }
    CSampleView::OnContextMenu(pWnd, point);
    // The menu is the main frame's, shared by every editor: the items leave it again.
    for (UINT i = 0; pMenu && i < nAdded; ++i)
        pMenu->RemoveMenu(pMenu->GetMenuItemCount() - 1, MF_BYPOSITION);
    ShowOwnMenu(FALSE);
}

void AOracleStoredUnitView::EndExaminer()
{
    if (!m_pExaminer)
        return;
    m_pExaminer->WaitUntilDone();
    delete m_pExaminer;
    m_pExaminer = nullptr;
}

void AOracleStoredUnitView::OnDestroy()
{
    if (m_nExamineTimer != 0)
        KillTimer(m_nExamineTimer);
    m_nExamineTimer = 0;
    // The worker applies its outline to the frame's tree: it ends while the frame still exists.
    EndExaminer();
    CSampleView::OnDestroy();
}
