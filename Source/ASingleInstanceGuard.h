// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ASingleInstanceGuard, which lets the program run only once per user and
// settings folder when the preference OnlyOneInstance is "1". The first start owns a named mutex
// and listens on a local socket; a later start hands its command line over that socket and
// ends, and the running instance comes to the front and takes the words as a command line.
// A member of the application object, asked once during start-up. UI thread.
#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"
#include "core/WinTypes.h"

#include <memory>
#include <vector>

class CSingleInstance;

class ASingleInstanceGuard
{
public:
    // Empty name, no mutex.
    ASingleInstanceGuard();
    // Stops listening and lets the mutex go, so that a start after this one is first again.
    ~ASingleInstanceGuard();
    ASingleInstanceGuard(const ASingleInstanceGuard&) = delete;
    ASingleInstanceGuard& operator=(const ASingleInstanceGuard&) = delete;

    // The name is the first line of string nResourceID followed by "Class" ("TarvikSQLClass" for
    // 99). Returns 1 when this is the first instance and the window class of that name is
    // registered; then later starts are listened for. Returns 0 when another instance runs (this
    // start's command line has been handed to it, when it listens within a few seconds), or when
    // the window class cannot be registered (after the box "Failed to register window class!").
    int Create(UINT nResourceID);

    // The words this start hands over when another instance runs; by default the program's
    // arguments after its own name.
    void SetCommandLine(const CStringArray& words);
    // The name made by Create; empty before.
    const CString& GetName() const { return m_strClassName; }

    // What the running instance does with the command line of a later start, after bringing its
    // main window to the front: the application installs a handler that reads the words as its
    // own command line (relative paths are relative to strFolder, the later start's working
    // folder). Without one the words are dropped. Returns the handler installed before.
    typedef void (*COMMAND_LINE_HANDLER)(const CString& strFolder, const CStringArray& words);
    static COMMAND_LINE_HANDLER SetCommandLineHandler(COMMAND_LINE_HANDLER handler);

    // How long a later start tries to reach a running instance that is still starting.
    static constexpr DWORD kHandOverTimeout = 5000;

private:
    // The mutex and socket name: the class name and the settings folder, so that installations
    // with their own settings folder run side by side.
    CString MakeInstanceName() const;
    // The first top-level window whose title begins with "TarvikSQL", from the top of the
    // z-order down: restored, brought to the top and made the foreground window.
    static void BringRunningWindowToFront();
    static void Receive(const CString& strFolder, const std::vector<CString>& words);

    HANDLE m_hMutex = nullptr; // the first instance's named mutex; null before Create and in a later start
    CString m_strClassName;
    std::unique_ptr<CSingleInstance> m_pChannel;  // listening in the first instance
    std::unique_ptr<CStringArray> m_pCommandLine; // words set by SetCommandLine; null: the arguments
};
