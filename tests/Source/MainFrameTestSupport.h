// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the tests that start the whole program: the program's resources, the shipped
// preference.xml in the settings folder (with optional changes) and message boxes answered OK.
#pragma once

#include "ProgramResourcesTest.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"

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
