// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CTarvikApp's construction, start-up steps, command line and end.
#include "CTarvikApp.h"
#include "core/FileNames.h"

#include "DBUtilities/AOracleUtil.h"

#include "Base/AInstallation.h"
#include "Windows/ALanguageLibrary.h"
#include "Base/AProgramVersion.h"
#include "CMainFrame.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/AWorkerThreads.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/Syntax/ASyntaxClass.h"
#include "Registry/APreferenceStore.h"
#include "Registry/ATraceFile.h"
#include "Registry/TraceLog.h"
#include "SqlEditor/AUIThreadWordCompletion.h"

#include "core/Registry.h"
#include "core/SettingsFolder.h"
#include "core/WinTime.h"
#include "ui/CDocument.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBox.h"
#include "ui/WinMenu.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <sys/stat.h>
#include <typeinfo>
#include <unistd.h>

CTarvikApp* TarvikGetApp()
{
    // Asked for every node and command: the program's own application is told by its type
    // alone, before the full cast (an application of a class derived from it).
    CWinApp* pApp = AfxGetApp();
    if (pApp && typeid(*pApp) == typeid(CTarvikApp))
        return static_cast<CTarvikApp*>(pApp);
    return dynamic_cast<CTarvikApp*>(pApp);
}

CTarvikApp::CTarvikApp() : ATarvikAppServices("TarvikSQL")
{
    // The versioned setting names carry this build's version.
    ARegistry::SetProductVersionQuery(&AProgramVersion::GetProductVersion);
    ReadStartupSettings();
    m_pTraceFile = std::make_unique<ATraceFile>(ATraceFile::PathInFolder(m_strXMLPath));
    ATraceFile::SetCurrent(m_pTraceFile.get());
    TraceLog("CTarvikApp::CTarvikApp -> Tarvik has been started");

    TraceLog("CTarvikApp::CTarvikApp -> Internal container allocated");
    m_allElements.RemoveAll();

    TraceLog("CTarvikApp::CTarvikApp -> Intialize NORQ");
    m_pNorqGateway = nullptr;
    TraceLog("CTarvikApp::CTarvikApp -> NORQ has been successfully initialized");

    // Until the profiler resets it, the first interval runs from the start of the program.
    m_nProfileStartMs = AfxGetWallClockMs();
    m_dwProfileStartTicks = GetTickCount();
}

void CTarvikApp::ReadStartupSettings()
{
    BOOL bTemplate = FALSE;
    if (m_registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ))
    {
        m_registry.ReadString("XMLPath", m_strXMLPath);
        bTemplate = m_registry.ReadString("Template", m_strTemplate);
        m_registry.ReadString("Language", m_strLanguage);
        m_registry.Close();
    }
    else
    {
        // tarvik.ini alone still applies when the key is missing.
        m_registry.ReadString("XMLPath", m_strXMLPath);
        bTemplate = m_registry.ReadString("Template", m_strTemplate);
        m_registry.ReadString("Language", m_strLanguage);
    }
    // Without the setting, the script templates the installation comes with.
    if (!bTemplate)
        m_strTemplate = AInstallation::Folder("templates");
    // A Linux installation keeps preference.xml and the trace in the settings folder unless
    // XMLPath names another one; an empty folder would put both at the file-system root.
    if (m_strXMLPath.IsEmpty())
        m_strXMLPath = AfxGetSettingsFolder();
}

CTarvikApp::~CTarvikApp()
{
    // A start that ended before the work bar leaves no thread loading its images.
    AfxFinishPreparingIcons();
    DeleteDocumentTemplates();
    m_viewContainerList.RemoveAll();
    // Save workers still running are stopped and waited for; the sweep deletes them all.
    AOracleUtil::ShutDownThreads();
    m_executeThreadList.RemoveAll();
    auto deleteAll = [](CObList* pList)
    {
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            delete pList->GetNext(pos);
        pList->RemoveAll();
    };
    // The extract list owns the generators that were never run.
    m_extractList.RemoveAll();
    {
        // Breakpoint and watch records take themselves out of their list under its lock.
        std::lock_guard<std::recursive_mutex> breakpoints(m_breakpointLock);
        std::lock_guard<std::recursive_mutex> watches(m_watchLock);
        deleteAll(&m_breakpointList);
        deleteAll(&m_watchList);
    }
    // The object catalogue is normally released with the main frame's work bar; a frame that
    // never got that far leaves it here.
    deleteAll(&m_allElements);
    TraceLog("CTarvikApp::~CTarvikApp -> Tarvik has ended");
    ATraceFile::SetCurrent(nullptr);
    m_pTraceFile.reset();
    m_pSyntaxClass.reset();
    // An application that ends without ExitInstance leaves no script frame or engine behind.
    EndScripting();
}

BOOL CTarvikApp::ReportDamagedSettings()
{
    BOOL bMachineDamaged = FALSE;
    for (HKEY hRoot : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, HKEY_CLASSES_ROOT})
    {
        CString strProblem;
        if (!AfxGetRegistryStoreProblem(hRoot, strProblem))
            continue;
        if (hRoot == HKEY_LOCAL_MACHINE)
            bMachineDamaged = TRUE;
        TraceLog("CTarvikApp::CTarvikApp -> " + strProblem);
        AUtil().ShowError(strProblem);
    }
    return bMachineDamaged;
}

BOOL CTarvikApp::IsOpenableCommandLineFile(const CString& strPath)
{
    struct stat st;
    if (::stat(strPath, &st) != 0 || S_ISREG(st.st_mode))
        return TRUE;
    CString strPrompt;
    if (!strPrompt.LoadString(AFX_IDP_INVALID_FILENAME) || strPrompt.IsEmpty())
        strPrompt = "%1\nThis file name is not valid.";
    strPrompt.Replace("%1", strPath);
    AfxMessageBox(strPrompt, MB_ICONEXCLAMATION, AFX_IDP_INVALID_FILENAME);
    return FALSE;
}

BOOL CTarvikApp::CreateMainFrame()
{
    TraceLog("CTarvikApp::CTarvikApp -> Allocate MainFrame engine");
    m_pMainFrame = new CMainFrame(m_strXMLPath);
    APreferenceStore* pStore = m_pMainFrame->GetPreferenceStore();
    if (!pStore->IsFileFound() || !pStore->IsLoaded())
    {
        // No window exists yet, so the frame object is not deleted by its own window.
        delete m_pMainFrame;
        m_pMainFrame = nullptr;
        return FALSE;
    }
    m_pPreferenceStore = pStore;
    TraceLog("CTarvikApp::CTarvikApp -> MainFrame engine allocated");
    return TRUE;
}

void CTarvikApp::ApplyFirstTimeSettings()
{
    APreferenceSettings& settings = m_pPreferenceStore->GetSettings();
    if (settings.m_sFirstTime != "1")
        return;
    AUtil util;
    if (util.GetWindowsVersion() == 1)
        settings.m_sSimulateToolbarBackground = CString("1");
    m_pPreferenceStore->WriteSettings();
    m_pPreferenceStore->Save();
}

void CTarvikApp::ReceiveCommandLine(const CString& strFolder, const CStringArray& words)
{
    CTarvikApp* pApp = TarvikGetApp();
    if (!pApp)
        return;
    std::vector<CString> line{pApp->m_strProgramPath};
    for (INT_PTR i = 0; i < words.GetSize(); ++i)
    {
        // A file the later start named relative to its own working folder.
        CString word = words[i];
        if (!word.IsEmpty() && word[0] != '/' && word[0] != '-' && !strFolder.IsEmpty())
        {
            const CString inFolder = strFolder + "/" + word;
            if (access(inFolder, F_OK) == 0)
                word = inFolder;
        }
        line.push_back(word);
    }
    pApp->ProcessShellCommand(line);
}

namespace
{
// The XML library's one-time set-up run on a thread of its own; its reference is let go once the
// preference store holds one (Release), or, should the start end before that, when it goes.
class XmlSetUpBeside
{
public:
    XmlSetUpBeside()
        : m_thread(
              [this]
              {
                  try
                  {
                      xercesc::XMLPlatformUtils::Initialize();
                      m_bReady = true;
                  }
                  catch (const xercesc::XMLException&)
                  {
                      // The store's own set-up fails the same way and reports it.
                  }
              })
    {
    }
    ~XmlSetUpBeside() { Release(); }
    XmlSetUpBeside(const XmlSetUpBeside&) = delete;
    XmlSetUpBeside& operator=(const XmlSetUpBeside&) = delete;

    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    void Release()
    {
        Join();
        if (m_bReady)
            xercesc::XMLPlatformUtils::Terminate();
        m_bReady = false;
    }

private:
    bool m_bReady = false;
    std::jthread m_thread;
};
} // namespace

BOOL CTarvikApp::InitInstance()
{
    TraceLog("CTarvikApp::CTarvikApp -> Init TarvikSQL instance");
    // The work bar's node images are loaded beside the steps up to the main frame, and so is the
    // XML library's one-time set-up (its character tables), which the preference store's own
    // set-up then finds done; the store's reference keeps it from then on.
    AWorkBarDlg::PrepareCatalogueIcons();
    XmlSetUpBeside xmlSetUp;
    if (!StartOle())
        return FALSE;
    const BOOL bMachineSettingsDamaged = ReportDamagedSettings();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(10);

    CreateDocumentTemplates();
    TraceLog("CTarvikApp::CTarvikApp -> All Document templates has been initialized");
    // Texts the editors are given with the word-completion flag wait for the next harvest.
    CCrystalTextBuffer::SetWordCompletionFeed(&AUIThreadWordCompletion::FeedText);

    xmlSetUp.Join();
    const BOOL bFrame = CreateMainFrame();
    xmlSetUp.Release();
    // The work bar has built its catalogue with the frame: the icons' thread is done with.
    AfxFinishPreparingIcons();
    if (!bFrame)
        return FALSE;

    TraceLog("CTarvikApp::CTarvikApp -> Load general syntax class for highlighting");
    // Without the machine settings the syntax folder is unknown; the damaged file has been
    // named, and a message about a syntax file would name the wrong cause.
    if (!bMachineSettingsDamaged)
        m_pSyntaxClass = std::make_unique<ASyntaxClass>();
    if (m_pSyntaxClass && !m_pSyntaxClass->IsLoaded())
        m_pSyntaxClass.reset();
    TraceLog("CTarvikApp::CTarvikApp -> General syntax classes loaded");

    if (m_pPreferenceStore->GetSettings().m_sOnlyOneInstance == "1")
    {
        ASingleInstanceGuard::SetCommandLineHandler(&CTarvikApp::ReceiveCommandLine);
        if (m_guard.Create(99) == 0)
            return FALSE;
    }
    ApplyFirstTimeSettings();

    m_pMainWnd = m_pMainFrame;
    m_strLanguage = ALanguageLibrary::Load(m_strLanguage);

    TraceLog("CTarvikApp::CTarvikApp -> Creating Splash screen");
    m_splash.Create(195, nullptr);

    AUtil waitCursor;
    waitCursor.SetCursor(IDC_WAIT);
    if (!m_pMainFrame->LoadFrame(99, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
    {
        m_pMainFrame = nullptr; // a frame whose window failed deletes itself
        m_pMainWnd = nullptr;
        return FALSE;
    }

    // A command line without a file opens no empty editor.
    std::vector<CString> words;
    for (int i = 0; i < __argc; ++i)
        words.emplace_back(__argv[i]);
    if (!ProcessShellCommand(words))
        return FALSE;

    InstallMainMenu();
    AUtil().OpenStartupConnection(1);
    m_nCmdShow = SW_SHOWMAXIMIZED;
    m_pMainFrame->ShowWindow(m_nCmdShow);
    m_pMainFrame->UpdateWindow();
    // The desktop's file types and open commands change nothing on the screen: they are
    // registered with the main window already shown.
    RegisterShellTypes();
    WriteShellOpenCommands();
    // What a drop on the work bar does is the work bar's; here both only accept files.
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
    {
        pWorkBar->DragAcceptFiles();
        pWorkBar->GetWorkTree()->DragAcceptFiles();
    }
    SetupShortcuts();
    ApplyMenuStyle();
    StartScripting();
    UseCompiledHelp();
    return TRUE;
}

void CTarvikApp::UseCompiledHelp()
{
    // The help file of the installation, as Windows programs name theirs after the program.
    if (m_pszHelpFilePath == nullptr)
    {
        const CString folder = AInstallation::Folder("help");
        if (!folder.IsEmpty())
            m_pszHelpFilePath = strdup(folder + "/tarvik.HLP");
    }
    if (!m_bHtmlHelp || !m_pszHelpFilePath)
        return;
    CString path = m_pszHelpFilePath;
    path.Replace(".HLP", ".chm");
    free(const_cast<char*>(m_pszHelpFilePath));
    m_pszHelpFilePath = strdup(path);
}

int CTarvikApp::ExitInstance()
{
    // Every worker ends while the window layer still serves its calls: each is asked to stop and
    // waited for (the main frame did so as its windows went; this covers workers started since).
    AWorkerThreads::StopAll();
    AOracleUtil::ShutDownThreads();
    EndScripting();
    CCrystalTextBuffer::SetWordCompletionFeed(nullptr);
    return CWinApp::ExitInstance();
}

void CTarvikApp::WriteShellOpenCommands()
{
    CString strProgram = m_strProgramPath;
    ARegistry key;
    if (key.Open(HKEY_CLASSES_ROOT, "Tarvik.Profil\\shell\\open\\command", KEY_WRITE))
        key.WriteString("", "\"" + strProgram + "\" OPEN \"%1\"");
    key.Close();
    if (key.Open(HKEY_CLASSES_ROOT, "Applications\\Tarvik.exe\\shell\\open\\command", KEY_WRITE))
        key.WriteString("", "\"" + strProgram + "\" OPEN \"%1\"");
    key.Close();
}

BOOL CTarvikApp::ProcessShellCommand(const std::vector<CString>& words)
{
    TraceLog("CTarvikApp::ProcessShellCommand -> examine command line");
    CString strTraceNotice;
    strTraceNotice.Format(913, static_cast<LPCTSTR>(m_strXMLPath), "tarvik.log");
    BOOL bNoticeShown = FALSE;
    if (m_pPreferenceStore && m_pPreferenceStore->GetSettings().m_sActivateTrace == "1")
    {
        m_bTrace = TRUE;
        AUtil().ShowNotice(strTraceNotice);
        bNoticeShown = TRUE;
    }
    for (size_t i = 0; i < words.size(); ++i)
    {
        CString word = words[i];
        if (!word.IsEmpty() && word[0] == '-')
            word.SetAt(0, ' ');
        word.Trim();
        if (i == 0)
        {
            m_strProgramPath = words[0];
            continue;
        }
        CString upper = word;
        upper.MakeUpper();
        CString entry;
        entry.Format("CTarvikApp::ProcessShellCommand -> Command found : ->%s<-",
                     static_cast<LPCTSTR>(upper));
        TraceLog(entry);
        if (upper == "TRACE")
            m_bTrace = TRUE;
        else if (upper == "SHOWHELP")
            m_bShowHelp = TRUE;
        else if (upper == "HTMLHELP")
            m_bHtmlHelp = TRUE;
        else if (upper == "OPEN")
        {
            if (i + 1 >= words.size())
                continue;
            // The shell may spread a path with blanks over several words.
            CString path;
            for (size_t j = i + 1; j < words.size(); ++j)
                path += words[j] + " ";
            path.Trim();
            CString pathUpper = path;
            pathUpper.MakeUpper();
            // A project ends the scan (the work bar's projects open it); any other file is the
            // desktop's double-clicked file and opens in the editor.
            if (pathUpper.Right(4) == ".ALL")
            {
                OpenCommandLineProject(path);
                break;
            }
            if (IsOpenableCommandLineFile(path) && m_pSqlEditorTemplate && m_pMainFrame)
                OpenDocumentFile(path);
        }
        else if (upper.Right(4) == ".ALL")
        {
            OpenCommandLineProject(word);
            break;
        }
    }
    // Tracing asked for by the keyword rather than the preference is announced in a box.
    if (m_bTrace && !bNoticeShown)
        ShowMessage(strTraceNotice);
    return TRUE;
}

void CTarvikApp::OpenCommandLineProject(const CString& strPath)
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pWorkBar == nullptr)
        return;
    pWorkBar->OpenProject(strPath);
    if (m_pMainFrame)
        m_pMainFrame->RefreshWindowTabs();
    if (pWorkBar->GetWorkTree()->GetSafeHwnd())
        pWorkBar->GetWorkTree()->Invalidate();
}

CStringArray& CTarvikApp::GetSqlHistory()
{
    return AUtil::GetSqlHistory();
}
