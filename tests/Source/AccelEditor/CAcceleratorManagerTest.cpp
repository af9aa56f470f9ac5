// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the accelerator manager: registration from a frame's table, the rebuilt table, the
// exact bytes of the "Keyboard" value, loading it (groups of unknown commands, a value without its
// mark, unreadable values) and the save at destruction.
#include "AccelEditor/CAcceleratorManager.h"

#include "platform/ui/WindowTestSupport.h"

#include "core/Registry.h"
#include "ui/CFrameWnd.h"
#include "ui/WinAccel.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const char* const kSubKey = "Software\\Tarvik";
constexpr WORD kNew = 100;
constexpr WORD kOpen = 101;
constexpr WORD kAbout = 57664;
constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
constexpr BYTE kCtrlShift = FVIRTKEY | FCONTROL | FSHIFT;

std::vector<BYTE> Bytes(std::initializer_list<int> values)
{
    std::vector<BYTE> bytes;
    for (int v : values)
        bytes.push_back(static_cast<BYTE>(v));
    return bytes;
}

// The shortcuts of a command as (flags, key, locked) triples.
struct Shortcut
{
    BYTE cVirt;
    WORD wKey;
    BOOL bLocked;
    bool operator==(const Shortcut&) const = default;
};

std::vector<Shortcut> ShortcutsOf(CAcceleratorManager& manager, WORD wID)
{
    std::vector<Shortcut> result;
    if (CCmdAccelOb* pCommand = manager.FindCommand(wID))
        for (const CAccelsOb& accel : pCommand->m_Accels)
            result.push_back({accel.m_cVirt, accel.m_wKey, accel.m_bLocked});
    return result;
}

std::vector<ACCEL> EntriesOf(HACCEL hAccel)
{
    std::vector<ACCEL> entries(static_cast<size_t>(CopyAcceleratorTable(hAccel, nullptr, 0)));
    if (!entries.empty())
        CopyAcceleratorTable(hAccel, entries.data(), static_cast<int>(entries.size()));
    return entries;
}

class CAcceleratorManagerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ResetFrameTable();
    }
    // The frame's built-in table: two keys for "new", one for "open", one for a command that is
    // never registered.
    void ResetFrameTable()
    {
        DestroyAcceleratorTable(m_frame.m_hAccelTable);
        ACCEL entries[] = {
            {kCtrl, 'N', kNew}, {kCtrlShift, 'N', kNew}, {kCtrl, 'O', kOpen}, {FVIRTKEY, VK_F2, 555}};
        m_frame.m_hAccelTable = CreateAcceleratorTable(entries, 4);
        ASSERT_NE(m_frame.m_hAccelTable, nullptr);
    }
    void TearDown() override
    {
        DestroyAcceleratorTable(m_frame.m_hAccelTable);
        m_frame.m_hAccelTable = nullptr;
        UiTest::TearDown();
    }
    // Registers "new" and "open" with their built-in keys and "About" by name, as start-up does.
    void Register(CAcceleratorManager& manager, BOOL bAutoSave = TRUE)
    {
        ResetFrameTable();
        manager.Attach(&m_frame, bAutoSave);
        ASSERT_TRUE(manager.AddCommandAccel(kNew, "File new"));
        ASSERT_TRUE(manager.AddCommandAccel(kOpen, "File open"));
        manager.CreateEntry(kAbout, "About");
        ASSERT_TRUE(manager.UpdateWndTable());
        manager.CreateDefaultTable();
    }
    static HKEY CreateProgramKey()
    {
        HKEY hKey = nullptr;
        EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, kSubKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey,
                                 nullptr),
                  ERROR_SUCCESS);
        return hKey;
    }
    static void WriteValue(DWORD dwType, const std::vector<BYTE>& bytes)
    {
        HKEY hKey = CreateProgramKey();
        ASSERT_EQ(RegSetValueEx(hKey, "Keyboard", 0, dwType, bytes.data(), static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
        RegCloseKey(hKey);
    }
    // The stored value's bytes; empty when there is none.
    static std::vector<BYTE> ReadValue()
    {
        std::vector<BYTE> bytes(8192);
        DWORD cb = static_cast<DWORD>(bytes.size());
        DWORD dwType = 0;
        HKEY hKey = nullptr;
        if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kSubKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return {};
        const LONG nResult = RegQueryValueEx(hKey, "Keyboard", nullptr, &dwType, bytes.data(), &cb);
        RegCloseKey(hKey);
        if (nResult != ERROR_SUCCESS)
            return {};
        EXPECT_EQ(dwType, static_cast<DWORD>(REG_BINARY));
        bytes.resize(cb);
        return bytes;
    }

    CFrameWnd m_frame;
};
} // namespace

TEST_F(CAcceleratorManagerTest, RegistrationTakesEveryTableEntryOfTheCommandAndSkipsCommandsWithoutOne)
{
    CAcceleratorManager manager;
    manager.Attach(&m_frame, TRUE);
    EXPECT_TRUE(manager.AddCommandAccel(kNew, "File new"));
    EXPECT_FALSE(manager.AddCommandAccel(777, "Not in the table"));
    EXPECT_TRUE(manager.CreateEntry(kAbout, "About"));
    EXPECT_EQ(ShortcutsOf(manager, kNew),
              (std::vector<Shortcut>{{kCtrl, 'N', TRUE}, {kCtrlShift, 'N', TRUE}}));
    EXPECT_EQ(manager.FindCommand(777), nullptr);
    ASSERT_NE(manager.FindCommand(kAbout), nullptr);
    EXPECT_TRUE(manager.FindCommand(kAbout)->m_Accels.empty());
    EXPECT_EQ(manager.GetCommands().size(), 2u);
}

TEST_F(CAcceleratorManagerTest, RebuildReplacesTheFrameTableWithTheShortcutsInCommandOrder)
{
    CAcceleratorManager manager;
    Register(manager);
    const HACCEL hFirst = m_frame.m_hAccelTable;
    manager.FindCommand(kAbout)->Add(CAccelsOb(FVIRTKEY, VK_F3));
    ASSERT_TRUE(manager.UpdateWndTable());
    EXPECT_NE(m_frame.m_hAccelTable, hFirst);
    EXPECT_EQ(CopyAcceleratorTable(hFirst, nullptr, 0), 0) << "the old table is destroyed";
    const std::vector<ACCEL> entries = EntriesOf(m_frame.m_hAccelTable);
    ASSERT_EQ(entries.size(), 4u); // the unregistered command's F2 is gone with the old table
    const WORD expected[][2] = {{'N', kNew}, {'N', kNew}, {'O', kOpen}, {VK_F3, kAbout}};
    for (size_t i = 0; i < entries.size(); ++i)
    {
        EXPECT_EQ(entries[i].key, expected[i][0]) << i;
        EXPECT_EQ(entries[i].cmd, expected[i][1]) << i;
    }
}

TEST_F(CAcceleratorManagerTest, SavedValueHoldsOnlyUserShortcutsInExactBytes)
{
    struct Case
    {
        const char* id;
        std::vector<std::pair<WORD, CAccelsOb>> added;
        std::vector<BYTE> expected;
    };
    const Case cases[] = {
        {"no user shortcut: the header alone", {}, Bytes({0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00})},
        {"Ctrl+Shift+F5 on a command",
         {{kNew, CAccelsOb(kCtrlShift, VK_F5)}},
         Bytes({0x03, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x64, 0x00, 0x01, 0x00, 0x74, 0x00, 0x0D, 0x02})},
        {"two commands, About by its id",
         {{kOpen, CAccelsOb(FVIRTKEY | FALT, 'O')},
          {kAbout, CAccelsOb(FVIRTKEY, VK_F1)},
          {kOpen, CAccelsOb(FVIRTKEY, VK_F7)}},
         Bytes({0x06, 0x00,  0xFF, 0xFF, 0x02, 0x00, 0x65, 0x00, 0x02, 0x00,  'O',  0x00, 0x11,
                0x02, VK_F7, 0x00, 0x01, 0x02, 0x40, 0xE1, 0x01, 0x00, VK_F1, 0x00, 0x01, 0x02})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        HKEY hKey = CreateProgramKey();
        RegDeleteValue(hKey, "Keyboard");
        RegCloseKey(hKey);
        CAcceleratorManager manager;
        Register(manager);
        ASSERT_TRUE(manager.Load(HKEY_LOCAL_MACHINE, kSubKey));
        for (const auto& [wID, accel] : c.added)
            manager.FindCommand(wID)->Add(accel);
        EXPECT_EQ(manager.GetKeyboardValue(), c.expected);
        ASSERT_TRUE(manager.Write());
        EXPECT_EQ(ReadValue(), c.expected);
    }
}

TEST_F(CAcceleratorManagerTest, LoadedValueComesBackAsSavedAndTheTableCarriesIt)
{
    {
        CAcceleratorManager manager;
        Register(manager);
        ASSERT_TRUE(manager.Load(HKEY_LOCAL_MACHINE, kSubKey)); // no key yet: nothing to read
        CreateProgramKey();
        manager.FindCommand(kNew)->Add(CAccelsOb(kCtrlShift, VK_F5));
        manager.FindCommand(kAbout)->Add(CAccelsOb(FVIRTKEY, VK_F1));
    } // saves as it goes
    CAcceleratorManager manager;
    Register(manager);
    ASSERT_TRUE(manager.Load(HKEY_LOCAL_MACHINE, kSubKey));
    EXPECT_EQ(
        ShortcutsOf(manager, kNew),
        (std::vector<Shortcut>{{kCtrl, 'N', TRUE}, {kCtrlShift, 'N', TRUE}, {kCtrlShift, VK_F5, FALSE}}));
    EXPECT_EQ(ShortcutsOf(manager, kAbout), (std::vector<Shortcut>{{FVIRTKEY, VK_F1, FALSE}}));
    const std::vector<ACCEL> entries = EntriesOf(m_frame.m_hAccelTable);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[2].key, VK_F5);
    EXPECT_EQ(entries[2].cmd, kNew);
    EXPECT_EQ(entries[4].cmd, kAbout);
}

TEST_F(CAcceleratorManagerTest, LoadReadsGroupsOfKnownCommandsAndSkipsTheOthersWordByWord)
{
    struct Case
    {
        const char* id;
        std::vector<BYTE> value;
        std::vector<Shortcut> newKeys;  // of command 100 after the load
        std::vector<Shortcut> openKeys; // of command 101
    };
    const std::vector<Shortcut> builtInNew = {{kCtrl, 'N', TRUE}, {kCtrlShift, 'N', TRUE}};
    const std::vector<Shortcut> builtInOpen = {{kCtrl, 'O', TRUE}};
    const Case cases[] = {
        {"an unknown command's two words are skipped, the next group is read",
         Bytes({0x07, 0x00, 0xFF, 0xFF, 0x02, 0x00, 0x09, 0x03, 0x02, 0x00, 0x70, 0x00, 0x01, 0x02, 0x71,
                0x00, 0x01, 0x02, 0x64, 0x00, 0x02, 0x00, 0x72, 0x00, 0x01, 0x02, 0x73, 0x00, 0x09, 0x01}),
         {{kCtrl, 'N', TRUE}, {kCtrlShift, 'N', TRUE}, {FVIRTKEY, VK_F3, FALSE}, {kCtrl, VK_F4, TRUE}},
         builtInOpen},
        {"word 0 without the mark changes nothing",
         Bytes({0x03, 0x00, 0xFE, 0xFF, 0x01, 0x00, 0x64, 0x00, 0x01, 0x00, 0x74, 0x00, 0x0D, 0x02}),
         builtInNew, builtInOpen},
        {"the 32-bit count form",
         Bytes({0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x65, 0x00, 0x01, 0x00, 0x74,
                0x00, 0x0D, 0x02}),
         builtInNew,
         {{kCtrl, 'O', TRUE}, {kCtrlShift, VK_F5, FALSE}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        WriteValue(REG_BINARY, c.value);
        CAcceleratorManager manager;
        Register(manager, FALSE);
        // A user shortcut from before the load: a group of its command replaces it.
        manager.FindCommand(kNew)->Add(CAccelsOb(FVIRTKEY, VK_F9));
        manager.FindCommand(kOpen)->Add(CAccelsOb(FVIRTKEY, VK_F8));
        ASSERT_TRUE(manager.UpdateWndTable());
        const HACCEL hBefore = m_frame.m_hAccelTable;
        std::vector<Shortcut> newKeys = c.newKeys;
        std::vector<Shortcut> openKeys = c.openKeys;
        if (newKeys == builtInNew)
            newKeys.push_back({FVIRTKEY, VK_F9, FALSE});
        if (openKeys == builtInOpen)
            openKeys.push_back({FVIRTKEY, VK_F8, FALSE});

        EXPECT_TRUE(manager.Load(HKEY_LOCAL_MACHINE, kSubKey));
        EXPECT_EQ(ShortcutsOf(manager, kNew), newKeys);
        EXPECT_EQ(ShortcutsOf(manager, kOpen), openKeys);
        EXPECT_NE(m_frame.m_hAccelTable, hBefore) << "the table is rebuilt";
        EXPECT_EQ(EntriesOf(m_frame.m_hAccelTable).size(), newKeys.size() + openKeys.size());
    }
}

TEST_F(CAcceleratorManagerTest, LoadOfAMissingValueIsFineButAnUnreadableOneFailsAndChangesNothing)
{
    struct Case
    {
        const char* id;
        bool bKey;
        DWORD dwType; // REG_NONE: no value
        std::vector<BYTE> value;
        BOOL bResult;
    };
    std::vector<BYTE> tooLong(4097, 0);
    tooLong[0] = 0x01;
    tooLong[2] = tooLong[3] = 0xFF;
    const std::vector<BYTE> good =
        Bytes({0x03, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x64, 0x00, 0x01, 0x00, 0x74, 0x00, 0x0D, 0x02});
    const Case cases[] = {
        {"no key", false, REG_NONE, {}, TRUE},
        {"no value", true, REG_NONE, {}, TRUE},
        {"not binary", true, REG_DWORD, Bytes({1, 0, 0, 0}), FALSE},
        {"longer than the read buffer", true, REG_BINARY, tooLong, FALSE},
        {"fewer words than counted", true, REG_BINARY, std::vector<BYTE>(good.begin(), good.end() - 4),
         FALSE},
        {"a group longer than the value", true, REG_BINARY,
         Bytes({0x03, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x64, 0x00, 0x02, 0x00, 0x74, 0x00, 0x0D, 0x02}), FALSE},
        {"no count", true, REG_BINARY, Bytes({0x01}), FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        RegDeleteTree(HKEY_LOCAL_MACHINE, "Software");
        if (c.bKey)
        {
            RegCloseKey(CreateProgramKey());
            if (c.dwType != REG_NONE)
                WriteValue(c.dwType, c.value);
        }
        CAcceleratorManager manager;
        Register(manager, FALSE);
        manager.FindCommand(kNew)->Add(CAccelsOb(FVIRTKEY, VK_F9));
        const HACCEL hBefore = m_frame.m_hAccelTable;
        EXPECT_EQ(manager.Load(HKEY_LOCAL_MACHINE, kSubKey), c.bResult);
        EXPECT_EQ(
            ShortcutsOf(manager, kNew),
            (std::vector<Shortcut>{{kCtrl, 'N', TRUE}, {kCtrlShift, 'N', TRUE}, {FVIRTKEY, VK_F9, FALSE}}));
        EXPECT_EQ(m_frame.m_hAccelTable, hBefore);
        EXPECT_EQ(manager.GetRegKey(), HKEY_LOCAL_MACHINE);
        EXPECT_EQ(manager.GetRegSubKey(), kSubKey);
    }
}

TEST_F(CAcceleratorManagerTest, SaveWritesNothingWhenTheValueWouldNotFitOrTheKeyIsMissing)
{
    const std::vector<BYTE> before = Bytes({0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00});
    WriteValue(REG_BINARY, before);
    {
        CAcceleratorManager manager;
        Register(manager);
        ASSERT_TRUE(manager.Load(HKEY_LOCAL_MACHINE, kSubKey));
        // 2 + 4 * (1 + 2 * 511) = 4094 bytes fit; one more command does not.
        for (WORD wID = 1000; wID < 1511; ++wID)
        {
            manager.CreateEntry(wID, "command");
            manager.FindCommand(wID)->Add(CAccelsOb(FVIRTKEY, VK_F2));
        }
        ASSERT_EQ(manager.GetKeyboardValue().size(), 4094u);
        manager.CreateEntry(2000, "one too many");
        manager.FindCommand(2000)->Add(CAccelsOb(FVIRTKEY, VK_F2));
        EXPECT_FALSE(manager.Write());
        EXPECT_EQ(ReadValue(), before);
    } // the save at destruction fails the same way
    EXPECT_EQ(ReadValue(), before);

    RegDeleteTree(HKEY_LOCAL_MACHINE, "Software");
    CAcceleratorManager manager;
    Register(manager);
    ASSERT_TRUE(manager.Load(HKEY_LOCAL_MACHINE, kSubKey));
    EXPECT_FALSE(manager.Write());
    HKEY hKey = nullptr;
    EXPECT_NE(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kSubKey, 0, KEY_READ, &hKey), ERROR_SUCCESS)
        << "never created";
}

TEST_F(CAcceleratorManagerTest, DestructionSavesOnlyWithAutoSaveAndAKnownKey)
{
    struct Case
    {
        const char* id;
        BOOL bAutoSave;
        bool bLoad;
        bool bSaved;
    };
    const Case cases[] = {{"auto-save after a load", TRUE, true, true},
                          {"auto-save off", FALSE, true, false},
                          {"never loaded", TRUE, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        RegDeleteTree(HKEY_LOCAL_MACHINE, "Software");
        RegCloseKey(CreateProgramKey());
        {
            CAcceleratorManager manager;
            Register(manager, c.bAutoSave);
            if (c.bLoad)
            {
                ASSERT_TRUE(manager.Load(HKEY_LOCAL_MACHINE, kSubKey));
            }
        }
        EXPECT_EQ(!ReadValue().empty(), c.bSaved);
    }
}

TEST_F(CAcceleratorManagerTest, DefaultPutsBackTheRememberedUserShortcuts)
{
    CAcceleratorManager manager;
    manager.Attach(&m_frame, FALSE);
    ASSERT_TRUE(manager.AddCommandAccel(kNew, "File new"));
    manager.CreateEntry(kAbout, "About");
    manager.FindCommand(kAbout)->Add(CAccelsOb(FVIRTKEY, VK_F1));
    manager.CreateDefaultTable();
    manager.FindCommand(kAbout)->DeleteUserAccels();
    manager.FindCommand(kNew)->Add(CAccelsOb(FVIRTKEY, VK_F9));
    manager.Default();
    EXPECT_EQ(ShortcutsOf(manager, kNew),
              (std::vector<Shortcut>{{kCtrl, 'N', TRUE}, {kCtrlShift, 'N', TRUE}}));
    EXPECT_EQ(ShortcutsOf(manager, kAbout), (std::vector<Shortcut>{{FVIRTKEY, VK_F1, FALSE}}));
}
