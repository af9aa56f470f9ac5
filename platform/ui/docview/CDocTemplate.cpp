// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDocTemplate — doc strings, making documents and frames, and the checks shared
// by the MDI and SDI templates (see CDocTemplate.h).
#include "ui/CDocTemplate.h"

#include "core/Diagnostics.h"
#include "ui/CCreateContext.h"
#include "ui/CDocManager.h"
#include "ui/CDocument.h"
#include "ui/CFrameWnd.h"
#include "core/StringTable.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBox.h"
#include "ui/CWinApp.h"

// Ties a resource id to a document, a frame and a view class, and creates the objects from them at
// run time. One newline-separated resource string supplies the names and extensions, which both
// the file prompts and MatchDocType read. Documents hold a back pointer to their template, set and
// cleared by AddDocument and RemoveDocument. The walks over open documents fetch the next position
// before acting on the current document, because closing may delete it.
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate()
{
    // Strings already present are kept, so a repeated call does not load them again.
    if (m_strDocStrings.IsEmpty())
        AfxLoadString(m_nIDResource, m_strDocStrings);
}

// Finds the field by skipping nIndex newlines. In "A\nB\nC", index 1 skips the newline at 1,
// starts at 2, finds the next at 3 and yields "B"; index 2 has no newline after it and takes the
// rest. An empty field still returns TRUE, whereas too few fields return FALSE, so callers that
// need text must also test for empty.
BOOL CDocTemplate::GetDocString(CString& rString, enum DocStringIndex nIndex) const
{
    rString.Empty();
    int start = 0;
    for (int i = 0; i < static_cast<int>(nIndex); ++i)
    {
        const int nl = m_strDocStrings.Find('\n', start);
        if (nl < 0)
            return FALSE;
        start = nl + 1;
    }
    const int end = m_strDocStrings.Find('\n', start);
    if (start > m_strDocStrings.GetLength())
        return FALSE;
    rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return TRUE;
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    // A document belongs to one template at a time; it must be removed from the old one before it
    // is added to another.
    SOFT_ASSERT(pDoc && pDoc->m_pDocTemplate == nullptr, return );
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    SOFT_ASSERT(pDoc && pDoc->m_pDocTemplate == this, return );
    pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (!m_pDocClass)
        return nullptr;
    CObject* pObject = m_pDocClass->CreateObject();
    // The cast gives null both when creation failed and when the class is not a document; the
    // delete below covers both, as deleting null does nothing.
    auto* pDocument = dynamic_cast<CDocument*>(pObject);
    if (!pDocument)
    {
        TRACE("CDocTemplate: %s is not a creatable document class\n", m_pDocClass->m_lpszClassName);
        delete pObject;
        return nullptr;
    }
    AddDocument(pDocument);
    return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    // The context travels through LoadFrame so that the frame can create its view from
    // m_pNewViewClass and attach it to pDoc.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    if (!m_pFrameClass)
        return nullptr;
    CObject* pObject = m_pFrameClass->CreateObject();
    auto* pFrame = dynamic_cast<CFrameWnd*>(pObject);
    if (!pFrame)
    {
        TRACE("CDocTemplate: %s is not a creatable frame class\n", m_pFrameClass->m_lpszClassName);
        delete pObject;
        return nullptr;
    }
    // A frame that fails to load has deleted itself (PostNcDestroy).
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// FALSE means that a document refused, by cancel or failed save, and the caller must not go on
// closing.
BOOL CDocTemplate::SaveAllModified()
{
    CWinApp* pApp = AfxGetApp();
    const CDocManager* pManager = pApp ? pApp->m_pDocManager : nullptr;
    POSITION pos = GetFirstDocPosition();
    while (pos)
    {
        CDocument* pDoc = GetNextDoc(pos);
        if (!pDoc->SaveModified())
            return FALSE;
        // m_bNoToAll outlives its walk, so it counts only while a save-all walk is running.
        if (pManager && pManager->IsSavingAll() && pManager->IsNoToAll())
            return TRUE; // "No to all": nobody else is asked
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    POSITION pos = GetFirstDocPosition();
    while (pos)
    {
        // The document leaves the list as it closes; the position of the next one stays valid.
        CDocument* pDoc = GetNextDoc(pos);
        pDoc->OnCloseDocument();
    }
}

// An open document with this path beats everything; next comes a matching extension. Any other
// path still gets yesAttemptForeign, so a file with an unknown extension can be tried.
CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = nullptr;
    const CString path = lpszPathName ? lpszPathName : "";
    POSITION pos = GetFirstDocPosition();
    while (pos)
    {
        CDocument* pDoc = GetNextDoc(pos);
        if (!pDoc->GetPathName().IsEmpty() && pDoc->GetPathName() == path)
        {
            rpDocMatch = pDoc;
            return yesAlreadyOpen;
        }
    }
    // The path must be longer than the extension: "a.nte" matches ".nte" by its last four
    // characters, but a bare ".nte" does not. Case is ignored.
    for (const CString& ext : GetFilterExtensions())
        if (path.GetLength() > ext.GetLength() && path.Right(ext.GetLength()).CompareNoCase(ext) == 0)
            return yesAttemptNative;
    return yesAttemptForeign;
}

// Splits the extension field at semicolons, trims blanks and drops a leading star, so "*.nte;
// .txt" gives ".nte" and ".txt".
std::vector<CString> CDocTemplate::GetFilterExtensions() const
{
    std::vector<CString> extensions;
    CString exts;
    if (!GetDocString(exts, filterExt))
        return extensions;
    int start = 0;
    // With start equal to the length, as after a trailing semicolon, the piece is empty and gets
    // skipped below.
    while (start <= exts.GetLength())
    {
        int end = exts.Find(';', start);
        if (end < 0)
            end = exts.GetLength();
        CString ext = exts.Mid(start, end - start);
        ext.Trim();
        if (ext.Left(1) == "*")
            ext = ext.Mid(1);
        if (!ext.IsEmpty())
            extensions.push_back(ext);
        start = end + 1;
    }
    return extensions;
}
