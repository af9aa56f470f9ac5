// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMultiDocTemplate — documents in MDI child frames, the shared menu and
// accelerators (see CMultiDocTemplate.h).
#include "ui/CMultiDocTemplate.h"

#include "core/Diagnostics.h"
#include "ui/CDocument.h"
#include "ui/CFrameWnd.h"
#include "core/StringTable.h"
#include "ui/CResourceManager.h"
#include "ui/CWaitCursor.h"
#include "ui/MessageBox.h"
#include "ui/WinAccel.h"
#include "ui/WinMenu.h"

// Manages many open documents of one type, each in a frame of its own. OpenDocumentFile makes the
// document and frame, fills the document, then shows it; AddDocument and RemoveDocument keep
// m_docList in step. The menu and accelerator table are loaded once, kept for the template's life
// and destroyed with it.
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // Documents still open go with their template; each leaves the list as it is deleted.
    while (!m_docList.IsEmpty())
    {
        // Takes the head anew each time instead of walking the list, because deleting a document
        // removes its entry. The loop ends only because of that removal.
        auto* pDoc = static_cast<CDocument*>(m_docList.GetHead());
        delete pDoc;
    }
    if (m_hMenuShared && ::IsMenu(m_hMenuShared))
        ::DestroyMenu(m_hMenuShared);
    if (m_hAccelTable)
        ::DestroyAcceleratorTable(m_hAccelTable);
}

void CMultiDocTemplate::LoadTemplate()
{
    CDocTemplate::LoadTemplate();
    // The null tests make a repeated call harmless: handles already loaded are kept and not
    // replaced. A resource id of 0 loads nothing.
    if (m_nIDResource != 0 && !m_hMenuShared)
        m_hMenuShared = ::LoadMenu(nullptr, MAKEINTRESOURCE(m_nIDResource));
    if (m_nIDResource != 0 && !m_hAccelTable)
        m_hAccelTable = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(m_nIDResource));
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const
{
    return m_docList.GetHeadPosition();
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const
{
    // The cast is needed because GetNext is not const; it moves rPos on and leaves the list as it
    // is.
    return static_cast<CDocument*>(const_cast<CPtrList&>(m_docList).GetNext(rPos));
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    if (POSITION pos = m_docList.Find(pDoc))
        m_docList.RemoveAt(pos);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty())
    {
        if (!AfxLoadString(AFX_IDS_UNTITLED, name) || name.IsEmpty())
            name = "Untitled";
    }
    CString title;
    // The number is one above the count of new documents made so far: with a count of 2 and the
    // name Query the title is Query3.
    title.Format("%s%u", static_cast<LPCTSTR>(name), m_nUntitledCount + 1);
    pDocument->SetTitle(title);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = CreateNewDocument();
    if (!pDocument)
    {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    // The frame's views come and go while it is made: the document must survive that.
    const BOOL bAutoDelete = pDocument->m_bAutoDelete;
    pDocument->m_bAutoDelete = FALSE;
    CFrameWnd* pFrame = CreateNewFrame(pDocument, nullptr);
    pDocument->m_bAutoDelete = bAutoDelete;
    if (!pFrame)
    {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        // With no frame there is no view whose closing could take the document along, so it is
        // deleted directly.
        delete pDocument;
        return nullptr;
    }
    if (!lpszPathName)
    {
        SetDefaultTitle(pDocument);
        if (!bMakeVisible)
            pDocument->m_bEmbedded = TRUE;
        if (!pDocument->OnNewDocument())
        {
            TRACE("CMultiDocTemplate: OnNewDocument failed\n");
            pFrame->DestroyWindow(); // takes the document along (its last view goes)
            return nullptr;
        }
        // Counted only after success, so a failed attempt leaves its number for the next new
        // document.
        ++m_nUntitledCount;
    }
    else
    {
        CWaitCursor wait;
        if (!pDocument->OnOpenDocument(lpszPathName))
        {
            TRACE("CMultiDocTemplate: OnOpenDocument failed\n");
            pFrame->DestroyWindow();
            return nullptr;
        }
        // The path is set only once loading has worked.
        pDocument->SetPathName(lpszPathName);
    }
    // Comes last so that the views get their first update with the document already filled.
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
