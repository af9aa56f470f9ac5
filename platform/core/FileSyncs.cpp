// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the held flushes of rewritten files (see FileSyncs.h).
#include "core/FileSyncs.h"

#include <fcntl.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <string>

namespace
{
struct Held
{
    std::mutex lock;
    int holds = 0;
    std::set<std::string> files;
    std::set<std::string> folders;
};

Held& held()
{
    static Held* s = new Held; // outlives every static user
    return *s;
}

// Lists path while a hold is active; false when nothing is held.
bool listWhileHeld(std::set<std::string> Held::*list, const char* path)
{
    Held& h = held();
    std::lock_guard<std::mutex> guard(h.lock);
    if (h.holds == 0)
        return false;
    (h.*list).insert(path ? path : "");
    return true;
}

// Flushes the file (or, with O_DIRECTORY, the folder) at path; false when that failed.
bool syncPath(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}
} // namespace

void AfxHoldFileSyncs()
{
    Held& h = held();
    std::lock_guard<std::mutex> guard(h.lock);
    ++h.holds;
}

int AfxReleaseFileSyncs()
{
    std::set<std::string> files, folders;
    {
        Held& h = held();
        std::lock_guard<std::mutex> guard(h.lock);
        if (h.holds == 0 || --h.holds > 0)
            return 0;
        files.swap(h.files);
        folders.swap(h.folders);
    }
    // The files first, so that each folder's renames point at data on disk.
    int synced = 0;
    for (const std::string& file : files)
        synced += syncPath(file, 0) ? 1 : 0;
    for (const std::string& folder : folders)
        synced += syncPath(folder, O_DIRECTORY) ? 1 : 0;
    return synced;
}

BOOL AfxSyncRewrittenFile(int fd, const char* path)
{
    // A file that was on the disk before the hold replaces it only once its new content is on the
    // disk, so that a crash leaves the old file or the new one, never an empty one. Only what the
    // held stretch itself made (no file was there, or the one there was written while held)
    // waits for the release.
    {
        Held& h = held();
        std::lock_guard<std::mutex> guard(h.lock);
        const std::string name = path ? path : "";
        if (h.holds > 0 && (h.files.count(name) > 0 || ::access(name.c_str(), F_OK) != 0))
        {
            h.files.insert(name);
            return TRUE;
        }
    }
    return ::fsync(fd) == 0;
}

void AfxSyncFolder(const char* folder)
{
    if (listWhileHeld(&Held::folders, folder))
        return;
    syncPath(folder ? folder : ".", O_DIRECTORY);
}
