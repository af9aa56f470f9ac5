// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the program's document manager after a whole start: the prompt's title and filter list
// in each mode with source types on and off and two syntax definitions, a multiple selection
// opening each file, Save As giving the path without opening, the project prompts.
#include "Windows/CDocManagerEx.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Editor/Syntax/ASyntaxClass.h"
#include "Registry/APreferenceStore.h"
#include "Source/MainFrameTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CommDlg.h"
#include "ui/CDocument.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Starts the whole program for each test and questions its document manager in two ways: directly,
// through the titles and filters it builds, and through the prompts, whose answers are queued
// beforehand and whose requests are recorded. What the manager offers depends on state kept
// elsewhere, namely the mode flags on the main frame, the source type settings in the preference
// store and the loaded syntax definitions, so the tests set these first. An answer must be queued
// before the command that prompts, because the command runs the prompt to its end. Opened files
// are then found through the editor template's documents.
class CDocManagerExTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        m_pApp = std::make_unique<CTarvikApp>();
        ASSERT_TRUE(m_pApp->InitInstance());
        m_pManager = m_pApp->GetDocManagerEx();
        ASSERT_NE(m_pManager, nullptr);
        // Drops what the start itself may have recorded, so that the counts in the tests start at
        // zero.
        AfxClearCommonDialogRecords();
    }
    void TearDown() override
    {
        // An answer that a failed test left in the queue would otherwise be taken by a prompt of
        // the next test.
        AfxClearCommonDialogAnswers();
        if (m_pApp->GetMainFrame() && m_pApp->GetMainFrame()->GetSafeHwnd())
            m_pApp->GetMainFrame()->DestroyWindow();
        // The main frame goes first, then the application, and the base class cleans up last.
        m_pApp.reset();
        StartedProgramTest::TearDown();
    }
    // The filter list as "name|patterns" lines.
    std::vector<std::string> Filters(CString* pDefault = nullptr)
    {
        std::vector<std::string> lines;
        for (const CDocManagerEx::Filter& filter : m_pManager->BuildFilters(pDefault))
            lines.push_back(std::string(filter.strName.GetString()) + "|" + filter.strPatterns.GetString());
        return lines;
    }
    void SetAllSourceTypes(const char* pszValue)
    {
        // These are 24 settings in a row, 36 to 59, one for each source type.
        for (int i = 36; i < 60; ++i)
            m_pApp->GetPreferenceStore()->GetSettings().At(i) = pszValue;
    }
    // The two syntax definitions of these tests in place of the shipped ones.
    void UseTwoSyntaxDefinitions()
    {
        ASyntaxClass* pSyntax = m_pApp->GetSyntaxClass();
        ASSERT_NE(pSyntax, nullptr);
        // File names and filters are parallel arrays: entry i of one belongs to entry i of the
        // other, so both are emptied and filled together.
        pSyntax->GetSyntaxFiles().RemoveAll();
        pSyntax->GetFilters().RemoveAll();
        pSyntax->GetSyntaxFiles().Add("/usr/share/tarvik/syntax/cobol.xml");
        pSyntax->GetFilters().Add("*.cob, *.cbl");
        pSyntax->GetSyntaxFiles().Add("/usr/share/tarvik/syntax/lua.xml");
        pSyntax->GetFilters().Add("*.lua");
    }
    std::vector<std::string> Documents()
    {
        std::vector<std::string> paths;
        // GetNextDoc moves pos on and sets it to null after the last document. The order is the
        // template's own, so callers with several files sort the result.
        for (POSITION pos = m_pApp->GetSqlEditorTemplate()->GetFirstDocPosition(); pos;)
            paths.emplace_back(m_pApp->GetSqlEditorTemplate()->GetNextDoc(pos)->GetPathName().GetString());
        return paths;
    }

    std::unique_ptr<CTarvikApp> m_pApp;
    CDocManagerEx* m_pManager = nullptr;
};
} // namespace

TEST_F(CDocManagerExTest, PlainPromptFiltersFollowTheSourceTypesAndSyntaxDefinitions)
{
    UseTwoSyntaxDefinitions();
    SetAllSourceTypes("0");
    CString defaultExtension;
    // With every source type off, the collected list begins with the separator that stands before
    // *.all. The name of a syntax entry is its file's name without folder and extension, and the
    // comma and space between its patterns come out as two semicolons.
    EXPECT_EQ(Filters(&defaultExtension),
              (std::vector<std::string>{
                  "Dateityp SQL (*.sql)|*.sql", "Supported Documents (...)|;*.all;*.cob;;*.cbl;*.lua",
                  "TarvikSQL Project (*.all)|*.all", "cobol (*.cob, *.cbl)|*.cob;;*.cbl", "lua (*.lua)|*.lua",
                  "All files (*.*)|*.*"}));
    EXPECT_EQ(std::string(defaultExtension.GetString()), "sql");

    // ASP, Fortran and SQL on: ASP opens the collected list, Fortran adds its own patterns there.
    APreferenceSettings& settings = m_pApp->GetPreferenceStore()->GetSettings();
    settings.m_sASP = "1";
    settings.m_sFortran = "1";
    settings.m_sSQL = "1";
    settings.m_sPython = "1"; // has no entry
    // Fortran's own entry offers *.*, while the collected list gets *.for and *.f90. Python is on
    // but adds nothing to either.
    EXPECT_EQ(Filters(), (std::vector<std::string>{
                             "Dateityp SQL (*.sql)|*.sql",
                             "Supported Documents (...)|*.asp;*.for;*.f90;*.sql;*.all;*.cob;;*.cbl;*.lua",
                             "TarvikSQL Project (*.all)|*.all", "ASP (*.asp)|*.asp", "Fortran (*.*)|*.*",
                             "SQL (*.sql)|*.sql", "cobol (*.cob, *.cbl)|*.cob;;*.cbl", "lua (*.lua)|*.lua",
                             "All files (*.*)|*.*"}));
    SetAllSourceTypes("1");
    // Three entries at the front (SQL, supported documents, project), 23 of the 24 source types,
    // two syntax definitions and the one for all files make 29.
    EXPECT_EQ(Filters().size(), 3u + 23u + 2u + 1u) << "every source type but Python";
}

TEST_F(CDocManagerExTest, TitlesAndProjectFilterInEachMode)
{
    CMainFrame* pMain = m_pApp->GetMainFrame();
    EXPECT_EQ(std::string(m_pManager->BuildTitle(TRUE).GetString()), "Open");
    EXPECT_EQ(std::string(m_pManager->BuildTitle(FALSE).GetString()), "Save as");
    pMain->SetOpenProjectMode(TRUE);
    EXPECT_EQ(std::string(m_pManager->BuildTitle(TRUE).GetString()), "Open project");
    EXPECT_EQ(std::string(m_pManager->BuildTitle(FALSE).GetString()), "Save project");
    EXPECT_EQ(Filters(), std::vector<std::string>{"TarvikSQL Project (*.all)|*.all"});
    // Switched off first, so that the title and filter below come from the merge mode alone.
    pMain->SetOpenProjectMode(FALSE);
    pMain->SetMergeProjectMode(TRUE);
    EXPECT_EQ(std::string(m_pManager->BuildTitle(TRUE).GetString()), "Merge projects");
    EXPECT_EQ(Filters(), std::vector<std::string>{"TarvikSQL Project (*.all)|*.all"});

    // The merge prompt hands the chosen project to the application, which gives it to the work
    // bar's project reader (this one is no project file) instead of showing it as text.
    const std::string project = tarvik::test::MakeTempFolder("projects") + "/second.all";
    ASSERT_TRUE(tarvik::test::WriteFile(project, "project\n"));
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {CString(project.c_str())});
    AfxClearMessageBoxRecords();
    pMain->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    // Back to the plain mode before the save prompt below.
    pMain->SetMergeProjectMode(FALSE);
    const auto records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::string(records[0].request.strTitle.GetString()), "Merge projects");
    EXPECT_EQ(records[0].request.nameFilters.size(), 1u);
    // No document means the file was not opened as text.
    EXPECT_TRUE(Documents().empty());
    const auto boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(std::string(boxes[0].strText.GetString()), "File is not a valid TarvikSQL projectfile.");

    // The project writer's prompt: save form, "Save project", the name it was given.
    AfxClearCommonDialogRecords();
    const std::string target = tarvik::test::MakeTempFolder("saved") + "/mine.all";
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {CString(target.c_str())});
    // Passed in and out: the prompt offers this name, and OK replaces it with the chosen path.
    CString name = "unnamed.all";
    EXPECT_TRUE(m_pManager->DoPromptFileNameForProject(name, 0, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FALSE,
                                                       nullptr));
    EXPECT_EQ(std::string(name.GetString()), target);
    // The save project mode must be off again once the prompt has returned.
    EXPECT_FALSE(m_pManager->IsSaveProjectMode());
    const auto saveRecords = AfxGetCommonDialogRecords();
    // Guards the access to the first record.
    ASSERT_FALSE(saveRecords.empty());
    EXPECT_EQ(std::string(saveRecords[0].request.strTitle.GetString()), "Save project");
    EXPECT_EQ(std::string(saveRecords[0].request.strFileName.GetString()), "unnamed.all");
}

TEST_F(CDocManagerExTest, FileOpenOpensEverySelectedFile)
{
    const std::string folder = tarvik::test::MakeTempFolder("many");
    std::vector<CString> paths;
    // The third file does not match the default *.sql filter and must open all the same.
    for (const char* name : {"a.sql", "b.sql", "c.txt"})
    {
        const std::string path = folder + "/" + name;
        ASSERT_TRUE(tarvik::test::WriteFile(path, "select 1;\n"));
        paths.emplace_back(path.c_str());
    }
    // One queued answer with three paths stands for a multiple selection in a single prompt, which
    // is why one record is expected below.
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, paths);
    m_pApp->GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    std::vector<std::string> opened = Documents();
    // The order in which the documents are listed is not part of the check. The paths share a
    // folder and are already in ascending order.
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened,
              (std::vector<std::string>{paths[0].GetString(), paths[1].GetString(), paths[2].GetString()}));
    const auto records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::string(records[0].request.strTitle.GetString()), "Open");
    EXPECT_EQ(std::string(records[0].request.strDefExt.GetString()), "sql");
    // Filter indexes count from 1, so this is the SQL entry at the head of the list.
    EXPECT_EQ(records[0].request.nFilterIndex, 1);
    EXPECT_TRUE(records[0].request.dwFlags & OFN_ALLOWMULTISELECT);
}

TEST_F(CDocManagerExTest, SaveAsGivesThePathWithoutOpening)
{
    // The save prompt refused every name of a file that did not exist yet.
    const std::string target = tarvik::test::MakeTempFolder("out") + "/new query.sql";
    // The file does not exist and is not created by the prompt, which only gives back the path.
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {CString(target.c_str())});
    CString name = "query.sql";
    EXPECT_TRUE(m_pApp->DoPromptFileName(name, 0, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FALSE, nullptr));
    EXPECT_EQ(std::string(name.GetString()), target);
    EXPECT_TRUE(Documents().empty());
    const auto records = AfxGetCommonDialogRecords();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(std::string(records[0].request.strTitle.GetString()), "Save as");
    EXPECT_EQ(std::string(records[0].request.strFileName.GetString()), "query.sql");

    // The name still holds the path from the first prompt, so a cancelled prompt that cleared or
    // changed it would show.
    AfxQueueCommonDialogCancel(AFX_DLG_SAVE);
    EXPECT_FALSE(m_pApp->DoPromptFileName(name, 0, 0, FALSE, nullptr));
    EXPECT_EQ(std::string(name.GetString()), target) << "Cancel keeps the name";
}
