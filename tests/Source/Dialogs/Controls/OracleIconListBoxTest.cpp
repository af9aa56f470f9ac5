// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the icon combo boxes IconListBox and OracleIconListBox and their tip window CToolTip2:
// type-ahead with wrap-around and the beep, the edit part's limit, capitals, digits and menu, the
// shared result strings, whole item texts, case-sensitive SelectItem and tool tips only for
// cut-off items.
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/CToolTip2.h"
#include "Dialogs/Controls/OracleIconListBox.h"

#include "ProgramResourcesTest.h"

#include "core/AfxRes.h"
#include "ui/CEdit.h"
#include "ui/CListBox.h"
#include "ui/MenuTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/WinMenu.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
class OracleIconListBoxTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        AfxClearMessageBeeps();
    }
    void TearDown() override
    {
        AfxSetTrackPopupMenuHook({});
        ProgramResourcesTest::TearDown();
    }
    void MakeList(std::initializer_list<const char*> items, int width = 150)
    {
        ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 10 + width, 200),
                               &parent, 8799));
        for (const char* item : items)
            box.AddItem(5, item);
    }
    void MakeEditable(int width = 150)
    {
        ASSERT_TRUE(
            box.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 10, 10 + width, 200), &parent, 8799));
    }
    void Press(const char* key)
    {
        box.SetFocus();
        ASSERT_TRUE(AfxTestKeyPress(&box, key)) << key;
        AfxPumpTestEvents(5);
    }
    CString EditText()
    {
        CString s;
        box.GetEditCtrl()->GetWindowText(s);
        return s;
    }
    CRecorderWnd parent;
    OracleIconListBox box;
};
} // namespace

TEST_F(OracleIconListBoxTest, TypeAheadWrapsAroundAndBeepsWhenNothingFits)
{
    MakeList({"SALES", "SYS", "SYSTEM"});
    box.SetCurSel(0);
    parent.Watch({WM_COMMAND});
    struct Step
    {
        const char* key;
        int selected;
        size_t beeps;
    } steps[] = {{"S", 1, 0}, {"S", 2, 0}, {"S", 0, 0}, {"X", 0, 1}, {"Shift+S", 1, 1}};
    for (const Step& step : steps)
    {
        Press(step.key);
        EXPECT_EQ(box.GetCurSel(), step.selected) << step.key;
        EXPECT_EQ(AfxGetMessageBeeps().size(), step.beeps) << step.key;
    }
    EXPECT_EQ(AfxGetMessageBeeps().at(0), 0xFFFFFFFFu);
    // No selection-change notification reaches the form.
    for (const Received& r : parent.received)
        EXPECT_NE(HIWORD(r.wParam), CBN_SELCHANGE);
}

TEST_F(OracleIconListBoxTest, TypeAheadOnTheOnlyMatchingItemKeepsItWithoutABeep)
{
    MakeList({"ABC"});
    box.SetCurSel(0);
    Press("A");
    EXPECT_EQ(box.GetCurSel(), 0);
    // A key no item starts with, while the selected item does not start with it either.
    Press("B");
    EXPECT_EQ(box.GetCurSel(), 0);
    EXPECT_EQ(AfxGetMessageBeeps().size(), 1u);
    // Digits count as keys too.
    box.AddItem(1, "2 rows");
    Press("2");
    EXPECT_EQ(box.GetCurSel(), 1);
}

TEST_F(OracleIconListBoxTest, EditPartTakesAtMost200CharactersAndFollowsTheFlags)
{
    MakeEditable();
    box.SetFocus();
    CString text250('x', 250);
    box.SetFocus();
    ASSERT_TRUE(AfxTestTypeText(box.GetEditCtrl(), text250));
    AfxPumpTestEvents(5);
    EXPECT_EQ(EditText().GetLength(), 200);

    box.GetEditCtrl()->SetWindowText("");
    box.SetUpperCase();
    ASSERT_TRUE(AfxTestTypeText(box.GetEditCtrl(), "abc"));
    AfxPumpTestEvents(5);
    EXPECT_EQ(EditText(), CString("ABC"));
    // Backspace acts on the edit once.
    ASSERT_TRUE(AfxTestKeyPress(box.GetEditCtrl(), "Backspace"));
    AfxPumpTestEvents(5);
    EXPECT_EQ(EditText(), CString("AB"));

    box.SetNumbersOnly();
    ASSERT_TRUE(AfxTestTypeText(box.GetEditCtrl(), "c1d2"));
    AfxPumpTestEvents(5);
    EXPECT_EQ(EditText(), CString("AB12"));
}

TEST_F(OracleIconListBoxTest, ResultStringsAreSharedAndEmptyWithoutSelection)
{
    MakeEditable();
    box.AddItem(1, "first");
    box.AddItem(2, "second");
    CString& a = box.GetSelectedText(TRUE);
    CString& b = box.GetSelectedText(TRUE);
    EXPECT_EQ(&a, &b);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_TRUE(box.GetSelectedItemText().IsEmpty());
    // Without the flag: what the edit part shows.
    box.GetEditCtrl()->SetWindowText("typed");
    EXPECT_EQ(box.GetSelectedText(FALSE), CString("typed"));

    box.SetCurSel(1);
    EXPECT_EQ(box.GetSelectedText(TRUE), CString("second"));
    EXPECT_EQ(box.GetSelectedItemText(), CString("second"));
    EXPECT_EQ(box.GetSelectedImage(), 2);
    EXPECT_EQ(box.GetItemImage(0), 1);
    EXPECT_EQ(&OracleIconListBox::GetNoneText(), &OracleIconListBox::GetNoneText());
    EXPECT_EQ(OracleIconListBox::GetNoneText(), CString("<none>"));
}

TEST_F(OracleIconListBoxTest, ANameTypedOverTheChosenItemIsReadAsTyped)
{
    // The symptom: a VARRAY name typed over the chosen "<none>" of the collection type form still
    // read as "<none>".
    MakeEditable();
    box.AddItem(0, "<none>");
    box.AddItem(0, "PRICES");
    box.SetCurSel(0);
    EXPECT_EQ(box.GetSelectedText(FALSE), CString("<none>"));
    box.GetEditCtrl()->SetFocus();
    box.GetEditCtrl()->SetSel(0, -1);
    ASSERT_TRUE(AfxTestTypeText(box.GetEditCtrl(), "RATES"));
    AfxPumpTestEvents(5);
    EXPECT_EQ(box.GetSelectedText(FALSE), CString("RATES"));
    EXPECT_EQ(box.GetSelectedText(TRUE), CString()) << "typed, not chosen";
    EXPECT_EQ(box.GetSelectedItemText(), CString("<none>")) << "the item itself stays";
    box.SelectItem("PRICES");
    EXPECT_EQ(box.GetSelectedText(TRUE), CString("PRICES")) << "a choice by the program counts again";
}

TEST_F(OracleIconListBoxTest, LongItemTextsAreReadWhole)
{
    // Item texts were cut at 255 bytes, even inside a UTF-8 character.
    MakeList({});
    CString longText = CString('a', 254) + "äöü" + CString('b', 100);
    box.AddItem(1, longText);
    box.SetCurSel(0);
    EXPECT_EQ(box.GetSelectedText(TRUE), longText);
    EXPECT_EQ(box.GetSelectedText(FALSE), longText);
    EXPECT_EQ(box.GetSelectedItemText(), longText);
    EXPECT_EQ(box.ReadItemText(-1), longText);
    EXPECT_EQ(box.FindItem(longText), 0);
}

TEST_F(OracleIconListBoxTest, SelectItemMatchesWholeTextsWithTheirCase)
{
    MakeList({"SYS", "SYSTEM", "sys2"});
    box.SetCurSel(2);
    EXPECT_EQ(box.SelectItem("sys"), -1);
    EXPECT_EQ(box.GetCurSel(), 2);
    EXPECT_EQ(box.SelectItem("SYST"), -1);
    EXPECT_EQ(box.SelectItem("SYSTEM"), 1);
    EXPECT_EQ(box.GetCurSel(), 1);
    EXPECT_EQ(box.FindItem("SYS"), 0);
}

TEST_F(OracleIconListBoxTest, ClosedBoxShowsATipOnlyForACutOffSelection)
{
    MakeList({"SYS", "A text far too long to be shown whole in a box only one hundred pixels wide"}, 100);
    CRect rc;
    box.GetWindowRect(&rc);
    ::SetCursorPos(rc.CenterPoint().x, rc.CenterPoint().y);
    NMHDR hdr = {box.GetSafeHwnd(), 8799, NM_SETCURSOR};
    box.SetCurSel(0);
    parent.SendMessage(WM_NOTIFY, 8799, reinterpret_cast<LPARAM>(&hdr));
    EXPECT_FALSE(box.GetToolTip().IsShowing());

    box.SetCurSel(1);
    parent.SendMessage(WM_NOTIFY, 8799, reinterpret_cast<LPARAM>(&hdr));
    EXPECT_TRUE(box.GetToolTip().IsShowing());
    EXPECT_EQ(box.GetToolTip().GetText(), box.GetSelectedItemText());
    // Near the edge of the box the tip goes.
    ::SetCursorPos(rc.left + 2, rc.CenterPoint().y);
    parent.SendMessage(WM_NOTIFY, 8799, reinterpret_cast<LPARAM>(&hdr));
    EXPECT_FALSE(box.GetToolTip().IsShowing());
}

// The tip of a cut-off selection (the SQL editor's connection box) stayed on screen for good once
// the mouse had passed over the box: it goes now as a tool tip goes, and comes back on the next
// hover.
TEST_F(OracleIconListBoxTest, ClosedBoxTipGoesOnLeaveClickKeyFocusAndWindowMove)
{
    MakeList({"SYSDBA@/home/user/.config/tarvik/demo/tarvik-demo.fdb"}, 100);
    box.SetCurSel(0);
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(10, 250, 100, 270), &parent, 9));
    CRect rc;
    box.GetWindowRect(&rc);
    // The mouse over the box, and the box's parent told so (NM_SETCURSOR) as the box tells it.
    const auto hover = [&]
    {
        ::SetCursorPos(rc.CenterPoint().x, rc.CenterPoint().y);
        AfxTestMouse(&box, WM_MOUSEMOVE, rc.Width() / 2, rc.Height() / 2);
        NMHDR hdr = {box.GetSafeHwnd(), 8799, NM_SETCURSOR};
        parent.SendMessage(WM_NOTIFY, 8799, reinterpret_cast<LPARAM>(&hdr));
    };
    EXPECT_FALSE(box.GetToolTip().IsWindowVisible()) << "no tip before the mouse comes";
    struct Case
    {
        const char* id;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"leave", [&] { AfxTestMouse(&parent, WM_MOUSEMOVE, 300, 200); }},
        {"click", [&] { AfxTestClick(&parent, 300, 200); }},
        {"key", [&] { AfxTestKeyPress(&box, "Down"); }},
        {"focus", [&] { other.SetFocus(); }},
        {"window move",
         [&]
         {
             parent.MoveWindow(30, 20, 400, 300);
             AfxPumpTestEventsUntil([&] { return !box.GetToolTip().IsWindowVisible(); }, 5000);
             box.GetWindowRect(&rc);
         }},
        {"window shown",
         [&]
         {
             CWnd login;
             ASSERT_TRUE(login.CreateEx(0, AfxRegisterWndClass(0), "Login", WS_POPUP | WS_CAPTION, 50, 50,
                                        200, 100, parent.GetSafeHwnd(), nullptr));
             login.ShowWindow(SW_SHOWNA);
             login.DestroyWindow();
         }},
    };
    for (const Case& c : cases)
    {
        box.SetFocus();
        AfxPumpTestEvents(1);
        hover();
        ASSERT_TRUE(box.GetToolTip().IsShowing()) << c.id;
        ASSERT_TRUE(box.GetToolTip().IsWindowVisible()) << c.id;
        // Looked at before any later event: a repaint of the box would hide the tip by itself.
        c.act();
        EXPECT_FALSE(box.GetToolTip().IsWindowVisible()) << c.id;
        EXPECT_FALSE(box.GetToolTip().IsShowing()) << c.id;
        AfxPumpTestEvents(1);
    }
}

TEST_F(OracleIconListBoxTest, ClosedBoxTipWhoseTimeIsUpComesBackOnlyAfterTheMouseLeft)
{
    MakeList({"SYSDBA@/home/user/.config/tarvik/demo/tarvik-demo.fdb"}, 100);
    box.SetCurSel(0);
    CRect rc;
    box.GetWindowRect(&rc);
    const auto hover = [&]
    {
        ::SetCursorPos(rc.CenterPoint().x, rc.CenterPoint().y);
        AfxTestMouse(&box, WM_MOUSEMOVE, rc.Width() / 2, rc.Height() / 2);
        NMHDR hdr = {box.GetSafeHwnd(), 8799, NM_SETCURSOR};
        parent.SendMessage(WM_NOTIFY, 8799, reinterpret_cast<LPARAM>(&hdr));
    };
    box.SetFocus();
    AfxPumpTestEvents(1);
    hover();
    ASSERT_TRUE(box.GetToolTip().IsWindowVisible());
    // The box's own watch, with a time that is up at once.
    ASSERT_TRUE(::AfxTrackTipWindow(box.GetToolTip().GetSafeHwnd(), box.GetSafeHwnd(), 1));
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return !box.GetToolTip().IsWindowVisible(); }, 5000));
    hover();
    EXPECT_FALSE(box.GetToolTip().IsWindowVisible()) << "back while the mouse stayed";
    AfxTestMouse(&parent, WM_MOUSEMOVE, 300, 200);
    hover();
    EXPECT_TRUE(box.GetToolTip().IsWindowVisible()) << "not back after the mouse had left";
}

TEST_F(OracleIconListBoxTest, DroppedListShowsTheTipOfTheItemUnderTheCursorWhenCutOff)
{
    MakeList({"SYS", "A text far too long to be shown whole in a box only one hundred pixels wide"}, 100);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(box.GetComboBoxInfo(&info));
    ASSERT_NE(info.hwndList, nullptr);
    CRect rc;
    box.GetWindowRect(&rc);
    ::SetCursorPos(rc.left + 20, rc.bottom + 30);
    const auto listDrawn = [&](int nItem)
    {
        ::SendMessage(info.hwndList, LB_SETCURSEL, static_cast<WPARAM>(nItem), 0);
        box.SendMessage(WM_CTLCOLORLISTBOX, 0, reinterpret_cast<LPARAM>(info.hwndList));
    };
    box.ShowDropDown(TRUE);
    AfxPumpTestEvents(1);
    ASSERT_TRUE(box.GetDroppedState());
    listDrawn(0);
    EXPECT_FALSE(box.GetToolTip().IsShowing());
    listDrawn(1);
    EXPECT_TRUE(box.GetToolTip().IsShowing());
    // The tip goes with the list's hover, as the closed box's tip goes with the box's.
    AfxTestMouse(&parent, WM_MOUSEMOVE, 380, 280);
    EXPECT_FALSE(box.GetToolTip().IsWindowVisible());
    listDrawn(1);
    EXPECT_TRUE(box.GetToolTip().IsShowing());
    box.SendMessage(WM_CTLCOLOREDIT, 0, 0);
    EXPECT_FALSE(box.GetToolTip().IsShowing());
    box.ShowDropDown(FALSE);
    // The tip texts only grow: after refilling, position 0 still names the first text ever added.
    box.ResetContent();
    box.AddItem(1, "new");
    EXPECT_EQ(box.GetToolTipTexts().GetSize(), 3);
    EXPECT_EQ(box.GetToolTipTexts()[0], CString("SYS"));
}

// A new SQL editor opened with the mouse resting below the place of its connection box showed the
// connection's tip at the mouse for good: the closed box's field, drawn, asks for the list's
// colours too, and was taken for the dropped-down list.
TEST_F(OracleIconListBoxTest, DrawingTheClosedBoxShowsNoTip)
{
    MakeList({"SYSDBA@/home/user/.config/tarvik/demo/tarvik-demo.fdb"}, 100);
    box.SetCurSel(0);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(box.GetComboBoxInfo(&info));
    CRect rc;
    box.GetWindowRect(&rc);
    ::SetCursorPos(rc.left + 20, rc.bottom + 60);
    // The field and the closed list, drawn.
    for (const HWND hWnd : {info.hwndCombo, info.hwndList})
    {
        box.SendMessage(WM_CTLCOLORLISTBOX, 0, reinterpret_cast<LPARAM>(hWnd));
        EXPECT_FALSE(box.GetToolTip().IsWindowVisible());
    }
    box.Invalidate();
    box.UpdateWindow();
    AfxPumpTestEvents(1);
    EXPECT_FALSE(box.GetToolTip().IsWindowVisible());
}

TEST_F(OracleIconListBoxTest, EditPartMenuOffersTheEditCommands)
{
    MakeEditable();
    box.GetEditCtrl()->SetWindowText("value");
    std::vector<UINT> offered;
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND hOwner) -> UINT
        {
            for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
                offered.push_back(::GetMenuItemID(hMenu, i));
            EXPECT_EQ(hOwner, box.GetSafeHwnd());
            return ID_AEDIT_DELETE;
        });
    box.SendMessage(WM_PARENTNOTIFY, MAKEWPARAM(WM_RBUTTONDOWN, 0), MAKELPARAM(5, 5));
    // The chosen command comes back through the box's queue.
    AfxPumpTestEventsUntil([&] { return EditText().IsEmpty(); }, 30000);
    const std::vector<UINT> expected = {ID_EDIT_UNDO,    0, ID_EDIT_CUT,       ID_EDIT_COPY, ID_EDIT_PASTE,
                                        ID_AEDIT_DELETE, 0, ID_EDIT_SELECT_ALL};
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(EditText(), CString(""));
    // A right click on the edit part brings the same menu.
    offered.clear();
    AfxSetTrackPopupMenuHook([&](HMENU, UINT, int, int, HWND) -> UINT { return ID_EDIT_SELECT_ALL; });
    box.GetEditCtrl()->SetWindowText("again");
    ASSERT_TRUE(AfxTestMouse(box.GetEditCtrl(), WM_RBUTTONDOWN, 3, 3, MK_RBUTTON));
    ASSERT_TRUE(AfxTestMouse(box.GetEditCtrl(), WM_RBUTTONUP, 3, 3));
    int start = -1, end = -1;
    AfxPumpTestEventsUntil(
        [&]
        {
            box.GetEditCtrl()->GetSel(start, end);
            return start == 0 && end == 5;
        },
        30000);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
}

TEST_F(OracleIconListBoxTest, TipWindowTrimsItsTextAndShowsOnce)
{
    CToolTip2 tip;
    ASSERT_TRUE(tip.Create(&parent));
    EXPECT_FALSE(tip.Show(CPoint(5, 5)));
    tip.SetText("text  \t ");
    EXPECT_EQ(tip.GetText(), CString("text"));
    EXPECT_TRUE(tip.Show(CPoint(5, 5)));
    EXPECT_TRUE(tip.IsWindowVisible());
    EXPECT_FALSE(tip.Show(CPoint(50, 5)));
    CRect rc;
    tip.GetWindowRect(&rc);
    EXPECT_GT(rc.Width(), 7 + 10);
    EXPECT_GT(rc.Height(), 2 + 8);
    CPoint origin(5, 5);
    parent.ClientToScreen(&origin);
    EXPECT_EQ(rc.TopLeft(), CPoint(origin.x + 1, origin.y + 1));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&tip, image, FALSE));
    EXPECT_EQ(image.At(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(image.At(1, 1), ::GetSysColor(COLOR_INFOBK));
    tip.Hide();
    EXPECT_FALSE(tip.IsShowing());
    EXPECT_FALSE(tip.IsWindowVisible());
}

TEST_F(OracleIconListBoxTest, ALongRunOfItemsKeepsEachTextImageAndTipAcrossItsRuns)
{
    // The run goes into the box in pieces: no item may be lost, doubled or shifted where one
    // piece ends and the next begins.
    MakeList({"first"});
    const int kCount = 600;
    CStringArray texts;
    std::vector<int> images;
    for (int i = 0; i < kCount; ++i)
    {
        CString text;
        text.Format("ITEM_%04d", i);
        texts.Add(text);
        images.push_back(i % 7);
    }
    box.AddItems(texts, images);
    ASSERT_EQ(box.GetCount(), kCount + 1);
    ASSERT_EQ(box.GetToolTipTexts().GetSize(), kCount + 1);
    for (int i = 0; i < kCount; ++i)
    {
        CString expected;
        expected.Format("ITEM_%04d", i);
        EXPECT_EQ(box.ReadItemText(i + 1), expected) << i;
        EXPECT_EQ(box.GetItemImage(i + 1), i % 7) << i;
        EXPECT_EQ(box.GetToolTipTexts()[i + 1], expected) << i;
    }
}
