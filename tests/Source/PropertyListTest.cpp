// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the property list: the choice list built from "|"-ended strings, the switch between
// writable and read-only edits, Escape in the edit, the "..." choosers writing their values, the
// divider's limits while dragging and when the list opens an editor by itself.
#include "Windows/PropertyList.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/CommonDialogTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Serves both as the control id and as the owner id in SetOwner; a second list on the same form
// takes kListId + 1.
constexpr int kListId = 800;
constexpr int kWidth = 300;
} // namespace

// Fixture with a visible form as the parent of the list under test. Each test calls create()
// first, then add() for the rows and open() to bring up a row's editor. Dialogs are answered from
// a queue, so no test waits for a user.
class PropertyListTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        // Answers or records left by an earlier test would be taken for this one's, and the checks
        // on the number of records would fail.
        AfxClearCommonDialogAnswers();
        AfxClearCommonDialogRecords();
        ASSERT_TRUE(m_form.CreateTop(360, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    }
    void TearDown() override
    {
        // m_items is declared after m_list and so is destroyed before it. Destroying the window
        // here means that no list window still exists when the items its rows point to are freed.
        if (m_list.GetSafeHwnd())
            m_list.DestroyWindow();
        AfxClearCommonDialogAnswers();
        ProgramResourcesTest::TearDown();
    }
    void create()
    {
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, CRect(0, 0, kWidth, 220),
                                  &m_form, kListId));
    }
    // The list is given a raw pointer while m_items owns the item. Holding unique_ptr keeps that
    // address valid when the vector grows and moves its elements.
    PropertyItem* add(const char* name, const char* value, int nType, const char* choices = "")
    {
        m_items.push_back(std::make_unique<PropertyItem>(name, value, nType, choices));
        m_list.AddItem(m_items.back().get());
        return m_items.back().get();
    }
    // Selects the row and opens its editor, as the edit-record dialog does when it tabs.
    void open(int nRow)
    {
        // ShowEditor takes no row number, so the selection has to be set first.
        m_list.SetCurSel(nRow);
        m_list.ShowEditor();
    }
    // Reads the combo box as it stands, so the row wanted must have been opened before.
    std::vector<std::string> comboEntries()
    {
        std::vector<std::string> entries;
        AComboBox& combo = m_list.GetComboBox();
        for (int i = 0; i < combo.GetCount(); ++i)
        {
            CString text;
            combo.GetLBText(i, text);
            entries.emplace_back(text.GetString());
        }
        return entries;
    }
    // The handle is tested first because an editor's window may not have been created yet.
    BOOL isVisible(CWnd& wnd) { return ::IsWindow(wnd.GetSafeHwnd()) && wnd.IsWindowVisible(); }

    CRecorderWnd m_form;
    PropertyList m_list;
    std::vector<std::unique_ptr<PropertyItem>> m_items;
};

TEST_F(PropertyListTest, ChoiceListOffersTheBarEndedEntriesAfterAnEmptyOne)
{
    create();
    struct Case
    {
        const char* id;
        const char* choices;
        const char* value;
        std::vector<std::string> entries;
        int nSelected;
    };
    // Only text closed by a bar becomes an entry, and an empty entry comes first. "ASC|DESC|NONE"
    // therefore offers "", "ASC" and "DESC"; the value "NONE" is not among them, so entry 0 is
    // selected. Values are compared with case, so "asc" selects entry 0 as well.
    const Case cases[] = {
        {"three ended", "ASC|DESC|NONE|", "DESC", {"", "ASC", "DESC", "NONE"}, 2},
        {"last without bar", "ASC|DESC|NONE", "NONE", {"", "ASC", "DESC"}, 0},
        {"value not offered", "ASC|DESC|", "UP", {"", "ASC", "DESC"}, 0},
        {"exact match only", "ASC|DESC|", "asc", {"", "ASC", "DESC"}, 0},
        {"no choices", "", "", {""}, 0},
    };
    // All rows are added in table order before any is opened, so the row number is also the case
    // number.
    for (const Case& c : cases)
        add(c.id, c.value, PropertyItem::kChoice, c.choices);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
    {
        SCOPED_TRACE(cases[i].id);
        open(i);
        EXPECT_EQ(comboEntries(), cases[i].entries);
        EXPECT_EQ(m_list.GetComboBox().GetCurSel(), cases[i].nSelected);
        EXPECT_EQ(m_list.GetComboBox().GetDlgCtrlID(), PropertyList::kComboId);
    }

    // Choosing another entry writes it into the row at once.
    open(0);
    // Row 0 opens on "DESC" at index 2, so one step down reaches "NONE" at index 3.
    ASSERT_TRUE(AfxTestKeyPress(&m_list.GetComboBox(), "Down"));
    EXPECT_EQ(m_items[0]->m_curValue, "NONE");
}

TEST_F(PropertyListTest, EditIsReadOnlyForReadOnlyRowsAndWritableForEditRows)
{
    create();
    add("Name", "EMP", PropertyItem::kEdit);
    add("Owner", "SCOTT", PropertyItem::kReadOnly);
    add("Comment", "", PropertyItem::kEdit);

    // The order enters the read-only row 1 from both sides and leaves it to both, so a read-only
    // style left over from the previous row, or lost on the way, would show.
    const int order[] = {0, 1, 2, 1, 0};
    for (int nRow : order)
    {
        SCOPED_TRACE(nRow);
        open(nRow);
        APropertyListEdit& edit = m_list.GetEditBox();
        ASSERT_TRUE(isVisible(edit));
        EXPECT_EQ(edit.GetDlgCtrlID(), PropertyList::kEditId);
        EXPECT_EQ((edit.GetStyle() & ES_READONLY) != 0,
                  m_items[nRow]->m_nItemType == PropertyItem::kReadOnly);
        CString text;
        edit.GetWindowText(text);
        EXPECT_EQ(text, m_items[nRow]->m_curValue);
    }

    // Typing goes into the row's value as it happens.
    open(2);
    ASSERT_TRUE(AfxTestTypeText(&m_list.GetEditBox(), "abc"));
    EXPECT_EQ(m_items[2]->m_curValue, "abc");
    // The same editor showed row 0 just before, so this checks that typing reaches the open row
    // alone.
    EXPECT_EQ(m_items[0]->m_curValue, "EMP");
}

TEST_F(PropertyListTest, EscapeInTheEditBringsTheValueBackAndFocusesTheOwner)
{
    create();
    m_list.SetOwner(&m_form, kListId);
    add("Name", "EMP", PropertyItem::kEdit);
    open(0);
    APropertyListEdit& edit = m_list.GetEditBox();
    ASSERT_TRUE(AfxTestTypeText(&edit, "LOYEE"));
    // Only a change is required here, so the test does not depend on whether typing appends to the
    // old text or replaces it.
    EXPECT_NE(m_items[0]->m_curValue, "EMP");

    ASSERT_TRUE(AfxTestKeyPress(&edit, "Escape"));
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "EMP");
    EXPECT_EQ(m_items[0]->m_curValue, "EMP");
    // Focus goes to the window named in SetOwner, not to the list.
    EXPECT_EQ(::GetFocus(), m_form.GetSafeHwnd());
}

TEST_F(PropertyListTest, ColourButtonStartsFromTheRgbValueAndWritesTheChosenColour)
{
    create();
    struct Case
    {
        const char* id;
        const char* value;
        COLORREF crStart;
    };
    // Each number is taken modulo 256: 256 gives 0, 257 gives 1 and 300 gives 44. A number counts
    // only when its closing comma or bracket follows, so "RGB(7,8,9" keeps 7 and 8 but has 0 for
    // blue, and "RGB(5" gives black.
    const Case cases[] = {
        {"written before", "RGB(10,20,30)", RGB(10, 20, 30)},
        {"modulo 256", "RGB(256,257,300)", RGB(0, 1, 44)},
        {"no RGB", "red", RGB(0, 0, 0)},
        {"cut short", "RGB(5", RGB(0, 0, 0)},
        {"no closing bracket", "RGB(7,8,9", RGB(7, 8, 0)},
    };
    for (const Case& c : cases)
        add(c.id, c.value, PropertyItem::kColor);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
    {
        SCOPED_TRACE(cases[i].id);
        open(i);
        CButton& button = m_list.GetButton();
        ASSERT_TRUE(isVisible(button));
        CRect rect;
        button.GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), 25);

        AFX_COMMONDIALOG_ANSWER answer;
        answer.nResult = IDOK;
        answer.crColor = RGB(1, 2, 3);
        // Queued before the click, because SendMessage runs the button's handler, and with it the
        // dialog, before it returns.
        AfxQueueCommonDialogAnswer(AFX_DLG_COLOR, answer);
        // Cleared in each round, so the size of 1 below counts this click alone.
        AfxClearCommonDialogRecords();
        button.SendMessage(BM_CLICK);
        const auto records = AfxGetCommonDialogRecords();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].request.crColor, cases[i].crStart);
        EXPECT_EQ(m_items[i]->m_curValue, "RGB(1,2,3)");
        // The button hides once a colour is chosen, which is why each further click needs open()
        // again.
        EXPECT_FALSE(isVisible(button));
    }

    // Cancel changes nothing.
    open(0);
    // Row 0 already holds RGB(1,2,3) from the loop, and that value must survive the cancelled
    // dialog.
    AfxQueueCommonDialogCancel(AFX_DLG_COLOR);
    m_list.GetButton().SendMessage(BM_CLICK);
    EXPECT_EQ(m_items[0]->m_curValue, "RGB(1,2,3)");
}

TEST_F(PropertyListTest, FileAndFontButtonsWriteThePathAndTheFaceName)
{
    create();
    add("Image", "/srv/images/old.gif", PropertyItem::kFile);
    add("Font", "Arial", PropertyItem::kFont);
    add("Other", "x", 9);

    open(0);
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {"/srv/images/new.gif"});
    m_list.GetButton().SendMessage(BM_CLICK);
    auto records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].request.strTitle, "Select file");
    // The dialog starts in the folder part of the row's old path.
    EXPECT_EQ(records[0].request.strInitialDir, "/srv/images");
    EXPECT_EQ(m_items[0]->m_curValue, "/srv/images/new.gif");

    open(1);
    AFX_COMMONDIALOG_ANSWER font;
    font.nResult = IDOK;
    std::strcpy(font.logFont.lfFaceName, "Liberation Mono");
    AfxQueueCommonDialogAnswer(AFX_DLG_FONT, font);
    m_list.GetButton().SendMessage(BM_CLICK);
    EXPECT_EQ(m_items[1]->m_curValue, "Liberation Mono");

    // Another kind has a "..." button without an action.
    AfxClearCommonDialogRecords();
    open(2);
    ASSERT_TRUE(isVisible(m_list.GetButton()));
    m_list.GetButton().SendMessage(BM_CLICK);
    EXPECT_TRUE(AfxGetCommonDialogRecords().empty());
    EXPECT_EQ(m_items[2]->m_curValue, "x");
}

TEST_F(PropertyListTest, ValueButtonIsCaptionedWithTheValue)
{
    create();
    add("Storage", "INITIAL 64K", PropertyItem::kValueButton);
    open(0);
    CButton& button = m_list.GetValueButton();
    ASSERT_TRUE(isVisible(button));
    CString caption;
    button.GetWindowText(caption);
    EXPECT_EQ(caption, "INITIAL 64K");
    CRect rect;
    button.GetWindowRect(&rect);
    CRect row;
    m_list.GetItemRect(0, &row);
    // This button fills the whole value column from the divider to the row's right edge, unlike
    // the colour button with its fixed 25 pixels.
    EXPECT_EQ(rect.Width(), row.right - m_list.GetDivider());
}

TEST_F(PropertyListTest, DividerStaysTenPixelsFromTheWindowEdges)
{
    create();
    add("Name", "EMP", PropertyItem::kEdit);
    // The divider has no position until the first paint, which puts it in the middle of the client
    // area. UpdateWindow forces that paint here.
    EXPECT_EQ(m_list.GetDivider(), 0);
    m_list.UpdateWindow();
    CRect client;
    m_list.GetClientRect(&client);
    EXPECT_EQ(m_list.GetDivider(), client.Width() / 2);

    struct Case
    {
        const char* id;
        int nTo;
        int nExpected;
    };
    const Case cases[] = {
        {"far left", 0, 10},
        {"far right", kWidth + 40, kWidth - 10},
        {"inside", 120, 120},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // Read anew in each round, since the previous drag moved the divider: after "far left" the
        // grab is at 10 + 4 = 14, after "far right" at 290 + 4 = 294. The divider then takes the
        // pointer's own position, without the 4 pixels of the grab, so a drag to 120 ends at 120.
        const int nFrom = m_list.GetDivider() + 4; // within reach of the divider
        ASSERT_TRUE(AfxTestMouse(&m_list, WM_LBUTTONDOWN, nFrom, 5, MK_LBUTTON));
        AfxTestMouse(&m_list, WM_MOUSEMOVE, c.nTo, 5, MK_LBUTTON);
        AfxTestMouse(&m_list, WM_LBUTTONUP, c.nTo, 5);
        EXPECT_EQ(m_list.GetDivider(), c.nExpected);
    }
}

TEST_F(PropertyListTest, EditorsOpenByThemselvesOnlyWithAnOwnerIdAndRows)
{
    create();
    add("Name", "EMP", PropertyItem::kEdit);
    add("Kind", "TABLE", PropertyItem::kChoice, "TABLE|VIEW|");
    m_list.UpdateWindow();
    // Without an owner id painting opens nothing, and the editor windows are not even created.
    EXPECT_FALSE(::IsWindow(m_list.GetEditBox().GetSafeHwnd()));
    EXPECT_FALSE(::IsWindow(m_list.GetComboBox().GetSafeHwnd()));

    // The first click on a row opens its editor.
    CRect row;
    m_list.GetItemRect(1, &row);
    ASSERT_TRUE(AfxTestClick(&m_list, 10, row.CenterPoint().y));
    EXPECT_TRUE(isVisible(m_list.GetComboBox()));
    EXPECT_EQ(m_list.GetCurrentRow(), 1);

    // With an owner id the first paint opens row 0.
    PropertyList owned;
    // Placed from y = 230, below the first list, which ends at 220, so that the two do not
    // overlap.
    ASSERT_TRUE(
        owned.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(0, 230, kWidth, 290), &m_form, kListId + 1));
    owned.SetOwner(&m_form, kListId + 1);
    PropertyItem item("Name", "DEPT", PropertyItem::kEdit, "");
    owned.AddItem(&item);
    // Owner and row are both set by now; this paint finds the two conditions met and opens the
    // editor.
    owned.UpdateWindow();
    EXPECT_TRUE(isVisible(owned.GetEditBox()));
    EXPECT_EQ(owned.GetCurSel(), 0);
}

TEST_F(PropertyListTest, EmptyListWithAnOwnerIdOpensNoEditorWhenPainted)
{
    create();
    m_list.SetOwner(&m_form, kListId);
    // UpdateWindow paints only when some area is invalid, so this makes sure that a paint really
    // happens.
    m_list.Invalidate();
    m_list.UpdateWindow();
    EXPECT_FALSE(::IsWindow(m_list.GetEditBox().GetSafeHwnd()));
    EXPECT_FALSE(::IsWindow(m_list.GetButton().GetSafeHwnd()));
    EXPECT_EQ(m_list.GetCurrentRow(), -1);
    // An explicit call must also cope with a list that has no row to edit.
    m_list.ShowEditor();
    EXPECT_EQ(m_list.GetCurrentRow(), -1);
}
