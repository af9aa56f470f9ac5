// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDocManager — the template list, File New and File Open, the file prompt and the
// checks over all documents (see CDocManager.h).
#include "ui/CDocManager.h"

#include "core/Diagnostics.h"
#include "core/StringTable.h"
#include "ui/CFileDialog.h"
#include "ui/CDocTemplate.h"
#include "ui/CDocument.h"
#include "ui/CFrameWnd.h"
#include "ui/CView.h"
#include "ui/CWinApp.h"
#include "ui/MessageBox.h"

// Keeps the program's document templates in one pointer list and runs the commands that span them.
// Opening asks each template how well it fits a path and hands the file to the best one, or
// activates a document that already shows it. The save and close walks go through the templates,
// which in turn walk their documents. Two flags, m_bSavingAll and m_bNoToAll, are shared with
// CDocument::SaveModified, so a single answer can end a whole save walk.
IMPLEMENT_DYNAMIC(CDocManager, CObject)

CDocManager::CDocManager() = default;

// The manager owns its templates: each must come from new and must not be deleted elsewhere.
CDocManager::~CDocManager()
{
    while (!m_templateList.IsEmpty())
        delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    // A template listed twice would be deleted twice by the destructor, so null and duplicates are
    // turned away.
    SOFT_ASSERT(pTemplate && !m_templateList.Find(pTemplate), return );
    // The doc strings are loaded before the template is listed, because filters and matching read
    // them.
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

POSITION CDocManager::GetFirstDocTemplatePosition() const
{
    return m_templateList.GetHeadPosition();
}

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const
{
    return static_cast<CDocTemplate*>(const_cast<CPtrList&>(m_templateList).GetNext(pos));
}

// GetNextDoc is called just to advance docPos; the document it returns is not needed for the
// count.
int CDocManager::GetOpenDocumentCount()
{
    int nCount = 0;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos)
    {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        POSITION docPos = pTemplate->GetFirstDocPosition();
        while (docPos)
        {
            pTemplate->GetNextDoc(docPos);
            ++nCount;
        }
    }
    return nCount;
}

namespace
{
// "Notes (*.nte)|*.nte|" for a template with a filter in its doc string; the first extension
// (without the dot) goes to *pDefExt when that is still empty.
CString templateFilter(CDocTemplate* pTemplate, CString* pDefExt)
{
    CString name;
    // A template without a filter name adds nothing to the file prompt.
    if (!pTemplate->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty())
        return CString();
    CString patterns;
    for (const CString& ext : pTemplate->GetFilterExtensions())
    {
        if (pDefExt->IsEmpty())
            *pDefExt = ext.Left(1) == "." ? ext.Mid(1) : ext;
        if (!patterns.IsEmpty())
            patterns += ";";
        // Extensions ".nte" and ".txt" give "*.nte;*.txt", while the default extension becomes
        // "nte".
        patterns += "*" + ext;
    }
    // A name without patterns is dropped too, since the dialog reads the filter as pairs of label
    // and pattern.
    return patterns.IsEmpty() ? CString() : name + "|" + patterns + "|";
}
} // namespace

// fileName goes in as the proposed name and is overwritten when the user confirms; on cancel it
// keeps its value and the result is FALSE.
BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate)
{
    // The filters of the template (or of every template), then all files.
    CString filter;
    // Shared by the calls below, so the first extension found in template order wins.
    CString defExt;
    if (pTemplate)
        filter = templateFilter(pTemplate, &defExt);
    else
    {
        POSITION pos = GetFirstDocTemplatePosition();
        while (pos)
            filter += templateFilter(GetNextDocTemplate(pos), &defExt);
    }
    CString allFiles;
    if (!AfxLoadString(AFX_IDS_ALLFILTER, allFiles) || allFiles.IsEmpty())
        allFiles = "All Files (*.*)";
    // The second bar of the closing pair ends the list, as in "Notes (*.nte)|*.nte|All Files
    // (*.*)|*||".
    filter += allFiles + "|*||";
    CString title;
    if (!AfxLoadString(nIDSTitle, title) || title.IsEmpty())
        title = bOpenFileDialog ? "Open" : "Save As";
    CFileDialog dialog(bOpenFileDialog, defExt.IsEmpty() ? nullptr : static_cast<LPCTSTR>(defExt), fileName,
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | lFlags, filter, AfxGetMainWnd());
    // The dialog gets a pointer into title, so title must stay alive and unchanged until DoModal
    // returns.
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    fileName = dialog.GetPathName();
    return TRUE;
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (!lpszFileName || !*lpszFileName)
        return nullptr;
    CDocTemplate* pBestTemplate = nullptr;
    CDocument* pOpenDocument = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos)
    {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CDocument* pDocMatch = nullptr;
        const CDocTemplate::Confidence match = pTemplate->MatchDocType(lpszFileName, pDocMatch);
        // The strict comparison lets the template added first win a tie, so the order of
        // AddDocTemplate calls matters.
        if (match > bestMatch)
        {
            bestMatch = match;
            pBestTemplate = pTemplate;
        }
        // No other template can do better than an open document, so the search ends here.
        if (match == CDocTemplate::yesAlreadyOpen)
        {
            pOpenDocument = pDocMatch;
            break;
        }
    }
    if (pOpenDocument)
    {
        // Already open: bring its first frame to the front instead of opening it twice.
        POSITION viewPos = pOpenDocument->GetFirstViewPosition();
        if (viewPos)
        {
            CView* pView = pOpenDocument->GetNextView(viewPos);
            if (CFrameWnd* pFrame = pView->GetParentFrame())
            {
                pFrame->ActivateFrame();
                // When the document's frame is not the main window, as with a child frame, the
                // main frame is activated as well.
                if (CFrameWnd* pAppFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
                    pAppFrame && pAppFrame != pFrame)
                    pAppFrame->ActivateFrame();
            }
        }
        return pOpenDocument;
    }
    if (!pBestTemplate)
    {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return nullptr;
    }
    return pBestTemplate->OpenDocumentFile(lpszFileName);
}

// Returns FALSE as soon as one template reports a cancel or a failed save. "No to all" ends the
// walk with TRUE, so the caller may go on.
BOOL CDocManager::SaveAllModified()
{
    // The earlier state is put back at the end, so a walk the caller began with SetSavingAll(TRUE)
    // stays on.
    const BOOL bOuterWalk = m_bSavingAll;
    SetSavingAll(TRUE);
    BOOL bResult = TRUE;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos && !m_bNoToAll)
    {
        if (!GetNextDocTemplate(pos)->SaveAllModified())
        {
            bResult = FALSE;
            break;
        }
    }
    m_bSavingAll = bOuterWalk;
    return bResult;
}

void CDocManager::SetSavingAll(BOOL bSavingAll)
{
    m_bSavingAll = bSavingAll;
    // Starting a walk forgets the last "No to all"; ending one leaves the answer readable.
    if (bSavingAll)
        m_bNoToAll = FALSE;
}

void CDocManager::OnSaveNoToAll()
{
    m_bNoToAll = TRUE;
}

// Nothing is asked here, so SaveAllModified has to run first if changes are to be kept.
void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos)
        GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}

void CDocManager::OnFileNew()
{
    if (m_templateList.IsEmpty())
    {
        TRACE("CDocManager: File New without a document template\n");
        return;
    }
    // The template added first is the one that serves File New; the null path asks it for a new
    // document.
    auto* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetHead());
    pTemplate->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen()
{
    CString newName;
    if (!DoPromptFileName(newName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
        return;
    // The name goes through the application object rather than straight to this class's
    // OpenDocumentFile, so the application's own handling applies.
    if (CWinApp* pApp = AfxGetApp())
        pApp->OpenDocumentFile(newName);
}
