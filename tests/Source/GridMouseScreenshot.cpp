// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders a grid offscreen into PNG files under docs/screenshots/:
// grid-inplace-edit.png (a cell edited in place after typing into it) and grid-title-tip.png (the
// title tip over a cell whose text does not fit). Run from the source root:
// build/bin/grid_mouse_screenshot [folder].
#include "GridCtrl/CGridCtrl.h"
#include "CTarvikApp.h"
#include "ScreenshotSupport.h"
#include "GridCtrl/TitleTip.h"

#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    CTarvikApp app;
    CWnd owner;
    if (!CreateScreenshotOwner(owner, "Grid", 420, 220))
        return 1;
    CGridCtrl grid;
    CRect client;
    owner.GetClientRect(&client);
    if (!grid.Create(client, &owner, 55, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL))
        return 1;
    const char* rows[][4] = {{"", "EMPNO", "ENAME", "JOB"},
                             {"1", "7369", "SMITH", "CLERK"},
                             {"2", "7499", "ALLEN", "SALESMAN"},
                             {"3", "7521", "WARD", "SALESMAN"},
                             {"4", "7566", "JONES", "MANAGER of the research department in Dallas"},
                             {"5", "7654", "MARTIN", "SALESMAN"},
                             {"6", "7698", "BLAKE", "MANAGER"}};
    grid.SetRowCount(7);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    for (int r = 0; r < 7; ++r)
    {
        grid.SetRowHeight(r, 22);
        for (int c = 0; c < 4; ++c)
            grid.SetItemText(r, c, rows[r][c]);
    }
    grid.SetColumnWidth(0, 20);
    for (int c = 1; c < 4; ++c)
        grid.SetColumnWidth(c, 90);
    grid.SetRedraw(TRUE, TRUE);

    // Typing into the focus cell opens the edit holding what was typed.
    grid.SetFocus();
    grid.SetFocusCell(3, 2);
    AfxTestTypeText(&grid, "W");
    if (CWnd* pEdit = CWnd::GetFocus(); pEdit != nullptr && pEdit != &grid)
        AfxTestTypeText(pEdit, "ARDEN");
    AfxPumpTestEvents(50);
    bool ok = SaveScreenshot(&owner, folder + "/grid-inplace-edit.png");
    if (CWnd* pEdit = CWnd::GetFocus(); pEdit != nullptr && pEdit != &grid)
        AfxTestKeyPress(pEdit, "Escape");
    AfxPumpTestEvents(50);

    // The title tip over the clipped text of row 4.
    CRect cell;
    grid.GetCellRect(4, 3, &cell);
    AfxTestMouse(&grid, WM_MOUSEMOVE, cell.left + 10, cell.top + 6);
    AfxPumpTestEvents(50);
    CTitleTip* pTip = grid.GetTitleTip();
    if (pTip != nullptr && pTip->IsShowing())
        ok = SaveScreenshotWithPopups(&owner, {pTip}, folder + "/grid-title-tip.png") && ok;
    else
        ok = false;
    owner.DestroyWindow();
    return ok ? 0 : 1;
}
