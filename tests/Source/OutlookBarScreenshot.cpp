// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders a frame split by the flat splitter into an outlook bar
// with three folders (the middle one current, its items in large icons, one item selected) and an
// edit view beside it, into a PNG file, by default docs/screenshots/outlook-bar.png.
// Run from the source root: build/bin/outlook_bar_screenshot [file].
#include "Dialogs/Controls/CGfxOutBarCtrl.h"
#include "Dialogs/Controls/CGfxSplitterWnd.h"
#include "ScreenshotSupport.h"

#include "ui/CEdit.h"
#include "ui/CFrameWnd.h"
#include "ui/CImageList.h"
#include "ui/UiTestHooks.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/outlook-bar.png";
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    int nResult = 1;
    {
        auto* pFrame = new CFrameWnd; // deletes itself when its window goes
        CFrameWnd& frame = *pFrame;
        if (!frame.Create(nullptr, "DBA toolbox", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 420)))
            return 1;
        CGfxSplitterWnd splitter;
        splitter.CreateStatic(&frame, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST);
        CRect client;
        frame.GetClientRect(&client);
        splitter.MoveWindow(&client);
        CGfxOutBarCtrl bar;
        bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &splitter,
                   static_cast<UINT>(splitter.IdFromRowCol(0, 0)),
                   OBF_DRAG_ITEMS | OBF_ANIMATE_FOLDERS | OBF_SELECT_HIGHLIGHT);
        bar.SetOwner(&frame);
        CImageList large;
        CImageList small;
        large.Create(32, 32, ILC_COLOR32 | ILC_MASK, 0, 4);
        small.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4);
        for (COLORREF c : {RGB(200, 60, 60), RGB(60, 140, 60), RGB(60, 90, 200), RGB(220, 170, 40)})
        {
            AddDiscImage(small, c);
            AddDiscImage(large, c);
        }
        bar.SetImageList(&large, 2);
        bar.SetImageList(&small, 1);
        bar.SetFolderAnimationDelay(-1);
        bar.AddFolder("Instance", 0);
        const int nStorage = bar.AddFolder("Storage", 1);
        bar.AddFolder("Sessions", 2);
        const char* items[] = {"Tablespaces", "Data files", "Rollback segments", "Free space"};
        for (int i = 0; i < 4; ++i)
            bar.InsertItem(nStorage, -1, items[i], i, static_cast<DWORD>(i));
        CEdit view;
        view.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, CRect(0, 0, 0, 0), &splitter,
                    static_cast<UINT>(splitter.IdFromRowCol(0, 1)));
        view.SetWindowText("SELECT tablespace_name, SUM(bytes) / 1024 / 1024 mb\r\n  FROM dba_data_files\r\n"
                           " GROUP BY tablespace_name");
        splitter.SetColumnInfo(0, 160, 20);
        splitter.RecalcLayout();
        bar.SelectFolder(nStorage);
        // A click on the second item selects it (queued release, then the press).
        AFX_RENDERED_WINDOW image;
        AfxRenderWindow(&bar, image);
        CRect icon;
        bar.GetIconRect(1, icon);
        ::PostMessage(bar.GetSafeHwnd(), WM_LBUTTONUP, 0,
                      MAKELPARAM(icon.CenterPoint().x, icon.CenterPoint().y));
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(icon.CenterPoint().x, icon.CenterPoint().y));
        AfxPumpTestEvents(100);
        if (SaveScreenshot(&frame, output))
            nResult = 0;
        frame.DestroyWindow();
    }
    return nResult;
}
