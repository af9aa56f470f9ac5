// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The small MDI program of the document/view tests (see DocViewTestSupport.h).
#include "DocViewTestSupport.h"

#include "core/AfxRes.h"
#include "core/CArchive.h"
#include "ui/CDC.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/CResourceScript.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/WinMenu.h"

namespace
{
// The numbers must stay equal to IDR_DV_MAIN, IDR_DV_NOTE, IDR_DV_SHEET and ID_DV_ROUTE in the
// header. Menu and accelerators of the notes share 9102, because a frame loads both by one id. The
// route command and its Ctrl+R key exist for notes only.
const char kDocViewScript[] = R"(
9101 MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "&New", ID_FILE_NEW
    END
    POPUP "&Window"
    BEGIN
        MENUITEM "&Cascade", ID_WINDOW_CASCADE
    END
    POPUP "&Help"
    BEGIN
        MENUITEM "&About", ID_APP_ABOUT
    END
END
9102 MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "&Close", ID_FILE_CLOSE
    END
    POPUP "&Note"
    BEGIN
        MENUITEM "&Route", 9500
    END
    POPUP "&Window"
    BEGIN
        MENUITEM "&Tile", ID_WINDOW_TILE_HORZ
    END
END
9103 MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "&Close", ID_FILE_CLOSE
    END
    POPUP "&Window"
    BEGIN
        MENUITEM "&Tile", ID_WINDOW_TILE_VERT
    END
END
9102 ACCELERATORS
BEGIN
    "R", 9500, VIRTKEY, CONTROL
END
)";
} // namespace

CommandLog& RouteLog()
{
    // The log is created on first use and shared by every target, so the order of its entries is
    // the order of the route. It outlives a test, which is why SetUp empties it.
    static CommandLog log;
    return log;
}

// ON_COMMAND_EX handlers decide by their result whether the route goes on: FALSE passes the
// command to the next target, TRUE ends it. The maps below all rely on this to log a command at
// several targets.
IMPLEMENT_DYNCREATE(CNoteDoc, CDocument)
BEGIN_MESSAGE_MAP(CNoteDoc, CDocument)
ON_COMMAND_EX(ID_DV_ROUTE, OnRoute)
END_MESSAGE_MAP()

void CNoteDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_text;
    else
        ar >> m_text;
}

// This class has no message map of its own, so a sheet answers the route through the inherited
// handler and is logged as "document" too.
IMPLEMENT_DYNCREATE(CSheetDoc, CNoteDoc)

IMPLEMENT_DYNCREATE(CNoteView, CView)
BEGIN_MESSAGE_MAP(CNoteView, CView)
ON_COMMAND_EX(ID_DV_ROUTE, OnRoute)
END_MESSAGE_MAP()

void CNoteView::OnDraw(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(&rect, m_colour);
}

IMPLEMENT_DYNCREATE(CNoteFrame, CMDIChildWnd)
BEGIN_MESSAGE_MAP(CNoteFrame, CMDIChildWnd)
ON_COMMAND_EX(ID_DV_ROUTE, OnRoute)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CDocViewMainFrame, CMDIFrameWnd)
BEGIN_MESSAGE_MAP(CDocViewMainFrame, CMDIFrameWnd)
ON_COMMAND_EX(ID_DV_ROUTE, OnRoute)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDocViewTestApp, CWinApp)
ON_COMMAND_EX(ID_DV_ROUTE, OnRoute)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

void DocViewTest::SetUp()
{
    UiTest::SetUp();
    RouteLog() = CommandLog{};
    AfxClearMessageBoxRecords();
    // The script has to be known before the templates and the main frame look up their menus by
    // id.
    AfxAddResourceScript(kDocViewScript, "docview.rc");
    m_pApp = new CDocViewTestApp;
    m_pNotes = new CMultiDocTemplate(IDR_DV_NOTE, RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CNoteFrame),
                                     RUNTIME_CLASS(CNoteView));
    // The script has no string table, so the strings are set directly. The parts, split at line
    // breaks, are window title (empty here), document name, name for File New, filter text,
    // extension, registry id and registry name.
    m_pNotes->m_strDocStrings = "\nNote\nNote\nNotes (*.nte)\n.nte\nTarvik.Note\nTarvik note";
    m_pApp->AddDocTemplate(m_pNotes);
    m_pSheets = new CMultiDocTemplate(IDR_DV_SHEET, RUNTIME_CLASS(CSheetDoc), RUNTIME_CLASS(CNoteFrame),
                                      RUNTIME_CLASS(CNoteView));
    m_pSheets->m_strDocStrings = "\nSheet\nSheet\nSheets (*.sht)\n.sht\nTarvik.Sheet\nTarvik sheet";
    m_pApp->AddDocTemplate(m_pSheets);
    m_pMain = new CDocViewMainFrame;
    m_pMain->m_strTitle = "Main";
    // A failed assertion leaves SetUp at once, before m_pMainWnd is set; TearDown therefore tests
    // that pointer as well as m_pApp.
    ASSERT_TRUE(m_pMain->LoadFrame(IDR_DV_MAIN));
    m_pApp->m_pMainWnd = m_pMain;
    m_pMain->MoveWindow(0, 0, 640, 480);
    m_pMain->ShowWindow(SW_SHOW);
}

void DocViewTest::TearDown()
{
    // Hooks go first, so that no callback of a finished test runs while the documents and windows
    // below are closed.
    AfxSetMessageBoxHook({});
    AfxSetCommonDialogHook({});
    AfxClearCommonDialogAnswers();
    // Documents close without questions, then the windows go, then the application.
    if (m_pApp)
    {
        POSITION pos = m_pApp->GetFirstDocTemplatePosition();
        while (pos)
        {
            CDocTemplate* pTemplate = m_pApp->GetNextDocTemplate(pos);
            POSITION docPos = pTemplate->GetFirstDocPosition();
            // GetNextDoc moves the position on and sets it to null after the last document, which
            // ends the loop.
            while (docPos)
                pTemplate->GetNextDoc(docPos)->SetModifiedFlag(FALSE);
        }
        m_pApp->CloseAllDocuments(TRUE);
    }
    if (m_pApp && m_pApp->m_pMainWnd)
        m_pApp->m_pMainWnd->DestroyWindow();
    // The application is deleted only after the base class has cleaned up, so it still exists
    // while that runs.
    UiTest::TearDown();
    delete m_pApp;
    m_pApp = nullptr;
}

CDocument* DocViewTest::NewDocument(CMultiDocTemplate* pTemplate)
{
    // A null path asks the template for a new, untitled document instead of opening a file.
    return pTemplate->OpenDocumentFile(nullptr);
}

CNoteView* DocViewTest::ViewOf(CDocument* pDoc)
{
    // Only the first view is looked at. A null document, one without views, or a view of another
    // class gives null.
    POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
    return pos ? dynamic_cast<CNoteView*>(pDoc->GetNextView(pos)) : nullptr;
}

CMDIChildWnd* DocViewTest::FrameOf(CDocument* pDoc)
{
    // The frame is reached through the view, so a document without a CNoteView has no frame here
    // either.
    CNoteView* pView = ViewOf(pDoc);
    return pView ? dynamic_cast<CMDIChildWnd*>(pView->GetParentFrame()) : nullptr;
}

std::vector<std::string> DocViewTest::WindowMenuList() const
{
    std::vector<std::string> result;
    // The bar is read afresh on each call, because an MDI main frame changes its menu with the
    // active child.
    HMENU hBar = ::GetMenu(m_pMain->m_hWnd);
    HMENU hWindow = m_pMain->GetWindowMenuPopup(hBar);
    // Without a Window popup the loop does not run and the list is empty.
    for (int i = 0; hWindow && i < ::GetMenuItemCount(hWindow); ++i)
    {
        const UINT id = ::GetMenuItemID(hWindow, i);
        // Child windows have ids from AFX_IDM_FIRST_MDICHILD upwards; this skips commands such as
        // Tile, and separators, whose id is 0.
        if (id < AFX_IDM_FIRST_MDICHILD)
            continue;
        TCHAR text[128] = "";
        ::GetMenuString(hWindow, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        const bool checked = (::GetMenuState(hWindow, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0;
        result.push_back((checked ? "*" : "") + std::string(text));
    }
    return result;
}
