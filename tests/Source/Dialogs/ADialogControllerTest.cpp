// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the dialog controller on the test form: the check, combo and icon-combo rules, lookup
// placeholders with quotes in the values, list pairs and list moves, bound list rows (whose right
// button reaches the form) and the limit messages.
#include "Forms/ADialogController.h"

#include "FormTestSupport.h"

#include "ui/CComboBox.h"

#include <gtest/gtest.h>

namespace
{
// Returns the items in list order, an empty vector for an empty list. Each text is read after
// asking for its length, so long items come back whole.
std::vector<std::string> listItems(CWnd* pList)
{
    std::vector<std::string> items;
    const int nCount = static_cast<int>(pList->SendMessage(LB_GETCOUNT));
    for (int i = 0; i < nCount; ++i)
    {
        const int nLength = static_cast<int>(pList->SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(i)));
        // LB_GETTEXT also writes the terminating zero, so the buffer is one character larger and
        // the resize below cuts it off again: 301 bytes for a text of 300.
        std::string text(static_cast<size_t>(nLength) + 1, '\0');
        pList->SendMessage(LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<size_t>(nLength));
        items.push_back(text);
    }
    return items;
}

// Returns the text of the selected item. CB_GETCURSEL answers -1 when nothing is selected, which
// becomes an empty string here.
CString comboSelection(CWnd* pCombo)
{
    const int nSel = static_cast<int>(pCombo->SendMessage(CB_GETCURSEL));
    if (nSel < 0)
        return CString();
    char buffer[512] = {};
    pCombo->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nSel), reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

// The binding of a control of the test form.
AControlBinding* bindingOf(ATestForm* pForm, int nControlId)
{
    // Searches the bindings in order and returns the controller's own record, not a copy. That is
    // why the tests can change a value or a column kind through the pointer and have FillBinding
    // or AddListRow use it. An id without a binding gives null, which the tests do not check, so
    // they must pass bound controls.
    ADialogController* pController = pForm->GetDialogController();
    for (int i = 0; i < pController->GetBindingCount(); ++i)
    {
        if (pController->GetBinding(i)->controlId == nControlId)
            return pController->GetBinding(i);
    }
    return nullptr;
}

class ADialogControllerTest : public FormTest
{
};
} // namespace

TEST_F(ADialogControllerTest, CheckBoxesFollowTheirCheckTexts)
{
    ATestForm* pForm = openForm(TRUE);
    ASSERT_NE(pForm, nullptr);
    ADialogController* pController = pForm->GetDialogController();
    // Blanks around the value are ignored but case counts: " Y " checks the logging box and "y"
    // does not. The enabled box compares with "1" instead, so "Y" leaves it clear.
    const struct
    {
        int control;
        const char* value;
        BOOL checked;
    } cases[] = {
        {ATestForm::IDC_LOGGING, " Y ", TRUE}, {ATestForm::IDC_LOGGING, "y", FALSE},
        {ATestForm::IDC_LOGGING, "N", FALSE},  {ATestForm::IDC_LOGGING, "", FALSE},
        {ATestForm::IDC_ENABLED, "1", TRUE},   {ATestForm::IDC_ENABLED, " 1", TRUE},
        {ATestForm::IDC_ENABLED, "0", FALSE},  {ATestForm::IDC_ENABLED, "Y", FALSE},
    };
    for (const auto& c : cases)
    {
        AControlBinding* pBinding = bindingOf(pForm, c.control);
        // The value is written into the record first, because FillBinding takes the state of the
        // control from there.
        pBinding->value = c.value;
        pController->FillBinding(pBinding, TRUE);
        EXPECT_EQ(pForm->GetDlgItem(c.control)->SendMessage(BM_GETCHECK) == BST_CHECKED, c.checked)
            << c.control << " '" << c.value << "'";
    }
    // "N" compared with compareChecked 0: equal to the unchecked text clears the box.
    AControlBinding* pLogging = bindingOf(pForm, ATestForm::IDC_LOGGING);
    // With compareChecked 0 the test is turned round: every value other than the unchecked text
    // checks the box. "X" is not "N", so the box is checked, although it is not the checked text
    // "Y" either.
    pLogging->compareChecked = 0;
    pLogging->value = "X";
    pController->FillBinding(pLogging, TRUE);
    EXPECT_EQ(pForm->GetDlgItem(ATestForm::IDC_LOGGING)->SendMessage(BM_GETCHECK), BST_CHECKED);
}

TEST_F(ADialogControllerTest, ComboSelectsByPrefixOrInsertsTheValue)
{
    ATestForm* pForm = openForm(TRUE);
    ASSERT_NE(pForm, nullptr);
    ADialogController* pController = pForm->GetDialogController();
    AControlBinding* pBinding = bindingOf(pForm, ATestForm::IDC_COMPRESSION);
    CWnd* pCombo = pForm->GetDlgItem(ATestForm::IDC_COMPRESSION);
    // "ADV" is only the beginning of "ADVANCED", yet it selects that item. The count of 3 shows
    // that nothing was inserted for it.
    pBinding->value = "ADV";
    pController->FillBinding(pBinding, TRUE);
    EXPECT_EQ(comboSelection(pCombo), "ADVANCED");
    EXPECT_EQ(pCombo->SendMessage(CB_GETCOUNT), 3);
    // No item begins with "ABC", so the value becomes an item of its own and the count goes from 3
    // to 4.
    pBinding->value = "ABC";
    pController->FillBinding(pBinding, TRUE);
    EXPECT_EQ(comboSelection(pCombo), "ABC");
    EXPECT_EQ(pCombo->SendMessage(CB_GETCURSEL), 0) << "inserted at the top";
    EXPECT_EQ(pCombo->SendMessage(CB_GETCOUNT), 4);
}

TEST_F(ADialogControllerTest, IconComboLookupColumnRules)
{
    ATestForm* pForm = openForm(FALSE);
    ASSERT_NE(pForm, nullptr);
    ADialogController* pController = pForm->GetDialogController();
    AControlBinding* pBinding = bindingOf(pForm, ATestForm::IDC_TABLESPACE);
    // The results are scripted by the beginning of the statement and must be in place before
    // FillBinding runs the lookup.
    connection().AddResult("SELECT three*", AFakeResult::Rows({"A", "B", "C"}, {{"IM1", "X", "Y"}}));
    connection().AddResult("SELECT two*",
                           AFakeResult::Rows({"A", "B"}, {{"IM12", "USERS"}, {"IM7", "DATA"}}));
    const struct
    {
        const char* id;
        const char* sql;
        BOOL variable;
        const char* message; // empty: none
        int items;
    } cases[] = {
        {"three columns with variable icons", "SELECT three", TRUE,
         "Only 2 select fields are allowed for select combox with variable icons.", 1},
        {"two columns without", "SELECT two", FALSE,
         "Only 1 select is allowed for select listbox in the dialog controller.", 1},
        {"two columns with", "SELECT two", TRUE, "", 3},
    };
    for (const auto& c : cases)
    {
        // Messages are dropped before each case, so that the count of 1 speaks for that case
        // alone.
        m_messages.clear();
        pBinding->lookupSQL = c.sql;
        pBinding->variableIcons = c.variable;
        pBinding->value.Empty();
        pController->FillBinding(pBinding, FALSE);
        if (*c.message)
        {
            ASSERT_EQ(m_messages.size(), 1u) << c.id;
            EXPECT_EQ(m_messages[0], c.message) << c.id;
        }
        else
            EXPECT_TRUE(m_messages.empty()) << c.id;
        EXPECT_EQ(pForm->m_tablespaceCombo.GetCount(), c.items) << c.id;
        EXPECT_EQ(pForm->m_tablespaceCombo.GetSelectedText(TRUE), "<none>") << c.id;
    }
    EXPECT_EQ(pForm->m_tablespaceCombo.GetItemImage(1), 12) << "image from the third character on";
    EXPECT_EQ(pForm->m_tablespaceCombo.GetItemImage(2), 7);
}

TEST_F(ADialogControllerTest, LookupPlaceholdersTakeSelectedTextsAsLiterals)
{
    ATestForm* pForm = openForm(FALSE);
    ASSERT_NE(pForm, nullptr);
    // The schema name contains a quote, which has to arrive doubled in the statement: O'X becomes
    // 'O''X'.
    pForm->m_schemaCombo.AddItem(0, "O'X");
    ASSERT_GE(pForm->m_schemaCombo.SelectItem("O'X"), 0);
    // Opening the form has already run lookups. Without clearing the record, the first executed
    // text would not be the one of the refill.
    connection().ClearRecord();
    pForm->RefillControl(ATestForm::IDC_TABLESPACE);
    ASSERT_FALSE(connection().ExecutedTexts().empty());
    EXPECT_EQ(connection().ExecutedTexts()[0],
              "SELECT tablespace_name FROM all_tablespaces WHERE owner = 'O''X' ORDER BY 1");

    // ":1" no longer hits ":10"; a placeholder outside quotes becomes a literal, so a value cannot
    // end the statement; a value is never searched again; a missing control keeps its placeholder.
    std::vector<CString> texts;
    // The first text tries to close the quotes, the second looks like a placeholder itself, and
    // the others are "v3" to "v10".
    for (int i = 1; i <= 10; ++i)
        texts.push_back(i == 1
                            ? CString("x'; DROP TABLE t; --")
                            : (i == 2 ? CString(":3") : CString("v") + CString(std::to_string(i).c_str())));
    // The pointers are taken in a second loop, once texts is complete: a push_back may move the
    // strings and would leave earlier pointers dangling.
    std::vector<const CString*> values;
    for (const CString& text : texts)
        values.push_back(&text);
    // Value n stands at index n - 1, so this null belongs to ":5".
    values[4] = nullptr;
    // ':10' stands in quotes and takes just the text v10, while the bare :1 gets its own quotes
    // and a doubled inner one. ':2' becomes ':3' and is not replaced again by v3. :5 has a null
    // value and :11 lies past the count of 10, so both stay as written.
    EXPECT_EQ(ADialogController::ReplacePlaceholders(
                  "a = ':10' AND b = :1 AND c = ':2' AND d = :5 AND e = :11", values.data(), 10, FALSE),
              "a = 'v10' AND b = 'x''; DROP TABLE t; --' AND c = ':3' AND d = :5 AND e = :11");
    const CString backslash = "a\\'b";
    const CString* one[] = {&backslash};
    // With TRUE as the last argument backslashes are doubled as well as quotes: the text a\'b
    // becomes a\\''b.
    EXPECT_EQ(ADialogController::ReplacePlaceholders("x = ':1'", one, 1, TRUE), "x = 'a\\\\''b'");
}

TEST_F(ADialogControllerTest, ListPairsRemoveExactDuplicatesAndMoveWholeItems)
{
    ATestForm* pForm = openForm(FALSE);
    ASSERT_NE(pForm, nullptr);
    ADialogController* pController = pForm->GetDialogController();
    CWnd* pAvailable = pForm->GetDlgItem(ATestForm::IDC_AVAILABLE);
    CWnd* pIndexed = pForm->GetDlgItem(ATestForm::IDC_INDEXED);
    // The prefix search removed "EMPLOYEES" for the chosen "EMP".
    EXPECT_EQ(listItems(pAvailable), (std::vector<std::string>{"EMPLOYEES", "NAME", "SALARY"}));
    EXPECT_EQ(listItems(pIndexed), (std::vector<std::string>{"EMP", "ID"}));
    // Opening the form has filled both lists, and that has recorded the pair with the ids of its
    // lists and buttons.
    ASSERT_EQ(pController->GetListPairCount(), 1);
    const ADialogController::ListPair* pPair = pController->GetListPair(0);
    EXPECT_EQ(pPair->sourceId, ATestForm::IDC_AVAILABLE);
    EXPECT_EQ(pPair->targetId, ATestForm::IDC_INDEXED);
    EXPECT_EQ(pPair->selectedId, ATestForm::IDC_MOVE_SELECTED);
    EXPECT_EQ(pPair->backAllId, ATestForm::IDC_MOVE_BACK_ALL);

    // Three selected items of five move in their order; the other two stay.
    const std::string longText(300, 'L');
    pAvailable->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(longText.c_str()));
    pAvailable->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("ZIP"));
    // The list now holds EMPLOYEES, NAME, SALARY, the long text and ZIP. Indexes 0, 2 and 3 leave
    // NAME and ZIP unselected, so a move that lost its place after removing an item would take the
    // wrong ones.
    for (int i : {0, 2, 3})
        pAvailable->SendMessage(LB_SETSEL, TRUE, i);
    pController->MoveSelectedItems(ATestForm::IDC_AVAILABLE, ATestForm::IDC_INDEXED);
    EXPECT_EQ(listItems(pAvailable), (std::vector<std::string>{"NAME", "ZIP"}));
    EXPECT_EQ(listItems(pIndexed), (std::vector<std::string>{"EMP", "ID", "EMPLOYEES", "SALARY", longText}))
        << "whole item texts, also past 255 characters";
    // The five indexed items join the two that stayed, which makes seven.
    pController->MoveAllItems(ATestForm::IDC_INDEXED, ATestForm::IDC_AVAILABLE);
    EXPECT_TRUE(listItems(pIndexed).empty());
    EXPECT_EQ(listItems(pAvailable).size(), 7u);
    // The controller's string list must follow the moves too, not just the list box on the screen.
    EXPECT_EQ(pController->GetListStrings(ATestForm::IDC_AVAILABLE)->GetSize(), 7);
}

TEST_F(ADialogControllerTest, APairButtonClickMovesItsPairsItemsWithoutAHandlerOfTheForm)
{
    ATestForm* pForm = openForm(FALSE);
    ASSERT_NE(pForm, nullptr);
    CWnd* pAvailable = pForm->GetDlgItem(ATestForm::IDC_AVAILABLE);
    CWnd* pIndexed = pForm->GetDlgItem(ATestForm::IDC_INDEXED);
    // BM_CLICK makes the button send its click notification to the form, so the move runs through
    // the form's command handling and not by a direct call of the controller.
    auto click = [pForm](int nButton) { pForm->GetDlgItem(nButton)->SendMessage(BM_CLICK); };
    // Index 1 is NAME, between EMPLOYEES and SALARY.
    pAvailable->SendMessage(LB_SETSEL, TRUE, 1);
    click(ATestForm::IDC_MOVE_SELECTED);
    EXPECT_EQ(listItems(pAvailable), (std::vector<std::string>{"EMPLOYEES", "SALARY"}));
    EXPECT_EQ(listItems(pIndexed), (std::vector<std::string>{"EMP", "ID", "NAME"}));
    // Index 0 is EMP. Moved items are appended, so it comes back behind SALARY and not at the top.
    pIndexed->SendMessage(LB_SETSEL, TRUE, 0);
    click(ATestForm::IDC_MOVE_BACK_SELECTED);
    EXPECT_EQ(listItems(pAvailable), (std::vector<std::string>{"EMPLOYEES", "SALARY", "EMP"}));
    click(ATestForm::IDC_MOVE_ALL);
    EXPECT_TRUE(listItems(pAvailable).empty());
    EXPECT_EQ(listItems(pIndexed).size(), 5u);
    click(ATestForm::IDC_MOVE_BACK_ALL);
    EXPECT_TRUE(listItems(pIndexed).empty());
    EXPECT_EQ(listItems(pAvailable).size(), 5u);
    // A button of no recorded pair moves nothing.
    EXPECT_FALSE(pForm->GetDialogController()->MovePairItems(ATestForm::IDC_LOGGING));
    EXPECT_EQ(listItems(pAvailable).size(), 5u);
}

TEST_F(ADialogControllerTest, TheEleventhListPairAndOtherLimitsAreRefused)
{
    ATestForm* pForm = openForm(FALSE);
    ASSERT_NE(pForm, nullptr);
    ADialogController* pController = pForm->GetDialogController();
    AControlBinding* pSource = bindingOf(pForm, ATestForm::IDC_AVAILABLE);
    AControlBinding* pTarget = bindingOf(pForm, ATestForm::IDC_INDEXED);
    // The count starts at 1 because opening the form recorded the first pair. Each refill of the
    // two lists records another, even for the same controls, so nine rounds reach ten.
    for (int i = 1; i < 10; ++i)
    {
        pController->FillBinding(pSource, FALSE);
        pController->FillBinding(pTarget, FALSE);
    }
    EXPECT_EQ(pController->GetListPairCount(), 10);
    EXPECT_TRUE(m_messages.empty());
    // Filling the source list alone is enough to ask for the eleventh pair and bring the message.
    pController->FillBinding(pSource, FALSE);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "You are at the limit of controlled list boxes.");

    m_messages.clear();
    // The limit of the bindings needs no form, so a bare controller will do.
    ADialogController controller;
    AControlBinding binding;
    for (int i = 0; i < MAXCONTROLLERITEMS; ++i)
    {
        // AddBinding resets its source, so the kind and the id are set anew in each round.
        binding.kind = DCI_EDIT;
        binding.controlId = i;
        controller.AddBinding(binding);
    }
    EXPECT_TRUE(m_messages.empty());
    // The table is full now: the call adds nothing and leaves one message.
    controller.AddBinding(binding);
    EXPECT_EQ(controller.GetBindingCount(), MAXCONTROLLERITEMS);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "IDS_MAXCONTROLLERITEMS reached.");
}

TEST_F(ADialogControllerTest, ListRowsFollowTheirColumnKinds)
{
    // The row must be scripted before the form opens, because the form reads it while opening. Its
    // last value, "P1", becomes the text of the first list column.
    scriptObjectRows({{"HR", "EMP", "USERS", "", "Y", "1", "20", "BASIC", "P", "P1"}});
    ATestForm* pForm = openForm(TRUE);
    ASSERT_NE(pForm, nullptr);
    AListCtrl& list = pForm->m_partitionList;
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetItemText(0, 0), "P1");
    const AListCellData* pImage = list.GetCellData(0, 1);
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 4);

    AControlBinding* pBinding = bindingOf(pForm, ATestForm::IDC_PARTITIONS);
    // The change goes straight into the form's record and so applies to the next row that is
    // added, not to the one already in the list.
    pBinding->columns[1]->cellKind = DCI_COLUMN_UNKNOWN;
    pForm->GetDialogController()->AddListRow(0, pBinding);
    // The unknown kind is reported once, but the row is still added: 1 becomes 2.
    EXPECT_EQ(list.GetItemCount(), 2);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Invalid columntype DCI_COLUMN_UNKNOWN");
}

TEST_F(ADialogControllerTest, ARightClickInABoundListControlReachesTheForm)
{
    // Symptom: the right button in a form's list control was swallowed; the form never heard of it.
    scriptObjectRows({{"HR", "EMP", "USERS", "", "Y", "1", "20", "BASIC", "P", "P1"}});
    ATestForm* pForm = openForm(TRUE);
    ASSERT_NE(pForm, nullptr);
    AListCtrl& list = pForm->m_partitionList;
    ASSERT_EQ(list.GetItemCount(), 1);
    CRect rect;
    // The rectangle of the first row is in the list's own coordinates, as the mouse calls below
    // expect. The offsets 5 and 3 put the click inside the row.
    ASSERT_TRUE(list.GetSubItemRect(0, 0, LVIR_BOUNDS, rect));
    ASSERT_TRUE(AfxTestMouse(&list, WM_RBUTTONDOWN, rect.left + 5, rect.top + 3, MK_RBUTTON));
    AfxTestMouse(&list, WM_RBUTTONUP, rect.left + 5, rect.top + 3);
    ASSERT_EQ(pForm->m_contextMenuCalls.size(), 1u);
    // The form is given screen coordinates, so the window's corner is added to the click: with a
    // list at 100 and a row at 0, x is 105.
    CRect window;
    list.GetWindowRect(&window);
    EXPECT_EQ(pForm->m_contextMenuCalls[0].nControlId, static_cast<int>(ATestForm::IDC_PARTITIONS));
    EXPECT_EQ(pForm->m_contextMenuCalls[0].x, window.left + rect.left + 5) << "screen coordinates";
    EXPECT_EQ(pForm->m_contextMenuCalls[0].y, window.top + rect.top + 3);
}
