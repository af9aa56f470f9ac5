// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the keyboard shortcuts of a whole start: the commands registered from the main frame's
// table, a stored user shortcut that runs its command, message 1723 for an unreadable value, the
// save at the end, and the main frame's shortcut editing command.
#include "CTarvikApp.h"

#include "AccelEditor/CAccelMapPage.h"
#include "AccelEditor/CAcceleratorManager.h"
#include "CMainFrame.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "core/Registry.h"
#include "ui/CPropertySheet.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/WinAccel.h"
#include "ui/WinControls.h"

#include "MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Follows user shortcuts from the "Keyboard" registry value through a whole start to the key press
// that runs a command, and back into the registry. InitInstance loads the value into the
// accelerator manager and connects the manager to the main frame; the destructor of the
// application object saves it. A test therefore writes the value before the start and reads it
// only after the block holding the application has ended. Key presses are judged by whether the
// output bar appears or disappears.
const char* const kSubKey = "Software\\Tarvik";
constexpr WORD kViewOutput = 32776;
constexpr WORD kAbout = 57664;
const char* const kUnreadable = "Could not open accelerator keys for active user.";

// Takes int so that the byte lists need no cast for each element; only the low eight bits of a
// value are kept.
std::vector<BYTE> Bytes(std::initializer_list<int> values)
{
    std::vector<BYTE> bytes;
    for (int v : values)
        bytes.push_back(static_cast<BYTE>(v));
    return bytes;
}

// F7 on "View output window".
const std::vector<BYTE> kF7OnViewOutput =
    Bytes({0x03, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x08, 0x80, 0x01, 0x00, 0x76, 0x00, 0x01, 0x02});

// Gives the tests access to the stored value, the recorded message boxes and real key presses on a
// started program.
class CTarvikAppShortcutsTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        AfxClearMessageBoxRecords();
        HKEY hKey = nullptr;
        // Creates the key because WriteValue only opens it and would fail on a missing one.
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, kSubKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey,
                                 nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(hKey);
    }
    void TearDown() override
    {
        // The hook set by the editor test captures local variables by reference. Clearing it here
        // covers a test that ends early on a failed assertion.
        AfxSetModalLoopHook({});
        StartedProgramTest::TearDown();
    }
    // A failed assertion leaves only this helper, not the test that called it.
    static void WriteValue(DWORD dwType, const std::vector<BYTE>& bytes)
    {
        HKEY hKey = nullptr;
        ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kSubKey, 0, KEY_ALL_ACCESS, &hKey), ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueEx(hKey, "Keyboard", 0, dwType, bytes.data(), static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
        RegCloseKey(hKey);
    }
    // Gives an empty vector for a missing key or value, and also for a value over 4096 bytes,
    // since the query then fails. The registry type is not looked at.
    static std::vector<BYTE> ReadValue()
    {
        std::vector<BYTE> bytes(4096);
        DWORD cb = static_cast<DWORD>(bytes.size());
        HKEY hKey = nullptr;
        if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kSubKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return {};
        const LONG nResult = RegQueryValueEx(hKey, "Keyboard", nullptr, nullptr, bytes.data(), &cb);
        RegCloseKey(hKey);
        // On success cb holds the number of bytes stored, so the buffer shrinks to the value
        // itself and can be compared as a whole.
        bytes.resize(nResult == ERROR_SUCCESS ? cb : 0);
        return bytes;
    }
    static std::vector<CString> BoxTexts()
    {
        std::vector<CString> texts;
        for (const AFX_MESSAGEBOX_RECORD& box : AfxGetMessageBoxRecords())
            if (box.strText.Find("syntax file") < 0) // the test settings have no syntax definitions
                texts.push_back(box.strText);
        return texts;
    }
    // Presses the key on the main frame and waits until the output bar has changed.
    static bool PressTogglesOutputBar(CMainFrame* pFrame, const char* pszKey, DWORD dwTimeoutMs = INFINITE)
    {
        // Read before the key press, because the command toggles the bar and only a change shows
        // that it ran.
        const BOOL bBefore = pFrame->IsOutputBarVisible();
        EXPECT_TRUE(AfxTestKeyPress(pFrame, pszKey));
        // With the default INFINITE the wait ends only when the bar changes. A caller that expects
        // no change has to pass a limit.
        return AfxPumpTestEventsUntil([&] { return pFrame->IsOutputBarVisible() != bBefore; }, dwTimeoutMs);
    }
};
} // namespace

TEST_F(CTarvikAppShortcutsTest, StartRegistersTheFrameCommandsAndAStoredShortcutRunsItsCommand)
{
    // Written before the start, because InitInstance is what loads it.
    WriteValue(REG_BINARY, kF7OnViewOutput);
    {
        CTarvikApp app;
        ASSERT_TRUE(app.InitInstance());
        EXPECT_TRUE(BoxTexts().empty());
        CMainFrame* pFrame = app.GetMainFrame();
        CAcceleratorManager& manager = app.GetAcceleratorManager();
        EXPECT_EQ(manager.GetConnectedWindow(), pFrame);
        // Every command of the list has a built-in shortcut in table 99; About comes last, by name.
        ASSERT_EQ(manager.GetCommands().size(), 62u);
        EXPECT_EQ(manager.GetCommands().front().m_szCommand, "File new");
        EXPECT_EQ(manager.GetCommands().back().m_wIDCommand, kAbout);
        for (const CCmdAccelOb& command : manager.GetCommands())
        {
            if (command.m_wIDCommand != kAbout)
            {
                // The locked shortcut stays first even for the output window command, which also
                // has the loaded F7.
                EXPECT_TRUE(command.m_Accels.at(0).m_bLocked) << command.m_szCommand;
            }
        }

        EXPECT_TRUE(PressTogglesOutputBar(pFrame, "F7")) << "the user's shortcut";
        EXPECT_TRUE(PressTogglesOutputBar(pFrame, "Alt+2")) << "the built-in one stays";

        // Changes only the manager in memory. Nothing here saves it, so its presence in the
        // registry afterwards shows that the destructor does.
        manager.FindCommand(kAbout)->Add(CAccelsOb(FVIRTKEY | FCONTROL, VK_F1));
        pFrame->DestroyWindow();
    }
    // Saved when the application object goes: the loaded group, then About's under 57664.
    EXPECT_EQ(ReadValue(), Bytes({0x05, 0x00, 0xFF, 0xFF, 0x02, 0x00, 0x08, 0x80, 0x01, 0x00, 0x76,
                                  0x00, 0x01, 0x02, 0x40, 0xE1, 0x01, 0x00, 0x70, 0x00, 0x09, 0x02}));
}

TEST_F(CTarvikAppShortcutsTest, UnreadableValueShowsMessage1723AndKeepsTheBuiltInShortcuts)
{
    struct Case
    {
        const char* id;
        DWORD dwType;
        std::vector<BYTE> value;
        bool bMessage;
    };
    std::vector<BYTE> tooLong(5000, 0);
    const Case cases[] = {
        {"not binary", REG_SZ, Bytes({'F', '7', 0}), true},
        {"too long", REG_BINARY, tooLong, true},
        {"readable", REG_BINARY, kF7OnViewOutput, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // Written anew in each turn: the previous turn's application object has been destroyed by
        // now, and its saving may have changed the value.
        WriteValue(c.dwType, c.value);
        // Drops the boxes of the previous turn, which would otherwise count for this case.
        AfxClearMessageBoxRecords();
        CTarvikApp app;
        ASSERT_TRUE(app.InitInstance()) << "start-up goes on";
        EXPECT_EQ(BoxTexts(), c.bMessage ? std::vector<CString>{kUnreadable} : std::vector<CString>{});
        CMainFrame* pFrame = app.GetMainFrame();
        EXPECT_TRUE(PressTogglesOutputBar(pFrame, "Alt+2"));
        // Only the user's shortcuts are counted. The built-in Alt+2 works in all three cases, yet
        // the count is 0 when the value could not be read.
        EXPECT_EQ(app.GetAcceleratorManager().FindCommand(kViewOutput)->GetUserAccelCount(),
                  c.bMessage ? 0 : 1);
        pFrame->DestroyWindow();
    }
}

TEST_F(CTarvikAppShortcutsTest, EditHotKeysShowsTheEditorSheetAndOkGivesTheFrameTheNewTable)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    struct Case
    {
        const char* id;
        int nButton;
        bool bFires;
    };
    // Cancel has to come first: it expects no user shortcut, and OK leaves one in the manager for
    // the rest of the test.
    for (const Case c : {Case{"cancel", PSBTN_CANCEL, false}, Case{"ok", PSBTN_OK, true}})
    {
        SCOPED_TRACE(c.id);
        CString strTitle;
        // Set before the command is sent, because the sheet is modal and SendMessage returns only
        // after it has closed. The hook plays the user and has to end the sheet itself.
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                auto* pSheet = dynamic_cast<CPropertySheet*>(pWnd);
                ASSERT_NE(pSheet, nullptr);
                pSheet->GetWindowText(strTitle);
                CWnd* pPage = pSheet->GetPage(0);
                CWnd* pList = pPage->GetDlgItem(CAccelMapPage::kCommandList);
                // The start index -1 searches the list from its top.
                const int nItem =
                    static_cast<int>(pList->SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                        reinterpret_cast<LPARAM>("View output window")));
                pList->SendMessage(LB_SETCURSEL, nItem);
                // LB_SETCURSEL does not notify the parent, so the selection change is sent by
                // hand; otherwise the page would not learn which command is selected.
                pPage->SendMessage(WM_COMMAND, MAKEWPARAM(CAccelMapPage::kCommandList, LBN_SELCHANGE),
                                   reinterpret_cast<LPARAM>(pList->m_hWnd));
                CWnd* pField = pPage->GetDlgItem(CAccelMapPage::kKeyField);
                // The field needs the focus before the key press that it is to record.
                pField->SetFocus();
                AfxTestKeyPress(pField, "Ctrl+Shift+F7");
                // Lets the key press arrive in the field before the Assign button takes it over.
                AfxPumpTestEvents(5);
                pPage->SendMessage(
                    WM_COMMAND, MAKEWPARAM(CAccelMapPage::kAssign, BN_CLICKED),
                    reinterpret_cast<LPARAM>(pPage->GetDlgItem(CAccelMapPage::kAssign)->m_hWnd));
                pSheet->PressButton(c.nButton);
            });
        pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdEditHotKeys);
        // Removed at once, since the hook refers to strTitle and c, which end with this turn of
        // the loop.
        AfxSetModalLoopHook({});
        EXPECT_EQ(strTitle, "Accelerator Editor");
        EXPECT_EQ(app.GetAcceleratorManager().FindCommand(kViewOutput)->GetUserAccelCount(),
                  c.bFires ? 1 : 0);
        // After Cancel the key must do nothing, so the wait is limited to 300 milliseconds; an
        // unlimited one would never return.
        EXPECT_EQ(PressTogglesOutputBar(pFrame, "Ctrl+Shift+F7", c.bFires ? INFINITE : 300), c.bFires);
    }
    pFrame->DestroyWindow();
}

TEST_F(CTarvikAppShortcutsTest, ManagerLetsGoOfTheMainFrameAsItGoes)
{
    // The manager kept the destroyed frame, so a later rebuild wrote its table into freed memory.
    WriteValue(REG_BINARY, kF7OnViewOutput);
    {
        CTarvikApp app;
        ASSERT_TRUE(app.InitInstance());
        // Only the frame goes here; the application object and its manager live on until the end
        // of the block.
        app.GetMainFrame()->DestroyWindow();
        CAcceleratorManager& manager = app.GetAcceleratorManager();
        EXPECT_EQ(manager.GetConnectedWindow(), nullptr);
        // Without a window there is nowhere to put the table, so the update reports FALSE.
        EXPECT_FALSE(manager.UpdateWndTable());
    }
    // The same bytes come back, so losing the window does not cost the manager its list of
    // shortcuts.
    EXPECT_EQ(ReadValue(), kF7OnViewOutput) << "the shortcuts are still saved at the end";
}
