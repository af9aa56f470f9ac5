// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the two small MySQL dialogs: the value-list editor shows one value a line and writes
// back the definition under its own keyword, values with commas, quotes and empty ones intact;
// Cancel changes nothing. The create-database dialog hands back the typed name.
#include "Dialogs/MySqlDialogs/AMySqlCreateDlg.h"
#include "Dialogs/MySqlDialogs/AMySqlSetEnumDlg.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

namespace
{
class AMySqlSetEnumDlgTest : public ProgramResourcesTest
{
protected:
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        ProgramResourcesTest::TearDown();
    }
    // Runs the editor on a definition: the edit's text seen, then newText typed (unless null) and
    // the button pressed.
    CString run(const CString& definition, const char* newText, UINT nButton, CString* pShown,
                const char* keyword = "")
    {
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                pWnd->GetDlgItemText(AMySqlSetEnumDlg::kEditId, *pShown);
                if (newText)
                    pWnd->SetDlgItemText(AMySqlSetEnumDlg::kEditId, newText);
                pWnd->SendMessage(WM_COMMAND, nButton, 0);
            });
        AMySqlSetEnumDlg dialog;
        dialog.SetValueList(definition);
        dialog.SetDefaultKeyword(keyword);
        dialog.DoModal();
        return dialog.GetValueList();
    }
};
} // namespace

TEST_F(AMySqlSetEnumDlgTest, DefinitionsComeBackUnchangedThroughTheEditor)
{
    const struct
    {
        const char* definition;
        const char* lines;
    } cases[] = {
        {"enum('small','medium','large')", "small\r\nmedium\r\nlarge"},
        {"ENUM('a','','b')", "a\r\n<empty>\r\nb"},
        {"set('x,y','it''s','c:\\\\dir')", "x,y\r\nit's\r\nc:\\dir"},
        {"set('')", "<empty>"},
    };
    for (const auto& c : cases)
    {
        CString shown;
        EXPECT_EQ(run(c.definition, nullptr, IDOK, &shown), c.definition);
        EXPECT_EQ(shown, c.lines) << c.definition;
    }
}

TEST_F(AMySqlSetEnumDlgTest, TypedLinesBecomeQuotedValuesUnderTheKeyword)
{
    CString shown;
    // A new column: one empty line, the row's type as keyword.
    EXPECT_EQ(run("", nullptr, IDOK, &shown, "ENUM"), "ENUM('')");
    EXPECT_EQ(shown, "<empty>");
    EXPECT_EQ(run("", "red\r\n<empty>\r\nO'Neil\r\n", IDOK, &shown, "SET"), "SET('red','','O''Neil','')");
    // The keyword of the definition wins over the one given.
    EXPECT_EQ(run("enum('a')", "a\r\nb", IDOK, &shown, "SET"), "enum('a','b')");
}

TEST_F(AMySqlSetEnumDlgTest, CancelLeavesTheDefinition)
{
    CString shown;
    EXPECT_EQ(run("enum('a','b')", "changed", IDCANCEL, &shown), "enum('a','b')");
}

TEST_F(AMySqlSetEnumDlgTest, TheCreateDialogHandsBackTheTypedName)
{
    CString caption;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            pWnd->GetWindowText(caption);
            pWnd->SetDlgItemText(AMySqlCreateDlg::kNameId, "new shop");
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    AMySqlCreateDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(caption, "Create MySql Database");
    EXPECT_EQ(dialog.GetDatabaseName(), "new shop");

    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            pWnd->SetDlgItemText(AMySqlCreateDlg::kNameId, "ignored");
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    AMySqlCreateDlg cancelled;
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetDatabaseName(), "");
}
