// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the program's window tests: the program's own resources (string table, dialog
// templates, menus, bitmaps) registered as the program registers them, for one test case.
#pragma once

#include "platform/ui/WindowTestSupport.h"

#include "ui/CResourceManager.h"

#include <gtest/gtest.h>

class ProgramResourcesTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        CResourceManager::Instance().RemoveAllFolders();
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR));
    }
    void TearDown() override
    {
        UiTest::TearDown();
        CResourceManager::Instance().RemoveAllFolders();
    }
};
