// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CSingleDocTemplate — one document in one frame (see CSingleDocTemplate.h).
#include "ui/CSingleDocTemplate.h"

#include "core/Diagnostics.h"
#include "ui/CDocument.h"
#include "ui/CFrameWnd.h"
#include "core/StringTable.h"
#include "ui/CResourceManager.h"
#include "ui/CView.h"
#include "ui/CWaitCursor.h"
#include "ui/CWinApp.h"
#include "ui/MessageBox.h"

// Keeps at most one document and reuses it together with its frame. The first OpenDocumentFile
// creates both; later calls offer to save the document and then refill it in place. The flag
// bCreated decides the clean-up after a failure: what the call made is destroyed, what was there
// before stays open.
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    delete m_pOnlyDoc;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    // The position is just a token: 1 means that the one document is still to come, null that
    // there is nothing more. It must not be followed as a pointer.
    return m_pOnlyDoc ? reinterpret_cast<POSITION>(1) : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const
{
    CDocument* pDoc = rPos == reinterpret_cast<POSITION>(1) ? m_pOnlyDoc : nullptr;
    // Cleared whatever came in, so a loop over the documents ends after one step.
    rPos = nullptr;
    return pDoc;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    // A second document is refused while the first is attached; RemoveDocument has to free the
    // place first.
    SOFT_ASSERT(m_pOnlyDoc == nullptr, return );
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    SOFT_ASSERT(m_pOnlyDoc == pDoc, return );
    CDocTemplate::RemoveDocument(pDoc);
    m_pOnlyDoc = nullptr;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty())
    {
        if (!AfxLoadString(AFX_IDS_UNTITLED, name) || name.IsEmpty())
            name = "Untitled";
    }
    pDocument->SetTitle(name);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = m_pOnlyDoc;
    CFrameWnd* pFrame = nullptr;
    bool bCreated = false;
    if (pDocument)
    {
        // The one document is reused: it may go only when the user agrees.
        if (!pDocument->SaveModified())
            return nullptr;
        POSITION pos = pDocument->GetFirstViewPosition();
        if (pos)
            pFrame = pDocument->GetNextView(pos)->GetParentFrame();
    }
    else
    {
        pDocument = CreateNewDocument();
        if (!pDocument)
        {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
            return nullptr;
        }
        bCreated = true;
    }
    // Covers a new document as well as an old one that has no view left.
    if (!pFrame)
    {
        const BOOL bAutoDelete = pDocument->m_bAutoDelete;
        // Turned off while the frame is made, so that a view that closes on the way does not
        // delete the document. It is restored before the result is tested.
        pDocument->m_bAutoDelete = FALSE;
        pFrame = CreateNewFrame(pDocument, nullptr);
        pDocument->m_bAutoDelete = bAutoDelete;
        if (!pFrame)
        {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
            if (bCreated)
                delete pDocument;
            return nullptr;
        }
    }
    if (!lpszPathName)
    {
        SetDefaultTitle(pDocument);
        if (!pDocument->OnNewDocument())
        {
            if (bCreated)
                pFrame->DestroyWindow();
            return nullptr;
        }
    }
    else
    {
        CWaitCursor wait;
        const BOOL bWasModified = pDocument->IsModified();
        // Cleared before loading, so that the flag tells afterwards whether the failed attempt
        // changed the contents. If it is still clear, the old contents stay and their former flag
        // is put back.
        pDocument->SetModifiedFlag(FALSE);
        if (!pDocument->OnOpenDocument(lpszPathName))
        {
            if (bCreated)
                pFrame->DestroyWindow();
            else if (!pDocument->IsModified())
                pDocument->SetModifiedFlag(bWasModified);
            else
            {
                // The old contents are gone: start over with an empty document.
                SetDefaultTitle(pDocument);
                pDocument->OnNewDocument();
            }
            return nullptr;
        }
        pDocument->SetPathName(lpszPathName);
    }
    CWinApp* pApp = AfxGetApp();
    // The first frame becomes the main window, but one that the application has already set is
    // kept.
    if (bCreated && pApp && !pApp->m_pMainWnd)
        pApp->m_pMainWnd = pFrame;
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
