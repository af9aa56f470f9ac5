// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleDoc, the editor document (see CSampleDoc.h): construction, the start of a
// new document, opening files and the window title. Saving and the close prompts are in
// CSampleDocSave.cpp.
#include "SqlEditor/CSampleDoc.h"

#include "Frames/ADocument.h"
#include "Tree/ATreeFile.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "Editor/Parsers/AEditorLanguage.h"
#include "Connection/AConnection.h"
#include "Registry/APreferenceStore.h"

IMPLEMENT_DYNCREATE(CSampleDoc, CDocument)

BEGIN_MESSAGE_MAP(CSampleDoc, CDocument)
ON_COMMAND(CSampleDoc::kReadOnlyCommand, OnToggleReadOnly)
ON_UPDATE_COMMAND_UI(CSampleDoc::kReadOnlyCommand, OnUpdateToggleReadOnly)
ON_COMMAND(CSampleDoc::kSaveCommand, OnFileSave)
ON_COMMAND(CSampleDoc::kSaveAsCommand, OnFileSaveAs)
ON_UPDATE_COMMAND_UI(CSampleDoc::kSaveAsCommand, OnUpdateFileSaveAs)
ON_COMMAND(CSampleDoc::kLineNumbersCommand, OnToggleLineNumbers)
ON_UPDATE_COMMAND_UI(CSampleDoc::kLineNumbersCommand, OnUpdateToggleLineNumbers)
END_MESSAGE_MAP()

const char CSampleDoc::kTriggerSkeleton[] =
    "BEGIN\r\n   -- Place your triggercode here\r\n   NULL;\r\nEND;\r\n";

namespace
{
// The message of a stored-code kind whose new window shows the node's source; 0 for the others.
UINT sourceMessageOf(int nElementType)
{
    // The result does two jobs in OnNewDocument: non-zero selects the path that loads the node's
    // source, and the value is the format text shown when that source is empty. A kind added here
    // may need an entry in storedUnitTitleOf too; 707 and 708 have none and get the general title
    // with the engine name.
    switch (nElementType)
    {
    case 118: // procedure
    case 119:
    case 708: // SQL Server procedure
    case 707:
        return 485;
    case 105: // function
    case 106:
        return 486;
    case 115: // package body
    case 116:
        return 487;
    case 114: // package
    case 117:
        return 488;
    case 132: // type
    case 134:
        return 489;
    case 166: // type body
    case 133:
        return 490;
    default:
        return 0;
    }
}

// The tables and views of the server kinds: their window starts with the browse statement.
bool isBrowsedKind(int nElementType)
{
    // Several of these kinds have a title of their own in SetTitle, such as 128 and 502; the
    // others, such as 609, take the general title there.
    switch (nElementType)
    {
    case 128:
    case 135:
    case 303:
    case 502:
    case 509:
    case 402:
    case 407:
    case 609:
    case 612:
    case 704:
    case 706:
    case 804:
    case 806:
    case 902:
    case 904:
    case 1002:
    case 1004:
        return true;
    default:
        return false;
    }
}

// The title string of a stored-unit kind ("Procedure : [%s.%s] / Oracle Database %s - %s" ...).
UINT storedUnitTitleOf(int nElementType)
{
    // The caller fills each of these strings with schema, name and the two connection texts in
    // that order, so a new string needs four %s in the same order. 123 and 126 appear here but not
    // in sourceMessageOf: they get a title, while their new document starts empty.
    switch (nElementType)
    {
    case 118:
    case 119:
        return 492;
    case 105:
    case 106:
        return 493;
    case 115:
    case 116:
        return 494;
    case 114:
    case 117:
        return 495;
    case 132:
    case 134:
        return 496;
    case 166:
    case 133:
        return 497;
    case 123:
        return 456;
    case 126:
        return 457;
    default:
        return 0;
    }
}
} // namespace

// ---- The buffer --------------------------------------------------------------------------------

void CSampleDoc::CSampleTextBuffer::SetModified(BOOL bModified)
{
    // Passes the buffer's state on to the document, so that the framework's save prompt follows
    // the text. m_pDoc may be null, and the buffer then keeps the state to itself.
    CCrystalTextBuffer::SetModified(bModified);
    if (m_pDoc)
        m_pDoc->SetModifiedFlag(bModified);
}

// ---- Construction ------------------------------------------------------------------------------

CSampleDoc::CSampleDoc()
{
    // Normal weight and ANSI character set are set first, so they also hold when there is no
    // preference store to choose a font from.
    m_lf.lfWeight = 400;
    m_lf.lfCharSet = 0;
    m_lf.lfPitchAndFamily = 1; // fixed pitch
    ATarvikAppServices* pApp = TarvikApp();
    if (APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr)
    {
        const APreferenceSettings& settings = pStore->GetSettings();
        AMainFrameServices::ChooseEditorFont(m_lf, settings.m_sEditorFontHeight, settings.m_sEditorFontType);
    }
    // The application keeps a plain pointer to the document made last; the destructor takes it
    // back.
    if (pApp)
        pApp->SetLastEditorDocument(this);
}

CSampleDoc::~CSampleDoc()
{
    m_xTextBuffer.FreeAll();
    ATarvikAppServices* pApp = TarvikApp();
    // Cleared if it still names this document. With A opened before B, closing A must leave the
    // pointer to B alone.
    if (pApp && pApp->GetLastEditorDocument() == this)
        pApp->SetLastEditorDocument(nullptr);
}

// Returns the line end style for InitNew and LoadFromFile. The settings are strings where "1"
// means chosen, and the first match wins: automatic goes before the rest, and with both DOS and
// UNIX set the result is 0. No store or no choice gives -1, the same as automatic.
int CSampleDoc::GetLineEndStyle()
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    if (!pStore)
        return -1;
    const APreferenceSettings& settings = pStore->GetSettings();
    if (settings.m_sEndOfLineAuto == "1")
        return -1;
    if (settings.m_sEndOfLineDOS == "1")
        return 0;
    if (settings.m_sEndOfLineUNIX == "1")
        return 1;
    if (settings.m_sEndOfLineMAC == "1")
        return 2;
    return -1;
}

// The framework calls this before a document is started or loaded, so the buffer has to be set up
// again by InitNew or LoadFromFile before it is used.
void CSampleDoc::DeleteContents()
{
    CDocument::DeleteContents();
    m_xTextBuffer.FreeAll();
}

// Empty because the base class calls it while opening a file; the text is read by LoadFromFile in
// OnOpenDocument instead.
void CSampleDoc::Serialize(CArchive&) {}

// ---- A new document ----------------------------------------------------------------------------

BOOL CSampleDoc::StartWithText(const CString& text, int nLineEndStyle)
{
    // Whatever the buffer held is released before it is set up anew with the line end style.
    // SetText works on a local copy, so the caller's string stays as it is.
    m_xTextBuffer.FreeAll();
    m_xTextBuffer.InitNew(nLineEndStyle, FALSE);
    CString copy = text;
    return m_xTextBuffer.SetText(copy, TRUE);
}

// Expects a node and a running application, both checked by OnNewDocument. An empty source shows
// the message and returns FALSE, which makes the new document fail.
BOOL CSampleDoc::StartWithSource(ATreeElement* pElement, UINT nMessageId, int nLineEndStyle)
{
    ATarvikAppServices* pApp = TarvikApp();
    const CString source = pElement->GetSourceText();
    if (source.IsEmpty())
    {
        // The form element stays set: no window is made for it.
        CString text;
        text.Format(AfxLoadText(nMessageId), static_cast<LPCTSTR>(pElement->GetSchema()),
                    static_cast<LPCTSTR>(pElement->GetName()));
        AUtil().ShowInformation(text);
        return FALSE;
    }
    // The source was copied above, so the node can be let go before the text goes into the buffer.
    pApp->SetFormElement(nullptr, FALSE);
    return StartWithText(source, nLineEndStyle);
}

// The application hands over what to show through its form element, pending SQL or debug unit. The
// form element is good for one document: each path that succeeds with one clears it, or the next
// new window would show the same node again. SetTitle reads it too, so where it is cleared also
// affects titles set later.
BOOL CSampleDoc::OnNewDocument()
{
    ADocument::RefreshWindowTabs();
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_bHasFileName = FALSE;
    ATarvikAppServices* pApp = TarvikApp();
    if (!pApp)
        return m_xTextBuffer.InitNew(-1, TRUE);
    ATreeElement* pElement = pApp->GetFormElement();
    const int nStyle = GetLineEndStyle();
    if (pElement)
    {
        const int nType = pElement->GetElementType();
        // Tested before the other kinds; a result of 0 means the kind has no source to load and
        // the checks go on below.
        if (const UINT nMessage = sourceMessageOf(nType))
            return StartWithSource(pElement, nMessage, nStyle);
        if (nType == 131 || nType == 145 || nType == 154 || nType == 130)
        {
            // Trigger folders, and a trigger whose source could not be read, get the skeleton.
            const CString source = nType == 130 ? pElement->GetSourceText() : CString();
            pApp->SetFormElement(nullptr, FALSE);
            return StartWithText(source.IsEmpty() ? CString(kTriggerSkeleton) : source, nStyle);
        }
        if (nType == 3)
        {
            // The path is copied before the element is released. OnOpenDocument then does the rest
            // and sets m_bHasFileName, which was reset above, back to TRUE.
            auto* pFile = dynamic_cast<ATreeFile*>(pElement);
            const CString path = pFile ? pFile->GetFilePath() : CString();
            pApp->SetFormElement(nullptr, FALSE);
            pApp->SetNextDocumentName(path);
            return OnOpenDocument(path);
        }
        if (isBrowsedKind(nType))
        {
            // The statement is fetched while the form element is still set, then put into the
            // window without being run.
            const CString sql = pApp->GetPendingSql(FALSE);
            pApp->SetFormElement(nullptr, FALSE);
            if (AMainFrameServices* pMain = pApp->GetMainFrame())
                pMain->SetExecuteEnabled(TRUE);
            return StartWithText(sql, nStyle);
        }
    }
    else
    {
        // Both owner and name are needed for a debug unit. It is looked at before the pending SQL,
        // so a statement waiting at that time is not used for this window.
        const ATarvikAppServices::DebugUnit& unit = pApp->GetDebugUnit();
        if (!unit.strOwner.IsEmpty() && !unit.strName.IsEmpty())
        {
            // The unit's source comes from the running debug session's editor; without one the
            // window starts empty and its view fills it.
            return StartWithText(CString(), nStyle);
        }
        const CString sql = pApp->GetPendingSql(FALSE);
        if (!sql.IsEmpty())
            return StartWithText(sql, nStyle);
        pApp->SetNextDocumentName(AfxLoadText(8668));
    }
    // Reached by a plain new document and by node kinds that no branch above took, such as 120 or
    // 123: an empty buffer in the preferred line end style.
    m_xTextBuffer.FreeAll();
    m_xTextBuffer.InitNew(nStyle, TRUE);
    pApp->SetFormElement(nullptr, FALSE);
    return TRUE;
}

// ---- Opening a file ----------------------------------------------------------------------------

BOOL CSampleDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    // The base class fails here for a file it cannot open, before the path gets into the recent
    // files or the application's next document name.
    if (!CDocument::OnOpenDocument(lpszPathName))
        return FALSE;
    const CString path = lpszPathName;
    ATarvikAppServices* pApp = TarvikApp();
    AUtil().AddRecentFile(path);
    if (pApp)
        pApp->SetNextDocumentName(path);
    m_bHasFileName = TRUE;
    // Meaningful for kLanguage alone. Without a match the application's next source type is left
    // as it was.
    int nType = -1;
    switch (AEditorLanguage::TypeForFileName(path, nType))
    {
    case AEditorLanguage::kProject:
        // A project is no text: no editor window remains.
        ADocument::RefreshWindowTabs();
        // FALSE makes the opening fail, so the text is not loaded. By now the path is already
        // among the recent files.
        return FALSE;
    case AEditorLanguage::kLanguage:
        if (pApp)
            pApp->SetNextSourceType(nType);
        break;
    case AEditorLanguage::kNoMatch:
        break;
    }
    ADocument::RefreshWindowTabs();
    // The document counts as opened if the text could be read, so this result is passed straight
    // to the framework.
    return m_xTextBuffer.LoadFromFile(path, GetLineEndStyle());
}

// ---- The title ---------------------------------------------------------------------------------

void CSampleDoc::SetTitle(LPCTSTR lpszTitle)
{
    // A null title becomes an empty one. The given title survives if there is no application or no
    // form element; with an element every branch below replaces it.
    CString title = lpszTitle ? lpszTitle : "";
    ATarvikAppServices* pApp = TarvikApp();
    if (!pApp)
    {
        CDocument::SetTitle(title);
        return;
    }
    const CString handOver = pApp->GetSaveAnswer();
    if (ATreeElement* pElement = pApp->GetFormElement())
    {
        const int nType = pElement->GetElementType();
        const CString info1 = pElement->GetConnectionInfo1();
        const CString info3 = pElement->GetConnectionInfo3();
        const CString schema = pElement->GetSchema();
        const CString objectName = pElement->GetObjectName();
        if (const UINT nTitle = storedUnitTitleOf(nType))
        {
            const bool bStoredUnit = nType != 123 && nType != 126;
            // A stored unit takes the name from the save answer when there is one: with node name
            // P1 and answer P2, a procedure's title shows P2. Kinds 123 and 126 keep the node's
            // own name.
            const CString name = bStoredUnit && !handOver.IsEmpty() ? handOver : pElement->GetName();
            title.Format(AfxLoadText(nTitle), static_cast<LPCTSTR>(schema), static_cast<LPCTSTR>(name),
                         static_cast<LPCTSTR>(info3), static_cast<LPCTSTR>(info1));
        }
        else if (nType == 3)
        {
            auto* pFile = dynamic_cast<ATreeFile*>(pElement);
            title = pFile ? pFile->GetFilePath() : CString();
        }
        else if (nType == 120)
            title.Format(AfxLoadText(498), static_cast<LPCTSTR>(info3), static_cast<LPCTSTR>(info1));
        else if (nType == 128 || nType == 135 || nType == 303)
        {
            // Strings 499 to 501 take the connection texts first, then schema and object name,
            // unlike the stored-unit strings, which begin with the schema.
            const UINT nId = nType == 128 ? 499 : nType == 135 ? 500 : 501;
            title.Format(AfxLoadText(nId), static_cast<LPCTSTR>(info3), static_cast<LPCTSTR>(info1),
                         static_cast<LPCTSTR>(schema), static_cast<LPCTSTR>(objectName));
        }
        else if (nType == 502 || nType == 509 || nType == 402 || nType == 407)
        {
            // These two strings have three places and no schema; a fourth value would shift the
            // object name out of its place.
            const UINT nId = nType == 502 || nType == 509 ? 915 : 916;
            title.Format(AfxLoadText(nId), static_cast<LPCTSTR>(info3), static_cast<LPCTSTR>(info1),
                         static_cast<LPCTSTR>(objectName));
        }
        else if (AConnection* pConnection = pElement->GetConnection())
            title.Format("%s Database %s - %s", static_cast<LPCTSTR>(*pConnection->GetEngineName()),
                         static_cast<LPCTSTR>(info3), static_cast<LPCTSTR>(info1));
        else
            title = AfxLoadText(8668);
    }
    CDocument::SetTitle(title);
}
