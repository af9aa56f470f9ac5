// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders a report view beside its column chooser offscreen into a
// PNG file, by default docs/screenshots/report-view-chooser.png: two columns hidden and listed in
// the chooser, the table sorted by user, one row selected and a cell in its in-place editor.
// Run from the source root: build/bin/report_view_screenshot [file].
#include "ReportCtrl/CReportColumnListBox.h"
#include "ReportCtrl/CReportView.h"
#include "ScreenshotSupport.h"

#include "ui/WinControls.h"

#include <string>

namespace
{
class CScreenshotReportView : public CReportView
{
public:
    void PostNcDestroy() override {}
};
} // namespace

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/report-view-chooser.png";
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;

    CWnd owner;
    if (!CreateScreenshotOwner(owner, "Sessions", 640, 240))
        return 1;
    CScreenshotReportView view;
    if (!view.Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 470, 200), &owner, 1))
        return 1;
    view.OnInitialUpdate();
    CReportCtrl& report = view.GetReportCtrl();
    if (report.GetSafeHwnd() == nullptr)
        return 1;
    report.ModifyStyle(0, RCS_HGRIDLINES | RCS_VGRIDLINES | RCS_COLUMNDRAG | RCS_CELLFOCUS);
    CReportColumnListBox chooser;
    if (!chooser.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                        CRect(480, 0, 620, 200), &owner, 2))
        return 1;
    chooser.SetFont(report.GetFont());
    chooser.SetReportCtrl(&report);
    report.SetColumnListBox(&chooser);

    const char* captions[] = {"SID", "User", "Status", "Program", "Machine", "Logon time"};
    const int widths[] = {60, 110, 90, 150, 110, 120};
    for (int i = 0; i < 6; ++i)
    {
        REPORTCOLUMN column;
        column.lpszText = captions[i];
        column.iWidth = widths[i];
        column.nFormat = HDF_STRING | RCF_SORTTIP;
        report.DefineColumn(i, &column);
        report.ShowColumn(i, i);
    }
    const char* rows[][6] = {
        {"142", "SCOTT", "ACTIVE", "tarvik@workstation", "WS-17", "08:12"},
        {"17", "SYS", "INACTIVE", "sqlplus@db01", "DB01", "06:01"},
        {"88", "HR", "BLOCKING", "java@app02", "APP02", "07:45"},
        {"203", "SCOTT", "INACTIVE", "tarvik@laptop", "NB-03", "09:30"},
        {"61", "APPUSER", "ACTIVE", "httpd@web01", "WEB01", "05:58"},
    };
    for (int r = 0; r < 5; ++r)
    {
        REPORTITEM item;
        item.mask = RIF_TEXT;
        item.iItem = r;
        item.iSubItem = 0;
        item.pszText = const_cast<char*>(rows[r][0]);
        report.InsertItem(&item);
        for (int c = 1; c < 6; ++c)
            report.SetItemText(r, c, rows[r][c]);
    }
    report.HideColumn(4);
    report.HideColumn(5);
    report.SortItems(1, TRUE);
    report.SetFocus();
    // A click on the SCOTT row's status cell focuses it, the second opens its editor.
    CRect cell;
    report.GetItemRect(report.GetItemFromRow(3), 2, &cell, 0);
    const CPoint pt = cell.CenterPoint();
    for (int i = 0; i < 2; ++i)
    {
        report.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        report.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }

    const bool ok = SaveScreenshot(&owner, output, TRUE);
    view.DestroyWindow();
    owner.DestroyWindow();
    return ok ? 0 : 1;
}
