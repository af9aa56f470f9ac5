// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the application object's closing and help share after a whole start: the save-all
// check refused by a running script and by a close lock, a "no to all" answer (also given in the
// framework's save prompt) closing at once, only the documents of views of kinds 1 to 5 asked;
// help with and without SHOWHELP and HTMLHELP; the keywords with and without "-" and OPEN with a
// path in two words; the null document name; the merge colours.
#include "CTarvikApp.h"

#include "Frames/AChildFrm.h"
#include "Windows/AView.h"
#include "CMainFrame.h"
#include "Registry/APreferenceStore.h"
#include "Source/MainFrameTestSupport.h"
#include "Windows/ViewContainer.h"
#include "support/TestSupport.h"

#include "ui/CDocument.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/ShellTestHooks.h"
#include "ui/XMessageBox.h"
#include "ui/XMessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A view of a given window kind; no window is needed for the save-all walk.
class CKindView : public AView
{
public:
    explicit CKindView(int nKind) { GetViewTag().SetKind(nKind); }
    void OnDraw(CDC*) override {}
};

// A document that records being asked and answers as told.
class CAnswerDocument : public CDocument
{
public:
    BOOL SaveModified() override
    {
        ++m_nAsked;
        if (m_bNoToAll)
            TarvikGetApp()->SetSaveAnswer("NOTOALL");
        return m_bAnswer;
    }
    int m_nAsked = 0;
    BOOL m_bAnswer = TRUE;
    BOOL m_bNoToAll = FALSE;
};

class CTarvikAppCloseTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                m_boxes.emplace_back(lpszText);
                return IDOK;
            });
    }
    void TearDown() override
    {
        m_containers.clear();
        for (auto& pView : m_views)
            if (pView->GetDocument())
                pView->GetDocument()->RemoveView(pView.get());
        m_views.clear();
        m_documents.clear();
        if (m_pApp && m_pApp->GetMainFrame() && m_pApp->GetMainFrame()->GetSafeHwnd())
            m_pApp->GetMainFrame()->DestroyWindow();
        m_pApp.reset();
        AfxSetShellHook({});
        StartedProgramTest::TearDown();
    }
    void Start()
    {
        m_pApp = std::make_unique<CTarvikApp>();
        ASSERT_TRUE(m_pApp->InitInstance());
    }
    // A window-list entry: a view of the kind (0: no program view at all) with a document, or
    // without one when pDocument is null.
    CAnswerDocument* AddWindow(int nKind, bool bDocument = true)
    {
        m_views.push_back(std::make_unique<CKindView>(nKind));
        CAnswerDocument* pDocument = nullptr;
        if (bDocument)
        {
            m_documents.push_back(std::make_unique<CAnswerDocument>());
            pDocument = m_documents.back().get();
            pDocument->m_bAutoDelete = FALSE;
            pDocument->AddView(m_views.back().get());
        }
        if (nKind == 0)
        {
            // A window that is no program view at all.
            m_plainWindows.push_back(std::make_unique<CWnd>());
            m_containers.push_back(std::make_unique<ViewContainer>(m_plainWindows.back().get()));
        }
        else
            m_containers.push_back(std::make_unique<ViewContainer>(m_views.back().get()));
        return pDocument;
    }
    std::vector<std::string> Boxes(const char* pszPrefix) const
    {
        std::vector<std::string> found;
        for (const std::string& text : m_boxes)
            if (text.rfind(pszPrefix, 0) == 0)
                found.push_back(text);
        return found;
    }

    std::unique_ptr<CTarvikApp> m_pApp;
    std::vector<std::unique_ptr<CKindView>> m_views;
    std::vector<std::unique_ptr<CAnswerDocument>> m_documents;
    std::vector<std::unique_ptr<CWnd>> m_plainWindows;
    std::vector<std::unique_ptr<ViewContainer>> m_containers;
    std::vector<std::string> m_boxes;
};
} // namespace

TEST_F(CTarvikAppCloseTest, ClosingIsRefusedByARunningScriptAndByACloseLock)
{
    Start();
    CAnswerDocument* pDocument = AddWindow(2);
    m_pApp->GetMainFrame()->SetAdaptorScriptRunning(TRUE);
    EXPECT_FALSE(m_pApp->SaveAllModified());
    EXPECT_EQ(Boxes("You can not leave TarvikSQL while an adaptor script is running").size(), 1u);
    EXPECT_EQ(pDocument->m_nAsked, 0);
    m_pApp->GetMainFrame()->SetAdaptorScriptRunning(FALSE);

    ASSERT_TRUE(m_pApp->OpenProcedureTemplate());
    CMDIChildWnd* pChild = m_pApp->GetMainFrame()->MDIGetActive();
    auto* pFrame = dynamic_cast<AChildFrm*>(pChild);
    ASSERT_NE(pFrame, nullptr);
    pFrame->SetCloseLockMessage(1681);
    m_boxes.clear();
    EXPECT_FALSE(m_pApp->SaveAllModified());
    EXPECT_EQ(Boxes("You can not close the document during scrolling operation.").size(), 1u);
    EXPECT_EQ(pDocument->m_nAsked, 0);
    pFrame->SetCloseLockMessage(0);
    EXPECT_TRUE(m_pApp->SaveAllModified());
    EXPECT_EQ(pDocument->m_nAsked, 1);
}

TEST_F(CTarvikAppCloseTest, NoToAllClosesAtOnce)
{
    Start();
    // The list is walked from its head, where the last window added stands.
    CAnswerDocument* pLater = AddWindow(3);
    CAnswerDocument* pFirst = AddWindow(1);
    pFirst->m_bNoToAll = TRUE;
    EXPECT_TRUE(m_pApp->SaveAllModified());
    EXPECT_EQ(pFirst->m_nAsked, 1);
    EXPECT_EQ(pLater->m_nAsked, 0) << "no further document is asked";
    EXPECT_EQ(std::string(m_pApp->GetSaveAnswer().GetString()), "") << "the answer was taken";

    // Without the answer a refusal keeps the program open.
    pFirst->m_bNoToAll = FALSE;
    pFirst->m_bAnswer = FALSE;
    EXPECT_FALSE(m_pApp->SaveAllModified());
    EXPECT_EQ(pLater->m_nAsked, 0);
}

// The framework's save prompt offered no "No to all" and nothing recorded it: every modified
// document was asked on the way out.
TEST_F(CTarvikAppCloseTest, NoToAllInTheSavePromptClosesTheProgramWithoutAskingFurther)
{
    Start();
    POSITION pos = m_pApp->GetFirstDocTemplatePosition();
    ASSERT_NE(pos, nullptr);
    CDocTemplate* pTemplate = m_pApp->GetNextDocTemplate(pos);
    for (const char* pszTitle : {"first.txt", "second.txt"})
    {
        auto* pDocument = new CDocument; // the template owns it and closes it with the program
        pDocument->SetTitle(pszTitle);
        pDocument->SetModifiedFlag(TRUE);
        pTemplate->AddDocument(pDocument);
    }
    std::vector<XMESSAGEBOX_RECORD> asked;
    AfxSetXMessageBoxHook(
        [&](const XMESSAGEBOX_RECORD& box)
        {
            asked.push_back(box);
            return IDNOTOALL;
        });
    const HWND hFrame = m_pApp->GetMainFrame()->GetSafeHwnd();
    m_pApp->GetMainFrame()->SendMessage(WM_CLOSE);
    AfxSetXMessageBoxHook({});
    ASSERT_EQ(asked.size(), 1u) << "the second document is not asked";
    EXPECT_EQ(std::string(asked[0].strText.GetString()), "Save changes to first.txt?");
    EXPECT_FALSE(::IsWindow(hFrame)) << "the program closed";
    EXPECT_EQ(std::string(m_pApp->GetSaveAnswer().GetString()), "") << "the close check took the answer";
    m_pApp.reset(); // its frame is gone
}

TEST_F(CTarvikAppCloseTest, OnlyViewsOfKindsOneToFiveAreAsked)
{
    Start();
    CAnswerDocument* pKind5 = AddWindow(5);
    CAnswerDocument* pKind6 = AddWindow(6);
    AddWindow(0);
    CAnswerDocument* pKind1 = AddWindow(1);
    EXPECT_TRUE(m_pApp->SaveAllModified());
    EXPECT_EQ(pKind1->m_nAsked, 1);
    EXPECT_EQ(pKind6->m_nAsked, 0);
    EXPECT_EQ(pKind5->m_nAsked, 1);

    // A view of a kind 1 to 5 without a document ends the walk with the result so far.
    AddWindow(4, false);
    EXPECT_TRUE(m_pApp->SaveAllModified());
    EXPECT_EQ(pKind1->m_nAsked, 1);
    EXPECT_EQ(pKind5->m_nAsked, 1);
}

TEST_F(CTarvikAppCloseTest, HelpReachesTheHelpWithTheContextsPage)
{
    struct Case
    {
        std::vector<CString> words;
        bool bShowHelp;
        bool bHtml;
    };
    // HTMLHELP is on from the start; switching it off is left to WinHelp's own path.
    for (const Case& c : {Case{{"tarvik"}, false, true}, Case{{"tarvik", "-showhelp"}, true, true},
                          Case{{"tarvik", " SHOWHELP ", "-HtmlHelp"}, true, true}})
    {
        SCOPED_TRACE(c.words.size());
        Start();
        m_boxes.clear();
        AfxClearShellRequests();
        EXPECT_TRUE(m_pApp->ProcessShellCommand(c.words));
        EXPECT_EQ(bool(m_pApp->IsShowHelpId()), c.bShowHelp);
        m_pApp->WinHelp(31200, HELP_CONTEXT);
        EXPECT_EQ(Boxes("HelpID : 31200").size(), c.bShowHelp ? 1u : 0u);
        const auto requests = AfxGetShellRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(std::string(requests[0].strSource.GetString()), "HtmlHelp");
        EXPECT_EQ(requests[0].nCommand, UINT(HH_HELP_CONTEXT));
        EXPECT_EQ(requests[0].dwData, 31200u);
        EXPECT_EQ(std::string(requests[0].strFile.GetString()).substr(requests[0].strFile.GetLength() - 11),
                  "/tarvik.chm");

        // The help index and finder of the main frame show the contents.
        AfxClearShellRequests();
        m_pApp->GetMainFrame()->SendMessage(WM_COMMAND, 57667);
        m_pApp->GetMainFrame()->SendMessage(WM_COMMAND, 57670);
        const auto contents = AfxGetShellRequests();
        ASSERT_EQ(contents.size(), 2u);
        for (const AFX_SHELL_REQUEST& request : contents)
        {
            EXPECT_EQ(request.nCommand, UINT(HH_DISPLAY_TOPIC));
            EXPECT_EQ(request.dwData, 0u);
        }
        m_pApp->GetMainFrame()->DestroyWindow();
        m_pApp.reset();
    }
}

TEST_F(CTarvikAppCloseTest, OpenTakesAPathSpreadOverTwoWords)
{
    Start();
    const std::string folder = tarvik::test::MakeTempFolder("my files");
    const std::string file = folder + "/first query.sql";
    ASSERT_TRUE(tarvik::test::WriteFile(file, "select 1 from dual;\n"));
    const std::string firstHalf = folder + "/first";
    EXPECT_TRUE(m_pApp->ProcessShellCommand({"tarvik", "-open", firstHalf.c_str(), "query.sql"}));
    POSITION pos = m_pApp->GetSqlEditorTemplate()->GetFirstDocPosition();
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(std::string(m_pApp->GetSqlEditorTemplate()->GetNextDoc(pos)->GetPathName()), file);
    EXPECT_EQ(pos, nullptr) << "one document";

    // A project ends the scan: a keyword after it is not read.
    EXPECT_TRUE(m_pApp->ProcessShellCommand({"tarvik", "work.all", "SHOWHELP"}));
    EXPECT_FALSE(m_pApp->IsShowHelpId());
    EXPECT_TRUE(m_pApp->ProcessShellCommand({"tarvik", "OPEN", "/tmp/a", "b.all", "SHOWHELP"}));
    EXPECT_FALSE(m_pApp->IsShowHelpId());
}

TEST_F(CTarvikAppCloseTest, NullDocumentNameAndMergeColours)
{
    {
        CTarvikApp app;
        EXPECT_EQ(app.OpenDocumentFile(nullptr), nullptr);
        EXPECT_EQ(app.GetMergeDifferenceColor(), COLORREF(0x503C14));
        EXPECT_EQ(app.GetMergeDifferenceSelectedColor(), COLORREF(0x28C864));
        EXPECT_FALSE(app.TakeEditorFromOutput());
        app.SetEditorFromOutput();
        EXPECT_TRUE(app.TakeEditorFromOutput());
        EXPECT_FALSE(app.TakeEditorFromOutput());
    }
    WritePreferences({{"MergeDifferenceColor", "255"}, {"MergeDifferenceSelectedColor", "65280"}});
    Start();
    EXPECT_EQ(m_pApp->GetMergeDifferenceColor(), COLORREF(255));
    EXPECT_EQ(m_pApp->GetMergeDifferenceSelectedColor(), COLORREF(65280));
}
