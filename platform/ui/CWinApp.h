// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CWinApp, the application object (one per program, usually a global), with the
// program's entry AfxWinMain, the message loop of the user-interface thread (the toolkit's event
// loop, with OnIdle and PreTranslateMessage as MFC has them), the profile settings in the
// registry store, and the application-wide accessors (AfxGetApp, AfxGetMainWnd ...).
//
// Profile layout: with SetRegistryKey("Key") the values of section S live under
// HKEY_CURRENT_USER\Software\Key\<m_pszProfileName>\S (the profile name is the application name).
// Without a registry key they live under HKEY_CURRENT_USER\Software\<m_pszProfileName>\S (MFC
// would write an .INI file; this program always sets the key).
//
// Session end: while Run runs, SIGTERM and SIGINT end it the orderly way (no questions; the main
// window is sent WM_ENDSESSION with TRUE, then Run returns ExitInstance()).
#pragma once

#include "core/CWinThread.h"
#include "core/CString.h"
#include "core/Position.h"
#include "core/Registry.h"
#include "ui/HtmlHelp.h"
#include "ui/WinUser.h"

#include <vector>

class CDocManager;
class CDocTemplate;
class CDocument;
class CWnd;

class CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)
public:
    // Becomes the application object (AfxGetApp) of the calling thread, which is to be the
    // user-interface thread. lpszAppName NULL: the title string resource or the program's name.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // Strings allocated with malloc, as in MFC: a program may free one and put its own strdup.
    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszExeName = nullptr; // the program's file name without folder and extension
    LPCTSTR m_pszHelpFilePath = nullptr;
    HINSTANCE m_hInstance = nullptr;
    HINSTANCE m_hPrevInstance = nullptr;
    LPTSTR m_lpCmdLine = nullptr; // the arguments after the program name, blank-separated
    int m_nCmdShow = SW_SHOWNORMAL;

    virtual BOOL InitApplication();
    BOOL InitInstance() override;
    // Returns the exit code (the WM_QUIT code).
    int ExitInstance() override;
    // The message loop until WM_QUIT or the end of the session; returns ExitInstance().
    int Run() override;
    // lCount 0: update the command UI of the main window and its bars; 1: free temporary
    // objects. TRUE while there is more idle work (for lCount 0).
    BOOL OnIdle(LONG lCount) override;
    // Thread messages to the message map; window messages to PreTranslateMessage of the target
    // window and its parents up to the main window, then (for other top-level windows) of the
    // main window.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Takes the next message (running the toolkit's events while waiting) and pumps it.
    BOOL PumpMessage() override;

    // ---- Profile ----
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    // The application's key, made when missing; the caller closes it. NULL on failure.
    HKEY GetAppRegistryKey();
    HKEY GetSectionKey(LPCTSTR lpszSection);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    // lpszEntry NULL deletes the whole section; lpszValue NULL deletes the entry.
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    // *ppData is allocated with new BYTE[]; the caller deletes it. FALSE (and NULL) when missing.
    BOOL GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
    BOOL WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes);

    // ---- Resources ----
    HICON LoadIcon(LPCTSTR lpszResourceName) const;
    HICON LoadIcon(UINT nIDResource) const;
    HCURSOR LoadCursor(LPCTSTR lpszResourceName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;
    HICON LoadStandardIcon(LPCTSTR lpszIconName) const;

    // ---- Wait cursor ----
    // nCode 1 shows the wait cursor (nested), -1 takes one level back, 0 shows it again.
    virtual void DoWaitCursor(int nCode);
    void BeginWaitCursor() { DoWaitCursor(1); }
    void EndWaitCursor() { DoWaitCursor(-1); }
    void RestoreWaitCursor() { DoWaitCursor(0); }

    // The program's name for its profile when neither m_pszProfileName nor the application name
    // is set.
    CString GetProfileNameOrDefault() const;

    // ---- Documents (CWinAppDocs.cpp) ----
    // Made by the first AddDocTemplate (or set by the program before); deleted with the application.
    CDocManager* m_pDocManager = nullptr;
    // The application's document manager takes ownership of the template.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    int GetOpenDocumentCount();
    // Opens the file through the document manager; nullptr on failure.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    // SaveModified of every document; FALSE when one of them refuses.
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    // The document manager's file prompt (see CDocManager::DoPromptFileName).
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);
    // Puts the path at the top of the recent-file list (kept to LoadStdProfileSettings' size).
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    // Reads the recent-file list ("Recent File List", "File1" ...) of up to nMaxMRU entries from
    // the profile; ExitInstance writes it back.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    // The recent files, most recent first.
    const std::vector<CString>& GetRecentFiles() const { return m_recentFiles; }

    // ---- Shell (CWinAppShell.cpp) ----
    // Lets the desktop hand documents to this running program. There is no DDE here; the flag
    // only records that the program asked, so that RegisterShellFileTypes can say so.
    void EnableShellOpen();
    BOOL IsShellOpenEnabled() const { return m_bShellOpen; }
    // Enters the file type of every template whose doc string has a file-type id in
    // HKEY_CLASSES_ROOT, as the desktop's registry expects: "<id>" = type name, "<id>\DefaultIcon"
    // = "<program>,<n>" (n counts the templates from 1), "<id>\shell\open\command" = "\"<program>\"
    // \"%1\"" (with bCompat also print and printto), and "<.ext>" = "<id>" unless the extension
    // already belongs to another type. Registry failures leave the rest as it was; nothing is shown.
    void RegisterShellFileTypes(BOOL bCompat = FALSE);

    // ---- Help ----
    // Shows the help file m_pszHelpFilePath at the context dwData (see ui/HtmlHelp.h).
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    virtual void HtmlHelp(DWORD_PTR dwData, UINT nCmd = HH_HELP_CONTEXT);

    // Command handlers a program maps to ID_FILE_NEW and ID_FILE_OPEN.
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    // The application's own map takes ID_APP_EXIT (closes the main window, which asks to save as
    // closing it by hand does), ID_FILE_MRU_FILE1..16 and the update of ID_FILE_MRU_FILE1.
    afx_msg void OnAppExit();
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    // Lists the recent files ("&1 path") in place of ID_FILE_MRU_FILE1 (or in the popup it
    // opens), or shows it disabled while there are none.
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()

    int m_nWaitCursorCount = 0;
    std::vector<CString> m_recentFiles;
    UINT m_nMaxMRU = 0;
    BOOL m_bShellOpen = FALSE;

private:
    friend BOOL AfxWinInit(int argc, char** argv);
    void setCommandLine(int argc, char** argv);
    void deleteDocManager();
};

// The application object; NULL before it is constructed.
CWinApp* AfxGetApp();
// The main window of the calling thread (a worker without one sees the application's).
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);
LPCTSTR AfxGetAppName();
void AfxPostQuitMessage(int nExitCode);

// Prepares the application object for the command line (argument globals, m_lpCmdLine, names)
// and the user-interface thread (the toolkit application). FALSE when that fails.
BOOL AfxWinInit(int argc, char** argv);
// The program's entry: AfxWinInit, InitApplication and InitInstance (ExitInstance at once when
// it fails), Run; then the windows left are destroyed and the user-interface thread's service
// ends. Returns the exit code. main() of the program is { return AfxWinMain(argc, argv); }.
int AfxWinMain(int argc, char** argv);

// The command-line arguments, as the C runtime of Windows offers them.
extern int __argc;
extern char** __argv;
