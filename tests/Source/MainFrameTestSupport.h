// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the tests that start the whole program: the program's resources, the shipped
// preference.xml in the settings folder (with optional changes) and message boxes answered OK.
#pragma once

#include "ProgramResourcesTest.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CMenu.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/SystemMetrics.h"
#include "ui/WinMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class StartedProgramTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        WritePreferences({});
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        UnregisterClass("TarvikSQLClass", nullptr);
        ProgramResourcesTest::TearDown();
    }
    // Writes the shipped preference.xml with each element <name>old</name> given the new text.
    static void WritePreferences(const std::vector<std::pair<std::string, std::string>>& values)
    {
        std::string xml = tarvik::test::ReadFile(TARVIK_PROGRAM_RESOURCE_DIR "/../../share/preference.xml");
        for (const auto& [name, text] : values)
        {
            const size_t begin = xml.find("<" + name + ">");
            ASSERT_NE(begin, std::string::npos) << name;
            const size_t end = xml.find("</" + name + ">", begin);
            ASSERT_NE(end, std::string::npos) << name;
            const size_t from = begin + name.size() + 2;
            xml.replace(from, end - from, text);
        }
        ASSERT_TRUE(tarvik::test::WriteFile(tarvik::test::SettingsFolder() + "/preference.xml", xml));
    }
};

// The classic desktop colour for as long as the object lives (the tests of the logo in the empty
// client area): on the platform's black desktop the logo has no tint to show.
class ClassicDesktopColour
{
public:
    ClassicDesktopColour() : m_crOld(::GetSysColor(COLOR_BACKGROUND)) { Set(RGB(58, 110, 165)); }
    ~ClassicDesktopColour() { Set(m_crOld); }
    ClassicDesktopColour(const ClassicDesktopColour&) = delete;
    ClassicDesktopColour& operator=(const ClassicDesktopColour&) = delete;

private:
    static void Set(COLORREF cr)
    {
        const INT element = COLOR_BACKGROUND;
        ::SetSysColors(1, &element, &cr);
    }
    COLORREF m_crOld;
};

// The way from a menu to the popup that holds nID: the popups, outermost first, and the index of
// each inside its parent.
inline bool FindMenuPath(HMENU hMenu, UINT nID, std::vector<std::pair<HMENU, UINT>>& path)
{
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i)
    {
        if (::GetMenuItemID(hMenu, i) == nID)
            return true;
        if (HMENU hSub = ::GetSubMenu(hMenu, i))
        {
            path.emplace_back(hSub, UINT(i));
            if (FindMenuPath(hSub, nID, path))
                return true;
            path.pop_back();
        }
    }
    return false;
}

// A menu entry of the main window's menu as the user meets it: each popup on the way opened (its
// update handlers run), then the entry's state. Success when the entry is there and not grey.
inline ::testing::AssertionResult MainMenuEntryEnabled(CWnd* pMain, UINT nID)
{
    CMenu* pMenu = pMain->GetMenu();
    std::vector<std::pair<HMENU, UINT>> path;
    if (!pMenu || !FindMenuPath(pMenu->GetSafeHmenu(), nID, path) || path.empty())
        return ::testing::AssertionFailure() << nID << " is not in the main menu";
    for (const auto& [hPopup, nIndex] : path)
        pMain->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), nIndex);
    const UINT nState = ::GetMenuState(path.back().first, nID, MF_BYCOMMAND);
    if (nState & (MF_GRAYED | MF_DISABLED))
        return ::testing::AssertionFailure() << nID << " is grey";
    return ::testing::AssertionSuccess();
}
