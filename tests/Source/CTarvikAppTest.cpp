// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the application object: the trace entries of its start and end, the end of start-up
// without a usable preference.xml, the template table, its limit and the templates' document
// strings, the command line (TRACE), a second instance, a whole start that shows the main window,
// the services the floors below reach the application and its main frame through, and the capture
// of a script hot key.
#include "CTarvikApp.h"
#include "Base/AInstallation.h"
#include "DBUtilities/AUtil.h"

#include "Services/AMainFrameServices.h"
#include "Base/AProgramVersion.h"
#include "ASingleInstanceGuard.h"
#include "Services/ATarvikAppServices.h"
#include "CMainFrame.h"
#include "TrayBalloon/TBalloon.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "core/Registry.h"
#include "core/SettingsFolder.h"
#include "ui/CDocument.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CView.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// The entry texts of the trace log, without their time stamps and the empty lines after them.
std::vector<std::string> traceEntries(const std::string& folder)
{
    std::istringstream in(tarvik::test::ReadFile(folder + "/tarvik.log"));
    std::vector<std::string> entries;
    std::string line;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.find(" - ") == std::string::npos)
            entries.push_back(line);
    }
    return entries;
}

bool contains(const std::vector<std::string>& entries, const std::string& text)
{
    for (const std::string& entry : entries)
        if (entry == text)
            return true;
    return false;
}

const std::vector<std::string> kStartEntries = {
    "CTarvikApp::CTarvikApp -> Tarvik has been started",
    "CTarvikApp::CTarvikApp -> Internal container allocated",
    "CTarvikApp::CTarvikApp -> Intialize NORQ",
    "CTarvikApp::CTarvikApp -> NORQ has been successfully initialized",
};

class CTarvikAppTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        CResourceManager::Instance().RemoveAllFolders();
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR));
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        AfxClearMessageBoxRecords();
        m_folder = tarvik::test::SettingsFolder();
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        UnregisterClass("TarvikSQLClass", nullptr);
        UiTest::TearDown();
        CResourceManager::Instance().RemoveAllFolders();
    }
    // preference.xml of the installation, with one General value replaced.
    void WritePreferences(const std::string& from = "", const std::string& to = "")
    {
        std::string xml = tarvik::test::ReadFile(TARVIK_PROGRAM_RESOURCE_DIR "/../../share/preference.xml");
        if (!from.empty())
            xml.replace(xml.find(from), from.size(), to);
        ASSERT_TRUE(tarvik::test::WriteFile(m_folder + "/preference.xml", xml));
    }
    // The test settings have no syntax definitions; the syntax class says so itself, and start-up
    // goes on without them. Any other box is a fault.
    static void expectOnlySyntaxMessages()
    {
        for (const AFX_MESSAGEBOX_RECORD& box : AfxGetMessageBoxRecords())
            EXPECT_EQ(box.strText.Find("TarvikSQL could not load the syntax file"), 0) << box.strText;
    }
    std::string m_folder;
};
} // namespace

TEST_F(CTarvikAppTest, ConstructionAndEndWriteTheirTraceEntriesInOrder)
{
    {
        CTarvikApp app;
        EXPECT_EQ(traceEntries(m_folder), kStartEntries);
        EXPECT_EQ(app.GetLanguage(), "ENGLISH");
        EXPECT_FALSE(app.IsTraceActive());
        EXPECT_FALSE(app.IsShowHelpId());
        EXPECT_TRUE(app.IsHtmlHelp());
        EXPECT_EQ(app.TakeGridRunFlag(), 1);
    }
    std::vector<std::string> expected = kStartEntries;
    expected.push_back("CTarvikApp::~CTarvikApp -> Tarvik has ended");
    EXPECT_EQ(traceEntries(m_folder), expected);
}

TEST_F(CTarvikAppTest, StartupSettingsComeFromTheProgramKey)
{
    const std::string other = tarvik::test::MakeTempFolder("xmlpath");
    ARegistry::SetProductVersionQuery(&AProgramVersion::GetProductVersion);
    {
        ARegistry key;
        ASSERT_TRUE(key.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE));
        ASSERT_TRUE(key.WriteString("XMLPath", other.c_str()));
        ASSERT_TRUE(key.WriteString("Language", "GERMAN"));
    }
    CTarvikApp app;
    EXPECT_EQ(app.GetXMLPath(), other.c_str());
    EXPECT_EQ(app.GetLanguage(), "GERMAN");
    EXPECT_EQ(traceEntries(other), kStartEntries);
}

TEST_F(CTarvikAppTest, WithoutTheTemplateSettingTheInstallationsFolderIsUsedAndAUserValueStays)
{
    {
        CTarvikApp app;
        EXPECT_EQ(app.GetTemplatePath(), AInstallation::Folder("templates"));
        EXPECT_NE(app.GetTemplatePath().Find("/share/tarvik/templates"), -1)
            << app.GetTemplatePath().GetString();
    }
    const std::string own = tarvik::test::MakeTempFolder("templates");
    ARegistry::SetProductVersionQuery(&AProgramVersion::GetProductVersion);
    {
        ARegistry key;
        ASSERT_TRUE(key.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE));
        ASSERT_TRUE(key.WriteString("Template", own.c_str()));
    }
    CTarvikApp app;
    EXPECT_EQ(app.GetTemplatePath(), own.c_str());
}

TEST_F(CTarvikAppTest, VersionedSettingsAreTheOnesStoredUnderVersion141)
{
    // The build's project version (0.1.0) named the settings, so XMLPath_1.41 and the other
    // stored values went unread.
    CString product, file;
    AProgramVersion::GetVersionStrings(product, file);
    EXPECT_EQ(product, "1.41");
    EXPECT_EQ(file, "1.41");
    const std::string other = tarvik::test::MakeTempFolder("xmlpath141");
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_LOCAL_MACHINE, "Software\\Tarvik", &key), ERROR_SUCCESS);
    for (const auto& [name, value] : {std::pair<const char*, std::string>{"XMLPath_1.41", other},
                                      std::pair<const char*, std::string>{"Language_1.41", "GERMAN"}})
        ASSERT_EQ(RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                static_cast<DWORD>(value.size() + 1)),
                  ERROR_SUCCESS);
    RegCloseKey(key);
    CTarvikApp app;
    EXPECT_EQ(app.GetXMLPath(), other.c_str());
    EXPECT_EQ(app.GetLanguage(), "GERMAN");
}

TEST_F(CTarvikAppTest, StartupEndsWhenPreferenceFileIsMissingOrBroken)
{
    struct Case
    {
        const char* id;
        const char* content; // null: no file
    };
    for (const Case& c : {Case{"missing", nullptr}, Case{"broken", "<Preferences><General>"}})
    {
        SCOPED_TRACE(c.id);
        if (c.content)
        {
            ASSERT_TRUE(tarvik::test::WriteFile(m_folder + "/preference.xml", c.content));
        }
        AfxClearMessageBoxRecords();
        CTarvikApp app;
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(app.GetMainFrame(), nullptr);
        EXPECT_EQ(AfxGetApp()->m_pMainWnd, nullptr);
        EXPECT_FALSE(AfxGetMessageBoxRecords().empty()); // the store's own message
        const std::vector<std::string> entries = traceEntries(m_folder);
        EXPECT_TRUE(contains(entries, "CTarvikApp::CTarvikApp -> Init TarvikSQL instance"));
        EXPECT_TRUE(
            contains(entries, "CTarvikApp::CTarvikApp -> All Document templates has been initialized"));
        EXPECT_TRUE(contains(entries, "CTarvikApp::CTarvikApp -> Allocate MainFrame engine"));
        EXPECT_FALSE(contains(entries, "CTarvikApp::CTarvikApp -> MainFrame engine allocated"));
    }
}

TEST_F(CTarvikAppTest, TemplateTableHoldsTheSixtySevenTemplatesInOrderAndStopsAt1024)
{
    CTarvikApp app;
    app.InitInstance(); // no preference.xml: ends after the templates
    ASSERT_NE(app.GetTemplate(0), nullptr);
    EXPECT_EQ(app.GetTemplate(0), app.GetSqlEditorTemplate());
    EXPECT_EQ(app.GetTemplate(0)->m_nIDResource, 129u);
    EXPECT_EQ(app.GetTemplate(66), app.GetTemplateMember(67));
    EXPECT_EQ(app.GetTemplate(66)->m_nIDResource, 2056u);
    EXPECT_EQ(app.GetTemplate(67), nullptr);
    EXPECT_EQ(app.GetTemplate(-1), nullptr);
    // Only the editor belongs to the document manager.
    POSITION pos = app.GetFirstDocTemplatePosition();
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(app.GetNextDocTemplate(pos), app.GetSqlEditorTemplate());
    EXPECT_EQ(pos, nullptr);

    AfxClearMessageBoxRecords();
    CMultiDocTemplate* pExtra = app.GetTemplateMember(2);
    for (int i = 67; i < CTarvikApp::kTemplateCount + 1024 - 67; ++i)
        app.RegisterTemplate(pExtra);
    EXPECT_EQ(app.GetTemplate(1023), pExtra);
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    app.RegisterTemplate(app.GetTemplateMember(3));
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_EQ(AfxGetMessageBoxRecords()[0].strText, "More than 1024 templates registered !!!");
    EXPECT_EQ(app.GetTemplate(1023), pExtra);
    EXPECT_EQ(app.GetTemplate(1024), nullptr);
}

// Document names of the 67 templates in table order; null where the template's id holds a message
// or no string, so that it has no document-string fields at all.
const char* const kDocumentNames[CTarvikApp::kTemplateCount] = {
    "untitled file ",
    "Procedure : ",
    "Function : ",
    "Package : ",
    "Package Body ",
    "Type : ",
    "TypeBody : ",
    "Lock : ",
    "Browse [undefined] - ",
    "Object Finderlist : ",
    "Sequence : ",
    "Synonym : ",
    "Index : ",
    "Cluster : ",
    "Database Link : ",
    "Explain Plan : ",
    "MySQL Repair Table : ",
    "MySQL Check Table : ",
    "MySQL Analyze Table : ",
    "MySQL Optimize Table : ",
    "Library : ",
    "Directory : ",
    "Trigger : ",
    "Table : ",
    "View : ",
    "Image : ",
    "Tablespacechecker : ",
    "Profile : ",
    "Collection Type : ",
    "Session : ",
    "Session : ",
    "Trigger : ",
    "User : ",
    nullptr,
    nullptr,
    nullptr,
    "Knowledge Base : ",
    "Thread : ",
    "Instance : ",
    "Databasemonitor : ",
    "Edit Thread : ",
    "Tablespace Size : ",
    "Tablespace : ",
    "Datafile : ",
    "Rollbacksegment : ",
    "Primary Key : ",
    "Job: ",
    "Unique Key : ",
    "Foreign Key : ",
    "Check Constraint : ",
    "Table : ",
    "Index : ",
    "Session : ",
    "Procedure : ",
    "DBA ToolBox : ",
    "Session : ",
    "DBA ToolBox : ",
    "ModulStructure : ",
    "Database : ",
    nullptr,
    "Merge [undefined] - ",
    "MergeDiff [undefined] - ",
    nullptr,
    "Domain : ",
    "Authorization : ",
    "View ",
    "Synonym ",
};

TEST_F(CTarvikAppTest, EveryTemplateCarriesItsDocumentNameAndFileType)
{
    CTarvikApp app;
    app.InitInstance(); // no preference.xml: ends after the templates
    for (int n = 0; n < CTarvikApp::kTemplateCount; ++n)
    {
        CMultiDocTemplate* pTemplate = app.GetTemplate(n);
        ASSERT_NE(pTemplate, nullptr) << n;
        const std::string id =
            "template " + std::to_string(n + 1) + " (" + std::to_string(pTemplate->m_nIDResource) + ")";
        CString field;
        pTemplate->GetDocString(field, CDocTemplate::docName);
        EXPECT_EQ(field, CString(kDocumentNames[n] ? kDocumentNames[n] : "")) << id;
        pTemplate->GetDocString(field, CDocTemplate::windowTitle);
        if (kDocumentNames[n] != nullptr)
        {
            EXPECT_EQ(field, CString()) << id;
        }
        pTemplate->GetDocString(field, CDocTemplate::fileNewName);
        EXPECT_EQ(field, CString()) << id;
        const bool bEditor = n == 0;
        pTemplate->GetDocString(field, CDocTemplate::filterName);
        EXPECT_EQ(field, CString(bEditor ? "Dateityp SQL (*.sql)" : "")) << id;
        pTemplate->GetDocString(field, CDocTemplate::filterExt);
        EXPECT_EQ(field, CString(bEditor ? ".sql" : "")) << id;
        pTemplate->GetDocString(field, CDocTemplate::regFileTypeId);
        EXPECT_EQ(field, CString(kDocumentNames[n] ? "Tarvik.Profil" : "")) << id;
        pTemplate->GetDocString(field, CDocTemplate::regFileTypeName);
        EXPECT_EQ(field, CString(kDocumentNames[n] ? "Tarvik Profil" : "")) << id;
    }
}

TEST_F(CTarvikAppTest, CommandLineWordsSetTheSwitches)
{
    CTarvikApp app;
    EXPECT_TRUE(app.ProcessShellCommand({"/opt/tarvik", "-trace", " showhelp "}));
    EXPECT_EQ(app.GetProgramPath(), "/opt/tarvik");
    EXPECT_TRUE(app.IsTraceActive());
    EXPECT_TRUE(app.IsShowHelpId());
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    const std::string expected =
        "TarvikSQL has activated the trace. Your tracefile will be located at " + m_folder + "/tarvik.log.";
    EXPECT_EQ(std::string(AfxGetMessageBoxRecords()[0].strText), expected);
    const std::vector<std::string> entries = traceEntries(m_folder);
    EXPECT_TRUE(contains(entries, "CTarvikApp::ProcessShellCommand -> examine command line"));
    EXPECT_TRUE(contains(entries, "CTarvikApp::ProcessShellCommand -> Command found : ->TRACE<-"));
    EXPECT_TRUE(contains(entries, "CTarvikApp::ProcessShellCommand -> Command found : ->SHOWHELP<-"));
}

TEST_F(CTarvikAppTest, TracePreferenceShowsTheNoticeInsteadOfTheBox)
{
    WritePreferences("<ActivateTrace>0</ActivateTrace>", "<ActivateTrace>1</ActivateTrace>");
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    AfxClearMessageBoxRecords();
    EXPECT_TRUE(app.IsTraceActive());
    EXPECT_GT(TBalloon::GetCount(), 0);
    EXPECT_TRUE(app.ProcessShellCommand({"tarvik", "TRACE"}));
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    app.GetMainFrame()->DestroyWindow();
}

TEST_F(CTarvikAppTest, SecondInstanceEndsStartupSilently)
{
    WritePreferences("<OnlyOneInstance>0</OnlyOneInstance>", "<OnlyOneInstance>1</OnlyOneInstance>");
    ASingleInstanceGuard first;
    ASSERT_EQ(first.Create(99), 1);
    AfxClearMessageBoxRecords();
    CTarvikApp app;
    EXPECT_FALSE(app.InitInstance());
    expectOnlySyntaxMessages();
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, nullptr);
    delete app.GetMainFrame();
}

TEST_F(CTarvikAppTest, WholeStartShowsTheMainWindowAndOpenersGiveSeparateWindows)
{
    WritePreferences();
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    expectOnlySyntaxMessages();
    CMainFrame* pFrame = app.GetMainFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(app.m_pMainWnd, pFrame);
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_TRUE(contains(traceEntries(m_folder), "CTarvikApp::CTarvikApp -> MainFrame engine allocated"));

    ASSERT_TRUE(app.OpenProcedureTemplate());
    ASSERT_TRUE(app.OpenProcedureTemplate());
    ASSERT_TRUE(app.OpenNORQSynonymTemplate());
    // The window opened last is the active one: its view is the one AUtil gives.
    AUtil util;
    CView* pView = util.GetActiveView();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetParentFrame(), static_cast<CFrameWnd*>(pFrame->MDIGetActive()));
    EXPECT_NE(pView->GetDocument()->GetDocTemplate(), app.GetTemplateMember(2))
        << "the NORQ window came last";
    int nProcedures = 0;
    for (POSITION pos = app.GetTemplateMember(2)->GetFirstDocPosition(); pos;)
    {
        app.GetTemplateMember(2)->GetNextDoc(pos);
        ++nProcedures;
    }
    EXPECT_EQ(nProcedures, 2);
    EXPECT_TRUE(app.TakeEditorHandOver());

    // A double-clicked .sql file arrives as OPEN and its name and opens in the editor.
    const std::string file = m_folder + "/query.sql";
    ASSERT_TRUE(tarvik::test::WriteFile(file, "select 1 from dual;\n"));
    EXPECT_TRUE(app.ProcessShellCommand({"tarvik", "OPEN", file.c_str()}));
    POSITION pos = app.GetSqlEditorTemplate()->GetFirstDocPosition();
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(std::string(app.GetSqlEditorTemplate()->GetNextDoc(pos)->GetPathName()), file);
    pFrame->DestroyWindow();
}

TEST_F(CTarvikAppTest, FloorsBelowReachTheApplicationAndItsFrameThroughTheServices)
{
    // Before the application object exists, and while the running one is not the program's, the
    // services are null, so a lower floor's call made too early finds nothing instead of a stray
    // object.
    EXPECT_EQ(TarvikApp(), nullptr);
    {
        CWinApp other("OtherProgram");
        EXPECT_EQ(TarvikApp(), nullptr);
    }
    WritePreferences();
    {
        CTarvikApp app;
        // Installed with the application object, before any start-up step; without a main frame its
        // frame and status bar are null.
        ASSERT_EQ(TarvikApp(), &app);
        EXPECT_EQ(TarvikApp()->GetMainFrame(), nullptr);
        EXPECT_EQ(TarvikApp()->GetStatusBar(), nullptr);

        ASSERT_TRUE(app.InitInstance());
        CMainFrame* pFrame = app.GetMainFrame();
        ASSERT_NE(pFrame, nullptr);
        AMainFrameServices* pServices = TarvikApp()->GetMainFrame();
        EXPECT_EQ(pServices, pFrame);
        EXPECT_EQ(dynamic_cast<AMainFrameServices*>(AfxGetMainWnd()), pFrame);
        EXPECT_EQ(TarvikApp()->GetStatusBar(), pFrame->GetStatusBar());
        EXPECT_EQ(pServices->GetPreferenceStore(), app.GetPreferenceStore());
        // A flag a tree node sets through the services is the one the shell's command reads.
        pServices->SetDisconnectEnabled(TRUE);
        EXPECT_TRUE(pFrame->IsCommandEnabled(32852));

        pFrame->DestroyWindow();
        EXPECT_EQ(TarvikApp()->GetMainFrame(), nullptr);
        EXPECT_EQ(TarvikApp()->GetStatusBar(), nullptr);
        EXPECT_EQ(TarvikApp()->GetPreferenceStore(), nullptr);
    }
    EXPECT_EQ(TarvikApp(), nullptr);
}

TEST_F(CTarvikAppTest, DamagedSettingsFileIsNamedOnceWithItsLine)
{
    // A damaged user store went unmentioned while nothing of the session was saved; a damaged
    // machine store showed only "could not load the syntax file".
    for (const char* root : {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"})
    {
        SCOPED_TRACE(root);
        const std::string file = m_folder + "/" + root + ".reg";
        const std::string damaged =
            std::string("REGEDIT4\n[") + root +
            "\\Software\\Tarvik]\nnot a registry line\n; end of TarvikSQL registry store\n";
        ASSERT_TRUE(tarvik::test::WriteFile(file, damaged));
        WritePreferences();
        AfxClearMessageBoxRecords();
        {
            CTarvikApp app;
            ASSERT_TRUE(app.InitInstance());
            int nNamed = 0;
            for (const AFX_MESSAGEBOX_RECORD& box : AfxGetMessageBoxRecords())
            {
                const std::string text = box.strText.GetString();
                if (text.find(file) != std::string::npos)
                {
                    ++nNamed;
                    EXPECT_NE(text.find("line 3"), std::string::npos) << text;
                }
                else if (std::string(root) == "HKEY_LOCAL_MACHINE")
                    ADD_FAILURE() << "only the damaged file is named: " << text;
            }
            EXPECT_EQ(nNamed, 1);
            int nLogged = 0;
            for (const std::string& entry : traceEntries(m_folder))
                nLogged += entry.find(file) != std::string::npos && entry.find("line 3") != std::string::npos;
            EXPECT_EQ(nLogged, 1);
            app.GetMainFrame()->DestroyWindow();
        }
        EXPECT_EQ(tarvik::test::ReadFile(file), damaged) << "the damaged file is left as it was";
        ASSERT_EQ(::unlink(file.c_str()), 0);
        UnregisterClass("TarvikSQLClass", nullptr);
    }
}

TEST_F(CTarvikAppTest, OpenOfAFileThatIsNotARegularFileIsRefused)
{
    // OPEN with a FIFO blocked the start in open() for good.
    WritePreferences();
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    const std::string fifo = m_folder + "/pipe.sql";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = m_folder + "/folder.sql";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    for (const std::string& path : {fifo, folder})
    {
        SCOPED_TRACE(path);
        AfxClearMessageBoxRecords();
        EXPECT_TRUE(app.ProcessShellCommand({"tarvik", "OPEN", path.c_str()}));
        const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].strText, CString(path.c_str()) + "\nThis file name is not valid.");
        EXPECT_EQ(app.GetSqlEditorTemplate()->GetFirstDocPosition(), nullptr) << "no editor opened";
    }
    app.GetMainFrame()->DestroyWindow();
}

TEST_F(CTarvikAppTest, HotKeyCaptureSwallowsOneKeyAndRunsTheNext)
{
    WritePreferences();
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    MSG msg{};
    msg.message = WM_KEYDOWN;
    msg.wParam = 'K';
    EXPECT_FALSE(app.ProcessAdaptorKey(&msg)) << "no capture";

    // As the start command leaves it: capture on, the next key message skipped.
    pFrame->SetAdaptorMode(TRUE);
    pFrame->SetAdaptorSkipKey(TRUE);
    const struct
    {
        const char* id;
        UINT message;
        WPARAM key;
        BOOL bTaken;
        BOOL bModeAfter;
        BOOL bControlAfter;
        BOOL bAltAfter;
    } steps[] = {
        {"mouse message", WM_LBUTTONDOWN, 0, FALSE, TRUE, FALSE, FALSE},
        {"character", WM_CHAR, 'k', FALSE, TRUE, FALSE, FALSE},
        {"ctrl down", WM_KEYDOWN, VK_CONTROL, TRUE, TRUE, TRUE, FALSE},
        {"ctrl up clears it", WM_KEYUP, VK_CONTROL, TRUE, TRUE, FALSE, FALSE},
        {"alt down", WM_SYSKEYDOWN, VK_MENU, TRUE, TRUE, FALSE, TRUE},
        {"release of the choosing keystroke is skipped", WM_KEYUP, 'R', TRUE, TRUE, FALSE, TRUE},
        {"next key runs its script and ends capture", WM_SYSKEYDOWN, 'K', TRUE, FALSE, FALSE, TRUE},
        {"after the capture", WM_KEYUP, 'K', FALSE, FALSE, FALSE, TRUE},
    };
    for (const auto& step : steps)
    {
        msg.message = step.message;
        msg.wParam = step.key;
        EXPECT_EQ(app.ProcessAdaptorKey(&msg), step.bTaken) << step.id;
        EXPECT_EQ(pFrame->IsAdaptorMode(), step.bModeAfter) << step.id;
        EXPECT_EQ(pFrame->IsAdaptorControl(), step.bControlAfter) << step.id;
        EXPECT_EQ(pFrame->IsAdaptorAlt(), step.bAltAfter) << step.id;
    }
    EXPECT_TRUE(pFrame->IsAdaptorKeyTaken());
    EXPECT_FALSE(pFrame->IsAdaptorSkipKey());
    pFrame->DestroyWindow();
}
