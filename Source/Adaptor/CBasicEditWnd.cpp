// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the script editor frame's window, panes and file commands (see
// CBasicEditWnd.h).
#include "Adaptor/CBasicEditWnd.h"

#include "Adaptor/CBottomRightSplitter.h"
#include "Adaptor/CErrorView.h"
#include "Adaptor/CSourceView.h"
#include "Adaptor/CVarView.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/ASaveFailure.h"

#include "core/CCmdUI.h"
#include "core/StringTable.h"
#include "ui/CFileDialog.h"
#include "ui/MessageBox.h"
#include "ui/WindowMessageMacros.h"

#include <climits>

IMPLEMENT_DYNAMIC(CBasicEditWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CBasicEditWnd, CFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_ACTIVATE()
ON_COMMAND(40006, OnFileNew)
ON_COMMAND(40001, OnFileOpen)
ON_COMMAND(57601, OnFileOpen)
ON_COMMAND(40002, OnFileSave)
ON_COMMAND(40014, OnFileSaveAs)
ON_COMMAND(40003, OnRun)
ON_COMMAND(40019, OnStepOver)
ON_COMMAND(40020, OnStepInto)
ON_COMMAND(40021, OnStepOut)
ON_COMMAND(40022, OnRunToCursor)
ON_COMMAND(40005, OnStop)
ON_COMMAND(40023, OnToggleBreakpoint)
ON_COMMAND(40013, OnToggleErrors)
ON_COMMAND(40012, OnToggleVariables)
ON_COMMAND(40024, OnTerminal)
ON_UPDATE_COMMAND_UI(40006, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(40001, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(57601, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(40024, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(40002, OnUpdateSave)
ON_UPDATE_COMMAND_UI(40014, OnUpdateSave)
ON_UPDATE_COMMAND_UI(40003, OnUpdateDebug)
ON_UPDATE_COMMAND_UI_RANGE(40019, 40022, OnUpdateDebug)
ON_UPDATE_COMMAND_UI(40005, OnUpdateStop)
ON_UPDATE_COMMAND_UI(40023, OnUpdateToggleBreakpoint)
ON_UPDATE_COMMAND_UI(40013, OnUpdateErrors)
ON_UPDATE_COMMAND_UI(40012, OnUpdateVariables)
ON_UPDATE_COMMAND_UI(CBasicEditWnd::kIdCaretPane, OnUpdateCaretPane)
ON_MESSAGE(CBasicEditWnd::kErrorMessage, OnScriptError)
ON_MESSAGE(CBasicEditWnd::kHaltedMessage, OnScriptHalted)
ON_MESSAGE(CBasicEditWnd::kFinishedMessage, OnScriptFinished)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kSaveBeforeLoad = 1408; // the handed-over file and a modified text
constexpr UINT kQuestionCaption = 5004;
constexpr char kFilter[] = "Basic Files (*.bas)|*.bas|All Files (*.*)|*.*||";
constexpr int kErrorRowHeight = 100;
constexpr int kVariablesColumnWidth = 250;

const UINT kIndicators[] = {ID_SEPARATOR,     CBasicEditWnd::kIdCaretPane, ID_INDICATOR_CAPS,
                            ID_INDICATOR_NUM, ID_INDICATOR_SCRL,           ID_INDICATOR_OVR};
} // namespace

CBasicEditWnd::CBasicEditWnd() = default;

CBasicEditWnd::~CBasicEditWnd()
{
    delete m_pInnerSplitter;
    delete m_pOuterSplitter;
}

int CBasicEditWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
        !m_wndToolBar.LoadToolBar(kIdResource))
        return -1;
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators,
                                      static_cast<int>(sizeof(kIndicators) / sizeof(kIndicators[0]))))
        return -1;
    UpdateCaretPane();
    RecalcLayout();
    return 0;
}

BOOL CBasicEditWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    m_pOuterSplitter = new CBottomRightSplitter;
    m_pInnerSplitter = new CBottomRightSplitter;
    if (!m_pOuterSplitter->CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST) ||
        !m_pInnerSplitter->CreateStatic(m_pOuterSplitter, 1, 2, WS_CHILD | WS_VISIBLE | WS_BORDER,
                                        m_pOuterSplitter->IdFromRowCol(0, 0)))
        return FALSE;
    if (!m_pOuterSplitter->CreateView(1, 0, RUNTIME_CLASS(CErrorView), CSize(0, 0), pContext) ||
        !m_pInnerSplitter->CreateView(0, 0, RUNTIME_CLASS(CSourceView), CSize(0, 0), pContext) ||
        !m_pInnerSplitter->CreateView(0, 1, RUNTIME_CLASS(CVarView), CSize(0, 0), pContext))
        return FALSE;
    m_buffer.InitNew(0);
    if (CSourceView* pSource = GetSourceView())
    {
        pSource->AttachToBuffer(&m_buffer);
        SetActiveView(pSource);
    }
    // Both extra panes start hidden; commands and the engine's messages show them.
    HideErrorPane();
    HideVariablesPane();
    return TRUE;
}

CSourceView* CBasicEditWnd::GetSourceView() const
{
    return m_pInnerSplitter ? dynamic_cast<CSourceView*>(m_pInnerSplitter->GetPane(0, 0)) : nullptr;
}

CVarView* CBasicEditWnd::GetVarView() const
{
    return m_pInnerSplitter ? dynamic_cast<CVarView*>(m_pInnerSplitter->GetPane(0, 1)) : nullptr;
}

CErrorView* CBasicEditWnd::GetErrorView() const
{
    return m_pOuterSplitter ? dynamic_cast<CErrorView*>(m_pOuterSplitter->GetPane(1, 0)) : nullptr;
}

void CBasicEditWnd::OnClose()
{
    ShowWindow(SW_HIDE);
}

void CBasicEditWnd::PostNcDestroy()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->ForgetScriptEditWnd(this);
    CFrameWnd::PostNcDestroy();
}

void CBasicEditWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_ACTIVE)
        LoadPendingScript();
}

void CBasicEditWnd::ShowWorkbench()
{
    if (!GetSafeHwnd())
        return;
    if (!m_bShownOnce)
    {
        m_bShownOnce = TRUE;
        CRect area(0, 0, 800, 600);
        CWnd* pMain = AfxGetMainWnd();
        if (pMain && pMain != this && pMain->GetSafeHwnd())
        {
            CRect main;
            pMain->GetWindowRect(&main);
            area.OffsetRect(main.CenterPoint().x - 400, main.CenterPoint().y - 300);
        }
        SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

// ---- Panes ----

void CBasicEditWnd::ShowErrorPane()
{
    if (!m_pOuterSplitter)
        return;
    CRect client;
    m_pOuterSplitter->GetClientRect(&client);
    if (client.Height() >= kErrorRowHeight)
        m_pOuterSplitter->SetRowInfo(0, client.Height() - kErrorRowHeight, 0);
    m_pOuterSplitter->RecalcLayout();
}

void CBasicEditWnd::HideErrorPane()
{
    if (!m_pOuterSplitter)
        return;
    m_pOuterSplitter->SetRowInfo(0, INT_MAX, 0);
    m_pOuterSplitter->RecalcLayout();
}

BOOL CBasicEditWnd::IsErrorPaneVisible() const
{
    if (!m_pOuterSplitter)
        return FALSE;
    int nCur = 0;
    int nMin = 0;
    m_pOuterSplitter->GetRowInfo(1, nCur, nMin);
    return nCur > 0;
}

void CBasicEditWnd::ShowVariablesPane()
{
    if (!m_pInnerSplitter)
        return;
    CRect client;
    m_pInnerSplitter->GetClientRect(&client);
    if (client.Width() >= kVariablesColumnWidth)
        m_pInnerSplitter->SetColumnInfo(0, client.Width() - kVariablesColumnWidth, 0);
    m_pInnerSplitter->RecalcLayout();
}

void CBasicEditWnd::HideVariablesPane()
{
    if (!m_pInnerSplitter)
        return;
    m_pInnerSplitter->SetColumnInfo(0, INT_MAX, 0);
    m_pInnerSplitter->RecalcLayout();
}

BOOL CBasicEditWnd::IsVariablesPaneVisible() const
{
    if (!m_pInnerSplitter)
        return FALSE;
    int nCur = 0;
    int nMin = 0;
    m_pInnerSplitter->GetColumnInfo(1, nCur, nMin);
    return nCur > 0;
}

void CBasicEditWnd::OnToggleErrors()
{
    if (IsErrorPaneVisible())
        HideErrorPane();
    else
        ShowErrorPane();
}

void CBasicEditWnd::OnToggleVariables()
{
    if (IsVariablesPaneVisible())
        HideVariablesPane();
    else
        ShowVariablesPane();
}

void CBasicEditWnd::OnUpdateErrors(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(IsErrorPaneVisible() ? 1 : 0);
}

void CBasicEditWnd::OnUpdateVariables(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(IsVariablesPaneVisible() ? 1 : 0);
}

void CBasicEditWnd::OnUpdateAlways(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CBasicEditWnd::OnUpdateCaretPane(CCmdUI* pCmdUI)
{
    if (CSourceView* pSource = GetSourceView())
        pSource->UpdateLinePane(pCmdUI);
}

void CBasicEditWnd::UpdateCaretPane()
{
    CSourceView* pSource = GetSourceView();
    const int nPane = m_wndStatusBar.GetSafeHwnd() ? m_wndStatusBar.CommandToIndex(kIdCaretPane) : -1;
    if (pSource == nullptr || nPane < 0)
        return;
    const CString text = pSource->GetLinePaneText();
    if (m_wndStatusBar.GetPaneText(nPane) != text)
        m_wndStatusBar.SetPaneText(nPane, text);
}

// ---- Files ----

void CBasicEditWnd::ResetSourceView()
{
    if (CSourceView* pSource = GetSourceView())
    {
        pSource->ResetView();
        pSource->Invalidate();
    }
    UpdateCaretPane();
}

void CBasicEditWnd::NewText()
{
    m_buffer.FreeAll();
    m_buffer.InitNew(0);
    ResetSourceView();
}

void CBasicEditWnd::LoadScriptFile(const CString& path)
{
    m_buffer.FreeAll();
    m_strFileName = path;
    // A file that cannot be read leaves an empty text to edit.
    if (!m_buffer.LoadFromFile(path, -1))
        m_buffer.InitNew(0);
    ResetSourceView();
}

BOOL CBasicEditWnd::WriteBuffer(const CString& path)
{
    return ASaveFailure::WriteOrReport(m_buffer, path);
}

BOOL CBasicEditWnd::AskSavePath(CString& path)
{
    CFileDialog dialog(FALSE, "bas", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, this);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    path = dialog.GetPathName();
    return TRUE;
}

BOOL CBasicEditWnd::SaveScript()
{
    if (m_strFileName.IsEmpty())
    {
        CString path;
        if (!AskSavePath(path))
            return FALSE;
        m_strFileName = path;
    }
    return WriteBuffer(m_strFileName);
}

BOOL CBasicEditWnd::AskToSaveChanges()
{
    if (!m_buffer.IsModified())
        return TRUE;
    switch (AfxMessageBox("The file was modified. Do you want to save it?", MB_YESNOCANCEL | MB_ICONQUESTION))
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return SaveScript();
    default:
        return TRUE;
    }
}

void CBasicEditWnd::OnFileNew()
{
    if (!AskToSaveChanges())
        return;
    NewText();
    m_strFileName.Empty();
}

void CBasicEditWnd::OnFileOpen()
{
    if (!AskToSaveChanges())
        return;
    CFileDialog dialog(TRUE, "bas", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    LoadScriptFile(dialog.GetPathName());
}

void CBasicEditWnd::OnFileSave()
{
    SaveScript();
}

void CBasicEditWnd::OnFileSaveAs()
{
    CString path;
    if (AskSavePath(path))
        WriteBuffer(path);
}

void CBasicEditWnd::OnUpdateSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_strFileName.IsEmpty() || m_buffer.IsModified());
}

void CBasicEditWnd::LoadPendingScript()
{
    if (m_strPendingScript.IsEmpty())
        return;
    const CString path = m_strPendingScript;
    m_strPendingScript.Empty();
    if (m_buffer.IsModified())
    {
        const CString text = AfxLoadText(kSaveBeforeLoad);
        const CString caption = AfxLoadText(kQuestionCaption);
        if (MessageBox(text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES && !SaveScript())
            return; // the text the user wanted kept could not be stored: it stays
    }
    LoadScriptFile(path);
}
