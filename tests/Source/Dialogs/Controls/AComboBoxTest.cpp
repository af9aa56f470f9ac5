// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AComboBox: the item and window text readers of a drop-down and an editable box.
#include "Dialogs/Controls/AComboBox.h"

#include "platform/ui/WindowTestSupport.h"

#include <gtest/gtest.h>

TEST(AComboBoxTest, ReadsItemTextsAndTheShownText)
{
    ASSERT_TRUE(AfxInitUiForTests());
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "combos", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
    AComboBox list;
    AComboBox editable;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 5, 200, 150), &parent, 100));
    ASSERT_TRUE(editable.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(5, 40, 200, 190), &parent, 101));
    for (AComboBox* box : {&list, &editable})
    {
        box->AddString("first");
        box->AddString("second ü");
    }
    CString text("old");
    list.GetItemText(1, text);
    EXPECT_EQ(text, CString("second ü"));
    list.SetCurSel(0);
    list.GetText(text);
    EXPECT_EQ(text, CString("first"));
    editable.SetWindowText("typed");
    editable.GetText(text);
    EXPECT_EQ(text, CString("typed"));
    parent.DestroyWindow();
}
