// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's script loader: the same script text for DOS and UNIX files and for a last
// line without line end, message 1418 while a template or the script workbench runs a script,
// and message 1519 for a path that does not exist.
#include "DBUtilities/AUtil.h"

#include "Adaptor/CBasicEditWnd.h"
#include "DockableWindow/TemplateTreeTestSupport.h"

#include "basic/BasicApi.h"

#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class AUtilAdaptorTest : public TemplateTreeTest
{
protected:
    AUtilAdaptorTest() : TemplateTreeTest("loader") {}
    void SetUp() override
    {
        TemplateTreeTest::SetUp();
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        if (BasicIsRunning())
            BasicStop();
        AfxPumpTestEventsUntil([] { return BasicIsRunning() == 0; }, 60000);
        TemplateTreeTest::TearDown();
    }
    CString Write(const char* pszName, const std::string& text)
    {
        const std::string path = m_folder + "/" + pszName;
        EXPECT_TRUE(tarvik::test::WriteFile(path, text));
        return CString(path.c_str());
    }
    std::string LastMessage() const
    {
        return AfxGetMessageBoxRecords().empty()
                   ? ""
                   : static_cast<LPCTSTR>(AfxGetMessageBoxRecords().back().strText);
    }
};
} // namespace

TEST_F(AUtilAdaptorTest, EveryLineEndsInCrLfWhateverTheFileUsed)
{
    const struct
    {
        const char* id;
        const char* file;
    } cases[] = {
        {"UNIX", "a = 1\nprint a\n"},
        {"DOS", "a = 1\r\nprint a\r\n"},
        {"last line without line end", "a = 1\nprint a"},
        {"DOS, last line without line end", "a = 1\r\nprint a"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(AUtil::ScriptTextOf(c.file), "a = 1\r\nprint a\r\n\r\n") << c.id;
    EXPECT_STREQ(AUtil::ScriptTextOf(""), "\r\n");

    // A DOS file loads and runs: its CR LF ends do not double the lines.
    const CString path = Write("dos.bas", "a = 1\r\nif a = 1 then\r\nprint \"one\"\r\nendif\r\n");
    EXPECT_TRUE(AUtil().LoadAdaptorScript(path));
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    EXPECT_EQ(BasicGetHostWindow(), m_pFrame->GetSafeHwnd());
    BasicStop();
}

TEST_F(AUtilAdaptorTest, ASecondScriptIsRefusedWhileOneRunsWhoeverStartedIt)
{
    const CString path = Write("next.bas", "print 1\n");

    // The template tree's run.
    m_pFrame->SetAdaptorScriptRunning(TRUE);
    m_pFrame->SetRunningScriptName("/templates/running.bas");
    EXPECT_FALSE(AUtil().LoadAdaptorScript(path));
    EXPECT_EQ(
        LastMessage(),
        "Adaptorscript /templates/running.bas is already running.\nPlease wait until script has been ended.");
    m_pFrame->SetAdaptorScriptRunning(FALSE);

    // The script workbench's run, which the template tree's flag does not know of.
    CBasicEditWnd* pEditor = m_app.GetScriptEditWnd();
    ASSERT_NE(pEditor, nullptr);
    const CString workbench = Write("workbench.bas", "input a\n");
    pEditor->SetPendingScript(workbench);
    pEditor->LoadPendingScript();
    pEditor->RunScript(1, -1);
    ASSERT_EQ(BasicIsRunning(), 1);
    EXPECT_FALSE(AUtil().LoadAdaptorScript(path));
    EXPECT_EQ(LastMessage(), "Adaptorscript " + std::string(workbench) +
                                 " is already running.\nPlease wait until script has been ended.");
    EXPECT_EQ(BasicIsRunning(), 1) << "the workbench's script goes on";
    BasicStop();
    ASSERT_TRUE(AfxPumpTestEventsUntil([] { return BasicIsRunning() == 0; }, 60000));

    // A path that does not exist.
    const CString missing = CString((m_folder + "/missing.bas").c_str());
    EXPECT_FALSE(AUtil().LoadAdaptorScript(missing));
    EXPECT_EQ(LastMessage(), "Cannot open file at " + std::string(missing) + ".");
}
