// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the multi-column combo box: rows kept in step with a sorted list, the selection field's
// column, the edit field's translation between key and display texts, and the argument combo of
// the stored-procedure call dialog.
#include "Dialogs/Controls/CFuncWizardComboBox.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/WinControls.h"

#include <gtest/gtest.h>

namespace
{
// Sets up a sorted combo box with three columns, where column 0 holds the key and column 2 the
// display text, and drives it through its rows and its edit field. Text set into the edit goes in
// as a key and is stored as display text; reading goes the other way, but only for the selected
// row. Shown reads the stored text and Read the translated one, so a test can compare both sides.
class CMultiColumnComboBoxTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_parent.CreateTop(400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        // CBS_SORT makes the list choose each row's position, and CBS_HASSTRINGS makes it keep the
        // key texts that GetLBText returns below.
        ASSERT_TRUE(m_combo.Create(WS_CHILD | WS_VISIBLE | CBS_SIMPLE | CBS_OWNERDRAWFIXED | CBS_SORT |
                                       CBS_AUTOHSCROLL | CBS_HASSTRINGS,
                                   CRect(10, 10, 300, 200), &m_parent, 1093));
        // As the stored-procedure call dialog sets it up.
        m_combo.InitColumns(3, 0, 2);
        m_combo.SetColumnWidths(125, 100, 55);
        m_combo.SetColumnAlignments(0, 0, 0);
        m_combo.SetColumnHeadings("Variable", "Type", "Value");
    }
    // What the edit field holds, read past the translation.
    CString Shown()
    {
        char buffer[256] = {};
        *reinterpret_cast<WORD*>(buffer) = sizeof buffer - 1;
        const int n =
            static_cast<int>(m_combo.GetEdit().SendMessage(EM_GETLINE, 0, reinterpret_cast<LPARAM>(buffer)));
        return CString(buffer, n);
    }
    CString Read()
    {
        CString text;
        m_combo.GetEdit().GetWindowText(text);
        return text;
    }

    CRecorderWnd m_parent;
    CFuncWizardComboBox m_combo;
};
} // namespace

TEST_F(CMultiColumnComboBoxTest, SortedRowsKeepEveryColumnInStep)
{
    // AddRow returns the sorted position, not the order of adding: P_AGE goes in front of P_NAME
    // at 0, P_ZIP after both at 2, and P_CITY between P_AGE and P_NAME at 1.
    EXPECT_EQ(m_combo.AddRow("P_NAME", "VARCHAR2", "x"), 0);
    EXPECT_EQ(m_combo.AddRow("P_AGE", "NUMBER", "7"), 0);
    EXPECT_EQ(m_combo.AddRow("P_ZIP", "CHAR", ""), 2);
    EXPECT_EQ(m_combo.AddRow("P_CITY", "VARCHAR2", "Bonn"), 1);
    const char* expected[][3] = {{"P_AGE", "NUMBER", "7"},
                                 {"P_CITY", "VARCHAR2", "Bonn"},
                                 {"P_NAME", "VARCHAR2", "x"},
                                 {"P_ZIP", "CHAR", ""}};
    ASSERT_EQ(m_combo.GetCount(), 4);
    for (int row = 0; row < 4; ++row)
    {
        CString item;
        m_combo.GetLBText(row, item);
        EXPECT_EQ(item, expected[row][0]) << row;
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(m_combo.GetItemText(row, column), expected[row][column]) << row << "/" << column;
    }
    m_combo.SetValue(2, "y");
    EXPECT_EQ(m_combo.GetItemText(2, 0), "P_NAME");
    EXPECT_EQ(m_combo.GetItemText(2, 2), "y");
    // Removing P_CITY moves P_NAME from row 2 to row 1, and its other columns must move along with
    // it.
    m_combo.DeleteRow(1);
    EXPECT_EQ(m_combo.GetCount(), 3);
    EXPECT_EQ(m_combo.GetItemText(1, 0), "P_NAME");
    EXPECT_EQ(m_combo.GetItemText(1, 1), "VARCHAR2");

    m_combo.SetCurSel(1);
    EXPECT_STREQ(m_combo.GetSelectedColumnText(1), "VARCHAR2");
    // Columns run from 0 to 2, so 3 is the first index past the end.
    EXPECT_EQ(m_combo.GetSelectedColumnText(3), nullptr);
    EXPECT_STREQ(m_combo.GetSelectionFieldText(1), "P_NAME");
    // Width 0 hides the key column. The selected row is still P_NAME, whose display text became
    // "y" above.
    m_combo.SetColumnWidths(0, 100, 55);
    EXPECT_STREQ(m_combo.GetSelectionFieldText(1), "y") << "a hidden key column shows the display column";

    m_combo.ResetContent();
    EXPECT_EQ(m_combo.GetCount(), 0);
    EXPECT_EQ(m_combo.GetItemText(0, 0), "");
}

TEST_F(CMultiColumnComboBoxTest, EditShowsDisplayTextsAndReadsKeyTexts)
{
    m_combo.AddRow("P_A", "NUMBER", "");
    m_combo.AddRow("P_B", "NUMBER", "");
    m_combo.AddRow("P_C", "VARCHAR2", "Bonn");

    m_combo.GetEdit().SetWindowText("P_C");
    EXPECT_EQ(Shown(), "Bonn") << "a key shows its row's display text";
    m_combo.GetEdit().SetWindowText("P_X");
    EXPECT_EQ(Shown(), "") << "an unknown key empties the field";

    // Reading translates against the selected row, so P_C's row has to be selected first.
    m_combo.SetCurSel(2);
    m_combo.GetEdit().SetWindowText("P_C");
    EXPECT_EQ(Read(), "P_C") << "the selected row's display text reads as its key";
    m_combo.GetEdit().SendMessage(EM_SETSEL, 0, -1);
    m_combo.GetEdit().ReplaceSel("BONN");
    EXPECT_EQ(Read(), "P_C") << "letter case ignored";
    // The field holds four characters while Read returns the three of "P_C"; a caller that sizes
    // its buffer by this length needs room for the longer one.
    EXPECT_GE(m_combo.GetEdit().GetWindowTextLength(), 4) << "room for the typed text and the key";
    // Nothing is selected after the last ReplaceSel and the caret stands at the end, so this text
    // is appended to "BONN".
    m_combo.GetEdit().ReplaceSel("Köln");
    EXPECT_EQ(Read(), "BONNKöln") << "other texts read as typed";

    // Regression: an empty value, or one another row shows, was read as that row's name.
    m_combo.SetCurSel(1);
    m_combo.GetEdit().SendMessage(EM_SETSEL, 0, -1);
    m_combo.GetEdit().ReplaceSel("Bonn");
    EXPECT_EQ(Read(), "Bonn") << "the text of another row is a typed value";
    m_combo.SetValue(1, "42");
    // Rows 0 and 1 now both show "42"; only the selection, row 1, decides that it reads as P_B and
    // not P_A.
    m_combo.SetValue(0, "42");
    m_combo.GetEdit().SendMessage(EM_SETSEL, 0, -1);
    m_combo.GetEdit().ReplaceSel("42");
    EXPECT_EQ(Read(), "P_B") << "the selected row's own value";
    m_combo.SetValue(1, "");
    m_combo.GetEdit().SendMessage(EM_SETSEL, 0, -1);
    m_combo.GetEdit().ReplaceSel("");
    EXPECT_EQ(Read(), "P_B") << "empty equals the selected row's empty value";
    m_combo.SetCurSel(-1);
    EXPECT_EQ(Read(), "") << "nothing selected: no translation";
}
