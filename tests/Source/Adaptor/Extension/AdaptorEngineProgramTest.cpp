// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the host procedures in the started program: the view count, the Adaptor Output pane
// with the output bar shown and hidden, Exec without a shell (its words, a stop that ends the
// child), the Excel sheet functions writing a workbook, and the auto filter's answer.
#include "Adaptor/Extension/AdaptorEngine.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Windows/AStatusBar.h"
#include "DockableWindow/AOutputBar.h"
#include "basic/BasicApi.h"
#include "basic/c_engine.h"

#include "Source/Export/ZipTestSupport.h"
#include "Source/MainFrameTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
class AdaptorEngineProgramTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
        m_folder = tarvik::test::SettingsFolder();
    }
    void TearDown() override
    {
        if (m_pMain)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    static BasicVariant Call(BasicExtensionProc proc, std::vector<BasicVariant> args = {})
    {
        BasicVariant result;
        proc(static_cast<int32_t>(args.size()), args.data(), &result);
        return result;
    }
    static BasicVariant Text(const std::string& text)
    {
        BasicVariant value;
        value.SetString(text.c_str());
        return value;
    }
    std::string AdaptorPane()
    {
        return m_pMain->GetOutputBar()->GetPaneText(AOutputPaneEdit::kAdaptorPane).GetString();
    }
    // An executable shell script in the settings folder.
    std::string Program(const char* pszName, const std::string& body)
    {
        const std::string path = m_folder + "/" + pszName;
        std::ofstream(path) << "#!/bin/sh\n" << body;
        ::chmod(path.c_str(), 0755);
        return path;
    }
    void RunScript(const std::string& text)
    {
        ASSERT_TRUE(BasicLoadSource(text.c_str()));
        ASSERT_TRUE(BasicRun(1, -1));
    }
    void WaitForScript()
    {
        while (BasicGetEngine()->HasLiveThread())
            BasicGetEngine()->WaitForThread(50);
    }

    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
    std::string m_folder;
};
} // namespace

TEST(AdaptorEngineCommandTest, CommandTextBecomesWordsWithoutAShell)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"prog a;b $(x)", {"prog", "a;b", "$(x)"}},
        {"  prog   two  blanks ", {"prog", "two", "blanks"}},
        {"prog \"with blank\" \"\"", {"prog", "with blank", ""}},
        {"prog \"say \"\"hi\"\"\"", {"prog", "say \"hi\""}},
        {"prog a\"b c\"d", {"prog", "ab cd"}},
        {"prog *.txt | wc > out", {"prog", "*.txt", "|", "wc", ">", "out"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdaptorEngine::SplitCommand(c.text), c.words) << c.text;
    EXPECT_EQ(AdaptorEngine::FindProgram("sh").substr(0, 1), "/");
    EXPECT_EQ(AdaptorEngine::FindProgram("no-such-program-here"), "");
    EXPECT_EQ(AdaptorEngine::FindProgram("./local"), "./local");
}

TEST_F(AdaptorEngineProgramTest, ViewCountIsTheRegistryLessTwo)
{
    const int nEntries = static_cast<int>(m_app.GetViewContainerList()->GetCount());
    EXPECT_EQ(Call(&AdaptorEngine::GetViewCount).GetInteger(), nEntries - 2);
}

TEST_F(AdaptorEngineProgramTest, OutputWritesALineWhenTheBarIsShownAndAnswersOneEitherWay)
{
    m_pMain->ShowOutputBar(TRUE);
    BasicVariant five(5);
    EXPECT_EQ(Call(&AdaptorEngine::Output, {five}).GetInteger(), 1);
    EXPECT_NE(AdaptorPane().find("5"), std::string::npos) << AdaptorPane();
    m_pMain->ShowOutputBar(FALSE);
    EXPECT_EQ(Call(&AdaptorEngine::Output, {Text("hidden line")}).GetInteger(), 1);
    m_pMain->ShowOutputBar(TRUE);
    EXPECT_EQ(AdaptorPane().find("hidden line"), std::string::npos);
}

TEST_F(AdaptorEngineProgramTest, ExecHandsTheWordsToTheProgramAsTheyStand)
{
    const std::string record = m_folder + "/args.txt";
    const std::string program =
        Program("record", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$1\"\n");
    BasicVariant result =
        Call(&AdaptorEngine::Exec, {Text(program + " " + record + " a;b $(x) \"two words\"")});
    EXPECT_EQ(result.GetInteger(), 0) << "the result stays 0";
    EXPECT_EQ(tarvik::test::ReadFile(record), record + "\na;b\n$(x)\ntwo words\n");
}

TEST_F(AdaptorEngineProgramTest, AStopEndsTheChildTheScriptWaitsFor)
{
    const std::string pidFile = m_folder + "/child.pid";
    const std::string program =
        Program("long", "echo $$ > \"$1.tmp\"; mv \"$1.tmp\" \"$1\"; exec sleep 300\n");
    RunScript("Exec(\"" + program + " " + pidFile + "\")\r\n");
    // The child has started once its file is there.
    while (::access(pidFile.c_str(), F_OK) != 0)
        BasicGetEngine()->WaitForThread(20);
    const pid_t pid = std::atoi(tarvik::test::ReadFile(pidFile).c_str());
    ASSERT_GT(pid, 0);
    BasicStop();
    WaitForScript();
    // The child has ended: gone, or a zombie until the platform reaps it.
    const std::string stat = tarvik::test::ReadFile("/proc/" + std::to_string(pid) + "/stat");
    EXPECT_TRUE(stat.empty() || stat.find(") Z") != std::string::npos) << stat;
}

TEST_F(AdaptorEngineProgramTest, SheetFunctionsWriteAWorkbookTheScriptCreated)
{
    m_pMain->ShowOutputBar(TRUE);
    const std::string book = m_folder + "/book.xlsx";
    EXPECT_EQ(Call(&AdaptorEngine::StopExcel).GetInteger(), 1) << "also when not started";
    EXPECT_EQ(Call(&AdaptorEngine::OpenSheet, {Text(book)}).GetInteger(), 0) << "Excel not started";
    EXPECT_EQ(Call(&AdaptorEngine::CheckExcel).GetInteger(), 0);
    EXPECT_EQ(Call(&AdaptorEngine::StartExcel).GetInteger(), 1);
    EXPECT_EQ(Call(&AdaptorEngine::CheckExcel).GetInteger(), 1);
    EXPECT_EQ(Call(&AdaptorEngine::CreateSheet, {Text(book), Text("TRUE")}).GetInteger(), 1);
    EXPECT_EQ(Call(&AdaptorEngine::OpenSheet, {Text(book)}).GetInteger(), 1);
    // A cell above one written before was refused and missing from the saved file.
    EXPECT_EQ(Call(&AdaptorEngine::PutCell, {Text("B2"), Text("world")}).GetInteger(), 1);
    EXPECT_EQ(Call(&AdaptorEngine::PutCell, {Text("A1"), Text("hello")}).GetInteger(), 1);
    EXPECT_EQ(Call(&AdaptorEngine::SaveSheet).GetInteger(), 1);
    EXPECT_EQ(Call(&AdaptorEngine::CloseSheet).GetInteger(), 1);
    EXPECT_EQ(ReadSheetCells(book), (std::map<std::string, std::string>{{"A1", "hello"}, {"B2", "world"}}));

    // A workbook the script did not create cannot be opened here.
    EXPECT_EQ(Call(&AdaptorEngine::OpenSheet, {Text(book)}).GetInteger(), 0);
    EXPECT_NE(AdaptorPane().find("There is no Excel here: an existing workbook cannot be opened; scripts can "
                                 "create new workbooks only."),
              std::string::npos)
        << AdaptorPane();
    Call(&AdaptorEngine::StopExcel);
}

TEST_F(AdaptorEngineProgramTest, AutofilterReturnLetsOnlyOnePassAndEndsTheRunningState)
{
    struct Case
    {
        int32_t answer;
        int verdict;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 0}, Case{0, 0}})
    {
        m_pMain->SetAdaptorScriptRunning(TRUE);
        m_app.SetAutofilterResult(-1);
        EXPECT_EQ(Call(&AdaptorEngine::PrepareAutofilterReturn, {BasicVariant(c.answer)}).GetInteger(), 1);
        EXPECT_EQ(m_app.GetAutofilterResult(), c.verdict) << c.answer;
        EXPECT_FALSE(m_pMain->IsAdaptorScriptRunning());
    }
}

TEST_F(AdaptorEngineProgramTest, ProgressFunctionsOfARunningScriptDriveTheStatusBar)
{
    AStatusBar* pBar = m_pMain->GetStatusBar();
    ASSERT_NE(pBar, nullptr);
    for (const char* steps : {"0", "-5"})
    {
        RunScript(std::string("PrepareStatusBar(") + steps + ")\r\n");
        WaitForScript();
        EXPECT_TRUE(pBar->IsProgressActive()) << steps;
        EXPECT_EQ(pBar->GetProgressLower(), 1) << steps;
        EXPECT_EQ(pBar->GetProgressUpper(), 1) << steps;
        RunScript("CloseStatusBar()\r\n");
        WaitForScript();
        EXPECT_FALSE(pBar->IsProgressActive()) << steps;
    }
    RunScript("PrepareStatusBar(65535)\r\nRefreshStatusBar(70000)\r\n");
    WaitForScript();
    EXPECT_EQ(pBar->GetProgressUpper(), 65535);
    EXPECT_EQ(pBar->GetProgressPos(), 4464) << "the low 16 bits of 70000";
    RunScript("CloseStatusBar()\r\n");
    WaitForScript();
    EXPECT_FALSE(pBar->IsProgressActive());
}
