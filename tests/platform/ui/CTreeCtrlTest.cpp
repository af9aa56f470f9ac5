// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tree-view control: items and their order, expansion and selection that the
// parent may refuse, keyboard and mouse through the message queue, label editing, hit testing,
// callbacks, deletion and drawing of bold items and overlays.
#include "ControlTestParent.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CEdit.h"
#include "ui/CFont.h"
#include "ui/CImageList.h"
#include "ui/CTreeCtrl.h"
#include "ui/CommCtrl.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr UINT kTreeId = 300;

// Returns the text by value, so that it can stand directly inside an expectation although
// GetWindowText fills a reference.
CString textOf(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}
} // namespace

// Joins a real tree to a parent that records its notifications and can answer them. A test sets
// entries in parent.answers to refuse or supply something, acts on the tree, then reads
// parent.notes through Count and Last. SetUp makes just the parent; a test has to call MakeTree or
// MakeSample before it uses the tree.
class CTreeCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(400, 300));
        // The size tells the parent how much of each notification to keep. These codes carry an
        // NMTREEVIEW, which the tests read back with As<NMTREEVIEW>() long after the call that
        // sent it.
        for (UINT code : {TVN_SELCHANGING, TVN_SELCHANGED, TVN_ITEMEXPANDING, TVN_ITEMEXPANDED,
                          TVN_DELETEITEM, TVN_BEGINDRAG, TVN_BEGINRDRAG})
            parent.recordSizes[code] = sizeof(NMTREEVIEW);
        parent.recordSizes[TVN_BEGINLABELEDIT] = sizeof(NMTVDISPINFO);
        parent.recordSizes[TVN_ENDLABELEDIT] = sizeof(NMTVDISPINFO);
    }
    // The default styles give root items lines and buttons as well, which HasButton relies on when
    // it is asked about a root. Tests that count pixels pass 0 to keep such marks out of the
    // picture.
    void MakeTree(DWORD dwStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS)
    {
        ASSERT_TRUE(tree.Create(dwStyle | WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, kTreeId));
    }
    // Root "A" with children "A1", "A2"; root "B" with child "B1"; root "C".
    void MakeSample()
    {
        MakeTree();
        a = tree.InsertItem("A");
        a1 = tree.InsertItem("A1", a);
        a2 = tree.InsertItem("A2", a);
        b = tree.InsertItem("B");
        b1 = tree.InsertItem("B1", b);
        c = tree.InsertItem("C");
    }
    // Lists the texts of the rows from the first one shown, going into open items and past closed
    // ones. It lists the whole tree just as long as the view is not scrolled, since it starts at
    // the top of the view.
    std::vector<std::string> Visible()
    {
        std::vector<std::string> texts;
        for (HTREEITEM h = tree.GetFirstVisibleItem(); h; h = tree.GetNextVisibleItem(h))
            texts.emplace_back(tree.GetItemText(h).GetString());
        return texts;
    }
    // Gives the rectangle of the text alone, without indent or icon. The item has to be a row: a
    // child of a closed item has no rectangle and fails the expectation.
    CRect LabelRect(HTREEITEM h)
    {
        CRect rc;
        EXPECT_TRUE(tree.GetItemRect(h, &rc, TRUE));
        return rc;
    }
    // Whether the point left of the item's label is its button.
    bool HasButton(HTREEITEM h)
    {
        // The point lies half an indent step and 3 pixels left of the label: with an indent of 19,
        // 9 + 3 = 12 pixels. That is right just for a tree without an image list, because an icon
        // would stand between button and label.
        UINT flags = 0;
        const CRect rc = LabelRect(h);
        tree.HitTest(CPoint(rc.left - static_cast<int>(tree.GetIndent()) / 2 - 3, rc.CenterPoint().y),
                     &flags);
        return flags == static_cast<UINT>(TVHT_ONITEMBUTTON);
    }

    CNotifyParent parent;
    // Declared after the parent and so destroyed before it, which leaves the parent in place for
    // whatever the tree sends while it goes.
    CTreeCtrl tree;
    // Null until MakeSample fills them. They are not cleared when a test deletes an item, so they
    // can serve as stale handles on purpose.
    HTREEITEM a = nullptr, a1 = nullptr, a2 = nullptr, b = nullptr, b1 = nullptr, c = nullptr;
};

TEST_F(CTreeCtrlTest, IndentBelowTheMinimumKeepsTheLevelsApart)
{
    // An indent of 0 drew every level at the same place, so a tree looked flat.
    MakeSample();
    // The child must be a row before its label can be measured.
    tree.Expand(a, TVE_EXPAND);
    tree.SetIndent(0);
    // The tree raises 0 to its minimum of 19 and reports the raised value, while 30 below is above
    // the minimum and is taken as given.
    EXPECT_EQ(tree.GetIndent(), 19u);
    EXPECT_GT(LabelRect(a1).left, LabelRect(a).left);
    tree.SetIndent(30);
    EXPECT_EQ(tree.GetIndent(), 30u);
}

// Each case inserts its texts one after another with the same position, so the expected order
// follows from repeating one rule. With TVI_FIRST, "b", "a", "c" goes from b to a b to c a b.
TEST_F(CTreeCtrlTest, InsertPositionsPlaceItemsAmongTheirSiblings)
{
    struct Case
    {
        const char* id;
        std::vector<const char*> texts; // inserted in this order with the position below
        // One of the special position values, used for every insertion of the case; positions
        // after a real item are tested apart, below the loop.
        HTREEITEM after;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"last", {"b", "a", "c"}, TVI_LAST, {"b", "a", "c"}},
        {"first", {"b", "a", "c"}, TVI_FIRST, {"c", "a", "b"}},
        {"sorted", {"delta", "Alpha", "charlie", "bravo"}, TVI_SORT, {"Alpha", "bravo", "charlie", "delta"}},
        {"sorted equal texts keep their order", {"x", "X", "a"}, TVI_SORT, {"a", "x", "X"}},
    };
    MakeTree();
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.id);
        // The cases share one tree, so it has to be emptied or the items of the last case would
        // show up in this one.
        tree.DeleteAllItems();
        for (const char* text : k.texts)
            tree.InsertItem(text, TVI_ROOT, k.after);
        EXPECT_EQ(Visible(), k.expected);
    }
    // After a given item, under a parent.
    tree.DeleteAllItems();
    HTREEITEM p = tree.InsertItem("p");
    HTREEITEM one = tree.InsertItem("1", p);
    tree.InsertItem("3", p);
    // "3" is already there, so "2" has to go between two siblings; an insertion that merely
    // appended would give 1, 3, 2.
    tree.InsertItem("2", p, one);
    tree.Expand(p, TVE_EXPAND);
    EXPECT_EQ(Visible(), (std::vector<std::string>{"p", "1", "2", "3"}));
    EXPECT_EQ(tree.GetCount(), 4u);
    EXPECT_EQ(tree.GetParentItem(one), p);
    // A root item reports no parent, although it was inserted under TVI_ROOT.
    EXPECT_EQ(tree.GetParentItem(p), nullptr);
    EXPECT_EQ(tree.GetPrevSiblingItem(one), nullptr);
    EXPECT_TRUE(tree.ItemHasChildren(p));
    EXPECT_FALSE(tree.ItemHasChildren(one));
}

// The parent is asked before anything changes, and a non-zero answer stops the change. The
// variable is captured by reference, so the test can switch from refusing to allowing without
// setting a new answer.
TEST_F(CTreeCtrlTest, ARefusedExpansionKeepsTheItemClosedAndItsChildrenHidden)
{
    MakeSample();
    bool refuse = true;
    parent.answers[TVN_ITEMEXPANDING] = [&](NMHDR*) -> LRESULT { return refuse ? TRUE : FALSE; };
    EXPECT_FALSE(tree.Expand(a, TVE_EXPAND));
    EXPECT_EQ(tree.GetItemState(a, TVIS_EXPANDED), 0u);
    EXPECT_EQ(Visible(), (std::vector<std::string>{"A", "B", "C"}));
    CRect rc;
    // The failed call is the proof that the child is hidden: items below a closed parent have no
    // place in the rows.
    EXPECT_FALSE(tree.GetItemRect(a1, &rc, FALSE));
    // The second notification reports a change that took place, so a refused one must not send it.
    EXPECT_EQ(parent.Count(TVN_ITEMEXPANDED), 0);
    const auto asked = parent.Last(TVN_ITEMEXPANDING)->As<NMTREEVIEW>();
    EXPECT_EQ(asked.itemNew.hItem, a);
    EXPECT_EQ(asked.action, static_cast<UINT>(TVE_EXPAND));

    refuse = false;
    EXPECT_TRUE(tree.Expand(a, TVE_EXPAND));
    EXPECT_EQ(Visible(), (std::vector<std::string>{"A", "A1", "A2", "B", "C"}));
    EXPECT_EQ(parent.Count(TVN_ITEMEXPANDED), 1);
    // Collapsing is asked as well, and a refusal keeps the item open.
    refuse = true;
    EXPECT_FALSE(tree.Expand(a, TVE_COLLAPSE));
    EXPECT_NE(tree.GetItemState(a, TVIS_EXPANDED), 0u);
    refuse = false;
    // The item is open at this point, so the toggle closes it.
    EXPECT_TRUE(tree.Expand(a, TVE_TOGGLE));
    EXPECT_EQ(Visible(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(CTreeCtrlTest, ItemsCanBeAddedWhileTheParentIsAskedAndCollapseResetRemovesThem)
{
    // The way the program fills trees lazily: a placeholder child, real children on expanding.
    MakeTree();
    // This InsertItem has no argument for the number of children, so the count follows through
    // SetItem. It gives the item a button, and lets it be expanded, before it has a child.
    HTREEITEM lazy = tree.InsertItem(TVIF_TEXT | TVIF_CHILDREN, "lazy", 0, 0, 0, 0, 0, TVI_ROOT, TVI_LAST);
    TVITEM item = {};
    item.hItem = lazy;
    item.mask = TVIF_CHILDREN;
    item.cChildren = 1;
    tree.SetItem(&item);
    EXPECT_TRUE(tree.ItemHasChildren(lazy));
    parent.answers[TVN_ITEMEXPANDING] = [&](NMHDR* hdr) -> LRESULT
    {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(hdr);
        // The same notification comes for collapsing, and without this check closing the item
        // would load another child.
        if (nm->action == TVE_EXPAND)
            tree.InsertItem("loaded", nm->itemNew.hItem);
        return 0;
    };
    // The child is inserted while the expansion is still being asked about, so the tree has to
    // look at the children after the parent has answered and not before.
    EXPECT_TRUE(tree.Expand(lazy, TVE_EXPAND));
    EXPECT_EQ(Visible(), (std::vector<std::string>{"lazy", "loaded"}));
    // The reset flag goes together with TVE_COLLAPSE and deletes the children, so the next
    // expansion can load them afresh. One item, the parent itself, is left.
    EXPECT_TRUE(tree.Expand(lazy, TVE_COLLAPSE | TVE_COLLAPSERESET));
    EXPECT_EQ(tree.GetChildItem(lazy), nullptr);
    EXPECT_EQ(tree.GetCount(), 1u);
}

TEST_F(CTreeCtrlTest, ARefusedSelectionChangeKeepsTheOldSelection)
{
    MakeSample();
    // The keys below go to the window that has the focus.
    tree.SetFocus();
    ASSERT_TRUE(tree.SelectItem(a));
    bool refuse = true;
    parent.answers[TVN_SELCHANGING] = [&](NMHDR*) -> LRESULT { return refuse ? TRUE : FALSE; };
    // Drops what the first selection sent, so the counts below belong to the refused attempts.
    parent.notes.clear();
    EXPECT_FALSE(tree.SelectItem(b));
    ASSERT_TRUE(AfxTestKeyPress(&tree, "Down"));
    EXPECT_EQ(tree.GetSelectedItem(), a);
    EXPECT_EQ(tree.GetItemState(b, TVIS_SELECTED), 0u);
    EXPECT_EQ(parent.Count(TVN_SELCHANGED), 0);
    // One question comes from SelectItem and one from the Down key, which also wanted to go to B
    // as A is closed.
    EXPECT_EQ(parent.Count(TVN_SELCHANGING), 2);

    // An allowed change names both items and says how it was made.
    refuse = false;
    // The steps build on each other: the program goes from A to C, the Up key from C to B, and the
    // mouse from B back to A. Another order would change what each step finds as the old item.
    struct Step
    {
        const char* id;
        std::function<void()> act;
        UINT action;
    };
    const Step steps[] = {
        {"program", [&] { tree.SelectItem(c); }, TVC_UNKNOWN},
        {"keyboard", [&] { AfxTestKeyPress(&tree, "Up"); }, TVC_BYKEYBOARD},
        {"mouse",
         [&]
         {
             const CRect rc = LabelRect(a);
             AfxTestClick(&tree, rc.left + 3, rc.CenterPoint().y);
         },
         TVC_BYMOUSE},
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.id);
        // Read before acting, because afterwards the tree knows just the new selection.
        const HTREEITEM before = tree.GetSelectedItem();
        s.act();
        ASSERT_NE(parent.Last(TVN_SELCHANGED), nullptr);
        const auto nm = parent.Last(TVN_SELCHANGED)->As<NMTREEVIEW>();
        EXPECT_EQ(nm.action, s.action);
        EXPECT_EQ(nm.itemOld.hItem, before);
        EXPECT_EQ(nm.itemNew.hItem, tree.GetSelectedItem());
        EXPECT_NE(tree.GetItemState(tree.GetSelectedItem(), TVIS_SELECTED), 0u);
        // The state bit must move with the selection; two selected items would otherwise go
        // unnoticed by GetSelectedItem.
        EXPECT_EQ(tree.GetItemState(before, TVIS_SELECTED), 0u);
    }
    EXPECT_EQ(tree.GetSelectedItem(), a);
}

// Every row starts from the state the row before it left, so rows cannot be moved or dropped on
// their own. Each one checks both the caret and the rows shown, because a key may change either.
TEST_F(CTreeCtrlTest, KeysFromTheQueueMoveOpenAndCloseItems)
{
    MakeSample();
    tree.SetFocus();
    tree.SelectItem(a);
    struct Step
    {
        const char* key;
        const char* selected;
        std::vector<std::string> visible;
    };
    // Right and Left do two things each. Right opens a closed item and goes to the first child of
    // an open one; Left closes an open item and goes from a child to its parent. The keypad plus
    // and minus open and close without moving the caret.
    const Step steps[] = {
        {"Right", "A", {"A", "A1", "A2", "B", "C"}},  // opens
        {"Right", "A1", {"A", "A1", "A2", "B", "C"}}, // moves to the first child
        {"Down", "A2", {"A", "A1", "A2", "B", "C"}},
        {"Down", "B", {"A", "A1", "A2", "B", "C"}},
        {"Num++", "B", {"A", "A1", "A2", "B", "B1", "C"}},
        {"End", "C", {"A", "A1", "A2", "B", "B1", "C"}},
        {"Up", "B1", {"A", "A1", "A2", "B", "B1", "C"}},
        {"Left", "B", {"A", "A1", "A2", "B", "B1", "C"}}, // to the parent
        {"Num+-", "B", {"A", "A1", "A2", "B", "C"}},
        {"Home", "A", {"A", "A1", "A2", "B", "C"}},
        {"Left", "A", {"A", "B", "C"}}, // closes
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.key);
        ASSERT_TRUE(AfxTestKeyPress(&tree, s.key));
        EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), s.selected);
        EXPECT_EQ(Visible(), s.visible);
    }
    // Closing the branch that holds the caret moves the caret to the closed item.
    tree.Expand(b, TVE_EXPAND);
    tree.SelectItem(b1);
    tree.Expand(b, TVE_COLLAPSE);
    // Without this move the caret would stay on an item that has no row.
    EXPECT_EQ(tree.GetSelectedItem(), b);
}

// Works out a point for each part of a row from measured rectangles instead of fixed positions, so
// a different font does not break it. The flags are compared whole, which means that a point may
// belong to just one part.
TEST_F(CTreeCtrlTest, HitTestTellsWhichPartOfARowIsUnderThePoint)
{
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 1, 1));
    // One image, whatever it shows, is enough to give the rows an icon of 16 pixels.
    images.SetImageCount(1);
    MakeSample();
    // The image list moves the labels to the right, so it has to be set before any rectangle is
    // measured.
    tree.SetImageList(&images, TVSIL_NORMAL);
    tree.Expand(a, TVE_EXPAND);
    const CRect label = LabelRect(a1);
    const int y = label.CenterPoint().y;
    CRect row;
    ASSERT_TRUE(tree.GetItemRect(a1, &row, FALSE));
    EXPECT_EQ(row.top, label.top);
    EXPECT_GT(label.Width(), 0);
    struct Case
    {
        const char* id;
        CPoint pt;
        HTREEITEM item;
        UINT flags;
    };
    const CRect aLabel = LabelRect(a);
    // The icon point is 8 pixels left of the label, the middle of the 16 pixel icon. The button
    // point is that of HasButton, moved left by the 16 pixels of the icon. Outside the client area
    // the answer names the side, and the item is null.
    const Case cases[] = {
        {"label", {label.left + 2, y}, a1, TVHT_ONITEMLABEL},
        {"icon", {label.left - 8, y}, a1, TVHT_ONITEMICON},
        {"indent", {2, y}, a1, TVHT_ONITEMINDENT},
        {"right of the label", {label.right + 5, y}, a1, TVHT_ONITEMRIGHT},
        {"button",
         {aLabel.left - 16 - 3 - static_cast<int>(tree.GetIndent()) / 2, aLabel.CenterPoint().y},
         a,
         TVHT_ONITEMBUTTON},
        {"below the last item", {20, 190}, nullptr, TVHT_NOWHERE},
        {"above the client area", {20, -5}, nullptr, TVHT_ABOVE},
        {"right of the client area", {400, y}, nullptr, TVHT_TORIGHT},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.id);
        UINT flags = 0;
        EXPECT_EQ(tree.HitTest(k.pt, &flags), k.item);
        EXPECT_EQ(flags, k.flags);
    }
    // A click on the button opens the item without selecting it.
    tree.SelectItem(c);
    // A was opened for the measurements and has to be closed again, so that the click has
    // something to open. A is the first row, so its button has not moved.
    tree.Expand(a, TVE_COLLAPSE);
    // Index 4 is the "button" case; this line has to follow when cases are inserted before it.
    ASSERT_TRUE(AfxTestClick(&tree, cases[4].pt.x, cases[4].pt.y));
    EXPECT_NE(tree.GetItemState(a, TVIS_EXPANDED), 0u);
    EXPECT_EQ(tree.GetSelectedItem(), c);
}

// An edit passes two gates: the parent can refuse to start it, and can refuse the text at its end.
// The label changes just when the second answer is non-zero and there is a text to accept.
TEST_F(CTreeCtrlTest, LabelEditIsOfferedToTheParentAndKeptOnlyWhenItAccepts)
{
    MakeSample();
    tree.SetFocus();
    LRESULT acceptEnd = TRUE;
    bool refuseBegin = true;
    parent.answers[TVN_BEGINLABELEDIT] = [&](NMHDR*) -> LRESULT { return refuseBegin; };
    // Two markers keep two cases apart: "(none)" means that the parent was not told of the end,
    // "(null)" that it was told without a text, which is how a cancelled edit arrives.
    std::string endText = "(none)";
    parent.answers[TVN_ENDLABELEDIT] = [&](NMHDR* hdr) -> LRESULT
    {
        auto* di = reinterpret_cast<NMTVDISPINFO*>(hdr);
        endText = di->item.pszText ? di->item.pszText : "(null)";
        return acceptEnd;
    };
    // A refused start gives no edit box, neither as the result nor from GetEditControl.
    EXPECT_EQ(tree.EditLabel(b), nullptr);
    EXPECT_EQ(tree.GetEditControl(), nullptr);

    refuseBegin = false;
    struct Case
    {
        const char* id;
        const char* typed;
        const char* finish; // key that ends the edit
        LRESULT accept;
        const char* reported;
        const char* kept;
    };
    // The cases share the item B, so its label carries over: the first makes it "Bee", and the
    // other two must leave it so. For Escape the parent would accept, which shows that the null
    // text alone keeps the label.
    const Case cases[] = {
        {"Return, accepted", "Bee", "Return", TRUE, "Bee", "Bee"},
        {"Return, refused by the parent", "Bee2", "Return", FALSE, "Bee2", "Bee"},
        {"Escape", "Bzz", "Escape", TRUE, "(null)", "Bee"},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.id);
        acceptEnd = k.accept;
        CEdit* edit = tree.EditLabel(b);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(tree.GetEditControl()->GetSafeHwnd(), edit->GetSafeHwnd());
        // The tree must hand out a real CEdit object and not a plain window wrapper cast to one.
        EXPECT_NE(dynamic_cast<CEdit*>(static_cast<CWnd*>(tree.GetEditControl())), nullptr);
        EXPECT_EQ(textOf(*edit), tree.GetItemText(b));
        // The box opens with the item's text, so it is emptied first; the typed text is then the
        // whole text.
        edit->SetWindowText("");
        ASSERT_TRUE(AfxTestTypeText(edit, k.typed));
        ASSERT_TRUE(AfxTestKeyPress(edit, k.finish));
        // The edit box is finished with by now, so the pointer in edit is not used after the key.
        EXPECT_EQ(tree.GetEditControl(), nullptr);
        EXPECT_EQ(endText, k.reported);
        EXPECT_EQ(tree.GetItemText(b), k.kept);
    }
    // Losing the focus ends the edit and offers the text.
    acceptEnd = TRUE;
    CEdit* edit = tree.EditLabel(c);
    ASSERT_NE(edit, nullptr);
    edit->SetWindowText("Sea");
    // Taking the focus away acts like Return here: the text is offered and, as acceptEnd is TRUE
    // again, kept.
    parent.SetFocus();
    EXPECT_EQ(tree.GetEditControl(), nullptr);
    EXPECT_EQ(tree.GetItemText(c), "Sea");
}

// The box is made before the parent is asked, so a handler can set it up through GetEditControl.
// The price is that a refusal has to destroy a box that already exists, which the second half
// checks.
TEST_F(CTreeCtrlTest, EditBoxExistsWhileTheParentIsAskedAndGoesWhenItRefuses)
{
    // A parent could not limit the edit box's text: it did not exist yet when it was asked.
    MakeSample();
    tree.SetFocus();
    HWND hEditSeen = nullptr;
    LRESULT refuse = FALSE;
    parent.answers[TVN_BEGINLABELEDIT] = [&](NMHDR*) -> LRESULT
    {
        CEdit* pEdit = tree.GetEditControl();
        // The handle is kept and not the CEdit pointer, because after a refusal a handle can still
        // be asked about while the object may be gone.
        hEditSeen = pEdit ? pEdit->GetSafeHwnd() : nullptr;
        if (pEdit)
            pEdit->LimitText(3);
        return refuse;
    };
    CEdit* edit = tree.EditLabel(b);
    ASSERT_NE(edit, nullptr);
    // The box the handler saw has to be the one the caller gets; otherwise the limit would sit on
    // another window.
    EXPECT_EQ(edit->GetSafeHwnd(), hEditSeen);
    edit->SetWindowText("");
    ASSERT_TRUE(AfxTestTypeText(edit, "abcdef"));
    // Six letters are typed and three are kept, so the limit set inside the handler holds for
    // later typing.
    EXPECT_EQ(textOf(*edit), "abc");
    ASSERT_TRUE(AfxTestKeyPress(edit, "Escape"));

    refuse = TRUE;
    EXPECT_EQ(tree.EditLabel(b), nullptr);
    ASSERT_NE(hEditSeen, nullptr);
    // The handler ran again for this second edit, so hEditSeen holds the handle of the refused box
    // and not of the one ended with Escape.
    EXPECT_FALSE(::IsWindow(hEditSeen)) << "the refused edit box is gone";
    EXPECT_EQ(tree.GetEditControl(), nullptr);
}

// The parent can stop the tree's own reaction to a double click. A press that moves becomes a drag
// and no longer counts as a click, while the same press without a move does.
TEST_F(CTreeCtrlTest, MouseClicksDoubleClicksAndDragsReachTheParent)
{
    MakeSample();
    bool keep = true;
    parent.answers[NM_DBLCLK] = [&](NMHDR*) -> LRESULT { return keep; };
    const CRect rc = LabelRect(a);
    ASSERT_TRUE(AfxTestMouse(&tree, WM_LBUTTONDBLCLK, rc.left + 3, rc.CenterPoint().y, MK_LBUTTON));
    EXPECT_EQ(tree.GetItemState(a, TVIS_EXPANDED), 0u) << "a non-zero NM_DBLCLK answer keeps the item closed";
    keep = false;
    ASSERT_TRUE(AfxTestMouse(&tree, WM_LBUTTONDBLCLK, rc.left + 3, rc.CenterPoint().y, MK_LBUTTON));
    EXPECT_NE(tree.GetItemState(a, TVIS_EXPANDED), 0u);
    // Ends the press that the double click began, so that the drag below starts with no button
    // held.
    AfxTestMouse(&tree, WM_LBUTTONUP, rc.left + 3, rc.CenterPoint().y);

    parent.notes.clear();
    // Measured after A has opened, because its two children have pushed B down.
    const CRect bl = LabelRect(b);
    ASSERT_TRUE(AfxTestMouse(&tree, WM_LBUTTONDOWN, bl.left + 3, bl.CenterPoint().y, MK_LBUTTON));
    // The pointer goes 27 pixels right and 20 down from the press, far enough to count as a drag
    // and not as an unsteady click.
    ASSERT_TRUE(AfxTestMouse(&tree, WM_MOUSEMOVE, bl.left + 30, bl.CenterPoint().y + 20, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&tree, WM_LBUTTONUP, bl.left + 30, bl.CenterPoint().y + 20));
    ASSERT_EQ(parent.Count(TVN_BEGINDRAG), 1);
    const auto nm = parent.Last(TVN_BEGINDRAG)->As<NMTREEVIEW>();
    EXPECT_EQ(nm.itemNew.hItem, b);
    // The drag reports the point where the button went down, not the one the pointer had reached
    // when the drag was recognised.
    EXPECT_EQ(nm.ptDrag.x, bl.left + 3);
    EXPECT_EQ(parent.Count(NM_CLICK), 0) << "a drag is no click";

    ASSERT_TRUE(AfxTestClick(&tree, bl.left + 3, bl.CenterPoint().y));
    EXPECT_EQ(parent.Count(NM_CLICK), 1);
    ASSERT_TRUE(AfxTestMouse(&tree, WM_RBUTTONDOWN, bl.left + 3, bl.CenterPoint().y, MK_RBUTTON));
    ASSERT_TRUE(AfxTestMouse(&tree, WM_RBUTTONUP, bl.left + 3, bl.CenterPoint().y));
    EXPECT_EQ(parent.Count(NM_RCLICK), 1);
}

TEST_F(CTreeCtrlTest, DeletingTellsTheParentOfEveryItemAndStaleHandlesAreRefused)
{
    MakeSample();
    // The caret is put inside the branch that goes, so that the tree has to find a new place for
    // it.
    tree.SelectItem(a1);
    parent.notes.clear();
    ASSERT_TRUE(tree.DeleteItem(a));
    std::vector<HTREEITEM> gone;
    for (const auto& n : parent.notes)
        if (n.code == TVN_DELETEITEM)
            gone.push_back(n.As<NMTREEVIEW>().itemOld.hItem);
    // Children are reported before their parent, so a handler can free the data of a child while
    // the parent item is still there.
    EXPECT_EQ(gone, (std::vector<HTREEITEM>{a1, a2, a}));
    EXPECT_EQ(tree.GetCount(), 3u);
    EXPECT_EQ(tree.GetSelectedItem(), b) << "the caret moves to the next sibling of the deleted branch";
    EXPECT_EQ(tree.GetRootItem(), b);
    // A handle of a deleted item reaches nothing.
    EXPECT_FALSE(tree.SetItemText(a1, "x"));
    EXPECT_EQ(tree.GetItemText(a), "");
    EXPECT_FALSE(tree.DeleteItem(a));
    EXPECT_FALSE(tree.SelectItem(a2));
    // A deleted item cannot be a parent either; the insertion fails and nothing is put at the root
    // in its place.
    EXPECT_EQ(tree.InsertItem("orphan", a), nullptr);
    ASSERT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
}

// Guards the cases where the tree may skip work because nothing on screen changes. The rows have
// to stay the same, yet the button of a shown item has to follow its first and last child.
TEST_F(CTreeCtrlTest, ChangesUnderACollapsedItemKeepTheRowsAndTheButtonFollowsTheChildren)
{
    // A lazy tree fills and empties branches that are not shown: the rows stay as they are.
    MakeSample();
    const CRect cBefore = LabelRect(c);
    HTREEITEM a3 = tree.InsertItem("A3", a);
    ASSERT_TRUE(tree.DeleteItem(a1));
    EXPECT_EQ(Visible(), (std::vector<std::string>{"A", "B", "C"}));
    // The whole rectangle is compared: C must not move when a child is added to and another
    // removed from the closed A above it.
    EXPECT_EQ(LabelRect(c), cBefore);
    // A first child gives its parent a button; the last one going takes it away.
    EXPECT_FALSE(HasButton(c));
    tree.InsertItem("C1", c);
    EXPECT_TRUE(HasButton(c));
    ASSERT_TRUE(tree.DeleteItem(b1));
    EXPECT_FALSE(HasButton(b));
    // A hidden item's first child: nothing shown changes, and the item has its button once shown.
    tree.InsertItem("A3a", a3);
    EXPECT_EQ(Visible(), (std::vector<std::string>{"A", "B", "C"}));
    // Opening A shows what happened while it was closed: A1 is gone, A3 is there, and A3 has a
    // button for the child it got while hidden.
    ASSERT_TRUE(tree.Expand(a, TVE_EXPAND));
    EXPECT_EQ(Visible(), (std::vector<std::string>{"A", "A2", "A3", "B", "C"}));
    EXPECT_TRUE(HasButton(a3));
    EXPECT_FALSE(HasButton(a2));
    // Under an open item an insertion and a deletion show at once.
    tree.InsertItem("A4", a);
    ASSERT_TRUE(tree.DeleteItem(a3));
    // A4 was added behind A3 and A3 then removed, so A4 follows A2 without A being closed and
    // opened again.
    EXPECT_EQ(Visible(), (std::vector<std::string>{"A", "A2", "A4", "B", "C"}));
}

// The tree stores a marker instead of a text or a child count and asks the parent when it needs
// the value. The answer is built from the item's lParam, so changing the item data shows whether
// the tree asks again.
TEST_F(CTreeCtrlTest, CallbackTextsAndChildrenAreAskedOfTheParent)
{
    MakeTree();
    parent.answers[TVN_GETDISPINFO] = [&](NMHDR* hdr) -> LRESULT
    {
        auto* di = reinterpret_cast<NMTVDISPINFO*>(hdr);
        // The mask names the fields that are wanted. The text goes into the buffer that came with
        // the request, whose size is cchTextMax.
        if (di->item.mask & TVIF_TEXT)
            std::snprintf(di->item.pszText, static_cast<size_t>(di->item.cchTextMax), "item %d",
                          static_cast<int>(di->item.lParam));
        if (di->item.mask & TVIF_CHILDREN)
            di->item.cChildren = di->item.lParam == 7 ? 1 : 0;
        return 0;
    };
    HTREEITEM seven = tree.InsertItem(TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN, LPSTR_TEXTCALLBACK, 0, 0, 0, 0,
                                      7, TVI_ROOT, TVI_LAST);
    TVITEM item = {};
    item.hItem = seven;
    item.mask = TVIF_CHILDREN;
    // The insertion call has no argument for the child count, so the marker is set in a second
    // step.
    item.cChildren = I_CHILDRENCALLBACK;
    tree.SetItem(&item);
    EXPECT_EQ(tree.GetItemText(seven), "item 7");
    tree.SetItemData(seven, 8);
    // With data 8 the same item gives another text, so the first answer was not stored.
    EXPECT_EQ(tree.GetItemText(seven), "item 8");
    EXPECT_EQ(tree.GetItemData(seven), 8u);
    // A text the parent asks the tree to keep is not asked for again.
    parent.answers[TVN_GETDISPINFO] = [&, answer = parent.answers[TVN_GETDISPINFO]](NMHDR* hdr) -> LRESULT
    {
        // The old handler was copied into this lambda before the entry was replaced. Looking it up
        // in parent.answers here would find this lambda and call it without end.
        answer(hdr);
        reinterpret_cast<NMTVDISPINFO*>(hdr)->item.mask |= TVIF_DI_SETITEM;
        return 0;
    };
    HTREEITEM kept =
        tree.InsertItem(TVIF_TEXT | TVIF_PARAM, LPSTR_TEXTCALLBACK, 0, 0, 0, 0, 1, TVI_ROOT, TVI_LAST);
    EXPECT_EQ(tree.GetItemText(kept), "item 1");
    tree.SetItemData(kept, 2);
    // The data is 2 by now, but the text comes from the first answer: the flag made the tree store
    // it in place of the marker.
    EXPECT_EQ(tree.GetItemText(kept), "item 1");
    // The button is shown when the parent says so; with no children at all expanding fails.
    tree.SetItemData(seven, 7);
    UINT flags = 0;
    const CRect rc = LabelRect(seven);
    tree.HitTest(CPoint(rc.left - static_cast<int>(tree.GetIndent()) / 2 - 3, rc.CenterPoint().y), &flags);
    EXPECT_EQ(flags, static_cast<UINT>(TVHT_ONITEMBUTTON));
}

// Checks state bits and pixels together. Two items with the same text and the same icon differ
// just in bold and overlay, so any difference in width or colour comes from those bits.
TEST_F(CTreeCtrlTest, BoldItemsAndOverlaysAreKeptInTheStateAndDrawn)
{
    // Image 0 red; image 1 transparent except a blue corner, used as overlay 1.
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 1));
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    CBitmap strip;
    ASSERT_TRUE(strip.CreateBitmap(32, 16, 1, 32, nullptr));
    CBitmap* old = mem.SelectObject(&strip);
    mem.FillSolidRect(0, 0, 16, 16, RGB(255, 0, 0));
    // Green fills the second image and is given to Add as the mask colour, so that everything in
    // it but the blue square becomes transparent.
    mem.FillSolidRect(16, 0, 16, 16, RGB(0, 255, 0));
    mem.FillSolidRect(16, 10, 6, 6, RGB(0, 0, 255));
    // The bitmap has to leave the device context before the image list reads it.
    mem.SelectObject(old);
    ASSERT_EQ(images.Add(&strip, RGB(0, 255, 0)), 0);
    ASSERT_TRUE(images.SetOverlayImage(1, 1));

    // No lines and no buttons, so that the icon is all there is to draw to the left of the label.
    MakeTree(0);
    tree.SetImageList(&images, TVSIL_NORMAL);
    HTREEITEM plain = tree.InsertItem("Same text", 0, 0);
    HTREEITEM marked = tree.InsertItem("Same text", 0, 0);
    // The second value names the bits that may change, the first their new values. Overlay 1 is an
    // index that has to be shifted into its place within the state.
    ASSERT_TRUE(tree.SetItemState(marked, TVIS_BOLD | INDEXTOOVERLAYMASK(1), TVIS_BOLD | TVIS_OVERLAYMASK));
    EXPECT_EQ(tree.GetItemState(marked, TVIS_OVERLAYMASK), static_cast<UINT>(INDEXTOOVERLAYMASK(1)));
    EXPECT_EQ(tree.GetItemState(marked, TVIS_BOLD), static_cast<UINT>(TVIS_BOLD));
    EXPECT_EQ(tree.GetItemState(plain, TVIS_BOLD | TVIS_OVERLAYMASK), 0u);
    EXPECT_GT(LabelRect(marked).Width(), LabelRect(plain).Width()) << "bold text is wider";

    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&tree, image));
    const CRect p = LabelRect(plain);
    const CRect m = LabelRect(marked);
    const COLORREF blue = RGB(0, 0, 255);
    // The counted area runs from the left edge to the label and so holds the icon but no text.
    EXPECT_EQ(image.Count(blue, 0, p.top, p.left, p.bottom), 0);
    // The blue square has 6 x 6 = 36 pixels and the red icon 16 x 16 = 256; the limits of 10 and
    // 100 lie well below, to leave room for how the icon is placed and drawn.
    EXPECT_GT(image.Count(blue, 0, m.top, m.left, m.bottom), 10);
    EXPECT_GT(image.Count(RGB(255, 0, 0), 0, p.top, p.left, p.bottom), 100);
    // Removing the overlay removes the mark.
    tree.SetItemState(marked, 0, TVIS_OVERLAYMASK);
    ASSERT_TRUE(AfxRenderWindow(&tree, image));
    // The label was measured while the item was bold, and bold is outside the mask of the change,
    // so the rectangle in m still fits.
    EXPECT_EQ(image.Count(blue, 0, m.top, m.left, m.bottom), 0);
}

// Custom drawing works in two stages: the answer to the first asks for a notification per item,
// and the second then sets the colours of one of them. The neighbour C has to stay free of the
// colour given to B.
TEST_F(CTreeCtrlTest, CustomDrawColoursAnItemsText)
{
    MakeSample();
    parent.answers[NM_CUSTOMDRAW] = [&](NMHDR* hdr) -> LRESULT
    {
        auto* cd = reinterpret_cast<NMTVCUSTOMDRAW*>(hdr);
        // Without this answer the tree would send no item stage and the colours below would not be
        // set.
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT)
            return CDRF_NOTIFYITEMDRAW;
        if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT &&
            reinterpret_cast<HTREEITEM>(cd->nmcd.dwItemSpec) == b)
        {
            cd->clrText = RGB(0, 0, 255);
            cd->clrTextBk = RGB(255, 255, 0);
        }
        return CDRF_DODEFAULT;
    };
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&tree, image));
    const CRect rb = LabelRect(b);
    const CRect rc = LabelRect(c);
    // The letters cover part of the background, so more than half of the label in yellow is
    // enough.
    EXPECT_GT(image.Count(RGB(255, 255, 0), rb.left, rb.top, rb.right, rb.bottom),
              rb.Width() * rb.Height() / 2);
    // The text is drawn in blue (smoothed edges mix it with the yellow).
    int bluish = 0;
    for (int y = rb.top; y < rb.bottom; ++y)
        for (int x = rb.left; x < rb.right; ++x)
            bluish += GetBValue(image.At(x, y)) > GetRValue(image.At(x, y)) + 100 ? 1 : 0;
    EXPECT_GT(bluish, 3);
    EXPECT_EQ(image.Count(RGB(255, 255, 0), rc.left, rc.top, rc.right, rc.bottom), 0);
}

TEST_F(CTreeCtrlTest, CustomDrawNewFontDrawsTheLabelInTheParentsFont)
{
    MakeSample();
    tree.SetItemText(b, "Wide");
    CFont wide;
    // The size is in tenths of a point, so this is a font of 20 points, clearly larger than the
    // one the labels are measured with.
    ASSERT_TRUE(wide.CreatePointFont(200, "Liberation Sans"));
    parent.answers[NM_CUSTOMDRAW] = [&](NMHDR* hdr) -> LRESULT
    {
        auto* cd = reinterpret_cast<NMTVCUSTOMDRAW*>(hdr);
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT)
            return CDRF_NOTIFYITEMDRAW;
        if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT &&
            reinterpret_cast<HTREEITEM>(cd->nmcd.dwItemSpec) == b)
        {
            // The font reaches the tree through the device context, and CDRF_NEWFONT tells it that
            // the font there has changed. The font object has to live until the window has been
            // rendered.
            CDC::FromHandle(cd->nmcd.hdc)->SelectObject(&wide);
            cd->clrTextBk = RGB(255, 255, 0);
            return CDRF_NEWFONT;
        }
        return CDRF_DODEFAULT;
    };
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&tree, image));
    // The label is as wide as the text in the parent's font, not in the tree's own font.
    const CRect rb = LabelRect(b);
    // LabelRect still measures with the tree's own font, so yellow to the right of it can come
    // just from the wider text. Ten times the height stands for at least ten more columns of
    // background.
    EXPECT_GT(image.Count(RGB(255, 255, 0), rb.right, rb.top, rb.right + 60, rb.bottom), rb.Height() * 10);
    // The next item is drawn in the tree's font again: no yellow, and its label as measured.
    const CRect rc = LabelRect(c);
    EXPECT_EQ(image.Count(RGB(255, 255, 0), rc.left, rc.top, rc.right + 60, rc.bottom), 0);
}

TEST_F(CTreeCtrlTest, TheViewScrollsToKeepTheCaretVisible)
{
    MakeTree();
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 50; ++i)
        items.push_back(tree.InsertItem(std::to_string(i).c_str()));
    const int page = static_cast<int>(tree.GetVisibleCount());
    // The test needs a page that is neither tiny nor as long as the list, since otherwise the view
    // would not scroll as the checks below expect.
    ASSERT_GT(page, 3);
    ASSERT_LT(page, 50);
    tree.SetFocus();
    tree.SelectItem(items[0]);
    ASSERT_TRUE(AfxTestKeyPress(&tree, "End"));
    EXPECT_EQ(tree.GetSelectedItem(), items[49]);
    // The last row ends up at the bottom of the view. With a page of 12 rows the first one shown
    // is item 38, and the scroll position, counted in rows, is 38 as well.
    EXPECT_EQ(tree.GetFirstVisibleItem(), items[static_cast<size_t>(50 - page)]);
    EXPECT_EQ(tree.GetScrollPos(SB_VERT), 50 - page);
    CRect rc;
    ASSERT_TRUE(tree.GetItemRect(items[0], &rc, FALSE));
    EXPECT_LT(rc.top, 0) << "rows above the view lie above the client area";
    tree.SendMessage(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(tree.GetFirstVisibleItem(), items[0]);
    tree.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(tree.GetFirstVisibleItem(), items[1]);
    ASSERT_TRUE(tree.EnsureVisible(items[30]));
    // Item 30 lies below the view, so it becomes the last row shown: with a page of 12 the view
    // begins at item 19 and ends at item 30. Scrolling goes no further than needed.
    EXPECT_EQ(tree.GetFirstVisibleItem(), items[static_cast<size_t>(31 - page)]);
}

TEST_F(CTreeCtrlTest, DeletingTheRowsBelowTheFirstShownOneByOneBringsTheViewBackToTheTop)
{
    // A folder of many items removed item by item: the rows are counted again once they are asked
    // for, and a first row beyond those left goes back to the top.
    MakeTree();
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 50; ++i)
        items.push_back(tree.InsertItem(std::to_string(i).c_str()));
    // Scrolls to the end, so that the first row shown is one that the loop below will delete.
    ASSERT_TRUE(tree.EnsureVisible(items[49]));
    const HTREEITEM hFirst = tree.GetFirstVisibleItem();
    ASSERT_NE(hFirst, items[0]);
    // Deleting rows below the first shown one keeps it while it is still a row.
    ASSERT_TRUE(tree.DeleteItem(items[49]));
    EXPECT_EQ(tree.GetFirstVisibleItem(), hFirst);
    // Goes from the end backwards, which takes the rows below the first shown one before that row
    // itself. Items 0 to 4 stay, few enough to fit into the view, so it has to start at item 0
    // again.
    for (int i = 48; i >= 5; --i)
        ASSERT_TRUE(tree.DeleteItem(items[static_cast<size_t>(i)]));
    EXPECT_EQ(tree.GetFirstVisibleItem(), items[0]);
    EXPECT_EQ(tree.GetCount(), 5u);
    CRect rc;
    ASSERT_TRUE(tree.GetItemRect(items[0], &rc, FALSE));
    // The row must also be drawn at the top, not merely be reported as the first.
    EXPECT_EQ(rc.top, 0);
}

// The texts run against the values: 3 is "a", 2 is "b" and 1 is "c". Sorting by text and sorting
// by value thus give opposite orders, which tells them apart.
TEST_F(CTreeCtrlTest, ChildrenSortByTextOrByTheCallersOrder)
{
    MakeTree();
    HTREEITEM p = tree.InsertItem("p");
    for (int value : {2, 3, 1})
        tree.InsertItem(TVIF_TEXT | TVIF_PARAM, std::string(1, static_cast<char>('a' + 3 - value)).c_str(), 0,
                        0, 0, 0, value, p, TVI_LAST);
    tree.Expand(p, TVE_EXPAND);
    ASSERT_TRUE(tree.SortChildren(p));
    EXPECT_EQ(Visible(), (std::vector<std::string>{"p", "a", "b", "c"}));
    // The callback gets the lParam of two items and, as its third argument, the lParam of this
    // structure. With 1 it sorts the values downwards, 3 2 1, which reads a b c; with 0 it sorts
    // upwards and reads c b a.
    TVSORTCB sort = {p,
                     [](LPARAM a, LPARAM b, LPARAM descending) -> int
                     { return static_cast<int>(descending ? b - a : a - b); },
                     1};
    ASSERT_TRUE(tree.SortChildrenCB(&sort));
    EXPECT_EQ(Visible(), (std::vector<std::string>{"p", "a", "b", "c"}));
    sort.lParam = 0;
    ASSERT_TRUE(tree.SortChildrenCB(&sort));
    EXPECT_EQ(Visible(), (std::vector<std::string>{"p", "c", "b", "a"}));
    // The drag image shows the item: one image as high as a row.
    std::unique_ptr<CImageList> image(tree.CreateDragImage(tree.GetChildItem(p)));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetImageCount(), 1);
    int cx = 0;
    int cy = 0;
    image->GetIconSize(&cx, &cy);
    EXPECT_EQ(cy, tree.GetItemHeight());
    EXPECT_GT(cx, 0);
    // The drop target is shown apart from the selection.
    tree.SelectItem(p);
    // The drop target has its own state bit, so marking it must neither move the selection nor
    // need it moved back when null clears the mark.
    ASSERT_TRUE(tree.SelectDropTarget(tree.GetChildItem(p)));
    EXPECT_EQ(tree.GetDropHilightItem(), tree.GetChildItem(p));
    EXPECT_EQ(tree.GetSelectedItem(), p);
    EXPECT_NE(tree.GetItemState(tree.GetChildItem(p), TVIS_DROPHILITED), 0u);
    tree.SelectDropTarget(nullptr);
    EXPECT_EQ(tree.GetItemState(tree.GetChildItem(p), TVIS_DROPHILITED), 0u);
}

// A deferred child stands for a placeholder that costs no item until something asks for it. It
// counts and gives its parent a button from the start. Being dropped before it is made sends no
// notification, since the parent has not seen it as an item.
TEST_F(CTreeCtrlTest, ADeferredChildIsMadeWhenReachedAndDroppedUnmadeWithoutANotification)
{
    MakeSample();
    // Unmade: the button and the count, but no item yet.
    ASSERT_TRUE(tree.InsertDeferredChild(c, "placeholder", 4, 5));
    EXPECT_FALSE(tree.InsertDeferredChild(c, "second", 4, 5)) << "one deferred child per item";
    EXPECT_FALSE(tree.InsertDeferredChild(a, "x", 0, 0)) << "an item with children takes none";
    // Six items of the sample and the one not yet made.
    EXPECT_EQ(tree.GetCount(), 7u);
    EXPECT_TRUE(HasButton(c));
    EXPECT_TRUE(tree.ItemHasChildren(c));
    // Dropped unmade: nothing is deleted, nothing told.
    parent.notes.clear();
    // Null means that there was no item to hand over; the promise itself is gone, and the count
    // and the button with it.
    EXPECT_EQ(tree.TakeDeferredChild(c), nullptr);
    EXPECT_TRUE(parent.notes.empty());
    EXPECT_EQ(tree.GetCount(), 6u);
    EXPECT_FALSE(HasButton(c));

    // A walk makes it, with its text and images, and the same handle is asked for afterwards.
    ASSERT_TRUE(tree.InsertDeferredChild(c, "placeholder", 4, 5));
    // Asking for the first child is what makes the item here; from now on it has a handle that
    // stays the same.
    const HTREEITEM made = tree.GetChildItem(c);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(tree.GetItemText(made), "placeholder");
    int nImage = 0, nSelected = 0;
    ASSERT_TRUE(tree.GetItemImage(made, nImage, nSelected));
    EXPECT_EQ(nImage, 4);
    EXPECT_EQ(nSelected, 5);
    EXPECT_EQ(tree.MakeDeferredChild(c), made);
    EXPECT_EQ(tree.GetCount(), 7u);
    // Taken back made, it is the caller's to delete; deleted, it is no longer the item's.
    EXPECT_EQ(tree.TakeDeferredChild(c), made);
    // Taking it ends the link between C and its deferred child, although the item itself stays in
    // the tree until the caller deletes it.
    EXPECT_EQ(tree.MakeDeferredChild(c), nullptr);
    ASSERT_TRUE(tree.DeleteItem(made));

    // Another child, an expansion and a sort make it first, so it keeps its place.
    ASSERT_TRUE(tree.InsertDeferredChild(c, "placeholder", 4, 5));
    // C1 is added at the end, so the placeholder has to become an item first, or the two would end
    // up in the wrong order.
    const HTREEITEM c1 = tree.InsertItem("C1", c);
    EXPECT_EQ(tree.GetItemText(tree.GetChildItem(c)), "placeholder");
    EXPECT_EQ(tree.GetNextSiblingItem(tree.GetChildItem(c)), c1);
    ASSERT_TRUE(tree.InsertDeferredChild(a1, "placeholder", 4, 5));
    ASSERT_TRUE(tree.Expand(a, TVE_EXPAND));
    ASSERT_TRUE(tree.Expand(a1, TVE_EXPAND));
    // A1 shows its placeholder because it was expanded. C has two children by now but is still
    // closed, so neither is a row.
    EXPECT_EQ(Visible(), (std::vector<std::string>{"A", "A1", "placeholder", "A2", "B", "C"}));
    ASSERT_TRUE(tree.InsertDeferredChild(b1, "zz", 0, 0));
    ASSERT_TRUE(tree.SortChildren(b1));
    EXPECT_EQ(tree.GetItemText(tree.GetChildItem(b1)), "zz");

    // An item that goes takes its unmade child along, and a reset drops it.
    ASSERT_TRUE(tree.InsertDeferredChild(a2, "placeholder", 4, 5));
    parent.notes.clear();
    ASSERT_TRUE(tree.DeleteItem(a2));
    std::vector<HTREEITEM> gone;
    for (const auto& n : parent.notes)
        if (n.code == TVN_DELETEITEM)
            gone.push_back(n.As<NMTREEVIEW>().itemOld.hItem);
    // The child was still unmade, so a second notification would name an item that the parent has
    // no knowledge of.
    EXPECT_EQ(gone, (std::vector<HTREEITEM>{a2})) << "only the item itself is told";
    const HTREEITEM d = tree.InsertItem("D");
    ASSERT_TRUE(tree.InsertDeferredChild(d, "placeholder", 4, 5));
    // D was not open, but the reset still has to drop its deferred child, or it would come back
    // with the next walk.
    tree.Expand(d, TVE_COLLAPSE | TVE_COLLAPSERESET);
    EXPECT_EQ(tree.GetChildItem(d), nullptr);
    EXPECT_EQ(tree.GetCount(), 10u); // A A1 placeholder B B1 zz C placeholder C1 D
    ASSERT_TRUE(tree.InsertDeferredChild(c1, "placeholder", 4, 5));
    ASSERT_TRUE(tree.DeleteAllItems());
    // The unmade child of C1 was part of the count, so the total reaches 0 just when it is taken
    // off as well.
    EXPECT_EQ(tree.GetCount(), 0u);
}

// One call inserts several items, each with its own parent and position and possibly a deferred
// child. The results are compared with what single calls of InsertItem and InsertDeferredChild
// give: order, images, count and buttons.
TEST_F(CTreeCtrlTest, ABlockInsertPutsEachItemWhereItsOwnInsertWouldWithItsDeferredChild)
{
    MakeSample();
    ASSERT_TRUE(tree.DeleteItem(b1));
    // The address belongs to a member of the fixture, so it is a real, non-null address that the
    // tree cannot find among its items.
    _TREEITEM* const pNoItem = reinterpret_cast<_TREEITEM*>(&b1); // an address no item has
    auto item = [](HTREEITEM hParent, HTREEITEM hAfter, const char* pszText, const char* pszDeferred)
    {
        TVINSERTBLOCKITEM block = {};
        block.insert.hParent = hParent;
        block.insert.hInsertAfter = hAfter;
        block.insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        block.insert.item.pszText = const_cast<LPSTR>(pszText);
        block.insert.item.iImage = 2;
        block.insert.item.iSelectedImage = 3;
        // A null text stands for no deferred child; "A4" is built that way and has to stay without
        // a button.
        block.deferredChild.pszText = const_cast<LPSTR>(pszDeferred);
        block.deferredChild.iImage = 4;
        block.deferredChild.iSelectedImage = 5;
        // Filled with a value that is neither null nor an item, so the test can tell a result
        // written by the tree from a field left as it was.
        block.hItem = reinterpret_cast<HTREEITEM>(1); // set by the tree
        return block;
    };
    // Under the closed "A", at the top, under an address that is no item, and after an item of the
    // block.
    std::vector<TVINSERTBLOCKITEM> items = {
        item(a, TVI_LAST, "A3", "placeholder"), item(a, TVI_LAST, "A4", nullptr),
        item(TVI_ROOT, TVI_FIRST, "D", "placeholder"), item(pNoItem, TVI_LAST, "lost", "placeholder")};
    // The result counts the items that were inserted. Three of the four entries have a usable
    // parent, and the fourth gets null as its handle.
    EXPECT_EQ(tree.InsertItems(items.data(), static_cast<int>(items.size())), 3);
    EXPECT_EQ(items[3].hItem, nullptr);
    const HTREEITEM a3 = items[0].hItem, a4 = items[1].hItem, d = items[2].hItem;
    ASSERT_TRUE(a3 && a4 && d);
    // Uses a handle that the first block returned, which shows that such an item can serve as a
    // position at once. "A3b" must land between "A3" and "A4", not at the end.
    TVINSERTBLOCKITEM after = item(a, a3, "A3b", nullptr);
    EXPECT_EQ(tree.InsertItems(&after, 1), 1);
    EXPECT_EQ(tree.InsertItems(nullptr, 1), 0);

    // The new root item shows at once, the others once their parent opens; the images are kept.
    EXPECT_EQ(Visible(), (std::vector<std::string>{"D", "A", "B", "C"}));
    ASSERT_TRUE(tree.Expand(a, TVE_EXPAND));
    EXPECT_EQ(Visible(), (std::vector<std::string>{"D", "A", "A1", "A2", "A3", "A3b", "A4", "B", "C"}));
    int nImage = 0, nSelected = 0;
    ASSERT_TRUE(tree.GetItemImage(a4, nImage, nSelected));
    EXPECT_EQ(std::make_pair(nImage, nSelected), std::make_pair(2, 3));
    // The deferred children are those InsertDeferredChild gives: counted, unmade until reached.
    EXPECT_EQ(tree.GetCount(), 11u); // A A1 A2 A3 A3b A4 B C D and the two unmade placeholders
    EXPECT_TRUE(HasButton(a3));
    EXPECT_FALSE(HasButton(a4));
    EXPECT_TRUE(HasButton(d));
    // The refusal shows that the block insertion marked A3 in the same way as the single call
    // does.
    EXPECT_FALSE(tree.InsertDeferredChild(a3, "second", 4, 5)) << "one deferred child per item";
    const HTREEITEM made = tree.GetChildItem(a3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(tree.GetItemText(made), "placeholder");
    ASSERT_TRUE(tree.GetItemImage(made, nImage, nSelected));
    EXPECT_EQ(std::make_pair(nImage, nSelected), std::make_pair(4, 5));
    EXPECT_EQ(tree.TakeDeferredChild(d), nullptr);
    // Reaching the placeholder of A3 left the count at 11, since it had been counted while unmade.
    // Dropping the one of D takes off one.
    EXPECT_EQ(tree.GetCount(), 10u);
}
