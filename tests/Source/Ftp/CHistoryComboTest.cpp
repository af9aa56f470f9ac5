// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the history combo and its registry entries, and of the quick-connect bar that uses
// one: ten entries at most, a duplicate in other letter case refused with -1, loading that stops
// at a gap, clearing up to the gap, the quick-connect password stored scrambled (plain text read
// unchanged), and the user and password fields filled from an entry with and without a comma.
#include "Source/ProgramResourcesTest.h"

#include "Ftp/CHistoryCombo.h"
#include "Ftp/CQuickConnectBar.h"
#include "Ftp/CRegKey.h"

#include "core/WinError.h"
#include "ui/CEdit.h"
#include "ui/CWinApp.h"

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Gives each test a parent window, an application with a registry key, and m_key opened on the
// same branch. Tests can thus plant entries before a combo loads them and read what it stored
// without going through the combo.
class CHistoryComboTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        // Comes before the key is opened, so that the application and m_key work under the same
        // branch.
        m_app.SetRegistryKey("Tarvik");
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "History", WS_POPUP, 0, 0, 400, 100, nullptr,
                                      nullptr));
        ASSERT_EQ(m_key.Create(HKEY_CURRENT_USER, KeyPath()), ERROR_SUCCESS);
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        ProgramResourcesTest::TearDown();
    }
    CString KeyPath() const { return CString("Software\\Tarvik\\") + m_app.m_pszProfileName; }
    // Makes a combo on the parent and loads the history.
    void Make(CHistoryCombo& combo, const char* name)
    {
        ASSERT_TRUE(combo.Create(CBS_DROPDOWN | WS_CHILD, CRect(0, 0, 200, 100), &m_parent, 1801));
        combo.LoadHistory(name);
    }
    // Collects the visible texts only. The part of an entry after the bar is not among them and is
    // read with GetItemDataText.
    static Strings Items(CHistoryCombo& combo)
    {
        Strings items;
        for (int i = 0; i < combo.GetCount(); ++i)
        {
            CString text;
            combo.GetLBText(i, text);
            items.push_back(text.str());
        }
        return items;
    }
    std::string Stored(const char* name)
    {
        char szValue[260] = {};
        DWORD dwCount = sizeof szValue;
        return m_key.QueryValue(szValue, name, &dwCount) == ERROR_SUCCESS ? szValue : "<none>";
    }

    CWinApp m_app;
    CWnd m_parent;
    CRegKey m_key;
};
} // namespace

TEST_F(CHistoryComboTest, KeepsTenEntriesAndRefusesADuplicateInOtherCase)
{
    CHistoryCombo combo;
    Make(combo, "Hosts");
    // While there is room, each call returns the index of the new entry, 0 to 9.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(combo.AddToHistory(("host" + std::to_string(i) + "|data" + std::to_string(i)).c_str()), i);
    // Only the text before the bar counts as the entry: other data does not make it a new one.
    EXPECT_EQ(combo.AddToHistory("HOST3|other"), -1);
    EXPECT_EQ(combo.GetCount(), 10);
    // The list is full, so the oldest entry goes, the others move up and the new one again gets
    // index 9.
    EXPECT_EQ(combo.AddToHistory("host10"), 9);
    const Strings items = Items(combo);
    EXPECT_EQ(items.front(), "host1");
    EXPECT_EQ(items.back(), "host10");
    // The stored values are renumbered along with the list: host1 moved from Hosts1 to Hosts0. The
    // bar is written even when no data follows it.
    EXPECT_EQ(Stored("Hosts0"), "host1|data1");
    EXPECT_EQ(Stored("Hosts9"), "host10|");
    ASSERT_NE(combo.GetItemDataText(0), nullptr);
    EXPECT_EQ(*combo.GetItemDataText(0), "data1");

    // The edit text is taken without a text given.
    combo.SetWindowText("typed");
    EXPECT_EQ(combo.AddToHistory(), 9);
    EXPECT_EQ(Items(combo).back(), "typed");
}

TEST_F(CHistoryComboTest, LoadingStopsAtAGapAndClearingDeletesUpToIt)
{
    // Gap2 is left out on purpose. Loading counts up from 0 and ends at the first missing number,
    // so Gap3 is never reached.
    m_key.SetValue("alpha|a-data", "Gap0");
    m_key.SetValue("beta", "Gap1");
    m_key.SetValue("delta|d", "Gap3");
    CHistoryCombo combo;
    Make(combo, "Gap");
    EXPECT_EQ(Items(combo), (Strings{"alpha", "beta"}));
    ASSERT_NE(combo.GetItemDataText(0), nullptr);
    EXPECT_EQ(*combo.GetItemDataText(0), "a-data");
    ASSERT_NE(combo.GetItemDataText(1), nullptr);
    // An entry without a bar gets empty data, not a null pointer.
    EXPECT_EQ(*combo.GetItemDataText(1), "");

    combo.ClearHistory();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(Stored("Gap0"), "<none>");
    EXPECT_EQ(Stored("Gap1"), "<none>");
    EXPECT_EQ(Stored("Gap3"), "delta|d") << "past the gap stays";
}

TEST_F(CHistoryComboTest, QuickConnectFillsUserAndPasswordAndStoresThePasswordScrambled)
{
    {
        // This combo is gone before the bar creates its own, so the entry can reach the bar only
        // through the registry.
        CHistoryCombo combo;
        Make(combo, "QuickConnect");
        combo.AddToHistory("ftp.example.org|anna,s3cret");
        combo.DestroyWindow();
    }
    const std::string stored = Stored("QuickConnect0");
    // rfind with position 0 tests for a beginning: host and user stay readable, and just the part
    // after the comma is scrambled.
    EXPECT_EQ(stored.rfind("ftp.example.org|anna,", 0), 0u) << stored;
    EXPECT_EQ(stored.find("s3cret"), std::string::npos) << "the password is not stored readable";
    // Written past the combo to get a plain password and an entry without a comma. The numbers
    // follow on from 0, otherwise loading would stop before them.
    m_key.SetValue("old.example.org|bert,plain", "QuickConnect1");
    m_key.SetValue("bare.example.org|carl", "QuickConnect2");

    CQuickConnectBar bar;
    ASSERT_TRUE(bar.Create(&m_parent, WS_CHILD | CBRS_TOP, 0xE805));
    auto field = [&](UINT nId)
    {
        CString text;
        bar.GetDlgItemText(nId, text);
        return text.str();
    };
    // The first entry fills the fields at once.
    EXPECT_EQ(field(CQuickConnectBar::kIdUser), "anna");
    EXPECT_EQ(field(CQuickConnectBar::kIdPassword), "s3cret");
    CHistoryCombo& combo = bar.GetHostCombo();
    ASSERT_EQ(combo.GetCount(), 3);
    auto choose = [&](int nIndex)
    {
        // SetCurSel sends no CBN_SELCHANGE to the parent, so the notification is sent by hand as
        // if the user had chosen.
        combo.SetCurSel(nIndex);
        bar.SendMessage(WM_COMMAND, MAKEWPARAM(CQuickConnectBar::kIdHost, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(combo.GetSafeHwnd()));
    };
    choose(1);
    EXPECT_EQ(field(CQuickConnectBar::kIdUser), "bert");
    EXPECT_EQ(field(CQuickConnectBar::kIdPassword), "plain") << "a plain password is read unchanged";
    choose(2);
    EXPECT_EQ(field(CQuickConnectBar::kIdUser), "carl");
    // Without a comma the password becomes empty; the one from the entry chosen before may not
    // stay in the field.
    EXPECT_EQ(field(CQuickConnectBar::kIdPassword), "");
    auto* pPassword = static_cast<CEdit*>(bar.GetDlgItem(CQuickConnectBar::kIdPassword));
    EXPECT_EQ(pPassword->GetPasswordChar(), '*');
    bar.DestroyWindow();
}
