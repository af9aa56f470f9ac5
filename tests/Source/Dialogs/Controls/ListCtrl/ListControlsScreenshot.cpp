// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders a dialog with an AListCtrl showing all three cell kinds
// (text with image, choice, progress) and a PropertyList with a row of every kind offscreen into
// docs/screenshots/list-controls.png, and the list with an open choice drop-down into
// docs/screenshots/list-ctrl-dropdown.png. Run from the source root: build/bin/list_controls_screenshot.
#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"
#include "Dialogs/Controls/ListCtrl/XComboList.h"
#include "Windows/PropertyList.h"
#include "ScreenshotSupport.h"

#include "core/CStringArray.h"
#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/CResourceManager.h"
#include "ui/CResourceScript.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
const char* const kTemplate = R"(
9182 DIALOGEX 0, 0, 330, 250
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Index columns and properties"
FONT 8, "MS Sans Serif"
BEGIN
    CONTROL         "", 1000, "SysListView32", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 5, 5, 320, 100
    LISTBOX         1001, 5, 112, 320, 132, LBS_NOTIFY | LBS_OWNERDRAWFIXED | WS_VSCROLL | WS_BORDER
END
)";
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    AfxAddResourceScript(kTemplate, "listcontrols.rc");

    ADialog dialog(9182);
    if (!dialog.Create(9182))
        return 1;
    dialog.ShowWindow(SW_SHOW);

    // The list: text with image, a choice per row, a progress bar per row.
    AListCtrl list;
    list.SubclassDlgItem(1000, &dialog);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    CImageList images;
    images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 0);
    AddDiscImage(images, RGB(40, 160, 60));
    AddDiscImage(images, RGB(200, 50, 40));
    AddDiscImage(images, RGB(40, 90, 200));
    list.SetImageList(&images, LVSIL_SMALL);
    list.InsertColumn(0, "Column", LVCFMT_LEFT, 170);
    list.InsertColumn(1, "Order", LVCFMT_LEFT, 150);
    list.InsertColumn(2, "Analysed", LVCFMT_LEFT, 120);
    list.StretchColumn(2);
    CStringArray order;
    order.Add("ASC");
    order.Add("DESC");
    const char* const columns[] = {"EMPNO", "ENAME", "HIREDATE", "DEPTNO"};
    const int progress[] = {100, 45, 0, 80};
    for (int i = 0; i < 4; ++i)
    {
        list.InsertItem(i, columns[i]);
        list.SetCellImage(i, 0, i % 3);
        list.SetChoiceCell(i, 1, TRUE, &order, 5, i == 2 ? 1 : 0);
        list.SetProgressCell(i, 2, TRUE, nullptr);
        list.SetProgressValue(i, 2, progress[i]);
        list.SetCellToolTip(i, 0, columns[i]);
    }
    list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.EnableToolTips(TRUE);

    // The property list: one row of every kind.
    PropertyList properties;
    properties.SubclassDlgItem(1001, &dialog);
    PropertyItem items[] = {
        {"Uniqueness", "UNIQUE", PropertyItem::kChoice, "UNIQUE|NONUNIQUE|BITMAP|"},
        {"Name", "EMP_PK", PropertyItem::kEdit, ""},
        {"Colour", "RGB(40,90,200)", PropertyItem::kColor, ""},
        {"Font", "Liberation Sans", PropertyItem::kFont, ""},
        {"Image", "/srv/images/index.gif", PropertyItem::kFile, ""},
        {"Owner", "SCOTT", PropertyItem::kReadOnly, ""},
        {"Storage", "INITIAL 64K NEXT 64K", PropertyItem::kValueButton, ""},
    };
    for (PropertyItem& item : items)
        properties.AddItem(&item);
    properties.SetOwner(&dialog, 1001);
    properties.UpdateWindow(); // the first paint opens row 0's editor
    properties.SetCurSel(4);
    properties.ShowEditor(); // the "..." button of the file row

    bool ok = SaveScreenshot(&dialog, folder + "/list-controls.png", FALSE);

    // The choice of the selected row opened: the drop-down under its cell.
    CRect cell;
    list.GetSubItemRect(1, 1, LVIR_BOUNDS, cell);
    AfxTestClick(&list, cell.right - 6, cell.CenterPoint().y);
    AfxPumpTestEventsUntil([&list] { return list.GetComboList() != nullptr; }, 5000);
    if (XComboList* pCombo = list.GetComboList())
    {
        pCombo->GetListBox().SetCurSel(1);
        ok = SaveScreenshot(pCombo, folder + "/list-ctrl-dropdown.png", FALSE) && ok;
    }
    else
        ok = false;
    ok = SaveScreenshot(&list, folder + "/list-ctrl-open-choice.png", TRUE) && ok;

    dialog.DestroyWindow();
    return ok ? 0 : 1;
}
