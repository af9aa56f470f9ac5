// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the list-control tests: a dialog (ADialog) with a report list that an AListCtrl
// subclasses, as the forms do, which records what the list tells it (choice commits, command
// 1157, context-menu calls), and small helpers to open a cell's drop-down.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"
#include "Dialogs/Controls/ListCtrl/XComboList.h"

#include "Source/ProgramResourcesTest.h"

#include "core/CStringArray.h"
#include "ui/CResourceScript.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <vector>

namespace listctl_test
{
constexpr UINT kDialogId = 9181;
constexpr UINT kListId = 1000;

inline const char* const kTemplate = R"(
9181 DIALOGEX 0, 0, 300, 170
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Lists"
FONT 8, "MS Sans Serif"
BEGIN
    CONTROL         "", 1000, "SysListView32", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 5, 5, 290, 120
END
)";

struct ContextCall
{
    int nControlId;
    int x;
    int y;
};

// The owning dialog: counts the choice commits and double-click commands, records context calls.
class CListDialog : public ADialog
{
public:
    CListDialog() : ADialog(kDialogId) {}

    std::vector<std::pair<WPARAM, LPARAM>> selections;
    int nDoubleClicks = 0;
    std::vector<ContextCall> contextCalls;

    void OnControlContextMenu(int nControlId, int x, int y) override
    {
        contextCalls.push_back({nControlId, x, y});
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_AListCtrl_COMBO_SELECTION)
            selections.emplace_back(wParam, lParam);
        if (message == WM_COMMAND && LOWORD(wParam) == AListCtrl::kDoubleClickCommand)
            ++nDoubleClicks;
        return ADialog::WindowProc(message, wParam, lParam);
    }
};

class ListCtrlTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        AfxAddResourceScript(kTemplate, "listctl.rc");
        ASSERT_TRUE(m_dialog.Create(kDialogId));
        m_dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(m_list.SubclassDlgItem(kListId, &m_dialog));
        m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
        m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
        m_list.InsertColumn(1, "Choice", LVCFMT_LEFT, 150);
        m_list.InsertColumn(2, "Done", LVCFMT_LEFT, 120);
        m_entries.Add("Apple");
        m_entries.Add("Banana");
        m_entries.Add("Cherry");
    }
    void TearDown() override
    {
        if (m_dialog.GetSafeHwnd())
            m_dialog.DestroyWindow();
        ProgramResourcesTest::TearDown();
    }

    // Adds nRows rows "Row i" and makes column 1 a choice of the three entries.
    void fillRows(int nRows)
    {
        for (int i = 0; i < nRows; ++i)
        {
            ASSERT_EQ(m_list.InsertItem(i, "Row"), i);
            ASSERT_TRUE(m_list.SetChoiceCell(i, 1, TRUE, &m_entries, 10, 0));
        }
    }
    CRect cellRect(int nItem, int nSubItem)
    {
        CRect rect;
        m_list.GetSubItemRect(nItem, nSubItem, LVIR_BOUNDS, rect);
        if (nSubItem == 0)
        {
            CRect next;
            m_list.GetSubItemRect(nItem, 1, LVIR_BOUNDS, next);
            rect.right = next.left;
        }
        return rect;
    }
    // Selects the row, then clicks the choice cell's drop button and waits for its drop-down.
    XComboList* openChoice(int nItem, int nSubItem = 1)
    {
        m_list.SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_list.UpdateWindow();
        const CRect rect = cellRect(nItem, nSubItem);
        AfxTestClick(&m_list, rect.right - 6, rect.CenterPoint().y);
        AfxPumpTestEventsUntil([this] { return m_list.GetComboList() != nullptr; }, 5000);
        return m_list.GetComboList();
    }
    // Runs events until the open drop-down is gone.
    bool waitClosed()
    {
        return AfxPumpTestEventsUntil([this] { return m_list.GetComboList() == nullptr; }, 5000);
    }

    CListDialog m_dialog;
    AListCtrl m_list;
    CStringArray m_entries;
};
} // namespace listctl_test
