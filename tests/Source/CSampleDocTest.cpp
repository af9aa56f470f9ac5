// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CSampleDoc, the editor document, in the started program: what a new window starts
// with (its words fed to word completion) and how it is titled for each kind of node, the
// language of an opened file, Save, Save As, read-only, line numbers and the close prompts.
#include "SqlEditorTestSupport.h"

#include "Frames/AChildFrm.h"
#include "Registry/APreferenceStore.h"
#include "SqlEditor/AUIThreadWordCompletion.h"
#include "Windows/ViewContainer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
using tarvik::test::ReadFile;
using tarvik::test::SettingsFolder;
using tarvik::test::WriteFile;

class CSampleDocTest : public SqlEditorTest
{
protected:
    // Closes the view's frame as the user's close box does; TRUE when the window went.
    static BOOL CloseWindowOf(CSampleView* pView)
    {
        CFrameWnd* pFrame = pView->GetParentFrame();
        const HWND hFrame = pFrame->GetSafeHwnd();
        pFrame->SendMessage(WM_CLOSE);
        return !::IsWindow(hFrame);
    }
    // A file editor on a new file with the text, modified by typing one more line.
    CSampleView* OpenModifiedFile(const std::string& path)
    {
        EXPECT_TRUE(WriteFile(path, "select 1 from dual\n"));
        CSampleView* pView = OpenEditor(path.c_str());
        EXPECT_NE(pView, nullptr);
        if (pView)
        {
            pView->SetCursorPos(CPoint(0, 0));
            pView->InsertText("-- changed\n");
        }
        return pView;
    }
};

TEST_F(CSampleDocTest, NodesOfEachKindStartTheirWindowsWithTheirTextTitleAndLanguage)
{
    struct Case
    {
        const char* pszId;
        int nType;
        const char* pszName;
        const char* pszSource;
        const char* pszPendingSql;
        int nLanguage;
        const char* pszTitle;
        const char* pszText;
    } cases[] = {
        {"procedure", 118, "p1", "PROCEDURE p1 IS\nBEGIN NULL; END;", "", 2,
         "Procedure : [SCOTT.p1] / Oracle Database ORCL - scott", "PROCEDURE p1 IS\nBEGIN NULL; END;"},
        {"package body", 115, "k", "PACKAGE BODY k IS END;", "", 2,
         "Package Body : [SCOTT.k] / Oracle Database ORCL - scott", "PACKAGE BODY k IS END;"},
        {"type body folder", 133, "t", "TYPE BODY t IS END;", "", 2,
         "Type Body : [SCOTT.t] / Oracle Database ORCL - scott", "TYPE BODY t IS END;"},
        {"trigger folder", 131, "Triggers", "", "", -1, "Oracle Database ORCL - scott",
         "BEGIN\n   -- Place your triggercode here\n   NULL;\nEND;"},
        {"trigger without source", 130, "trg", "", "", -1, "Oracle Database ORCL - scott",
         "BEGIN\n   -- Place your triggercode here\n   NULL;\nEND;"},
        {"trigger with source", 130, "trg", "BEGIN x := 1; END;", "", -1, "Oracle Database ORCL - scott",
         "BEGIN x := 1; END;"},
        {"oracle table", 128, "emp", "", "SELECT * FROM SCOTT.EMP", 2,
         "Oracle Database ORCL - scott browsing table SCOTT.emp", "SELECT * FROM SCOTT.EMP"},
        {"mysql table", 303, "t", "", "SELECT * FROM t", 4,
         "MySQL Database ORCL - scott browsing table SCOTT.t", "SELECT * FROM t"},
        {"interbase view", 509, "v", "", "SELECT * FROM v", 5,
         "Interbase Database ORCL - scott browsing table v", "SELECT * FROM v"},
        {"postgresql table", 609, "p", "", "SELECT 1", 7, "Oracle Database ORCL - scott", "SELECT 1"},
        {"oracle root", 120, "root", "", "", -1, "Oracle Database : ORCL - scott", ""},
        {"unknown kind keeps the language", 1103, "x", "", "", -1, "Oracle Database ORCL - scott", ""},
    };
    for (const Case& c : cases)
    {
        ATestNode* pNode = SelectNode(c.pszName, c.nType, c.pszSource);
        m_app.SetPendingSql(c.pszPendingSql);
        m_app.SetFormElement(pNode, FALSE);
        CSampleView* pView = OpenEditor();
        ASSERT_NE(pView, nullptr) << c.pszId;
        EXPECT_EQ(pView->GetSourceType(), c.nLanguage) << c.pszId;
        EXPECT_STREQ(pView->GetDocument()->GetTitle(), c.pszTitle) << c.pszId;
        EXPECT_EQ(Text(pView), c.pszText) << c.pszId;
        if (*c.pszText)
        {
            CString fed = AUIThreadWordCompletion::PeekFedText();
            fed.Remove('\r');
            EXPECT_NE(fed.Find(c.pszText), -1) << c.pszId << ": the words go to word completion";
        }
        EXPECT_EQ(m_app.GetFormElement(), nullptr) << c.pszId << ": the form element is used up";
        EXPECT_FALSE(pView->GetDocument()->HasFileName()) << c.pszId;
        pView->GetParentFrame()->DestroyWindow();
    }
}

TEST_F(CSampleDocTest, MissingStoredUnitSourceShowsItsMessageAndOpensNoWindow)
{
    ATestNode* pFolder = SelectNode("Procedures", 119);
    m_app.SetFormElement(pFolder, FALSE);
    EXPECT_EQ(OpenEditor(), nullptr);
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Unable to retrieve source for Procedure : [SCOTT.Procedures]"});
    EXPECT_EQ(m_app.GetFormElement(), pFolder) << "the form element stays";
    EXPECT_EQ(m_pMain->MDIGetActive(), nullptr);
}

TEST_F(CSampleDocTest, FileNewWithoutAnythingPendingStartsOneEmptyLine)
{
    m_pWorkBar->GetWorkTree()->SelectItem(nullptr);
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetDocument()->m_xTextBuffer.GetLineCount(), 1);
    EXPECT_EQ(Text(pView), "");
    EXPECT_EQ(pView->GetSourceType(), -1);
    ASSERT_NE(pView->GetViewTag().GetContainer(), nullptr);
    EXPECT_STREQ(pView->GetViewTag().GetContainer()->GetDisplayName(), "<undefined>");
}

TEST_F(CSampleDocTest, AnOpenedFileTakesTheLanguageOfItsExtension)
{
    struct Case
    {
        const char* pszName;
        int nLanguage;
    } cases[] = {{"orders.sql", 2}, {"page.HtMl", 9}, {"unit.pas", 17}, {"notes.xyz", -1}};
    for (const Case& c : cases)
    {
        const std::string path = SettingsFolder() + "/" + c.pszName;
        ASSERT_TRUE(WriteFile(path, "SELECT 1 FROM dual;\n"));
        CSampleView* pView = OpenEditor(path.c_str());
        ASSERT_NE(pView, nullptr) << c.pszName;
        EXPECT_EQ(pView->GetSourceType(), c.nLanguage) << c.pszName;
        EXPECT_EQ(pView->GetServerKind(), -1) << c.pszName << ": a source type is no database kind";
        EXPECT_EQ(Text(pView), "SELECT 1 FROM dual;\n") << c.pszName;
        EXPECT_TRUE(pView->GetDocument()->HasFileName()) << c.pszName;
        EXPECT_EQ(m_app.GetNextSourceType(), -1) << c.pszName << ": the view took it";
        pView->GetParentFrame()->DestroyWindow();
    }
}

TEST_F(CSampleDocTest, AProjectFileOpensNoEditor)
{
    const std::string path = SettingsFolder() + "/work.All";
    ASSERT_TRUE(WriteFile(path, "[Project]\n"));
    EXPECT_EQ(OpenEditor(path.c_str()), nullptr);
}

TEST_F(CSampleDocTest, SaveOfANewDocumentAsksForTheNameWritesTheFileAndRenamesTheTab)
{
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    pView->InsertText("select 42 from dual");
    CSampleDoc* pDoc = pView->GetDocument();
    ASSERT_TRUE(pDoc->IsModified());
    const std::string path = SettingsFolder() + "/answer.sql";
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {CString(path.c_str())});
    pView->SendMessage(WM_COMMAND, CSampleDoc::kSaveCommand);

    ASSERT_EQ(AfxGetCommonDialogRecords().size(), 1u);
    EXPECT_STREQ(AfxGetCommonDialogRecords()[0].request.strFileName, "Untitled");
    EXPECT_EQ(ReadFile(path), "select 42 from dual");
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_TRUE(pDoc->HasFileName());
    EXPECT_STREQ(pDoc->GetTitle(), path.c_str());
    ASSERT_NE(pView->GetViewTag().GetContainer(), nullptr);
    EXPECT_STREQ(pView->GetViewTag().GetContainer()->GetDisplayName(), "answer.sql");
    EXPECT_EQ(pView->GetSourceType(), -1) << "no open connection: the language stays";

    // A second save asks nothing.
    pView->InsertText(" -- again");
    pView->SendMessage(WM_COMMAND, CSampleDoc::kSaveCommand);
    EXPECT_EQ(AfxGetCommonDialogRecords().size(), 1u);
    EXPECT_EQ(ReadFile(path), "select 42 from dual -- again");
}

TEST_F(CSampleDocTest, SaveAsWritesTheTextAndNotAnEmptyFile)
{
    // The framework's save wrote its empty archive over the file before.
    const std::string first = SettingsFolder() + "/first.sql";
    ASSERT_TRUE(WriteFile(first, "select 1 from dual\n"));
    CSampleView* pView = OpenEditor(first.c_str());
    ASSERT_NE(pView, nullptr);
    const std::string second = SettingsFolder() + "/second.sql";
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {CString(second.c_str())});
    pView->SendMessage(WM_COMMAND, CSampleDoc::kSaveAsCommand);
    EXPECT_EQ(ReadFile(second), "select 1 from dual\n");
    EXPECT_EQ(ReadFile(first), "select 1 from dual\n");
    EXPECT_STREQ(pView->GetViewTag().GetContainer()->GetDisplayName(), "second.sql");

    // Cancel writes nothing.
    const std::string third = SettingsFolder() + "/third.sql";
    AfxQueueCommonDialogCancel(AFX_DLG_SAVE);
    pView->SendMessage(WM_COMMAND, CSampleDoc::kSaveAsCommand);
    struct stat status;
    EXPECT_NE(::stat(third.c_str(), &status), 0);
}

TEST_F(CSampleDocTest, AFailedSaveIsReportedAndTheTextStaysModified)
{
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    pView->InsertText("select 1");
    const std::string path = SettingsFolder() + "/missing-folder/x.sql";
    AfxQueueCommonDialogAnswer(AFX_DLG_SAVE,
                               [&]
                               {
                                   AFX_COMMONDIALOG_ANSWER answer;
                                   answer.nResult = IDOK;
                                   answer.paths = {CString(path.c_str())};
                                   return answer;
                               }());
    AfxClearMessageBoxRecords();
    pView->SendMessage(WM_COMMAND, CSampleDoc::kSaveCommand);
    const std::vector<std::string> texts = BoxTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().rfind("File " + path + " could not be saved.\n", 0), 0u) << texts.back();
    EXPECT_TRUE(pView->GetDocument()->IsModified());
}

TEST_F(CSampleDocTest, ReadOnlyAndLineNumbersToggle)
{
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    CSampleDoc* pDoc = pView->GetDocument();
    pView->SendMessage(WM_COMMAND, CSampleDoc::kReadOnlyCommand);
    EXPECT_TRUE(pDoc->m_xTextBuffer.IsReadOnly());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Document now read-only"});
    pView->SendMessage(WM_COMMAND, CSampleDoc::kReadOnlyCommand);
    EXPECT_FALSE(pDoc->m_xTextBuffer.IsReadOnly());
    EXPECT_EQ(BoxTexts().size(), 1u) << "making it writable says nothing";

    const int nMarginWithout = pView->GetMarginWidth();
    pView->SendMessage(WM_COMMAND, CSampleDoc::kLineNumbersCommand);
    EXPECT_TRUE(pDoc->m_xTextBuffer.GetShowLineNumbers());
    EXPECT_GT(pView->GetMarginWidth(), nMarginWithout);
    pView->SendMessage(WM_COMMAND, CSampleDoc::kLineNumbersCommand);
    EXPECT_FALSE(pDoc->m_xTextBuffer.GetShowLineNumbers());
}

TEST_F(CSampleDocTest, ClosingAModifiedFileAsksAndCancelKeepsTheWindow)
{
    // A modified file closed without a question and then refused to close before.
    const std::string path = SettingsFolder() + "/close.sql";
    CSampleView* pView = OpenModifiedFile(path);
    ASSERT_NE(pView, nullptr);
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDCANCEL; });
    EXPECT_FALSE(CloseWindowOf(pView));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"File " + path +
                                                   " has not been saved. Would you like to save the file ?"});
    EXPECT_EQ(AfxGetMessageBoxRecords()[0].nType & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
    EXPECT_STREQ(m_app.GetSaveAnswer(), "CANCEL");
    EXPECT_EQ(ReadFile(path), "select 1 from dual\n");

    // Yes saves into the file and closes.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDYES; });
    EXPECT_TRUE(CloseWindowOf(pView));
    EXPECT_EQ(ReadFile(path), "-- changed\nselect 1 from dual\n");
}

TEST_F(CSampleDocTest, ClosingWithNoDropsTheChanges)
{
    const std::string path = SettingsFolder() + "/drop.sql";
    CSampleView* pView = OpenModifiedFile(path);
    ASSERT_NE(pView, nullptr);
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDNO; });
    EXPECT_TRUE(CloseWindowOf(pView));
    EXPECT_EQ(ReadFile(path), "select 1 from dual\n");
}

TEST_F(CSampleDocTest, AWindowDestroyedWithoutACloseAsksNothingAndWritesNoFile)
{
    // The main window's close asks for every document first; a window destroyed without a close
    // (the program going down) once asked again from its last view's destructor and saved through
    // the active frame's view, which was gone already.
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    pView->InsertText("select 2 from dual\n");
    ASSERT_TRUE(pView->GetDocument()->IsModified());
    const CString title = pView->GetDocument()->GetTitle();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDYES; });
    pView->GetParentFrame()->DestroyWindow();
    AfxPumpTestEvents(1);
    EXPECT_TRUE(BoxTexts().empty());
    struct stat info
    {
    };
    EXPECT_NE(stat(title.GetString(), &info), 0) << "no file named after the window";
}

TEST_F(CSampleDocTest, ACloseLockRefusesWithItsMessage)
{
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    auto* pFrame = dynamic_cast<AChildFrm*>(pView->GetParentFrame());
    ASSERT_NE(pFrame, nullptr);
    pFrame->SetCloseLockMessage(5005);
    EXPECT_FALSE(CloseWindowOf(pView));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"TarvikSQL Information"});
    EXPECT_STREQ(m_app.GetSaveAnswer(), "CANCEL");
    pFrame->SetCloseLockMessage(0);
    EXPECT_TRUE(CloseWindowOf(pView));
}

TEST_F(CSampleDocTest, LineEndStyleFollowsTheFirstSetPreferenceFlag)
{
    struct Case
    {
        const char *pszAuto, *pszDos, *pszUnix, *pszMac;
        int nStyle;
    } cases[] = {{"1", "1", "0", "0", -1},
                 {"0", "1", "1", "0", 0},
                 {"0", "0", "1", "1", 1},
                 {"0", "0", "0", "1", 2},
                 {"0", "0", "0", "0", -1}};
    APreferenceSettings& settings = m_pMain->GetPreferenceStore()->GetSettings();
    for (const Case& c : cases)
    {
        settings.m_sEndOfLineAuto = c.pszAuto;
        settings.m_sEndOfLineDOS = c.pszDos;
        settings.m_sEndOfLineUNIX = c.pszUnix;
        settings.m_sEndOfLineMAC = c.pszMac;
        EXPECT_EQ(CSampleDoc::GetLineEndStyle(), c.nStyle) << c.pszAuto << c.pszDos << c.pszUnix << c.pszMac;
    }
}
} // namespace
