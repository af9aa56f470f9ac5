// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the DDL extraction's dialogs: the options dialog's defaults, remembered values (a value
// that begins with "1" counts as on), each option on its own, the narrowing for a SAND Analytic
// Server node, Cancel remembering too, and its help table; the initial-password dialog's checks,
// the remembered password in its protected form, and Cancel.
#include "Dialogs/AExtractDDLDlg.h"
#include "Dialogs/AInitialPasswordDlg.h"

#include "Source/ProgramResourcesTest.h"

#include "Registry/ARegistry.h"

#include "Connection/AConnection.h"
#include "core/Registry.h"
#include "ui/CButton.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
class ExtractDialogsTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        // Without this key the dialog behaves as on first use, so no test sees the options another
        // one saved. The next line does the same for the remembered password.
        RegDeleteKey(HKEY_LOCAL_MACHINE, AExtractDDLDlg::kKey);
        Remembered(nullptr);
        AfxSetMessageBoxHook(
            [this](LPCTSTR text, LPCTSTR, UINT)
            {
                boxes.emplace_back(text);
                return IDOK;
            });
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        AfxSetMessageBoxHook({});
        ProgramResourcesTest::TearDown();
    }
    // Runs the options dialog; act sees it open and then presses nButton. The states after it.
    std::vector<bool> Run(int nKind, UINT nButton, const std::function<void(CWnd*)>& act = {})
    {
        AExtractDDLDlg dialog;
        dialog.SetActiveConnectionKind(nKind);
        // Filled anew by each run, so after Run it describes the last dialog opened.
        enabled.clear();
        AfxSetModalLoopHook(
            [&](CWnd* pDialog)
            {
                // The boxes are read before act touches anything, so enabled shows how the dialog
                // opened.
                for (int i = 0; i < AExtractDDLDlg::kOptionCount; ++i)
                    enabled.push_back(pDialog->GetDlgItem(static_cast<int>(AExtractDDLDlg::ControlOf(i)))
                                          ->IsWindowEnabled() != FALSE);
                if (act)
                    act(pDialog);
                // Run presses the button itself, so act must leave the dialog open.
                pDialog->SendMessage(WM_COMMAND, nButton, 0);
            });
        EXPECT_EQ(dialog.DoModal(), static_cast<INT_PTR>(nButton));
        std::vector<bool> states;
        // Read after DoModal has returned, so these are the states the dialog object keeps once
        // its window has closed.
        for (int i = 0; i < AExtractDDLDlg::kOptionCount; ++i)
            states.push_back(dialog.IsOptionOn(i) != FALSE);
        return states;
    }
    static void Click(CWnd* pDialog, int nOption)
    {
        auto* pBox =
            static_cast<CButton*>(pDialog->GetDlgItem(static_cast<int>(AExtractDDLDlg::ControlOf(nOption))));
        // A click message makes the box toggle as a user's click would, where setting the check
        // state directly would bypass the button's own handling.
        pBox->SendMessage(BM_CLICK, 0, 0);
    }
    static void Store(int nOption, const char* value)
    {
        // Writes the value past the dialog, so a test can plant text that the dialog itself would
        // not store, such as "1x".
        ARegistry registry;
        ASSERT_TRUE(registry.Create(HKEY_LOCAL_MACHINE, AExtractDDLDlg::kKey, KEY_WRITE));
        registry.WriteString(AExtractDDLDlg::ValueNameOf(nOption), value);
        registry.Close();
    }
    static std::string Stored(const char* pszKey, const char* pszName)
    {
        ARegistry registry;
        // This text comes back both when the key is missing and when the key has no such value,
        // which keeps either case apart from a stored empty string.
        CString value = "(none)";
        if (registry.Open(HKEY_LOCAL_MACHINE, pszKey, KEY_READ))
            registry.ReadString(pszName, value);
        registry.Close();
        return value.GetString();
    }
    static void Remembered(const char* password)
    {
        // An empty password makes Remember forget the saved one.
        if (password)
            AInitialPasswordDlg::Remember(password);
        else
            AInitialPasswordDlg::Remember(CString());
    }

    std::vector<bool> enabled;
    std::vector<std::string> boxes;
};

// Indexed by option number, so its length has to equal kOptionCount for the comparisons with Run's
// result to hold.
const std::vector<bool> kDefaults = {true, true, true, true, false, false, true, false, false, false, false};
} // namespace

TEST_F(ExtractDialogsTest, FirstUseHasTheDefaultsAndEveryBoxEnabled)
{
    EXPECT_EQ(Run(DBKIND_NONE, IDOK), kDefaults);
    EXPECT_EQ(enabled, std::vector<bool>(AExtractDDLDlg::kOptionCount, true));
    // The second run opens with what the first one saved on OK. The other connection kind changes
    // nothing in it.
    EXPECT_EQ(Run(DBKIND_ORACLE, IDOK), kDefaults) << "remembered as they were";
    EXPECT_EQ(Stored(AExtractDDLDlg::kKey, "IDD_EXTRACT_DLG_DROPSQL"), "1");
    EXPECT_EQ(Stored(AExtractDDLDlg::kKey, "IDD_EXTRACT_DLG_INCLUDEINDEX"), "0");
}

TEST_F(ExtractDialogsTest, RememberedValuesCountAsOnWhenTheyBeginWithOne)
{
    const struct
    {
        const char* value;
        // The first character alone decides: "1x" is on, while "01" is off in spite of its value
        // as a number, and so is an empty string.
        bool on;
    } cases[] = {{"1", true}, {"1x", true}, {"0", false}, {"", false}, {"yes", false}, {"01", false}};
    for (const auto& c : cases)
    {
        Store(AExtractDDLDlg::kIncludeTriggers, c.value);
        Store(AExtractDDLDlg::kIncludeDrop, c.value);
        // Cancel saves the states as well and so overwrites the planted text. That is why each
        // case stores its value again.
        const std::vector<bool> states = Run(DBKIND_NONE, IDCANCEL);
        EXPECT_EQ(states[AExtractDDLDlg::kIncludeTriggers], c.on) << "\"" << c.value << "\"";
        EXPECT_EQ(states[AExtractDDLDlg::kIncludeDrop], c.on) << "\"" << c.value << "\"";
    }
}

TEST_F(ExtractDialogsTest, EachOptionSurvivesACloseOnItsOwnAndCancelRemembersToo)
{
    for (int nOption = 0; nOption < AExtractDDLDlg::kOptionCount; ++nOption)
    {
        // Starts every option from the defaults, so that a flip left by the previous one cannot
        // hide a mix-up between two options.
        RegDeleteKey(HKEY_LOCAL_MACHINE, AExtractDDLDlg::kKey);
        std::vector<bool> expected = kDefaults;
        expected[nOption] = !expected[nOption];
        // Even options close with OK and odd ones with Cancel, so the loop covers both ways of
        // saving.
        EXPECT_EQ(
            Run(DBKIND_NONE, nOption % 2 ? IDCANCEL : IDOK, [&](CWnd* pDialog) { Click(pDialog, nOption); }),
            expected)
            << AExtractDDLDlg::ValueNameOf(nOption);
        // No click this time: the flipped option can come from the saved values alone.
        EXPECT_EQ(Run(DBKIND_NONE, IDOK), expected)
            << AExtractDDLDlg::ValueNameOf(nOption) << " after reopening";
    }
}

TEST_F(ExtractDialogsTest, ASandAnalyticNodeSwitchesOffAndDisablesWhatItHasNoUseFor)
{
    for (int nOption = 0; nOption < AExtractDDLDlg::kOptionCount; ++nOption)
        Store(nOption, "1");
    // Every option was stored as on, so each false marks one the node switches off: options 4, 5,
    // 8, 9 and 10.
    const std::vector<bool> narrowed = {true, true, true,  true,  false, false,
                                        true, true, false, false, false};
    EXPECT_EQ(Run(DBKIND_ANALYTIC, IDCANCEL), narrowed);
    EXPECT_EQ(enabled, narrowed) << "the switched-off boxes are disabled";
    EXPECT_EQ(Stored(AExtractDDLDlg::kKey, "IDD_EXTRACT_DLG_INCLUDETRIGGER"), "0") << "remembered as off";
    // The options stay off because the run before saved them that way, although it ended with
    // Cancel. What this kind changes is that all boxes are enabled again.
    EXPECT_EQ(Run(DBKIND_ARCHIVER, IDOK), narrowed) << "a SAND Archiver node narrows nothing";
    EXPECT_EQ(enabled, std::vector<bool>(AExtractDDLDlg::kOptionCount, true));
}

TEST_F(ExtractDialogsTest, HelpTablePairsTheBoxesWithTheirIds)
{
    AExtractDDLDlg dialog;
    const DWORD* pIds = dialog.GetHelpIDs();
    // The table is a flat list of pairs, control id then help id, ended by a 0. Option 2, for
    // example, has its control at index 4 and the help id 1403 at index 5.
    for (int i = 0; i < AExtractDDLDlg::kOptionCount; ++i)
    {
        EXPECT_EQ(pIds[2 * i], AExtractDDLDlg::ControlOf(i));
        EXPECT_EQ(pIds[2 * i + 1], static_cast<DWORD>(1401 + i));
    }
    EXPECT_EQ(pIds[2 * AExtractDDLDlg::kOptionCount], 0u);
    EXPECT_EQ(dialog.GetHelpContextId(), 1400);
}

TEST_F(ExtractDialogsTest, InitialPasswordIsCheckedAndRememberedOnlyInItsProtectedForm)
{
    struct Case
    {
        const char* id;
        const char* password;
        const char* confirm;
        bool remember;
        const char* box; // what a refusal says; null: accepted
    };
    // The order counts: the empty entry has to come while no password is remembered, and the
    // accepted one comes last because the checks after the loop read what it saved.
    const Case cases[] = {
        {"differ", "Secret1", "Secret2", false, "The two passwords differ."},
        {"blank", "Sec ret", "Sec ret", false, "The password must not hold a blank"},
        {"quote", "Se'cret", "Se'cret", false, "The password must not hold a blank"},
        {"double quote", "Se\"cret", "Se\"cret", false, "The password must not hold a blank"},
        {"slash", "Sec/ret", "Sec/ret", false, "The password must not hold a blank"},
        {"control character", "Sec\tret", "Sec\tret", false, "The password must not hold a blank"},
        {"empty, none remembered", "", "", false, "There is no remembered password"},
        {"accepted and remembered", "Secret1", "Secret1", true, nullptr},
    };
    for (const Case& c : cases)
    {
        boxes.clear();
        AInitialPasswordDlg dialog;
        AfxSetModalLoopHook(
            [&](CWnd* pDialog)
            {
                pDialog->SetDlgItemText(AInitialPasswordDlg::kPasswordId, c.password);
                pDialog->SetDlgItemText(AInitialPasswordDlg::kConfirmId, c.confirm);
                static_cast<CButton*>(pDialog->GetDlgItem(AInitialPasswordDlg::kRememberId))
                    ->SetCheck(c.remember ? BST_CHECKED : BST_UNCHECKED);
                pDialog->SendMessage(WM_COMMAND, IDOK, 0);
                // Without this the refused dialog would stay open and DoModal would not return.
                if (c.box) // a refused entry keeps the dialog open
                    pDialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
            });
        EXPECT_EQ(dialog.DoModal(), c.box ? IDCANCEL : IDOK) << c.id;
        if (c.box)
        {
            ASSERT_EQ(boxes.size(), 1u) << c.id;
            // Position 0 means the box begins with the expected text. The rest of the message is
            // left unchecked.
            EXPECT_EQ(boxes[0].find(c.box), 0u) << c.id << ": " << boxes[0];
        }
        else
            EXPECT_EQ(dialog.GetPassword(), c.password) << c.id;
    }
    const std::string stored = Stored(AInitialPasswordDlg::kKey, AInitialPasswordDlg::kValueName);
    EXPECT_EQ(stored.find("TSX1:"), 0u) << "the protected form";
    // The password must not appear in the stored text in readable form, while ReadRemembered still
    // gets it back.
    EXPECT_EQ(stored.find("Secret1"), std::string::npos);
    EXPECT_EQ(AInitialPasswordDlg::ReadRemembered(), "Secret1");

    // An empty entry takes the remembered one; Remember cleared forgets it.
    AInitialPasswordDlg again;
    AfxSetModalLoopHook(
        [](CWnd* pDialog)
        {
            static_cast<CButton*>(pDialog->GetDlgItem(AInitialPasswordDlg::kRememberId))
                ->SetCheck(BST_UNCHECKED);
            pDialog->SendMessage(WM_COMMAND, IDOK, 0);
        });
    // Nothing was typed, so OK has to fetch the remembered password before the cleared box makes
    // it forget that password. The dialog still returns "Secret1", and the stored value is gone.
    EXPECT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(again.GetPassword(), "Secret1");
    EXPECT_EQ(Stored(AInitialPasswordDlg::kKey, AInitialPasswordDlg::kValueName), "(none)");
    EXPECT_EQ(AInitialPasswordDlg::ReadRemembered(), "");
}
