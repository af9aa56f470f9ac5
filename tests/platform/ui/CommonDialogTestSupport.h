// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the common-dialog tests: a fixture that starts each test with no queued
// answers, no hooks and empty records, and a folder with files in it.
#pragma once

#include "ui/CommonDialogTestHooks.h"
#include "ui/MessageBoxTestHooks.h"

#include "WindowTestSupport.h"
#include "support/TestSupport.h"

#include <string>
#include <vector>

class CommonDialogTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        AfxClearCommonDialogAnswers();
        AfxClearCommonDialogRecords();
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        AfxSetCommonDialogHook({});
        AfxSetMessageBoxHook({});
        AfxClearCommonDialogAnswers();
        UiTest::TearDown();
    }
    // A new folder holding empty files of these names.
    static CString MakeFolderWith(const std::string& name, const std::vector<std::string>& files)
    {
        const std::string folder = tarvik::test::MakeTempFolder(name);
        for (const std::string& file : files)
            tarvik::test::WriteFile(folder + "/" + file, "");
        return CString(folder);
    }
};
