// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleDoc's saving and closing (see CSampleDoc.h): Save, Save As, the close and
// save prompts, read-only and line numbers. Only the text buffer writes the file, through a
// temporary file renamed over the old one; a failed write is reported and the text stays
// modified.
#include "SqlEditor/CSampleDoc.h"
#include "core/FileNames.h"

#include "Frames/AChildFrm.h"
#include "Services/AMainFrameServices.h"
#include "SqlEditor/CSampleView.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/ASaveFailure.h"
#include "Connection/AConnection.h"
#include "Windows/ViewContainer.h"

#include "core/CCmdUI.h"
#include "ui/CommDlg.h"
#include "ui/MessageBox.h"

namespace
{
// The name the save prompt starts with for a document that has none.
CString untitledName()
{
    CString name = AfxLoadText(AFX_IDS_UNTITLED);
    return name.IsEmpty() ? CString("Untitled") : name;
}

// The file-name part of a path.
CString fileNameOf(const CString& path)
{
    return AfxFileNameOf(path);
}

// The question and message ids of this file.
constexpr UINT kAskToSave = 1943;
constexpr UINT kNowReadOnly = 491;
constexpr UINT kAdaptorRunning = 1419;
} // namespace

// ---- Closing -----------------------------------------------------------------------------------

BOOL CSampleDoc::SaveModified()
{
    if (!m_bAskSave)
    {
        SetModifiedFlag(FALSE);
        return TRUE;
    }
    if (!IsModified())
        return TRUE;
    // Every modified document asks, whether or not it is bound to a file: closing one silently
    // would lose the changes (or, as the close then refuses, keep a window that cannot close).
    CString text;
    const CString name = GetPathName().IsEmpty() ? GetTitle() : GetPathName();
    text.Format(AfxLoadText(kAskToSave), static_cast<LPCTSTR>(name));
    switch (AUtil().AskQuestion(text, TRUE))
    {
    case IDNO:
        SetModifiedFlag(FALSE);
        return TRUE;
    case IDCANCEL:
        if (ATarvikAppServices* pApp = TarvikApp())
            pApp->SetSaveAnswer("CANCEL");
        return FALSE;
    default:
        OnFileSave();
        return TRUE;
    }
}

void CSampleDoc::OnCloseDocument()
{
    // Without a view the window is gone already (destroyed without a close, which would have
    // asked): nothing can stay open, and a save has no window to work through.
    const BOOL bWindowShown = GetFirstViewPosition() != nullptr;
    if (bWindowShown && IsModified() && (!SaveModified() || IsModified()))
        return; // cancelled, or the save did not happen: the window stays
    CDocument::OnCloseDocument();
}

BOOL CSampleDoc::CanCloseFrame(CFrameWnd* pFrame)
{
    ATarvikAppServices* pApp = TarvikApp();
    auto* pChild = dynamic_cast<AChildFrm*>(pFrame);
    if (pChild && pChild->GetCloseLockMessage() != 0)
    {
        AUtil().ShowInformation(AfxLoadText(pChild->GetCloseLockMessage()));
        if (pApp)
            pApp->SetSaveAnswer("CANCEL");
        return FALSE;
    }
    AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    if (pMain && pMain->IsAdaptorScriptRunning())
    {
        AUtil().ShowInformationById(kAdaptorRunning);
        return FALSE;
    }
    return TRUE;
}

// ---- Save and Save As --------------------------------------------------------------------------

CSampleView* CSampleDoc::GetSaveView() const
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    CFrameWnd* pFrame = pMain ? pMain->GetActiveFrame() : nullptr;
    auto* pActive = pFrame ? dynamic_cast<CSampleView*>(pFrame->GetActiveView()) : nullptr;
    // A save of a document in the background (the auto-save) changes its own window only.
    if (pActive && pActive->GetDocument() == this)
        return pActive;
    return m_pView;
}

BOOL CSampleDoc::WriteBuffer(const CString& path)
{
    if (m_xTextBuffer.SaveToFile(path, -1, TRUE))
        return TRUE;
    ASaveFailure::Report(path);
    return FALSE;
}

void CSampleDoc::OnFileSave()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    if (pMain && pMain->IsWorkBarFocused())
    {
        pMain->SaveProject();
        return;
    }
    CString name = GetPathName().IsEmpty() ? GetTitle() : GetPathName();
    int nSourceType = -1;
    if (!m_bHasFileName)
    {
        CString chosen = untitledName();
        if (!pApp || !pApp->DoPromptFileName(chosen, 10, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FALSE,
                                             GetDocTemplate()))
            return;
        name = chosen;
        CString extension;
        AUtil util;
        util.SplitPath(name, nullptr, nullptr, &extension);
        extension.MakeUpper();
        if (extension == "SQL")
        {
            if (AConnection* pConnection = util.PickConnection(TRUE))
                nSourceType = pConnection->GetSyntaxType();
        }
        m_bHasFileName = TRUE;
    }
    SetTitle(name);
    if (pMain)
    {
        if (CSampleView* pView = GetSaveView())
        {
            if (nSourceType != -1)
            {
                pView->SetSourceType(nSourceType);
                pView->Invalidate();
            }
            if (ViewContainer* pContainer = pView->GetViewTag().GetContainer())
                pContainer->SetTitle(fileNameOf(name));
        }
        AUtil().AddRecentFile(name);
    }
    WriteBuffer(name);
}

void CSampleDoc::OnFileSaveAs()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    if (pMain && pMain->IsWorkBarFocused())
    {
        pMain->SaveProject();
        return;
    }
    CString path = GetPathName().IsEmpty() ? GetTitle() : GetPathName();
    if (!pApp ||
        !pApp->DoPromptFileName(path, 10, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FALSE, GetDocTemplate()))
        return;
    m_bHasFileName = TRUE;
    SetTitle(path);
    if (pMain)
    {
        CSampleView* pView = GetSaveView();
        if (ViewContainer* pContainer = pView ? pView->GetViewTag().GetContainer() : nullptr)
            pContainer->SetTitle(fileNameOf(path));
    }
    // Only the buffer writes the file (the framework's save would write the empty archive).
    WriteBuffer(path);
}

void CSampleDoc::OnUpdateFileSaveAs(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bHasFileName);
}

// ---- Read-only and line numbers ----------------------------------------------------------------

void CSampleDoc::OnToggleReadOnly()
{
    if (m_xTextBuffer.IsReadOnly())
    {
        m_xTextBuffer.SetReadOnly(FALSE);
        return;
    }
    m_xTextBuffer.SetReadOnly(TRUE);
    AfxMessageBox(AfxLoadText(kNowReadOnly), MB_OK);
}

void CSampleDoc::OnUpdateToggleReadOnly(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_xTextBuffer.IsReadOnly() ? 1 : 0);
}

void CSampleDoc::OnToggleLineNumbers()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (!pApp || !pApp->GetMainFrame() || !m_pView || !m_pView->IsValidTextPos(m_pView->GetCursorPos()))
        return;
    m_xTextBuffer.SetShowLineNumbers(!m_xTextBuffer.GetShowLineNumbers());
    m_pView->RecalcLayout();
}

void CSampleDoc::OnUpdateToggleLineNumbers(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_xTextBuffer.GetShowLineNumbers() ? 1 : 0);
}
