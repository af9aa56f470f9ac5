// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the history combo: its entries across a restart of the profile, the entry limit, the
// special first entry and what choosing it does, and dropped files and links.
#include "Dialogs/Controls/SuperComboBox/SuperComboBox.h"

#include "Source/ProgramResourcesTest.h"
#include "support/TestSupport.h"

#include "ui/CWinApp.h"
#include "ui/DragDropTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
constexpr UINT kComboId = 410;
const char kSection[] = "Files\\Left";

// The owner may take the special entry for itself.
class AHandlingCombo : public SuperComboBox
{
public:
    using SuperComboBox::SuperComboBox;
    BOOL bHandle = FALSE;
    int nCalls = 0;
    BOOL OnSpecialEntry() override
    {
        ++nCalls;
        return bHandle;
    }
};

// Counts the selection changes that reach the parent's own handler (a reflected notification
// that the box takes for itself does not).
class CParentWnd : public CRecorderWnd
{
public:
    int nSelChanges = 0;
    int SelChanges() const { return nSelChanges; }
    void Watch(std::vector<UINT> messages)
    {
        nSelChanges = 0;
        CRecorderWnd::Watch(std::move(messages));
    }

protected:
    void OnSelChange() { ++nSelChanges; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CParentWnd, CRecorderWnd)
ON_CONTROL(CBN_SELCHANGE, kComboId, OnSelChange)
END_MESSAGE_MAP()

std::string RealPath(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    std::string result = resolved ? resolved : "";
    std::free(resolved);
    return result;
}
} // namespace

class SuperComboBoxTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        StartProfile();
        ASSERT_TRUE(m_parent.CreateTop(400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    }
    void TearDown() override
    {
        m_pApp.reset();
        ProgramResourcesTest::TearDown();
    }
    // A new application object on the profile the registry store keeps on disk.
    void StartProfile()
    {
        m_pApp.reset();
        m_pApp = std::make_unique<CWinApp>("TarvikSQL");
        m_pApp->SetRegistryKey("Tarvik");
    }
    BOOL MakeCombo(SuperComboBox& combo, const std::vector<const char*>& items = {})
    {
        if (!combo.Create(CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                          CRect(10, 10, 310, 200), &m_parent, kComboId))
            return FALSE;
        for (const char* item : items)
            combo.AddString(item);
        return TRUE;
    }
    static std::vector<std::string> Items(SuperComboBox& combo)
    {
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i)
        {
            CString text;
            combo.GetLBText(i, text);
            items.emplace_back(text);
        }
        return items;
    }
    static std::string Text(CWnd& wnd)
    {
        CString text;
        wnd.GetWindowText(text);
        return std::string(text);
    }
    std::vector<std::string> Stored(const char* section)
    {
        std::vector<std::string> stored;
        const int nCount = static_cast<int>(m_pApp->GetProfileInt(section, "Count", -1));
        for (int i = 0; i < nCount; ++i)
            stored.emplace_back(
                m_pApp->GetProfileString(section, CString("Item_") + std::to_string(i).c_str(), "?"));
        return stored;
    }
    // Drops the files on the box and waits until the drop has been handled.
    void Drop(SuperComboBox& combo, const std::vector<CString>& files)
    {
        combo.SetWindowText("");
        ASSERT_TRUE(AfxTestDropFiles(&combo, 5, 5, files));
        ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return !Text(combo).empty(); }, INFINITE));
    }

    std::unique_ptr<CWinApp> m_pApp;
    CParentWnd m_parent;
};

TEST_F(SuperComboBoxTest, EntriesSurviveARestartOfTheProfile)
{
    {
        SuperComboBox combo;
        ASSERT_TRUE(MakeCombo(combo, {"/data/b", "", "/data/a", "/data/c"}));
        combo.SetWindowText("/data/a");
        combo.SaveHistory(kSection, 20);
        EXPECT_EQ(Stored(kSection), (std::vector<std::string>{"/data/a", "/data/b", "/data/c"}));
    }
    const std::string store =
        tarvik::test::ReadFile(tarvik::test::SettingsFolder() + "/HKEY_CURRENT_USER.reg");
    EXPECT_NE(store.find("[HKEY_CURRENT_USER\\Software\\Tarvik\\TarvikSQL\\Files\\Left]"), std::string::npos);
    EXPECT_NE(store.find("\"Count\"=dword:00000003"), std::string::npos);

    StartProfile();
    SuperComboBox combo;
    ASSERT_TRUE(MakeCombo(combo));
    combo.LoadHistory(kSection, 20);
    EXPECT_EQ(Text(combo), "/data/a");
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"/data/a", "/data/b", "/data/c"}));
    // A section that was never saved leaves the box empty.
    SuperComboBox other;
    ASSERT_TRUE(MakeCombo(other));
    other.LoadHistory("Files\\Ext", 20);
    EXPECT_EQ(Text(other), "");
    EXPECT_EQ(other.GetCount(), 0);
}

TEST_F(SuperComboBoxTest, AtMostTheMaximumIsSavedAndLoaded)
{
    SuperComboBox combo;
    ASSERT_TRUE(MakeCombo(combo));
    std::vector<std::string> expected;
    for (int i = 0; i < 25; ++i)
    {
        const std::string item = "/data/" + std::to_string(i);
        combo.AddString(item.c_str());
        if (i < 20)
            expected.push_back(item);
    }
    combo.SaveHistory(kSection, 20);
    EXPECT_EQ(Stored(kSection), expected);

    // A section of 30 entries with repeats: only numbers 0 to 19 are read, each text once.
    m_pApp->WriteProfileInt("Files\\Right", "Count", 30);
    for (int i = 0; i < 30; ++i)
        m_pApp->WriteProfileString("Files\\Right", CString("Item_") + std::to_string(i).c_str(),
                                   ("/r/" + std::to_string(i % 8)).c_str());
    SuperComboBox loaded;
    ASSERT_TRUE(MakeCombo(loaded));
    loaded.LoadHistory("Files\\Right", 20);
    EXPECT_EQ(Text(loaded), "/r/0");
    EXPECT_EQ(Items(loaded),
              (std::vector<std::string>{"/r/0", "/r/1", "/r/2", "/r/3", "/r/4", "/r/5", "/r/6", "/r/7"}));
    // Texts that differ in case only are different paths here.
    m_pApp->WriteProfileInt("Files\\Ext", "Count", 2);
    m_pApp->WriteProfileString("Files\\Ext", "Item_0", "/r/A.sql");
    m_pApp->WriteProfileString("Files\\Ext", "Item_1", "/r/a.sql");
    SuperComboBox cased;
    ASSERT_TRUE(MakeCombo(cased));
    cased.LoadHistory("Files\\Ext", 20);
    EXPECT_EQ(Items(cased), (std::vector<std::string>{"/r/A.sql", "/r/a.sql"}));
}

TEST_F(SuperComboBoxTest, SpecialEntryIsInsertedFirstAndSavedLikeAnyItem)
{
    SuperComboBox combo(TRUE, 0);
    ASSERT_TRUE(MakeCombo(combo, {"/data/a"}));
    EXPECT_EQ(Items(combo), (std::vector<std::string>{" <<new template>>", "/data/a"}));
    combo.SaveHistory(kSection, 20);
    EXPECT_EQ(Stored(kSection), (std::vector<std::string>{" <<new template>>", "/data/a"}));

    SuperComboBox plain;
    ASSERT_TRUE(MakeCombo(plain, {"/data/a"}));
    EXPECT_EQ(plain.GetSpecialEntry(), "");
    EXPECT_EQ(Items(plain), (std::vector<std::string>{"/data/a"}));
    // A string of the program's table as the entry's text.
    CString expected;
    ASSERT_TRUE(expected.LoadString(913));
    plain.SetSpecialEntry(TRUE, 913);
    EXPECT_EQ(plain.GetSpecialEntry(), expected);
    EXPECT_EQ(Items(plain)[0], std::string(expected));
    plain.SetSpecialEntry(FALSE, 0);
    EXPECT_EQ(plain.GetSpecialEntry(), "");
    EXPECT_EQ(plain.GetCount(), 2) << "switching the entry off removes nothing";
}

TEST_F(SuperComboBoxTest, ChoosingTheSpecialEntryGoesBackToWhatTheBoxShowed)
{
    AHandlingCombo combo(TRUE, 0);
    ASSERT_TRUE(MakeCombo(combo, {"/data/a", "/data/b"}));
    CWnd* edit = combo.GetDlgItem(1001);
    ASSERT_NE(edit, nullptr);
    combo.SetFocus();

    // From "/data/b" up to "/data/a" (the parent hears of it), then up to the special entry: the
    // box goes back to "/data/a" and the parent does not hear of that change.
    combo.SetCurSel(2);
    m_parent.Watch({WM_COMMAND});
    ASSERT_TRUE(AfxTestKeyPress(edit, "Up"));
    EXPECT_EQ(combo.GetCurSel(), 1);
    ASSERT_TRUE(AfxTestKeyPress(edit, "Up"));
    EXPECT_EQ(combo.nCalls, 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(Text(combo), "/data/a");
    EXPECT_EQ(m_parent.SelChanges(), 1);

    // Nothing shown before: the first item after the special entry.
    combo.SetCurSel(-1);
    m_parent.Watch({WM_COMMAND});
    ASSERT_TRUE(AfxTestKeyPress(edit, "Down"));
    EXPECT_EQ(combo.nCalls, 2);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(Text(combo), "/data/a");
    EXPECT_EQ(m_parent.SelChanges(), 1);

    // An owner that handles the choice keeps the special entry, and the parent hears of it.
    combo.bHandle = TRUE;
    combo.SetCurSel(1);
    m_parent.Watch({WM_COMMAND});
    ASSERT_TRUE(AfxTestKeyPress(edit, "Up"));
    EXPECT_EQ(combo.nCalls, 3);
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(Text(combo), " <<new template>>");
    EXPECT_EQ(m_parent.SelChanges(), 1);
}

TEST_F(SuperComboBoxTest, TypedTextThatNoItemBeginsWithLeavesTheSpecialEntryChosen)
{
    SuperComboBox combo(TRUE, 0);
    ASSERT_TRUE(MakeCombo(combo, {"/data/a", "/data/b"}));
    CWnd* edit = combo.GetDlgItem(1001);
    ASSERT_NE(edit, nullptr);
    combo.SetFocus();
    combo.SetCurSel(-1);
    ASSERT_TRUE(AfxTestTypeText(edit, "/other"));
    ASSERT_EQ(Text(combo), "/other");
    ASSERT_TRUE(AfxTestKeyPress(edit, "Down"));
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(Text(combo), " <<new template>>");
    // Typed text that an item begins with (in any case) selects that item instead.
    combo.SetCurSel(-1);
    ASSERT_TRUE(AfxTestTypeText(edit, "/DATA/B"));
    ASSERT_TRUE(AfxTestKeyPress(edit, "Down"));
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(Text(combo), "/data/b");
}

TEST_F(SuperComboBoxTest, DroppedFilesAndLinks)
{
    const std::string folder = tarvik::test::MakeTempFolder("drop");
    for (const char* name : {"one.sql", "two.sql", "three.sql"})
        ASSERT_TRUE(tarvik::test::WriteFile(folder + "/" + name, "select 1;\n"));
    ASSERT_EQ(::mkdir((folder + "/target folder").c_str(), 0700), 0);
    ASSERT_EQ(::symlink("target folder", (folder + "/folder link").c_str()), 0);
    ASSERT_EQ(::symlink((folder + "/one.sql").c_str(), (folder + "/file link").c_str()), 0);
    ASSERT_EQ(::symlink("file link", (folder + "/link to link").c_str()), 0);
    ASSERT_EQ(::symlink("missing", (folder + "/dangling").c_str()), 0);

    SuperComboBox combo;
    ASSERT_TRUE(MakeCombo(combo));
    struct Case
    {
        const char* id;
        std::vector<std::string> dropped;
        std::string shown;
    };
    const Case cases[] = {
        {"three files: the first one",
         {folder + "/two.sql", folder + "/one.sql", folder + "/three.sql"},
         folder + "/two.sql"},
        {"link to a folder", {folder + "/folder link"}, RealPath(folder + "/target folder")},
        {"link to a link to a file", {folder + "/link to link"}, RealPath(folder + "/one.sql")},
        {"link without target: the link itself", {folder + "/dangling"}, folder + "/dangling"},
        {"a folder", {folder + "/target folder"}, folder + "/target folder"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        std::vector<CString> files;
        for (const std::string& path : c.dropped)
            files.emplace_back(path.c_str());
        Drop(combo, files);
        EXPECT_EQ(Text(combo), c.shown);
    }
}
