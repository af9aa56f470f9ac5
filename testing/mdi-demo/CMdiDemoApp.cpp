// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MDI demonstration (testing only): CMdiDemoApp (see CMdiDemoApp.h), its menus and the entry.
#include "CMdiDemoApp.h"

#include "CMdiDemoDoc.h"
#include "CMdiDemoSplitFrame.h"
#include "CMdiDemoView.h"

#include "core/AfxRes.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/CResourceScript.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr UINT IDR_MDIDEMO = 7100;
constexpr UINT IDR_SKETCH = 7101;
constexpr UINT IDR_CANVAS = 7102;
constexpr UINT ID_NEW_SKETCH = 7200;
constexpr UINT ID_NEW_CANVAS = 7201;

const char kScript[] = R"(
7100 MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "New &Sketch\tCtrl+K", 7200
        MENUITEM "New &Canvas\tCtrl+N", 7201
        MENUITEM SEPARATOR
        MENUITEM "E&xit", ID_APP_EXIT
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

CMdiDemoApp theApp;

void CALLBACK closeMainWindow(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->PostMessage(WM_CLOSE);
}
} // namespace

BEGIN_MESSAGE_MAP(CMdiDemoApp, CWinApp)
ON_COMMAND(ID_NEW_SKETCH, OnNewSketch)
ON_COMMAND(ID_NEW_CANVAS, OnNewCanvas)
ON_COMMAND(ID_HELP_INDEX, OnHelp)
END_MESSAGE_MAP()

CMdiDemoApp::CMdiDemoApp() : CWinApp("TarvikMdiDemo") {}

BOOL CMdiDemoApp::InitInstance()
{
    AfxAddResourceScript(kScript, "mdidemo.rc");
    m_pSketches = new CMultiDocTemplate(IDR_SKETCH, RUNTIME_CLASS(CMdiDemoDoc), RUNTIME_CLASS(CMdiDemoSplitFrame),
                                        RUNTIME_CLASS(CMdiDemoView));
    m_pSketches->m_strDocStrings = "\nSketch\nSketch";
    AddDocTemplate(m_pSketches);
    m_pCanvases = new CMultiDocTemplate(IDR_CANVAS, RUNTIME_CLASS(CMdiDemoDoc), RUNTIME_CLASS(CMDIChildWnd),
                                        RUNTIME_CLASS(CMdiDemoView));
    m_pCanvases->m_strDocStrings = "\nCanvas\nCanvas";
    AddDocTemplate(m_pCanvases);

    auto* pMain = new CMDIFrameWnd;
    pMain->m_strTitle = "TarvikSQL MDI demonstration";
    if (!pMain->LoadFrame(IDR_MDIDEMO))
        return FALSE;
    m_pMainWnd = pMain;
    pMain->ShowWindow(SW_SHOWNORMAL);
    OnNewSketch();
    OnNewCanvas();
    for (int i = 1; i + 1 < __argc; ++i)
    {
        if (std::strcmp(__argv[i], "--quit-after-ms") == 0)
            ::SetTimer(nullptr, 0, static_cast<UINT>(std::atoi(__argv[i + 1])), closeMainWindow);
    }
    return TRUE;
}

int CMdiDemoApp::ExitInstance()
{
    std::printf("tarvik_mdi_demo: %d paints, ended with code %d\n", CMdiDemoView::s_nPaints,
                static_cast<int>(m_msgCur.wParam));
    return CWinApp::ExitInstance();
}

void CMdiDemoApp::OnNewSketch()
{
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
