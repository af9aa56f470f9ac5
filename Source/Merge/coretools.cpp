// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: path splitting, file times, suffixes and program starts (see
// coretools.h).
#include "Merge/coretools.h"

#include "Base/AUtilText.h"

#include "core/Processes.h"

#include <cstring>
#include <strings.h>
#include <sys/stat.h>
#include <vector>

// Stateless helpers for paths, file status, text and process starts, which need no order among
// their calls. The path split and the file time accept null, while the text helpers expect valid
// strings.
void SplitPathName(const char* path, CString* folder, CString* name, CString* extension)
{
    AUtilText::SplitPath(CString(path ? path : ""), folder, name, extension);
}

int64_t GetFileModifiedTime(const char* path)
{
    if (!path || !*path)
        return 0;
    struct stat status;
    if (::stat(path, &status) != 0)
        return 0;
    return static_cast<int64_t>(status.st_mtime);
}

bool EndsWithNoCase(const char* text, const char* suffix)
{
    const size_t n = std::strlen(suffix);
    const size_t length = std::strlen(text);
    // The length test keeps the start from falling before the text: "a.sql" with ".SQL" has length
    // 5 and n 4, so the comparison begins at offset 1.
    return n > 0 && length >= n && ::strncasecmp(text + length - n, suffix, n) == 0;
}

const char* AdvanceChars(const char* position, int count)
{
    return position + count;
}

HANDLE StartProgram(const char* program, const CStringArray& arguments, BOOL /*minimized*/,
                    BOOL /*newConsole*/)
{
    std::vector<const char*> argv;
    argv.push_back(program);
    for (INT_PTR i = 0; i < arguments.GetSize(); ++i)
        argv.push_back(arguments[i]);
    // The vector starts with the program itself and ends with a null pointer.
    argv.push_back(nullptr);
    HANDLE process = AfxStartProcess(program, argv.data(), nullptr);
    return process ? process : INVALID_HANDLE_VALUE;
}
