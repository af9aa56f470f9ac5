// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDocument — views, titles, opening and saving through Serialize, the save
// question and closing (see CDocument.h).
#include "ui/CDocument.h"

#include "core/AfxRes.h"
#include "core/CArchive.h"
#include "core/CAtomicFile.h"
#include "core/CFileException.h"
#include "core/Diagnostics.h"
#include "ui/CDocManager.h"
#include "ui/CDocTemplate.h"
#include "ui/CFrameWnd.h"
#include "core/StringTable.h"
#include "ui/CResourceManager.h"
#include "ui/CView.h"
#include "ui/CommDlg.h"
#include "ui/CWinApp.h"
#include "ui/MessageBox.h"
#include "ui/XMessageBox.h"

#include <algorithm>
#include <memory>
#include <vector>

// Holds a document's path, title, modified flag and list of views, and takes it from opening
// through saving to closing. Loading and saving both run through Serialize on an archive, with
// GetFile and ReleaseFile bracketing the file's life. Views and document point at each other, and
// AddView and RemoveView keep the two sides in step. When the last view leaves, an auto-deleting
// document closes and deletes itself, so callers must not touch it after a call that may remove
// views. SaveModified is the gate before closing; OnCloseDocument itself asks nothing.
IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

namespace
{
// A standard prompt: the program's string when it has one, else the built-in English text.
CString standardString(UINT nID, LPCTSTR lpszDefault)
{
    CString text;
    if (!AfxLoadString(nID, text) || text.IsEmpty())
        text = lpszDefault;
    return text;
}

// The file-name part of a path.
CString fileTitle(const CString& path)
{
    // "docs/notes.nte" has its last slash at 4, so the part from 5 on, "notes.nte", is returned; a
    // name without a slash comes back whole.
    const int slash = path.ReverseFind('/');
    return slash >= 0 ? path.Mid(slash + 1) : path;
}
} // namespace

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Views that outlive the document must not reach it any more.
    POSITION pos = m_viewList.GetHeadPosition();
    while (pos)
    {
        auto* pView = static_cast<CView*>(m_viewList.GetNext(pos));
        pView->m_pDocument = nullptr;
    }
    m_viewList.RemoveAll();
    // The template is told last, so that it drops its link to a document about to vanish.
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle ? lpszTitle : "";
    // Frame captions show the title, so they are refreshed with every change.
    UpdateFrameCounts();
}

// Also replaces the title with the file-name part of the path. An empty path is never put in the
// recent file list.
void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    m_strPathName = lpszPathName ? lpszPathName : "";
    SetTitle(fileTitle(m_strPathName));
    if (bAddToMRU && !m_strPathName.IsEmpty())
    {
        if (CWinApp* pApp = AfxGetApp())
            pApp->AddToRecentFileList(m_strPathName);
    }
}

// ---- Views ------------------------------------------------------------------------------------------

void CDocument::AddView(CView* pView)
{
    // A view shows one document at a time and must be removed from the old one first.
    SOFT_ASSERT(pView && pView->m_pDocument == nullptr, return );
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    SOFT_ASSERT(pView && pView->m_pDocument == this, return );
    POSITION pos = m_viewList.Find(pView);
    if (pos)
        m_viewList.RemoveAt(pos);
    // Cleared before the notification, which may delete this document and would otherwise leave
    // the view with a dangling pointer.
    pView->m_pDocument = nullptr;
    // Must stay the last statement: with no views left and m_bAutoDelete set, the document is gone
    // when this returns.
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.GetHeadPosition();
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    return static_cast<CView*>(const_cast<CPtrList&>(m_viewList).GetNext(rPosition));
}

// The sender is skipped, as it is expected to show its own change already; a null sender updates
// every view.
void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    POSITION pos = GetFirstViewPosition();
    while (pos)
    {
        CView* pView = GetNextView(pos);
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::OnChangedViewList()
{
    if (m_viewList.IsEmpty() && m_bAutoDelete)
    {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts()
{
    // Number the frames that show this document, in view order, each frame once.
    std::vector<CFrameWnd*> frames;
    POSITION pos = GetFirstViewPosition();
    while (pos)
    {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame && pView->IsWindowVisible() &&
            std::find(frames.begin(), frames.end(), pFrame) == frames.end())
            frames.push_back(pFrame);
    }
    // One frame gets -1, meaning no number in its caption; two frames get 1 and 2. With nFrame at
    // 0 the loop does not count up.
    int nFrame = frames.size() == 1 ? 0 : 1;
    for (CFrameWnd* pFrame : frames)
    {
        pFrame->m_nWindow = nFrame == 0 ? -1 : nFrame++;
        pFrame->OnUpdateFrameTitle(TRUE);
    }
    // Frames whose view is hidden still want their caption.
    pos = GetFirstViewPosition();
    while (pos)
    {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame && std::find(frames.begin(), frames.end(), pFrame) == frames.end())
            pFrame->OnUpdateFrameTitle(TRUE);
    }
}

// ---- Life and files ----------------------------------------------------------------------------------

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    // Emptied directly, because SetPathName would also blank the title.
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The caller owns the returned file and must hand it to ReleaseFile. On failure the result is
// null, pError tells why, and the unique_ptr frees the file object.
CFile* CDocument::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // Writing goes to a temporary file renamed over the old one on success.
    std::unique_ptr<CFile> file((nOpenFlags & (CFile::modeWrite | CFile::modeReadWrite)) ? new CAtomicFile
                                                                                         : new CFile);
    if (!file->Open(lpszFileName, nOpenFlags, pError))
        return nullptr;
    return file.release();
}

void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    if (!pFile)
        return;
    // For a file opened for writing, Abort leaves the old file in place, while Close commits the
    // new contents. Close may throw, in which case the delete below has not run and the caller
    // must release the file again with bAbort set.
    if (bAbort)
        pFile->Abort();
    else
        pFile->Close();
    delete pFile;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFileException fe;
    CFile* pFile = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe);
    if (!pFile)
    {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    // Old contents are dropped only once the file is open, so a missing or locked file leaves the
    // document as it was.
    DeleteContents();
    SetModifiedFlag(TRUE); // dirty while loading, so a failure leaves it so
    try
    {
        // Without a flush on delete, an archive destroyed by an exception does not touch the file
        // again. It is destroyed before the catch block runs, so the file can be released there.
        CArchive loadArchive(pFile, CArchive::load | CArchive::bNoFlushOnDelete);
        loadArchive.m_pDocument = this;
        Serialize(loadArchive);
        loadArchive.Close();
        ReleaseFile(pFile, FALSE);
    }
    catch (CException* e)
    {
        ReleaseFile(pFile, TRUE);
        // Removes whatever a broken load has already read in, so no half-filled document remains.
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The modified flag is cleared only after the file has been closed without error; a failed save
// leaves it as it was, so the user is asked again on closing.
BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    CFileException fe;
    CFile* pFile =
        GetFile(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe);
    if (!pFile)
    {
        ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    try
    {
        CArchive saveArchive(pFile, CArchive::store | CArchive::bNoFlushOnDelete);
        saveArchive.m_pDocument = this;
        Serialize(saveArchive);
        // Closing the archive writes out its buffer, so it must come before the file is closed.
        saveArchive.Close();
        ReleaseFile(pFile, FALSE); // the rename over the old file happens here
    }
    catch (CException* e)
    {
        // Also reached when the closing of the file threw; pFile is then still alive and is
        // discarded here.
        ReleaseFile(pFile, TRUE);
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault)
{
    CString prompt;
    TCHAR cause[512] = "";
    // The exception's own text is preferred; the default for nIDPDefault is used when there is
    // none. Either may contain %1, which becomes the path.
    if (e && e->GetErrorMessage(cause, sizeof cause) && cause[0])
        prompt = cause;
    else if (nIDPDefault == AFX_IDP_INVALID_FILENAME)
        prompt = standardString(nIDPDefault, "%1\nThis file name is not valid.");
    else
        prompt =
            standardString(nIDPDefault, bSaving ? "Failed to save document." : "Failed to open document.");
    prompt.Replace("%1", lpszPathName ? lpszPathName : "");
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, nIDPDefault);
}

void CDocument::OnCloseDocument()
{
    // Frames go first; destroying them removes their views, which must not close us again.
    const BOOL bAutoDelete = m_bAutoDelete;
    // Without this, RemoveView on the last view would reach OnChangedViewList and start a second
    // close inside this one.
    m_bAutoDelete = FALSE;
    // Each pass takes at least the head view off the list, so the loop ends; the head is read
    // afresh because one frame may take several views along.
    while (!m_viewList.IsEmpty())
    {
        auto* pView = static_cast<CView*>(m_viewList.GetHead());
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame)
        {
            PreCloseFrame(pFrame);
            pFrame->DestroyWindow();
        }
        // A view without a frame, or one its frame did not take along, leaves the list here.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView)
        {
            if (pView->m_hWnd)
                pView->DestroyWindow();
            if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView)
                RemoveView(pView);
        }
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    // No member may be used after this. With m_bAutoDelete off, the emptied object lives on and
    // can be used for another document.
    if (m_bAutoDelete)
        delete this;
}

// Runs before loading, after a failed load, for a new document and on closing, so an override must
// cope with a document that is already empty.
void CDocument::DeleteContents() {}

// An override handles both directions and reads from the archive whether it is loading or storing.
void CDocument::Serialize(CArchive&) {}

void CDocument::PreCloseFrame(CFrameWnd*) {}

// A null or empty path brings up the prompt. FALSE means the user cancelled or the save failed,
// and the path is then unchanged.
BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString newName = lpszPathName ? lpszPathName : "";
    if (newName.IsEmpty())
    {
        // Propose the title with the template's extension.
        newName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        CString ext;
        if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty() &&
            newName.Find('.') < 0)
        {
            // Only the first extension is used: the title "Notes1" with ".nte;.txt" is proposed as
            // "Notes1.nte".
            const int semicolon = ext.Find(';');
            newName += semicolon >= 0 ? ext.Left(semicolon) : ext;
        }
        CWinApp* pApp = AfxGetApp();
        if (!pApp || !pApp->DoPromptFileName(newName, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                                             FALSE, m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(newName))
        return FALSE;
    // The new path is taken over only after the file was written.
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

BOOL CDocument::DoFileSave()
{
    // A document that has never had a path is passed as null, so its first save asks for a name.
    return DoSave(m_strPathName.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_strPathName));
}

// TRUE means the caller may go on, whether the changes were saved or given up; FALSE means it must
// stop.
BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : fileTitle(m_strPathName);
    if (name.IsEmpty())
        name = standardString(AFX_IDS_UNTITLED, "Untitled");
    CString prompt = standardString(AFX_IDP_ASK_TO_SAVE, "Save changes to %1?");
    prompt.Replace("%1", name);
    // In a save-all walk the prompt also offers "No to all", which the manager is told of.
    CWinApp* pApp = AfxGetApp();
    CDocManager* pManager = pApp ? pApp->m_pDocManager : nullptr;
    const BOOL bSavingAll = pManager && pManager->IsSavingAll();
    const int nAnswer = bSavingAll ? XMessageBox(nullptr, prompt, AfxGetMessageBoxTitle(),
                                                 MB_YESNOCANCEL | MB_NOTOALL | MB_ICONQUESTION)
                                   : AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE);
    switch (nAnswer)
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A cancelled prompt or failed save returns FALSE, which keeps the document open with its
        // changes.
        return DoFileSave();
    case IDNOTOALL:
        // This answer is offered only when bSavingAll is set, which requires a manager, so
        // pManager is not null here.
        pManager->OnSaveNoToAll();
        return TRUE;
    default:
        return TRUE;
    }
}

// The save question waits for the last frame: while another frame shows the document, this one may
// close unasked.
BOOL CDocument::CanCloseFrame(CFrameWnd* pFrameArg)
{
    POSITION pos = GetFirstViewPosition();
    while (pos)
    {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame && pFrame != pFrameArg)
            return TRUE; // another frame still shows the document
    }
    return SaveModified();
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The document's own handlers come first; commands they leave go to the template, if there is
    // one.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    // Nothing may follow this call, as the document may have deleted itself.
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    // The null path forces the prompt even when the document already has a file.
    DoSave(nullptr);
}
