// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the combo box: choosing from the dropped list with the mouse and the keys and the
// notifications that go with it, the messages dialog data exchange reads, typing into the edit
// part through the message queue, the dropped height, and owner-drawn items.
#include "WindowTestSupport.h"

#include "ui/CComboBox.h"

#include <string>
#include <vector>

namespace
{
constexpr UINT kComboId = 301;

class CParentWnd : public CRecorderWnd
{
public:
    std::vector<UINT> Codes(UINT nId) const
    {
        std::vector<UINT> codes;
        for (const Received& r : received)
        {
            if (r.message == WM_COMMAND && LOWORD(r.wParam) == nId)
                codes.push_back(HIWORD(r.wParam));
        }
        return codes;
    }
    int CodeCount(UINT nId, UINT nCode) const
    {
        int n = 0;
        for (UINT c : Codes(nId))
            n += c == nCode ? 1 : 0;
        return n;
    }
};

// Owner-drawn items are bars in the colour of their data.
class CColourCombo : public CComboBox
{
public:
    std::vector<UINT> drawnStates;
    std::vector<ULONG_PTR> deleted;

    void DeleteItem(LPDELETEITEMSTRUCT dis) override { deleted.push_back(dis->itemData); }

    void MeasureItem(LPMEASUREITEMSTRUCT mis) override { mis->itemHeight = 18; }
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        drawnStates.push_back(dis->itemState);
        if (static_cast<int>(dis->itemID) >= 0)
            CDC::FromHandle(dis->hDC)->FillSolidRect(&dis->rcItem, static_cast<COLORREF>(dis->itemData));
    }
};

CString textOf(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}
} // namespace

class CComboBoxTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(300, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    }
    BOOL MakeCombo(CComboBox& combo, DWORD dwStyle)
    {
        if (!combo.Create(dwStyle | WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(10, 10, 160, 160), &parent,
                          kComboId))
            return FALSE;
        for (const char* text : {"red", "green", "blue"})
            combo.AddString(text);
        return TRUE;
    }
    COMBOBOXINFO Info(CComboBox& combo)
    {
        COMBOBOXINFO info = {};
        info.cbSize = sizeof info;
        EXPECT_TRUE(combo.GetComboBoxInfo(&info));
        return info;
    }
    CParentWnd parent;
};

TEST_F(CComboBoxTest, ChoosingFromTheDroppedListNotifiesAndTheDataExchangeMessagesReadIt)
{
    CComboBox combo;
    ASSERT_TRUE(MakeCombo(combo, CBS_DROPDOWNLIST));
    const COMBOBOXINFO info = Info(combo);
    EXPECT_EQ(info.hwndItem, nullptr) << "a drop-down list box has no edit";
    parent.Watch({WM_COMMAND});
    ASSERT_TRUE(AfxTestClick(&combo, 20, 5));
    EXPECT_TRUE(combo.GetDroppedState());
    CWnd* list = CWnd::FromHandle(info.hwndList);
    ASSERT_TRUE(list->IsWindowVisible());
    CRect item;
    list->SendMessage(LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    ASSERT_TRUE(AfxTestClick(list, item.CenterPoint().x, item.CenterPoint().y));
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_FALSE(list->IsWindowVisible());
    EXPECT_EQ(parent.Codes(kComboId),
              (std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(combo.SendMessage(CB_GETCURSEL), 1);
    EXPECT_EQ(textOf(combo), "green");
    EXPECT_EQ(combo.GetWindowTextLength(), 5);
    // Setting the text selects the item that has it; a text no item has is refused.
    combo.SetWindowText("BLUE");
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("violet")), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), 2);
}

TEST_F(CComboBoxTest, KeysMoveTheSelectionAndEscapeTakesBackWhatTheListShowed)
{
    CComboBox combo;
    ASSERT_TRUE(MakeCombo(combo, CBS_DROPDOWNLIST));
    combo.SetCurSel(0);
    combo.SetFocus();
    parent.Watch({WM_COMMAND});
    ASSERT_TRUE(AfxTestKeyPress(&combo, "Down"));
    EXPECT_EQ(combo.GetCurSel(), 1);
    ASSERT_TRUE(AfxTestTypeText(&combo, "b"));
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(parent.Codes(kComboId), (std::vector<UINT>{CBN_SELCHANGE, CBN_SELCHANGE}));

    parent.Watch({WM_COMMAND});
    ASSERT_TRUE(AfxTestKeyPress(&combo, "F4"));
    ASSERT_TRUE(combo.GetDroppedState());
    // The mouse over the list moves its mark without choosing.
    CWnd* list = CWnd::FromHandle(Info(combo).hwndList);
    CRect item;
    list->SendMessage(LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    ASSERT_TRUE(AfxTestMouse(list, WM_MOUSEMOVE, item.CenterPoint().x, item.CenterPoint().y));
    EXPECT_EQ(combo.GetCurSel(), 0);
    ASSERT_TRUE(AfxTestKeyPress(&combo, "Escape"));
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(parent.Codes(kComboId), (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
    // The open list holds the mouse: a click on the parent's background closes it as well.
    ASSERT_TRUE(AfxTestKeyPress(&combo, "F4"));
    ASSERT_TRUE(combo.GetDroppedState());
    ASSERT_TRUE(AfxTestClick(&parent, 250, 250));
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(combo.GetCurSel(), 2);
}

TEST_F(CComboBoxTest, TypingIntoTheEditGoesThroughTheQueueAndTellsTheParent)
{
    CComboBox combo;
    ASSERT_TRUE(MakeCombo(combo, CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_UPPERCASE));
    CWnd* edit = combo.GetDlgItem(1001);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->m_hWnd, Info(combo).hwndItem);
    parent.Watch({WM_COMMAND});
    combo.SetFocus();
    EXPECT_EQ(::GetFocus(), edit->m_hWnd) << "the box hands the focus to its edit";
    ASSERT_TRUE(AfxTestTypeText(edit, "ab"));
    EXPECT_EQ(textOf(combo), "AB");
    EXPECT_EQ(parent.CodeCount(kComboId, CBN_EDITCHANGE), 2);
    EXPECT_EQ(parent.CodeCount(kComboId, CBN_EDITUPDATE), 2);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    // Down in the edit takes the next item's text, as a choice, not as typing.
    parent.Watch({WM_COMMAND});
    ASSERT_TRUE(AfxTestKeyPress(edit, "Down"));
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(textOf(combo), "red");
    EXPECT_EQ(parent.Codes(kComboId), (std::vector<UINT>{CBN_SELCHANGE}));
    EXPECT_EQ(combo.GetEditSel(), static_cast<DWORD>(MAKELONG(0, 3))) << "the taken text is selected";
    combo.LimitText(4);
    combo.SetEditSel(3, 3);
    ASSERT_TRUE(AfxTestTypeText(edit, "xyz"));
    EXPECT_EQ(textOf(combo), "redX");
    // Leaving the box tells the parent once, not when the focus moved into the edit.
    EXPECT_EQ(parent.CodeCount(kComboId, CBN_SETFOCUS), 0);
    parent.SetFocus();
    EXPECT_EQ(parent.CodeCount(kComboId, CBN_KILLFOCUS), 1);
}

TEST_F(CComboBoxTest, TheBoxKeepsTheFieldHeightAndTheRestIsTheDroppedList)
{
    CComboBox combo;
    ASSERT_TRUE(MakeCombo(combo, CBS_DROPDOWNLIST));
    CRect window;
    combo.GetWindowRect(&window);
    EXPECT_LT(window.Height(), 40);
    CRect dropped;
    combo.GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.Height(), 150);
    combo.MoveWindow(10, 10, 150, 300);
    combo.GetWindowRect(&window);
    EXPECT_LT(window.Height(), 40) << "a new height sets the list's height";
    combo.GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.Height(), 300);

    // A simple combo box shows its list below the edit all the time.
    CComboBox simple;
    ASSERT_TRUE(
        simple.Create(CBS_SIMPLE | WS_CHILD | WS_VISIBLE, CRect(170, 10, 290, 200), &parent, kComboId + 1));
    EXPECT_TRUE(::IsWindowVisible(Info(simple).hwndList));
    simple.GetWindowRect(&window);
    EXPECT_EQ(window.Height(), 190);
}

TEST_F(CComboBoxTest, OwnerDrawnItemsAndTheFieldAreDrawnByTheBoxsOwnClass)
{
    CColourCombo combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_CHILD | WS_VISIBLE,
                             CRect(10, 10, 160, 160), &parent, kComboId));
    combo.AddString(reinterpret_cast<LPCTSTR>(static_cast<ULONG_PTR>(RGB(250, 0, 0))));
    combo.AddString(reinterpret_cast<LPCTSTR>(static_cast<ULONG_PTR>(RGB(0, 0, 250))));
    EXPECT_EQ(combo.GetItemHeight(-1), 18);
    EXPECT_EQ(combo.GetItemHeight(0), 18);
    combo.SetCurSel(1);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&combo, image));
    EXPECT_EQ(image.At(20, image.cy / 2), RGB(0, 0, 250)) << "the field shows the selected item";
    ASSERT_FALSE(combo.drawnStates.empty());
    EXPECT_TRUE(combo.drawnStates.back() & ODS_COMBOBOXEDIT);
    combo.ShowDropDown();
    CWnd* list = CWnd::FromHandle(Info(combo).hwndList);
    ASSERT_TRUE(AfxRenderWindow(list, image));
    EXPECT_EQ(image.At(20, 9), RGB(250, 0, 0));
}

TEST_F(CComboBoxTest, DestroyingTheBoxTellsItOfEveryItemsData)
{
    // The items' data (often heap records the box owns) must reach the box before it is gone.
    CColourCombo combo;
    ASSERT_TRUE(MakeCombo(combo, CBS_DROPDOWN));
    combo.SetItemData(0, 7);
    combo.SetItemData(2, 9);
    combo.DeleteString(0);
    EXPECT_EQ(combo.deleted, (std::vector<ULONG_PTR>{7}));
    combo.DestroyWindow();
    EXPECT_EQ(combo.deleted, (std::vector<ULONG_PTR>{7, 9}));
}
