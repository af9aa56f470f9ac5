// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MDI demonstration (testing only): CMdiDemoApp (see CMdiDemoApp.h), its menus and the entry.
#include "CMdiDemoApp.h"

#include "CMdiDemoDoc.h"
#include "CMdiDemoMainFrame.h"
#include "CMdiDemoSplitFrame.h"
#include "CMdiDemoView.h"

#include "core/AfxRes.h"
#include "core/StringTable.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/CResourceScript.h"

#include <cstdio>
#include <cstring>

namespace
{
// These numbers are repeated as plain literals in kScript, in loadDemoString, in CMdiDemoDoc's
// message map and in CMdiDemoMainFrame, so a change here has to be made there as well. One number
// ties a window's resources together: 7100 is the main frame's menu, accelerator table and
// toolbar, while 7101 and 7102 each name the menu and accelerator table of one kind of child
// window.
constexpr UINT IDR_MDIDEMO = 7100;
constexpr UINT IDR_SKETCH = 7101;
constexpr UINT IDR_CANVAS = 7102;
constexpr UINT ID_NEW_SKETCH = 7200;
constexpr UINT ID_NEW_CANVAS = 7201;

// Only table 7100 defines Ctrl+K and Ctrl+N, although the child menus show them too; tables 7101
// and 7102 add just Ctrl+R. The toolbar's separator counts as a button, so its five entries have
// indexes 0 to 4, and CMdiDemoMainFrame::OnCreate gives its button texts in that order. Dialog
// 7500 is the palette bar, whose buttons send the same 7300 and 7400 as the menus and toolbar.
const char kScript[] = R"(
7100 TOOLBAR 16, 15
BEGIN
    BUTTON 7200
    SEPARATOR
    BUTTON 7201
    BUTTON 7400
    BUTTON ID_HELP_INDEX
END
7500 DIALOG 0, 0, 70, 90
STYLE WS_CHILD
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "Colour", -1, 4, 4, 60, 10
    AUTORADIOBUTTON "&Red", 7501, 4, 16, 60, 12, WS_GROUP
    AUTORADIOBUTTON "&Blue", 7502, 4, 30, 60, 12
    PUSHBUTTON "Re&colour", 7300, 4, 48, 60, 14
    PUSHBUTTON "&Bold", 7400, 4, 66, 60, 14
END
7100 MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "New &Sketch\tCtrl+K", 7200
        MENUITEM "New &Canvas\tCtrl+N", 7201
        MENUITEM SEPARATOR
        MENUITEM "E&xit", ID_APP_EXIT
    END
    POPUP "&View"
    BEGIN
        MENUITEM "&Toolbar", ID_VIEW_TOOLBAR
        MENUITEM "&Status Bar", ID_VIEW_STATUS_BAR
    END
    POPUP "&Window"
    BEGIN
        MENUITEM "&Cascade", ID_WINDOW_CASCADE
    END
    POPUP "&Help"
    BEGIN
        MENUITEM "&Contents", ID_HELP_INDEX
    END
END
7101 MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "New &Sketch\tCtrl+K", 7200
        MENUITEM "New &Canvas\tCtrl+N", 7201
        MENUITEM "&Close", ID_FILE_CLOSE
    END
    POPUP "&Sketch"
    BEGIN
        MENUITEM "&Recolour\tCtrl+R", 7300
    END
    POPUP "&Window"
    BEGIN
        MENUITEM "&New Window", ID_WINDOW_NEW
        MENUITEM "&Cascade", ID_WINDOW_CASCADE
        MENUITEM "Tile &Horizontally", ID_WINDOW_TILE_HORZ
        MENUITEM "Tile &Vertically", ID_WINDOW_TILE_VERT
    END
    POPUP "&Help"
    BEGIN
        MENUITEM "&Contents", ID_HELP_INDEX
    END
END
7102 MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "New &Sketch\tCtrl+K", 7200
        MENUITEM "New &Canvas\tCtrl+N", 7201
        MENUITEM "&Close", ID_FILE_CLOSE
    END
    POPUP "&Canvas"
    BEGIN
        MENUITEM "&Recolour\tCtrl+R", 7300
    END
    POPUP "&Window"
    BEGIN
        MENUITEM "&Cascade", ID_WINDOW_CASCADE
        MENUITEM "Tile &Horizontally", ID_WINDOW_TILE_HORZ
        MENUITEM "Tile &Vertically", ID_WINDOW_TILE_VERT
    END
    POPUP "&Help"
    BEGIN
        MENUITEM "&Contents", ID_HELP_INDEX
    END
END
7100 ACCELERATORS
BEGIN
    "K", 7200, VIRTKEY, CONTROL
    "N", 7201, VIRTKEY, CONTROL
END
7101 ACCELERATORS
BEGIN
    "R", 7300, VIRTKEY, CONTROL
END
7102 ACCELERATORS
BEGIN
    "R", 7300, VIRTKEY, CONTROL
END
)";

// Has to be a global: its CWinApp constructor runs before main, and AfxWinMain then works on the
// application object already registered.
CMdiDemoApp theApp;

// The demonstration's prompts and tips ("prompt\ntip") and the status texts.
BOOL loadDemoString(UINT nID, CString& rString)
{
    switch (nID)
    {
    case AFX_IDS_IDLEMESSAGE:
        rString = "Ready";
        return TRUE;
    case 7200:
        rString = "Opens a new sketch\nNew sketch";
        return TRUE;
    case 7201:
        rString = "Opens a new canvas\nNew canvas";
        return TRUE;
    case 7300:
        rString = "Gives the active view another colour\nRecolour";
        return TRUE;
    case 7400:
        rString = "Switches bold on and off\nBold";
        return TRUE;
    case ID_HELP_INDEX:
        rString = "Shows the help contents\nHelp";
        return TRUE;
    case ID_VIEW_TOOLBAR:
        rString = "Shows or hides the toolbar\nToolbar";
        return TRUE;
    case ID_VIEW_STATUS_BAR:
        rString = "Shows or hides the status bar\nStatus bar";
        return TRUE;
    case ID_INDICATOR_CAPS:
        rString = "CAP";
        return TRUE;
    case ID_INDICATOR_NUM:
        rString = "NUM";
        return TRUE;
    case ID_INDICATOR_SCRL:
        rString = "SCRL";
        return TRUE;
    // An unknown id leaves rString untouched and reports failure.
    default:
        return FALSE;
    }
}
} // namespace

// Menu items, toolbar buttons, accelerators and the drop-down of "Sketch" send the same ids, so
// each command needs just one handler here.
BEGIN_MESSAGE_MAP(CMdiDemoApp, CWinApp)
ON_COMMAND(ID_NEW_SKETCH, OnNewSketch)
ON_COMMAND(ID_NEW_CANVAS, OnNewCanvas)
ON_COMMAND(ID_HELP_INDEX, OnHelp)
END_MESSAGE_MAP()

CMdiDemoApp::CMdiDemoApp() : CWinApp("TarvikMdiDemo") {}

BOOL CMdiDemoApp::InitInstance()
{
    // The script and the string loader come first, because the templates and LoadFrame below look
    // up their menus, accelerators and texts by id.
    AfxAddResourceScript(kScript, "mdidemo.rc");
    AfxSetStringLoader(loadDemoString);
    m_pSketches = new CMultiDocTemplate(IDR_SKETCH, RUNTIME_CLASS(CMdiDemoDoc),
                                        RUNTIME_CLASS(CMdiDemoSplitFrame), RUNTIME_CLASS(CMdiDemoView));
    // The fields are separated by newlines: the window title is left empty, then come the base
    // name for new documents and the name of the kind of document.
    m_pSketches->m_strDocStrings = "\nSketch\nSketch";
    AddDocTemplate(m_pSketches);
    // Shares the document and view classes with the sketches; the plain child frame and menu 7102
    // make the difference.
    m_pCanvases = new CMultiDocTemplate(IDR_CANVAS, RUNTIME_CLASS(CMdiDemoDoc), RUNTIME_CLASS(CMDIChildWnd),
                                        RUNTIME_CLASS(CMdiDemoView));
    m_pCanvases->m_strDocStrings = "\nCanvas\nCanvas";
    AddDocTemplate(m_pCanvases);

    auto* pMain = new CMdiDemoMainFrame;
    pMain->m_strTitle = "TarvikSQL MDI demonstration";
    // Creates the window and so runs CMdiDemoMainFrame::OnCreate; a -1 from there ends up here as
    // a failure and stops the start.
    if (!pMain->LoadFrame(IDR_MDIDEMO))
        return FALSE;
    // Set before the first documents open, since their child frames are created inside the main
    // window.
    m_pMainWnd = pMain;
    pMain->ShowWindow(SW_SHOWNORMAL);
    OnNewSketch();
    OnNewCanvas();
    // Starts at 1 to skip the program's name; arguments other than the exact flag are ignored.
    for (int i = 1; i < __argc; ++i)
    {
        if (std::strcmp(__argv[i], "--quit-after-paint") == 0)
            CMdiDemoView::s_bQuitAfterPaint = true;
    }
    return TRUE;
}

int CMdiDemoApp::ExitInstance()
{
    // After the message loop m_msgCur holds WM_QUIT, whose wParam is the exit code; the cast fits
    // it to %d.
    std::printf("tarvik_mdi_demo: %d paints, ended with code %d\n", CMdiDemoView::s_nPaints,
                static_cast<int>(m_msgCur.wParam));
    return CWinApp::ExitInstance();
}

void CMdiDemoApp::OnNewSketch()
{
    // A null path asks for a new document instead of reading a file, which leads to
    // CMdiDemoDoc::OnNewDocument.
    m_pSketches->OpenDocumentFile(nullptr);
}

void CMdiDemoApp::OnNewCanvas()
{
    m_pCanvases->OpenDocumentFile(nullptr);
}

void CMdiDemoApp::OnHelp()
{
    WinHelp(0, HELP_CONTENTS);
}

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
