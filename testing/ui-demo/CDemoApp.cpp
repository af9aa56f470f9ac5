// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration: CDemoApp (see CDemoApp.h) and the program's entry.
#include "CDemoApp.h"

#include "CDemoCommonControls.h"
#include "CDemoDialog.h"
#include "CDemoFrame.h"
#include "CDemoListsWnd.h"

#include "ui/UiTestHooks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
CDemoApp theApp;
CDemoFrame* g_frame = nullptr;
CDemoCommonControls g_controls; // the common controls, in a window the frame owns

BOOL renderDialog(CWnd* pDialog, const char* pszFile)
{
    AFX_RENDERED_WINDOW image;
    if (!pDialog)
        return FALSE;
    AfxPumpTestEvents(300);
    if (!AfxRenderWindow(pDialog, image, FALSE))
        return FALSE;
    FILE* pFile = std::fopen(pszFile, "wb");
    if (!pFile)
        return FALSE;
    std::fprintf(pFile, "P6\n%d %d\n255\n", image.cx, image.cy);
    for (COLORREF c : image.pixels)
    {
        const unsigned char rgb[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
        std::fwrite(rgb, 1, 3, pFile);
    }
    return std::fclose(pFile) == 0;
}
} // namespace

CDemoApp::CDemoApp() : CWinApp("TarvikUiDemo") {}

BOOL CDemoApp::InitInstance()
{
    g_frame = new CDemoFrame;
    if (!g_frame->Create())
        return FALSE;
    m_pMainWnd = g_frame;
    if (!g_controls.Create(g_frame))
        return FALSE;
    g_frame->UpdateWindow();
    for (int i = 1; i < __argc; ++i)
    {
        // --lists opens the list and combo controls at the start.
        if (std::strcmp(__argv[i], "--lists") == 0 && !CDemoListsWnd::Open(g_frame))
            return FALSE;
        // --dialog opens the dialog with every standard control.
        if (std::strcmp(__argv[i], "--dialog") == 0 && !CDemoDialog::Open(g_frame))
            return FALSE;
        // --render-dialog FILE writes a picture of that dialog (PPM), to look its layout over.
        if (std::strcmp(__argv[i], "--render-dialog") == 0 && i + 1 < __argc &&
            !renderDialog(CDemoDialog::Open(g_frame), __argv[i + 1]))
            return FALSE;
    }
    for (int i = 1; i + 1 < __argc; ++i)
    {
        if (std::strcmp(__argv[i], "--quit-after-ticks") == 0)
            g_frame->Canvas().QuitAfterTicks(std::max(std::atoi(__argv[i + 1]), 1));
    }
    return TRUE;
}

int CDemoApp::ExitInstance()
{
    std::printf("tarvik_ui_demo: ended with code %d\n", static_cast<int>(m_msgCur.wParam));
    return CWinApp::ExitInstance();
}

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
