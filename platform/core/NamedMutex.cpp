// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the files that make a named mutex visible to the user's other processes
// (layout in KernelObjects.h). flock locks belong to the open file, so the kernel drops them
// when a process dies, however it dies.
#include "core/KernelObjects_p.h"
#include "core/RuntimeFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvik::kernel
{
namespace
{
int flockRetrying(int fd, int operation)
{
    int rc;
    do
        rc = ::flock(fd, operation);
    while (rc != 0 && errno == EINTR);
    return rc;
}

// A file name for any mutex name (long names cut and made unique with a hash).
std::string fileNameFor(const std::string& name)
{
    return AfxRuntimeFileName(name, 180);
}

// Probes and takes the "open" mark of a name. Runs under the folder's guard lock, so no other
// process can probe between our probe and our shared lock.
DWORD markOpen(const std::string& base, bool create, NamedMutexFiles& files, bool& existed)
{
    files.openFd = ::open((base + ".open").c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
    if (files.openFd < 0)
        return errno == ENOENT && !create ? ERROR_FILE_NOT_FOUND : AfxErrnoToWin32(errno);
    if (flockRetrying(files.openFd, LOCK_EX | LOCK_NB) == 0)
        existed = false;
    else if (errno == EWOULDBLOCK)
        existed = true;
    else
        return AfxErrnoToWin32(errno);
    if (!existed && !create)
        return ERROR_FILE_NOT_FOUND;
    if (flockRetrying(files.openFd, LOCK_SH) != 0)
        return AfxErrnoToWin32(errno);
    files.mutexFd = ::open((base + ".mutex").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (files.mutexFd < 0)
        return AfxErrnoToWin32(errno);
    // Nobody had the name open, so this is a new mutex: an owner that died before everyone
    // closed the old one is no concern of it.
    if (!existed && ::ftruncate(files.mutexFd, 0) != 0)
        return AfxErrnoToWin32(errno);
    return ERROR_SUCCESS;
}
} // namespace

NamedMutexFiles::~NamedMutexFiles()
{
    if (mutexFd >= 0)
        ::close(mutexFd);
    if (openFd >= 0)
        ::close(openFd);
}

DWORD openNamedMutexFiles(const std::string& name, bool create, NamedMutexFiles& files, bool& existed)
{
    std::string folder;
    DWORD error = AfxGetUserRuntimeFolder(folder);
    if (error != ERROR_SUCCESS)
        return error;
    const int guard = ::open((folder + "/.guard").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (guard < 0)
        return AfxErrnoToWin32(errno);
    if (flockRetrying(guard, LOCK_EX) != 0)
    {
        error = AfxErrnoToWin32(errno);
        ::close(guard);
        return error;
    }
    error = markOpen(folder + "/" + fileNameFor(name), create, files, existed);
    ::close(guard);
    return error;
}

bool tryLockNamedMutex(NamedMutexFiles& files)
{
    if (files.locked)
        return true;
    if (flockRetrying(files.mutexFd, LOCK_EX | LOCK_NB) != 0)
        return false;
    files.locked = true;
    return true;
}

bool claimNamedMutex(NamedMutexFiles& files)
{
    char mark[32];
    const ssize_t n = ::pread(files.mutexFd, mark, sizeof mark, 0);
    const bool abandoned = n > 0;
    const std::string pid = std::to_string(::getpid());
    if (::ftruncate(files.mutexFd, 0) != 0 ||
        ::pwrite(files.mutexFd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
    {
        // Without the mark a crash of ours would not be reported as abandoned; the lock itself
        // still works, so the mutex does.
    }
    return abandoned;
}

void unlockNamedMutex(NamedMutexFiles& files, bool released)
{
    if (!files.locked)
        return;
    if (released && ::ftruncate(files.mutexFd, 0) != 0)
    {
        // The lock is still given back; the next owner would be told the mutex was abandoned.
    }
    flockRetrying(files.mutexFd, LOCK_UN);
    files.locked = false;
}
} // namespace tarvik::kernel
