// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: child processes (see Processes.h). posix_spawn starts them (reporting a failed
// exec as an error); one detached watcher thread per process waits for it and signals its object.
#include "core/Processes.h"

#include "core/KernelObjects_p.h"
#include "core/WinError.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts programs and lets other code wait for their end. Each started process gets a shared
// Process object, held both by the returned handle and by a detached thread that blocks in
// waitpid. That thread records the exit code, marks the object ended and wakes the waiters under
// the kernel lock; GetExitCodeProcess reads the result under the same lock.
extern char** environ;

namespace
{
DWORD ErrorFromErrno(int error)
{
    switch (error)
    {
    case ENOENT:
    case ENOTDIR:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_INVALID_PARAMETER;
    }
}
} // namespace

HANDLE AfxStartProcess(LPCTSTR lpPath, const char* const* argv, LPCTSTR lpCurrentDirectory)
{
    using namespace tarvik::kernel;
    if (!lpPath || !*lpPath || !argv || !argv[0])
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The folder changes in the child only, before the program is started, so a relative lpPath is
    // looked up from the new folder.
    if (lpCurrentDirectory && *lpCurrentDirectory)
        posix_spawn_file_actions_addchdir_np(&actions, lpCurrentDirectory);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, lpPath, &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
    {
        // posix_spawn returns the error number itself instead of setting errno, so it is passed on
        // as an argument.
        SetLastError(ErrorFromErrno(error));
        return nullptr;
    }
    auto process = std::make_shared<Process>();
    process->pid = pid;
    // The lambda's copy of process keeps the object alive if the handle is closed before the
    // program ends.
    std::thread(
        [process]
        {
            int status = 0;
            while (::waitpid(process->pid, &status, 0) < 0 && errno == EINTR)
                ;
            // An exit with status 3 gives 3; an end by signal 9 gives 137.
            const DWORD code = WIFEXITED(status)     ? static_cast<DWORD>(WEXITSTATUS(status))
                               : WIFSIGNALED(status) ? 128u + static_cast<DWORD>(WTERMSIG(status))
                                                     : 1u;
            std::lock_guard<std::mutex> guard(kernelLock());
            process->exitCode = code;
            process->ended = true;
            notifyWaiters(*process);
        })
        .detach();
    return newHandle(process);
}

BOOL GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode)
{
    using namespace tarvik::kernel;
    std::shared_ptr<Process> process = lookupAs<Process>(hProcess, Kind::Process);
    if (!process)
        return FALSE;
    std::lock_guard<std::mutex> guard(kernelLock());
    // An exit status is at most 255, so it cannot be mistaken for STILL_ACTIVE, which is 259.
    if (lpExitCode)
        *lpExitCode = process->ended ? process->exitCode : STILL_ACTIVE;
    return TRUE;
}

DWORD GetProcessId(HANDLE hProcess)
{
    using namespace tarvik::kernel;
    std::shared_ptr<Process> process = lookupAs<Process>(hProcess, Kind::Process);
    return process ? static_cast<DWORD>(process->pid) : 0;
}
