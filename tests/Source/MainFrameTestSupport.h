// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the tests that start the whole program: the program's resources, the shipped
// preference.xml in the settings folder (with optional changes) and message boxes answered OK.
#pragma once

#include "ProgramResourcesTest.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/SystemMetrics.h"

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
