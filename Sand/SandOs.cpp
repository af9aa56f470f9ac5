// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the operating-system layer over platform core's critical sections, files and
// folders; every other layer of the library uses it.
#include "SandOs.h"

#include "core/WinFile.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace sand
{
void* Allocate(long long size)
{
    if (size <= 0)
        return nullptr;
    const long long rounded = (size + 7) / 8 * 8;
    return std::calloc(1, static_cast<size_t>(rounded));
}

void Release(void* block)
{
    std::free(block);
}

void MutexCreate(SandMutex* mutex)
{
    if (!mutex)
        return;
    InitializeCriticalSection(&mutex->section);
    mutex->valid = 1;
}

void MutexLock(SandMutex* mutex)
{
    if (!mutex)
        return;
    if (!mutex->valid)
        MutexCreate(mutex);
    if (mutex->valid)
        EnterCriticalSection(&mutex->section);
}

void MutexUnlock(SandMutex* mutex)
{
    if (mutex && mutex->valid)
        LeaveCriticalSection(&mutex->section);
}

void MutexClose(SandMutex* mutex)
{
    if (!mutex || !mutex->valid)
        return;
    DeleteCriticalSection(&mutex->section);
    mutex->valid = 0;
}

FILE* FileOpen(const char* path, int mode)
{
    if (!path || !*path)
        return nullptr;
    const char* how = "r";
    if (mode == 1)
        how = "w";
    else if (mode == 2 || mode == 3)
        how = "w+";
    else if (mode == 4)
        how = "a+";
    return std::fopen(path, how);
}

void FileSetBuffering(FILE* file, int mode)
{
    if (!file)
        return;
    if (mode == 1)
        std::setvbuf(file, nullptr, _IOFBF, 2048);
    else
        std::setvbuf(file, nullptr, _IONBF, 0);
}

void FileWrite(FILE* file, const char* text)
{
    if (file && text)
        std::fputs(text, file);
}

void FileClose(FILE* file)
{
    if (file)
        std::fclose(file);
}

int FileExists(const char* path)
{
    if (!path || !*path)
        return 0;
    return GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES ? 1 : 0;
}

int DirectoryEnsure(const char* path)
{
    if (!path || !*path)
        return 0;
    std::string dir(path, strnlen(path, 256));
    if (!dir.empty() && (dir.back() == '/' || dir.back() == '\\'))
        dir.pop_back();
    if (dir.empty())
        dir.assign(1, '/');
    const DWORD attributes = GetFileAttributes(dir.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
    return CreateDirectory(dir.c_str(), nullptr) ? 1 : 0;
}

void CurrentDirectory(char out[256])
{
    out[0] = '\0';
    char buffer[4096];
    const DWORD length = GetCurrentDirectory(sizeof buffer, buffer);
    if (length == 0 || length >= sizeof buffer)
        return;
    const size_t kept = length < 255 ? length : 255;
    std::memcpy(out, buffer, kept);
    out[kept] = '\0';
}

void UpperCase(char* text)
{
    if (!text)
        return;
    for (; *text; ++text)
        if (*text >= 'a' && *text <= 'z')
            *text = static_cast<char>(*text - 'a' + 'A');
}

int TrimRight(char* text, int length)
{
    if (!text)
        return -1;
    int last = length - 1;
    while (last >= 0 && text[last] == ' ')
        --last;
    if (last < length - 1 && length > 0)
        text[last + 1] = '\0';
    return last;
}

int ParseInt64(const char* text, int64_t* value)
{
    if (!text)
        return 0;
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    const char* digits = (*p == '+' || *p == '-') ? p + 1 : p;
    if (!std::isdigit(static_cast<unsigned char>(*digits)))
        return 0;
    errno = 0;
    const long long parsed = std::strtoll(p, nullptr, 10);
    if (value)
        *value = parsed;
    return 1;
}
} // namespace sand
