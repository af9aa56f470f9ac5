// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the hint dialog: its template, the text in the label, and a ticked box remembered as
// "hidden" (only exactly that word hides the hint).
#include "Dialogs/AInformationDlg.h"

#include "Registry/ARegistryKey.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <gtest/gtest.h>

namespace
{
class AInformationDlgTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ARegistryKey key;
        if (key.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Dialogs", KEY_WRITE))
        {
            key.DeleteValue("Dialog_17");
            key.DeleteValue("Dialog_18");
        }
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        ProgramResourcesTest::TearDown();
    }
    static void writeHint(int id, const char* value)
    {
        ARegistryKey key;
        ASSERT_TRUE(key.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Dialogs", KEY_WRITE));
        CString name;
        name.Format("Dialog_%i", id);
        key.WriteString(name, value);
    }
};
} // namespace

TEST_F(AInformationDlgTest, ShowsTheTextAndRemembersATickedBox)
{
    EXPECT_TRUE(AInformationDlg::IsShown(17)); // no key yet
    CString caption, text, box;
    BOOL boxIsButton = FALSE;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            pWnd->GetWindowText(caption);
            pWnd->GetDlgItemText(AInformationDlg::kTextId, text);
            pWnd->GetDlgItemText(AInformationDlg::kNeverAgainId, box);
            CWnd* check = pWnd->GetDlgItem(AInformationDlg::kNeverAgainId);
            boxIsButton = check && check->SendMessage(BM_GETCHECK) == BST_UNCHECKED;
            pWnd->SendDlgItemMessage(AInformationDlg::kNeverAgainId, BM_CLICK);
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    AInformationDlg dialog;
    dialog.SetText("Statements run in the order they are written.", 17);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(caption, "TarvikSQL");
    EXPECT_EQ(text, "Statements run in the order they are written.");
    EXPECT_EQ(box, "Never show this message again ...");
    EXPECT_TRUE(boxIsButton);
    EXPECT_FALSE(AInformationDlg::IsShown(17));
    EXPECT_TRUE(AInformationDlg::IsShown(18));
}

TEST_F(AInformationDlgTest, OnlyExactlyHiddenHidesTheHint)
{
    const struct
    {
        const char* value;
        BOOL shown;
    } cases[] = {{"hidden", FALSE}, {"Hidden", TRUE}, {"HIDDEN", TRUE}, {"", TRUE}, {"hidden ", TRUE}};
    for (const auto& c : cases)
    {
        writeHint(17, c.value);
        EXPECT_EQ(AInformationDlg::IsShown(17), c.shown) << "'" << c.value << "'";
    }
}
