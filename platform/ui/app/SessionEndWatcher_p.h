// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: SessionEndWatcher, the end of the session for the application's message
// loop. While one exists (CWinApp::Run), SIGTERM and SIGINT end the loop the orderly way, as the
// end of a Windows session does: no questions, the loop returns and ExitInstance runs. The signal
// handler only writes the signal number into a pipe; the user-interface thread reads it.
#pragma once

#include <functional>
#include <memory>

namespace tarvik::ui
{
class SessionEndWatcher
{
public:
    // Installs the handlers and unblocks both signals on the calling thread (a signal held back
    // while blocked arrives then); onEnd runs on the user-interface thread when a signal came.
    explicit SessionEndWatcher(std::function<void()> onEnd);
    // Puts back the handlers there were before: a second signal during the shut-down acts as
    // the system's default (it ends the process).
    ~SessionEndWatcher();
    SessionEndWatcher(const SessionEndWatcher&) = delete;
    SessionEndWatcher& operator=(const SessionEndWatcher&) = delete;

    // The signal that ended the session; 0 while none came.
    int Signal() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};
} // namespace tarvik::ui
