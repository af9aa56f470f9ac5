// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders a grid control with a fixed header row and row-number
// column, a sort mark, a selected block, the focus cell with its sunken headers and a column of
// check boxes offscreen into a PNG file, by default docs/screenshots/grid-control.png.
// Run from the source root: build/bin/grid_ctrl_screenshot [file].
#include "GridCtrl/CGridCtrl.h"
#include "ScreenshotSupport.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/grid-control.png";
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;

    CWnd owner;
    if (!CreateScreenshotOwner(owner, "Result", 600, 260))
        return 1;
    CGridCtrl grid;
    if (!grid.Create(CRect(0, 0, 560, 220), &owner, 1, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL))
        return 1;

    const char* headers[] = {"", "EMPNO", "ENAME", "JOB", "SAL", "ACTIVE"};
    struct Row
    {
        const char* empno;
        const char* ename;
        const char* job;
        const char* sal;
        const char* active;
    };
    const Row rows[] = {
        {"7369", "SMITH", "CLERK", "800.00", "1"},      {"7499", "ALLEN", "SALESMAN", "1600.00", "1"},
        {"7521", "WARD", "SALESMAN", "1250.00", "0"},   {"7566", "JONES", "MANAGER", "2975.00", "1"},
        {"7654", "MARTIN", "SALESMAN", "1250.00", "0"}, {"7698", "BLAKE", "MANAGER", "2850.00", "1"},
        {"7782", "CLARK", "MANAGER", "2450.00", "1"},   {"7788", "SCOTT", "ANALYST", "3000.00", "1"},
        {"7839", "KING", "PRESIDENT", "5000.00", "1"},  {"7844", "TURNER", "SALESMAN", "1500.00", "0"},
    };
    const int nRows = static_cast<int>(sizeof(rows) / sizeof(rows[0])) + 1;
    grid.SetRowCount(nRows);
    grid.SetColumnCount(6);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    for (int c = 0; c < 6; ++c)
        grid.SetItemText(0, c, headers[c]);
    for (int r = 1; r < nRows; ++r)
    {
        const Row& row = rows[r - 1];
        grid.SetItemText(r, 0, std::to_string(r).c_str());
        grid.SetItemText(r, 1, row.empno);
        grid.SetItemText(r, 2, row.ename);
        grid.SetItemText(r, 3, row.job);
        grid.SetItemText(r, 4, row.sal);
        grid.SetItemFormat(r, 4, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        AGridItem item;
        item.mask = GVIF_TEXT | GVIF_FORMAT;
        item.row = r;
        item.col = 5;
        item.szText = row.active;
        item.nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        item.nEditorKind = GVET_CHECKBOX;
        grid.SetItem(&item);
    }
    grid.AutoSize();
    grid.SetColumnWidth(0, 12);
    grid.SetColumnWidth(5, 40);
    for (int c = 1; c < 5; ++c)
        grid.SetColumnWidth(c, grid.GetColumnWidth(c));
    grid.SetSortColumn(2, TRUE);
    grid.SetSelectedRange(3, 2, 5, 4);
    grid.SetFocusCell(4, 3);
    grid.SetRedraw(TRUE, TRUE);

    const bool ok = SaveScreenshot(&grid, output);
    grid.DestroyWindow();
    owner.DestroyWindow();
    return ok ? 0 : 1;
}
