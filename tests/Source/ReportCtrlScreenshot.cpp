// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders a report control with several columns, a sort mark, a
// selection, check boxes, images and palette colours offscreen into a PNG file, by default
// docs/screenshots/report-control.png. Run from the source root: build/bin/report_ctrl_screenshot [file].
#include "ReportCtrl/CReportCtrl.h"
#include "ScreenshotSupport.h"

#include "ui/CImageList.h"

#include <string>

namespace
{
// The control as it looks while it has the keyboard focus.
class CFocusedReportCtrl : public CReportCtrl
{
public:
    void ShowFocus(int iRow)
    {
        // Writes the focus state straight into the control's own fields, with no call to SetFocus.
        // It repaints nothing, so it has to run before the picture is taken.
        m_bFocus = TRUE;
        m_iFocusRow = iRow;
    }
};
} // namespace

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/report-control.png";
    // Declared before the windows, so it is destroyed after them.
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;

    CWnd owner;
    if (!CreateScreenshotOwner(owner, "Sessions", 620, 260))
        return 1;
    CFocusedReportCtrl report;
    if (!report.Create(RCS_SHOWSELALWAYS | RCS_HGRIDLINES | RCS_VGRIDLINES | RCS_ALTROWCOLOR | WS_VISIBLE |
                           WS_VSCROLL | WS_HSCROLL,
                       CRect(0, 0, 600, 220), &owner, 1))
        return 1;
    // Row.colour below refers to these entries by index, so their numbers and the table have to
    // change together.
    report.InsertColor(0, RGB(240, 244, 250)); // alternate rows
    report.InsertColor(1, RGB(190, 30, 30));   // blocking sessions
    report.InsertColor(2, RGB(30, 120, 40));   // active sessions
    CImageList images;
    images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 0);
    // The order matters: the green disc is meant as image 0 and the red one as image 1, the
    // numbers that iImage uses below.
    AddDiscImage(images, RGB(40, 160, 60));
    AddDiscImage(images, RGB(200, 50, 40));
    // The control gets a pointer to a local list that is declared after it and so destroyed before
    // it; DestroyWindow at the end runs while both still exist.
    report.SetImageList(&images);

    struct Column
    {
        const char* caption;
        int width;
        UINT format;
    };
    const Column columns[] = {
        {"SID", 70, HDF_STRING | HDF_RIGHT},     {"User", 110, HDF_STRING},
        {"Status", 110, HDF_STRING | RCF_IMAGE}, {"Program", 170, HDF_STRING},
        {"Traced", 70, HDF_STRING | RCF_CHECK},
    };
    // The count is written out, so a column added to the table needs a new limit here too.
    for (int i = 0; i < 5; ++i)
    {
        REPORTCOLUMN column;
        column.lpszText = columns[i].caption;
        column.iWidth = columns[i].width;
        column.nFormat = columns[i].format | RCF_SORTTIP;
        report.DefineColumn(i, &column);
        // Position i for column i shows the columns in the order in which they are defined.
        report.ShowColumn(i, i);
    }
    struct Row
    {
        const char* sid;
        const char* user;
        const char* status;
        const char* program;
        int traced;
        // Palette index for the status text; -1 means no colour of its own.
        int colour;
    };
    const Row rows[] = {
        {"142", "SCOTT", "ACTIVE", "tarvik@workstation", 1, 2},
        {"17", "SYS", "INACTIVE", "sqlplus@db01", 0, -1},
        {"88", "HR", "BLOCKING", "java@app02", 1, 1},
        {"203", "SCOTT", "INACTIVE", "tarvik@laptop", 0, -1},
        {"61", "APPUSER", "ACTIVE", "httpd@web01", 0, 2},
        {"9", "DBSNMP", "INACTIVE", "emagent@db01", 0, -1},
    };
    for (int i = 0; i < 6; ++i)
    {
        REPORTITEM item;
        item.mask = RIF_TEXT;
        item.iItem = i;
        item.iSubItem = 0;
        // The cast is needed because the field is not const; the text is a string literal and must
        // only be read.
        item.pszText = const_cast<char*>(rows[i].sid);
        report.InsertItem(&item);
        report.SetItemText(i, 1, rows[i].user);
        REPORTITEM status;
        // The colour bit is set only for a real index, so the -1 of "SYS" is not offered as a
        // colour.
        status.mask = RIF_TEXT | RIF_IMAGE | (rows[i].colour >= 0 ? RIF_TEXTCOLOR : 0);
        status.iItem = i;
        status.iSubItem = 2;
        status.pszText = const_cast<char*>(rows[i].status);
        // Only colour 1, the blocking session, gets the red disc; 2 and -1 both give image 0, so
        // active and inactive sessions share the green one.
        status.iImage = rows[i].colour == 1 ? 1 : 0;
        status.iTextColor = rows[i].colour;
        report.SetItem(&status);
        report.SetItemText(i, 3, rows[i].program);
        REPORTITEM check;
        check.mask = RIF_CHECK;
        check.iItem = i;
        check.iSubItem = 4;
        check.iCheck = rows[i].traced;
        report.SetItem(&check);
    }
    report.SortItems(1, TRUE);
    // Row 2 is a place in the sorted view, not the item inserted as number 2, so the selection and
    // the focus are set after the sort.
    report.SetRowState(2, RIS_SELECTED, RIS_SELECTED);
    report.ShowFocus(2);

    // The result is kept so that both windows are destroyed, the child before its owner, whether
    // or not the file was saved.
    const bool ok = SaveScreenshot(&report, output);
    report.DestroyWindow();
    owner.DestroyWindow();
    return ok ? 0 : 1;
}
