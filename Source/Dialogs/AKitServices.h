// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: what the node and login kit (ATreeElement and ALoginDlg, with the
// connection roots and login dialogs built on them) asks of the program's shell: the trace switch,
// the preference store, the main window, the work bar, the output bar, the connection folder's
// choice, the form hand-over and the forms (and the next editor view's syntax), the wait cursor.
// One table of handlers that the shell installs when the program is loaded (AProgramKitServices);
// until then, and in a test that installs nothing, the answers are the headless defaults below.
// Read on the user-interface thread only.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class APreferenceStore;
class ATreeElement;
class AWorkBarDlg;
class CWnd;

class AKitServices
{
public:
    // The program's implementations. Any member may be null: the default named is used then.
    struct Handlers
    {
        // Whether the program's own trace lines are written. Default: no.
        BOOL (*isTraceActive)() = nullptr;
        // The running program's preference store. Default: none (null).
        APreferenceStore* (*preferenceStore)() = nullptr;
        // The main frame. Default: none (null).
        CWnd* (*mainWindow)() = nullptr;
        // The main frame's work bar. Default: none (null).
        AWorkBarDlg* (*workBar)() = nullptr;
        // Shows the output bar and adds a dated line to it. Default: dropped.
        void (*showOutputText)(LPCTSTR text) = nullptr;
        // The page and profile the connection folder left for a login (-1 when none); bReset sets
        // both back to -1. Default: -1 and -1.
        void (*connectionFolderChoice)(int& nPage, int& nProfile, BOOL bReset) = nullptr;
        // The form hand-over: the node the next form works on, and whether it opens to alter.
        // Defaults: none, nothing.
        ATreeElement* (*formElement)() = nullptr;
        void (*setFormElement)(ATreeElement* pElement) = nullptr;
        void (*setAlterMode)(BOOL bAlter) = nullptr;
        // The program's wait cursor (bWait) or its arrow. Default: the cursor stays.
        void (*setWaitCursor)(BOOL bWait) = nullptr;
        // Opens the object form of the application's document template nTemplate (24: the Oracle
        // table's), on the form element as the alter mode says; FALSE when it refused (message
        // 5021 when too few resources are free) or knows no such form. Default: FALSE.
        BOOL (*openForm)(int nTemplate) = nullptr;
        // The syntax the next editor view colours with (2: Oracle SQL). Default: nothing.
        void (*setNewViewSyntax)(int nSyntax) = nullptr;
    };

    // Installs the handlers and returns the ones installed before.
    static Handlers Install(const Handlers& handlers);

    static BOOL IsTraceActive();
    // Writes the line to the trace when the trace is on.
    static void Trace(const CString& text);
    static APreferenceStore* PreferenceStore();
    static CWnd* MainWindow();
    static AWorkBarDlg* WorkBar();
    static void ShowOutputText(const CString& text);
    static void ConnectionFolderChoice(int& nPage, int& nProfile, BOOL bReset);
    static ATreeElement* FormElement();
    static void SetFormElement(ATreeElement* pElement);
    static void SetAlterMode(BOOL bAlter);
    static void SetWaitCursor(BOOL bWait);
    static BOOL OpenForm(int nTemplate);
    static void SetNewViewSyntax(int nSyntax);
};
