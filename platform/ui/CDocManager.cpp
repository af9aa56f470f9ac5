// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDocManager — the template list, File New and File Open, the file prompt and the
// checks over all documents (see CDocManager.h).
#include "ui/CDocManager.h"

#include "core/Diagnostics.h"
#include "ui/CDocManagerTestHooks.h"
#include "ui/CDocTemplate.h"
#include "ui/CDocument.h"
#include "ui/CFrameWnd.h"
#include "ui/CView.h"
#include "ui/CWinApp.h"
#include "ui/MessageBox.h"

#include <mutex>

// Keeps the document templates in registration order and passes each file command to one or all of
// them. File Open runs from the prompt to the application object, and OpenDocumentFile then lets
// the templates bid for the path. The walks over the list share one pattern: a POSITION that
// GetNextDocTemplate moves on and that becomes null at the end. The prompt hook is shared by the
// whole process and guarded by its own lock, separately from any manager object.
IMPLEMENT_DYNAMIC(CDocManager, CObject)

namespace
{
std::mutex g_promptLock;
AFX_DOCPROMPT_HOOK g_promptHook;
} // namespace

AFX_DOCPROMPT_HOOK AfxSetDocPromptHook(AFX_DOCPROMPT_HOOK hook)
{
    std::lock_guard<std::mutex> guard(g_promptLock);
    // The old hook is handed back so that a caller can reinstall it afterwards.
    AFX_DOCPROMPT_HOOK previous = std::move(g_promptHook);
    g_promptHook = std::move(hook);
    return previous;
}

CDocManager::CDocManager() = default;

CDocManager::~CDocManager()
{
    // Each template leaves the list before it is deleted, so the list never holds a pointer to a
    // destroyed one.
    while (!m_templateList.IsEmpty())
        delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    // A template entered twice would be deleted twice by the destructor.
    SOFT_ASSERT(pTemplate && !m_templateList.Find(pTemplate), return );
    pTemplate->LoadTemplate();
    // The order of adding matters: OnFileNew uses the head, and OpenDocumentFile prefers the
    // earlier template on a tie.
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
            // Called only to advance docPos. Two templates with 2 and 1 open documents give 3.
            pTemplate->GetNextDoc(docPos);
            ++nCount;
        }
    }
    return nCount;
}

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT, DWORD, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate)
{
    // The file dialog answers here once it exists; until then only a test's answer is taken.
    AFX_DOCPROMPT_HOOK hook;
    {
        // The hook is copied under the lock and called after its release. A hook that itself calls
        // AfxSetDocPromptHook would otherwise block on this non-recursive mutex.
        std::lock_guard<std::mutex> guard(g_promptLock);
        hook = g_promptHook;
    }
    if (hook)
        return hook(fileName, bOpenFileDialog, pTemplate);
    TRACE("CDocManager: no file chooser to ask\n");
    return FALSE;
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
        // Strictly greater, so the first of equal bids wins: yesAttemptForeign, yesAttemptNative,
        // yesAttemptNative selects the second template. One that answers noAttempt is never
        // chosen, which can leave pBestTemplate null.
        if (match > bestMatch)
        {
            bestMatch = match;
            pBestTemplate = pTemplate;
        }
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
        // A document without a view is still returned, just with no frame activated.
        if (viewPos)
        {
            CView* pView = pOpenDocument->GetNextView(viewPos);
            if (CFrameWnd* pFrame = pView->GetParentFrame())
            {
                pFrame->ActivateFrame();
                // When the document's frame is not the main window, as with an MDI child, the main
                // frame is brought forward too.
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

BOOL CDocManager::SaveAllModified()
{
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos)
    {
        // Stops at the first refusal; whatever earlier templates have already saved stays saved.
        // An empty list gives TRUE.
        if (!GetNextDocTemplate(pos)->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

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
    auto* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetHead());
    // A null path asks the template for a new, empty document.
    pTemplate->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen()
{
    CString newName;
    // The file dialog's flags: hide the read-only box (0x4), the file must exist (0x1000).
    if (!DoPromptFileName(newName, AFX_IDS_OPENFILE, 0x4 | 0x1000, TRUE, nullptr))
        return;
    if (CWinApp* pApp = AfxGetApp())
        pApp->OpenDocumentFile(newName);
}
