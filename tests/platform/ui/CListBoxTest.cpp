// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the list box: owner-drawn items measured and drawn through the class's own virtuals,
// sorted insertion, single, multiple and extended selection by mouse and keys, the error answers
// of the LB_ messages, freeing item data and reordering a drag list.
#include "WindowTestSupport.h"

#include "ui/CBrush.h"
#include "ui/CDragListBox.h"
#include "ui/CListBox.h"

#include <string>
#include <vector>

namespace
{
// List boxes are created as children of a recording parent, filled, and then driven by direct
// calls or by simulated mouse and key input. Two channels are observed: notifications reach the
// parent as WM_COMMAND messages, while requests to measure, draw, compare and delete owner-drawn
// items arrive at the list class's own virtual methods. Small helpers read texts and selections
// back as vectors, so that whole states can be compared at once. Clicks are aimed at item
// rectangles asked from the control, so those tests do not depend on the font height.
constexpr UINT kListId = 201;

// The parent of the controls under test; records what they tell it.
class CParentWnd : public CRecorderWnd
{
public:
    // Returns the notification codes of one control in the order they arrived. The low word of
    // wParam is the control's id and the high word the code, so several lists can share one
    // parent.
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
};

// A list whose items are coloured bars: the item data is the colour; every row is 20 pixels
// high, or 10 + 5 * index with LBS_OWNERDRAWVARIABLE. Records what the list asked of it.
class CColourList : public CListBox
{
public:
    std::vector<UINT> drawn;
    // The item data handed to DeleteItem, in the order of the calls.
    std::vector<ULONG_PTR> deleted;
    int measures = 0;
    int compares = 0;

    void MeasureItem(LPMEASUREITEMSTRUCT mis) override
    {
        ++measures;
        // With variable heights, items 0, 1 and 2 get 10, 15 and 20 pixels.
        mis->itemHeight = (GetStyle() & LBS_OWNERDRAWVARIABLE) ? 10 + 5 * mis->itemID : 20;
    }
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        drawn.push_back(dis->itemID);
        CDC* dc = CDC::FromHandle(dis->hDC);
        // Selected items turn black whatever their own colour, so a rendered image shows whether
        // ODS_SELECTED was passed.
        const COLORREF colour =
            (dis->itemState & ODS_SELECTED) ? RGB(0, 0, 0) : static_cast<COLORREF>(dis->itemData);
        dc->FillSolidRect(&dis->rcItem, colour);
    }
    int CompareItem(LPCOMPAREITEMSTRUCT cis) override
    {
        // Orders by the red part of the colour.
        ++compares;
        // Green and blue are left out on purpose: items with equal red compare as equal, which
        // lets a test check that they keep the order in which they were added.
        const int a = GetRValue(cis->itemData1);
        const int b = GetRValue(cis->itemData2);
        return a < b ? -1 : a > b ? 1 : 0;
    }
    void DeleteItem(LPDELETEITEMSTRUCT dis) override { deleted.push_back(dis->itemData); }
};

std::vector<std::string> textsOf(const CListBox& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CString text;
        list.GetText(i, text);
        texts.push_back(text.GetString());
    }
    return texts;
}

std::vector<int> selectedOf(const CListBox& list)
{
    // GetSelCount answers LB_ERR, a negative number, for a single-selection list. The max turns
    // that into an empty result and avoids a huge vector size.
    std::vector<int> items(static_cast<size_t>(std::max(0, list.GetSelCount())));
    if (!items.empty())
        list.GetSelItems(static_cast<int>(items.size()), items.data());
    return items;
}
} // namespace

class CListBoxTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(300, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    }
    // Always uses kListId, so a test that needs a second list creates it directly with another id
    // to keep their notifications apart.
    BOOL MakeList(CListBox& list, DWORD dwStyle, int cy = 120)
    {
        return list.Create(dwStyle | WS_CHILD | WS_VISIBLE, CRect(10, 10, 160, 10 + cy), &parent, kListId);
    }
    // The client point in the middle of item i.
    CPoint Middle(CListBox& list, int i)
    {
        CRect rc;
        // The rectangle is in client coordinates and follows scrolling, so it is asked for just
        // before each click.
        list.GetItemRect(i, &rc);
        return rc.CenterPoint();
    }
    CParentWnd parent;
};

TEST_F(CListBoxTest, OwnerDrawnItemsAreMeasuredAndDrawnByTheListsOwnClass)
{
    CColourList list;
    // Without LBS_HASSTRINGS the list stores the pointer argument itself as item data. That is why
    // colours can be cast to string pointers below: they are never read as text.
    ASSERT_TRUE(MakeList(list, LBS_OWNERDRAWFIXED | LBS_NOTIFY));
    EXPECT_EQ(list.measures, 1) << "a fixed-height list asks once, when it is made";
    const COLORREF colours[] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220)};
    for (COLORREF c : colours)
        list.AddString(reinterpret_cast<LPCTSTR>(static_cast<ULONG_PTR>(c)));
    EXPECT_EQ(list.GetItemHeight(0), 20);
    EXPECT_EQ(list.GetItemData(1), colours[1]) << "a list without strings keeps the argument as data";
    // Item 2 is selected before rendering so that one image shows both normal and selected
    // drawing.
    list.SetCurSel(2);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&list, image));
    // Rows are 20 pixels high, so y = 10, 30 and 50 are the middles of items 0, 1 and 2.
    EXPECT_EQ(image.At(50, 10), colours[0]);
    EXPECT_EQ(image.At(50, 30), colours[1]);
    EXPECT_EQ(image.At(50, 50), RGB(0, 0, 0)) << "the selected item is drawn with ODS_SELECTED";
    EXPECT_NE(std::find(list.drawn.begin(), list.drawn.end(), 2u), list.drawn.end());

    CColourList variable;
    ASSERT_TRUE(variable.Create(LBS_OWNERDRAWVARIABLE | WS_CHILD | WS_VISIBLE, CRect(170, 10, 290, 200),
                                &parent, kListId + 1));
    for (COLORREF c : colours)
        variable.AddString(reinterpret_cast<LPCTSTR>(static_cast<ULONG_PTR>(c)));
    CRect rc;
    variable.GetItemRect(2, &rc);
    // The items above take 10 and 15 pixels, so item 2 starts at 25.
    EXPECT_EQ(rc.top, 10 + 15);
    EXPECT_EQ(rc.Height(), 20);
}

TEST_F(CListBoxTest, SortedListsPlaceAddedItemsInOrderButInsertWhereTold)
{
    CListBox list;
    ASSERT_TRUE(MakeList(list, LBS_SORT | LBS_HASSTRINGS));
    for (const char* text : {"pear", "Apple", "fig", "apple", "Banana"})
        list.AddString(text);
    EXPECT_EQ(textsOf(list), (std::vector<std::string>{"Apple", "apple", "Banana", "fig", "pear"}))
        << "case-insensitive, equal texts in the order they came";
    // InsertString ignores LBS_SORT and puts the text where it is told. Inserting breaks the
    // sorted order, so it comes after the sort check.
    EXPECT_EQ(list.InsertString(0, "zebra"), 0);
    // Index -1 means the end. Five sorted items and \"zebra\" are already there, so the new item
    // gets index 6.
    EXPECT_EQ(list.InsertString(-1, "aardvark"), 6);
    EXPECT_EQ(textsOf(list).front(), "zebra");
    EXPECT_EQ(textsOf(list).back(), "aardvark");

    // Without strings, the owner's CompareItem decides.
    CColourList owner;
    ASSERT_TRUE(
        owner.Create(LBS_OWNERDRAWFIXED | LBS_SORT | WS_CHILD, CRect(0, 0, 50, 50), &parent, kListId + 1));
    // Only the red part differs, as that is all CompareItem looks at.
    for (int red : {90, 10, 50})
        owner.AddString(reinterpret_cast<LPCTSTR>(static_cast<ULONG_PTR>(RGB(red, 0, 0))));
    EXPECT_EQ(GetRValue(owner.GetItemData(0)), 10);
    EXPECT_EQ(GetRValue(owner.GetItemData(1)), 50);
    EXPECT_EQ(GetRValue(owner.GetItemData(2)), 90);

    // A long list filled item by item: each added item is placed by a binary search over the
    // sorted items (a list of ten thousand selected objects once took minutes, each new item
    // compared with every one before it), after the items that sort equal.
    CColourList longList;
    ASSERT_TRUE(
        longList.Create(LBS_OWNERDRAWFIXED | LBS_SORT | WS_CHILD, CRect(0, 0, 50, 50), &parent, kListId + 2));
    constexpr int kItems = 2000;
    // Green and blue together encode i, while red repeats, so many items sort equal. For i = 300,
    // red is 2100 % 256 = 52, green 44 and blue 1, and 44 + 256 * 1 gives 300 back.
    for (int i = 0; i < kItems; ++i)
        longList.AddString(
            reinterpret_cast<LPCTSTR>(static_cast<ULONG_PTR>(RGB((i * 7) % 256, i % 256, i / 256))));
    ASSERT_EQ(longList.GetCount(), kItems);
    // 2 to the power 11 is 2048, just above 2000, so halving needs at most 11 compares for each
    // item, 22000 in all. Comparing each new item with all earlier ones would take about two
    // million.
    EXPECT_LE(longList.compares, kItems * 11) << "at most about log2(2000) compares per item";
    for (int i = 1; i < kItems; ++i)
    {
        const ULONG_PTR before = longList.GetItemData(i - 1);
        const ULONG_PTR after = longList.GetItemData(i);
        // The loop uses ASSERT so that it stops at the first wrong pair and does not report up to
        // two thousand failures.
        ASSERT_LE(GetRValue(before), GetRValue(after)) << "item " << i;
        if (GetRValue(before) == GetRValue(after))
        {
            // Equal reds keep the order they came in: i rises with the green and blue parts.
            ASSERT_LT(GetGValue(before) + 256 * GetBValue(before), GetGValue(after) + 256 * GetBValue(after))
                << "item " << i;
        }
    }
}

TEST_F(CListBoxTest, MessagesAnswerErrorsForWrongIndexesAndTheWrongSelectionKind)
{
    CListBox single;
    CListBox multi;
    ASSERT_TRUE(MakeList(single, 0));
    ASSERT_TRUE(multi.Create(LBS_EXTENDEDSEL | WS_CHILD, CRect(0, 0, 50, 50), &parent, kListId + 1));
    for (const char* text : {"alpha", "beta", "Alphabet"})
    {
        single.AddString(text);
        multi.AddString(text);
    }
    char buffer[32] = {};
    // The rows hold results, not calls to be made later: each call runs while the array is being
    // initialised, from top to bottom. Row order therefore matters. \"beta\" is deleted midway, so
    // the searches below that row see \"alpha\" at 0 and \"Alphabet\" at 1, and the last row reads
    // the selection made by the row before it.
    struct Case
    {
        const char* id;
        int actual;
        int expected;
    } cases[] = {
        {"text of a missing item", single.GetText(3, buffer), LB_ERR},
        {"length of a missing item", single.GetTextLen(-1), LB_ERR},
        {"data of a missing item", static_cast<int>(single.GetItemData(7)), LB_ERR},
        {"no selection yet", single.GetCurSel(), LB_ERR},
        {"SetCurSel out of range", single.SetCurSel(5), LB_ERR},
        {"SetSel on a single-selection list", single.SetSel(0), LB_ERR},
        {"selection count of a single-selection list", single.GetSelCount(), LB_ERR},
        {"SetCurSel on a multiple-selection list", multi.SetCurSel(0), LB_ERR},
        {"delete returns what is left", single.DeleteString(1), 2},
        {"delete of a missing item", single.DeleteString(9), LB_ERR},
        {"prefix search ignores case", single.FindString(-1, "ALPHA"), 0},
        {"search starts after the item and wraps", single.FindString(0, "alpha"), 1},
        {"exact search", single.FindStringExact(-1, "alphabet"), 1},
        {"exact search finds no prefix", single.FindStringExact(-1, "alp"), LB_ERR},
        {"SelectString selects the found item", single.SelectString(-1, "alphab"), 1},
        {"the selection it made", single.GetCurSel(), 1},
    };
    // All calls have already been made at this point, so one failing row does not stop the others
    // from being reported.
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.id;
}

TEST_F(CListBoxTest, MouseAndKeysSelectAsTheSelectionStyleSays)
{
    CListBox single;
    CListBox multiple;
    CListBox extended;
    ASSERT_TRUE(single.Create(LBS_NOTIFY | WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 200), &parent, kListId));
    ASSERT_TRUE(multiple.Create(LBS_MULTIPLESEL | WS_CHILD | WS_VISIBLE, CRect(100, 10, 180, 200), &parent,
                                kListId + 1));
    ASSERT_TRUE(extended.Create(LBS_EXTENDEDSEL | LBS_NOTIFY | WS_CHILD | WS_VISIBLE,
                                CRect(190, 10, 270, 200), &parent, kListId + 2));
    // All three lists get the same texts, so differences in the results come from their styles
    // alone.
    for (CListBox* list : {&single, &multiple, &extended})
    {
        for (const char* text : {"one", "two", "three", "four", "five"})
            list->AddString(text);
    }
    // Watching starts after the lists are filled; from here on the parent records the WM_COMMAND
    // messages they send.
    parent.Watch({WM_COMMAND});
    CPoint p = Middle(single, 2);
    ASSERT_TRUE(AfxTestClick(&single, p.x, p.y));
    EXPECT_EQ(single.GetCurSel(), 2);
    ASSERT_TRUE(AfxTestKeyPress(&single, "Down"));
    EXPECT_EQ(single.GetCurSel(), 3);
    // The search starts after the current item \"four\", passes \"five\" and wraps round to
    // \"one\" at index 0.
    ASSERT_TRUE(AfxTestTypeText(&single, "o"));
    EXPECT_EQ(single.GetCurSel(), 0) << "a letter selects the next item starting with it";
    // The click gives the list the focus once, and the click, the arrow key and the letter each
    // change the selection.
    EXPECT_EQ(parent.Codes(kListId),
              (std::vector<UINT>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE}));
    p = Middle(single, 0);
    // Only the double-click message is sent, without the press that comes before it in real use,
    // and the check looks only at the last code.
    ASSERT_TRUE(AfxTestMouse(&single, WM_LBUTTONDBLCLK, p.x, p.y));
    EXPECT_EQ(parent.Codes(kListId).back(), static_cast<UINT>(LBN_DBLCLK));

    // Item 1 is clicked twice, which selects it and then clears it again, so 3 and 4 remain.
    for (int i : {1, 3, 1, 4})
    {
        p = Middle(multiple, i);
        ASSERT_TRUE(AfxTestClick(&multiple, p.x, p.y));
    }
    EXPECT_EQ(selectedOf(multiple), (std::vector<int>{3, 4})) << "each click toggles its item";
    EXPECT_TRUE(parent.Codes(kListId + 1).size() == 1) << "only LBN_SETFOCUS without LBS_NOTIFY";

    p = Middle(extended, 1);
    // The plain click selects item 1 and sets the anchor from which the shift click extends to
    // item 3.
    ASSERT_TRUE(AfxTestClick(&extended, p.x, p.y));
    p = Middle(extended, 3);
    ASSERT_TRUE(AfxTestClick(&extended, p.x, p.y, MK_SHIFT));
    EXPECT_EQ(selectedOf(extended), (std::vector<int>{1, 2, 3}));
    p = Middle(extended, 2);
    // The control key toggles a single item and keeps the rest, so the selection may have gaps.
    // The plain click on item 0 further down clears everything else.
    ASSERT_TRUE(AfxTestClick(&extended, p.x, p.y, MK_CONTROL));
    EXPECT_EQ(selectedOf(extended), (std::vector<int>{1, 3}));
    p = Middle(extended, 0);
    ASSERT_TRUE(AfxTestClick(&extended, p.x, p.y));
    EXPECT_EQ(selectedOf(extended), (std::vector<int>{0}));
    // Adds items 2 to 4, both ends included, and leaves item 0 selected.
    extended.SelItemRange(TRUE, 2, 4);
    EXPECT_EQ(selectedOf(extended), (std::vector<int>{0, 2, 3, 4}));
}

TEST_F(CListBoxTest, ScrollingKeepsTheCaretInViewAndMapsPointsToItems)
{
    CListBox list;
    // 30 items cannot fit into a height of 100, so selecting item 20 forces the list to scroll.
    ASSERT_TRUE(MakeList(list, LBS_NOTIFY | WS_VSCROLL, 100));
    for (int i = 0; i < 30; ++i)
        list.AddString(CString(std::to_string(i).c_str()));
    const int h = list.GetItemHeight(0);
    ASSERT_GT(h, 0);
    list.SetCurSel(20);
    // Nothing has scrolled the list by hand, so a top index above 10 must come from SetCurSel.
    EXPECT_GT(list.GetTopIndex(), 10);
    CRect rc;
    list.GetItemRect(20, &rc);
    CRect client;
    list.GetClientRect(&client);
    EXPECT_LE(rc.bottom, client.bottom) << "the selected item is wholly visible";
    // Starts as TRUE so that the FALSE checked below must have been written by ItemFromPoint.
    BOOL outside = TRUE;
    EXPECT_EQ(list.ItemFromPoint(CPoint(5, rc.top + 1), outside), 20u);
    EXPECT_FALSE(outside);
    // Item 29 cannot become the top row, as empty rows would follow it. The list stops where the
    // top index plus the number of whole rows equals the 30 items.
    list.SetTopIndex(29);
    EXPECT_EQ(list.GetTopIndex() + client.Height() / h, 30) << "the last page ends with the last item";
}

TEST_F(CListBoxTest, DeletingItemsTellsTheOwnerOfTheirData)
{
    CColourList list;
    // With LBS_HASSTRINGS the list keeps texts and item data separately, so the data is set by
    // hand below.
    ASSERT_TRUE(MakeList(list, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS));
    list.AddString("a");
    list.AddString("b");
    list.AddString("c");
    for (int i = 0; i < 3; ++i)
        list.SetItemData(i, 100 + static_cast<DWORD_PTR>(i));
    list.DeleteString(1);
    // DeleteItem received 101, the data of \"b\", so the data is passed on before the item is
    // gone.
    EXPECT_EQ(list.deleted, (std::vector<ULONG_PTR>{101}));
    EXPECT_EQ(textsOf(list), (std::vector<std::string>{"a", "c"}));
    list.DestroyWindow();
    // The two remaining items are reported in index order, and 101 does not appear a second time.
    EXPECT_EQ(list.deleted, (std::vector<ULONG_PTR>{101, 100, 102})) << "destroying frees the rest";
}

TEST_F(CListBoxTest, DraggingAnItemMovesItWithItsData)
{
    CDragListBox list;
    ASSERT_TRUE(MakeList(list, 0));
    for (const char* text : {"A", "B", "C", "D"})
        list.AddString(text);
    for (int i = 0; i < 4; ++i)
        list.SetItemData(i, static_cast<DWORD_PTR>(i));
    const CPoint from = Middle(list, 0);
    CRect before3;
    // The rectangle of \"D\" is taken before the drag starts, because the drag may redraw or
    // reorder the list.
    list.GetItemRect(3, &before3);
    ASSERT_TRUE(AfxTestMouse(&list, WM_LBUTTONDOWN, from.x, from.y, MK_LBUTTON));
    // Two pixels below the top edge of \"D\" is still its upper part, so the insertion point lies
    // before it.
    ASSERT_TRUE(AfxTestMouse(&list, WM_MOUSEMOVE, from.x, before3.top + 2, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&list, WM_LBUTTONUP, from.x, before3.top + 2));
    EXPECT_EQ(textsOf(list), (std::vector<std::string>{"B", "C", "A", "D"})) << "dropped before D";
    // \"A\" began at index 0 with data 0. Its own removal shifts \"B\" and \"C\" up by one, so the
    // place before \"D\" is index 2, and the selection follows it there.
    EXPECT_EQ(list.GetItemData(2), 0u);
    EXPECT_EQ(list.GetCurSel(), 2);
    // Dropping an item onto itself changes nothing.
    const CPoint same = Middle(list, 1);
    ASSERT_TRUE(AfxTestMouse(&list, WM_LBUTTONDOWN, same.x, same.y, MK_LBUTTON));
    // Released at the very point of the press, with no move in between, so the order from the
    // first drag must stay.
    ASSERT_TRUE(AfxTestMouse(&list, WM_LBUTTONUP, same.x, same.y));
    EXPECT_EQ(textsOf(list), (std::vector<std::string>{"B", "C", "A", "D"}));
}
