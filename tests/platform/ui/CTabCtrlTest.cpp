// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tab control: selection that the parent may refuse, tabs and their records,
// layout (hit testing, display area, rows), owner-drawn tabs and the tab tips.
#include "ControlTestParent.h"

#include "ui/CTabCtrl.h"
#include "ui/CToolTipCtrl.h"
#include "ui/CommCtrl.h"
#include "ui/ToolTipTestHooks.h"

#include <string>

namespace
{
constexpr UINT kTabId = 400;

// Records the tabs the control asks it to draw.
class COwnerTabCtrl : public CTabCtrl
{
public:
    // Filled in drawing order, which a test must not rely on.
    std::vector<std::pair<UINT, UINT>> drawn; // tab index, ODS_ state
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override
    {
        EXPECT_EQ(lpDrawItemStruct->CtlType, static_cast<UINT>(ODT_TAB));
        // Keeps only the selected bit, so focus or other state flags can't upset the comparison.
        drawn.emplace_back(lpDrawItemStruct->itemID, lpDrawItemStruct->itemState & ODS_SELECTED);
    }
};
} // namespace

class CTabCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(400, 300));
    }
    // Creates the control on the shared parent and appends three tabs; passing the current count
    // as the index puts each one after the last.
    void MakeTabs(CTabCtrl& tabs, DWORD dwStyle = 0, int cx = 300)
    {
        ASSERT_TRUE(tabs.Create(dwStyle | WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, 150), &parent, kTabId));
        for (const char* text : {"Alpha", "Beta", "Gamma"})
            tabs.InsertItem(tabs.GetItemCount(), text);
    }
    CPoint Centre(CTabCtrl& tabs, int nItem)
    {
        CRect rc;
        // EXPECT rather than ASSERT, because an ASSERT returns without a value and this function
        // must return a point.
        EXPECT_TRUE(tabs.GetItemRect(nItem, &rc));
        return rc.CenterPoint();
    }
    // Belongs to the fixture, so it outlives the tab controls that the tests keep as local
    // variables.
    CNotifyParent parent;
};

TEST_F(CTabCtrlTest, ARefusedSelectionChangeKeepsTheCurrentTab)
{
    CTabCtrl tabs;
    MakeTabs(tabs);
    EXPECT_EQ(tabs.GetCurSel(), 0) << "the first tab of an empty control becomes current";
    bool refuse = true;
    // Captures refuse by reference, so changing the variable later changes the answer without a
    // new handler. A nonzero result refuses the change.
    parent.answers[TCN_SELCHANGING] = [&](NMHDR*) -> LRESULT { return refuse; };
    const CPoint beta = Centre(tabs, 1);
    ASSERT_TRUE(AfxTestClick(&tabs, beta.x, beta.y));
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(parent.Count(TCN_SELCHANGING), 1);
    // The parent is asked first and told afterwards; a refusal ends the exchange after the
    // question.
    EXPECT_EQ(parent.Count(TCN_SELCHANGE), 0);

    refuse = false;
    parent.answers[TCN_SELCHANGE] = [&](NMHDR*) -> LRESULT
    {
        EXPECT_EQ(tabs.GetCurSel(), 1) << "the parent hears of the change after it is made";
        return 0;
    };
    ASSERT_TRUE(AfxTestClick(&tabs, beta.x, beta.y));
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(parent.Count(TCN_SELCHANGE), 1);
    EXPECT_EQ(parent.Last(TCN_SELCHANGE)->idFrom, kTabId);
    // The handler expects tab 1 to be current, which would fail once the keys below move on to tab
    // 2.
    parent.answers.erase(TCN_SELCHANGE);

    // Keys from the queue ask the same way; the program's own selection asks nobody.
    tabs.SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(&tabs, "Right"));
    EXPECT_EQ(tabs.GetCurSel(), 2);
    refuse = true;
    // Refused, so tab 2 stays current, and that is the value the SetCurSel below returns as the
    // previous one.
    ASSERT_TRUE(AfxTestKeyPress(&tabs, "Left"));
    EXPECT_EQ(tabs.GetCurSel(), 2);
    parent.notes.clear();
    // Succeeds although refuse is still true, because a selection made by the program sends no
    // notification.
    EXPECT_EQ(tabs.SetCurSel(0), 2);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_TRUE(parent.notes.empty());
    // There are tabs 0 to 2 only, so 7 is out of range.
    EXPECT_EQ(tabs.SetCurSel(7), -1);
}

TEST_F(CTabCtrlTest, TabsKeepTheirRecordsAndTheSelectionFollowsInsertAndDelete)
{
    CTabCtrl tabs;
    MakeTabs(tabs);
    tabs.SetCurSel(1);
    // The mask says which arguments count: text and the value 42 are stored, the image index 0 is
    // ignored.
    EXPECT_EQ(tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, 0, "Zero", 0, 42), 0);
    // Selection is held by index, so an insertion in front has to move it from 1 to 2.
    EXPECT_EQ(tabs.GetCurSel(), 2) << "the same tab stays selected";
    EXPECT_EQ(tabs.InsertItem(99, "Last"), 4) << "an index past the end appends";
    char text[8] = {};
    TCITEM item = {};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = text;
    // The limit counts characters including the ending zero; for a char array that equals its size
    // in bytes.
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(tabs.GetItem(0, &item));
    EXPECT_STREQ(text, "Zero");
    EXPECT_EQ(item.lParam, 42);
    // Five tabs by now, so index 5 is the first invalid one.
    EXPECT_FALSE(tabs.GetItem(5, &item));
    ASSERT_TRUE(tabs.DeleteItem(2));
    EXPECT_EQ(tabs.GetCurSel(), -1) << "deleting the current tab leaves none current";
    // Four tabs are left after the deletion, so index 4, valid a moment ago, is refused.
    EXPECT_FALSE(tabs.DeleteItem(4));
    EXPECT_EQ(tabs.GetItemCount(), 4);
    ASSERT_TRUE(tabs.DeleteAllItems());
    EXPECT_EQ(tabs.GetItemCount(), 0);
    EXPECT_EQ(tabs.GetCurSel(), -1);
}

TEST_F(CTabCtrlTest, LayoutPlacesTabsOutsideTheDisplayArea)
{
    struct Case
    {
        const char* id;
        DWORD style;
    };
    const Case cases[] = {{"top", 0}, {"bottom", TCS_BOTTOM}, {"buttons", TCS_BUTTONS}};
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.id);
        CTabCtrl tabs;
        MakeTabs(tabs, k.style);
        CRect client;
        tabs.GetClientRect(&client);
        CRect display = client;
        // FALSE turns the control's rectangle into the display area and TRUE goes the other way,
        // so doing both must give the client rectangle back.
        tabs.AdjustRect(FALSE, &display);
        CRect back = display;
        tabs.AdjustRect(TRUE, &back);
        EXPECT_EQ(back, client);
        for (int i = 0; i < tabs.GetItemCount(); ++i)
        {
            CRect rc;
            ASSERT_TRUE(tabs.GetItemRect(i, &rc));
            CRect overlap;
            EXPECT_FALSE(overlap.IntersectRect(&rc, &display)) << "tab " << i;
            // Tabs lie above the display area except with TCS_BOTTOM, where the comparison must
            // come out false.
            EXPECT_EQ(rc.top < display.top, !(k.style & TCS_BOTTOM)) << "tab " << i;
            TCHITTESTINFO hit = {rc.CenterPoint(), 0};
            EXPECT_EQ(tabs.HitTest(&hit), i);
            EXPECT_EQ(hit.flags, static_cast<UINT>(TCHT_ONITEMLABEL));
        }
        TCHITTESTINFO miss = {display.CenterPoint(), 0};
        EXPECT_EQ(tabs.HitTest(&miss), -1);
        EXPECT_EQ(miss.flags, static_cast<UINT>(TCHT_NOWHERE));
        // Clears the place and the id for the next style.
        tabs.DestroyWindow();
    }
    // Too narrow for one row: several rows with TCS_MULTILINE, and the display area shrinks.
    CTabCtrl one;
    CTabCtrl many;
    // The same three tabs in the same 90 pixels as the control above, so any difference comes from
    // TCS_MULTILINE alone.
    MakeTabs(one, 0, 90);
    one.MoveWindow(0, 0, 90, 150);
    MakeTabs(many, TCS_MULTILINE, 90);
    EXPECT_EQ(one.GetRowCount(), 1);
    EXPECT_GT(many.GetRowCount(), 1);
    CRect a(0, 0, 90, 150);
    CRect b = a;
    one.AdjustRect(FALSE, &a);
    many.AdjustRect(FALSE, &b);
    // More rows of tabs push the top of the display area further down.
    EXPECT_GT(b.top, a.top);
    // Fixed widths come from SetItemSize.
    CTabCtrl fixed;
    ASSERT_TRUE(fixed.Create(TCS_FIXEDWIDTH | WS_CHILD | WS_VISIBLE, CRect(0, 160, 300, 300), &parent, 2));
    // With TCS_FIXEDWIDTH this width holds for each tab, so "x" and the long title both come out
    // 70 wide.
    fixed.SetItemSize(CSize(70, 20));
    fixed.InsertItem(0, "x");
    fixed.InsertItem(1, "a much longer title");
    CRect r0;
    CRect r1;
    fixed.GetItemRect(0, &r0);
    fixed.GetItemRect(1, &r1);
    EXPECT_EQ(r0.Width(), 70);
    EXPECT_EQ(r1.Width(), 70);
    EXPECT_EQ(r1.Height(), 20);
}

TEST_F(CTabCtrlTest, OwnerDrawnTabsAreDrawnByTheControlsClass)
{
    COwnerTabCtrl tabs;
    MakeTabs(tabs, TCS_OWNERDRAWFIXED);
    tabs.SetCurSel(2);
    // Forgets whatever was drawn while the tabs were made and selected, so only the rendering
    // below is recorded.
    tabs.drawn.clear();
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&tabs, image));
    // The drawing order is left to the control; sorting the pairs puts them in order of tab index.
    std::sort(tabs.drawn.begin(), tabs.drawn.end());
    EXPECT_EQ(tabs.drawn, (std::vector<std::pair<UINT, UINT>>{{0, 0}, {1, 0}, {2, ODS_SELECTED}}));
}

TEST_F(CTabCtrlTest, TabTipsAskTheParentWithTheTabIndex)
{
    CTabCtrl tabs;
    MakeTabs(tabs, TCS_TOOLTIPS);
    CToolTipCtrl* tips = tabs.GetToolTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_NE(dynamic_cast<CToolTipCtrl*>(static_cast<CWnd*>(tips)), nullptr) << "a real CToolTipCtrl";
    EXPECT_EQ(tips->GetToolCount(), 3);
    // Shortens the wait before a tip appears to 10 milliseconds, which keeps the test quick.
    tips->SetDelayTime(TTDT_INITIAL, 10);
    // This notification carries a record larger than a plain NMHDR, so the parent is told its full
    // size.
    parent.recordSizes[TTN_NEEDTEXT] = sizeof(NMTTDISPINFO);
    parent.answers[TTN_NEEDTEXT] = [&](NMHDR* hdr) -> LRESULT
    {
        // The cast is valid because an NMTTDISPINFO begins with its NMHDR.
        auto* di = reinterpret_cast<NMTTDISPINFO*>(hdr);
        // idFrom holds the tab index, so the text shown later proves which tab was asked about.
        std::snprintf(di->szText, sizeof di->szText, "Tip of tab %d", static_cast<int>(hdr->idFrom));
        return TRUE;
    };
    const CPoint gamma = Centre(tabs, 2);
    // The tip is started by the mouse resting over a tab, and it appears only while messages are
    // being handled, hence the pumping that follows.
    ASSERT_TRUE(AfxTestMouse(&tabs, WM_MOUSEMOVE, gamma.x, gamma.y));
    ASSERT_TRUE(
        AfxPumpTestEventsUntil([&] { return !AfxTestShownToolTipText(tips->m_hWnd).IsEmpty(); }, INFINITE));
    EXPECT_EQ(AfxTestShownToolTipText(tips->m_hWnd), "Tip of tab 2");
    EXPECT_EQ(parent.Last(TTN_NEEDTEXT)->idFrom, 2u);
}
