// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: RegisterWindowMessage, the process-wide table of message names.
#include "core/WinMessages.h"

#include "core/WinError.h"

#include <mutex>
#include <string>
#include <unordered_map>

UINT WINAPI RegisterWindowMessage(LPCTSTR lpString)
{
    if (lpString == nullptr || *lpString == '\0')
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Names compare as Windows atoms do: ASCII letters without regard to case.
    std::string key(lpString);
    for (char& c : key)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }

    // Function-local, so that message numbers can be registered from static initialisers.
    static std::mutex s_lock;
    static std::unordered_map<std::string, UINT> s_numbers;
    static UINT s_nNext = MAXINTATOM;

    std::lock_guard<std::mutex> guard(s_lock);
    auto found = s_numbers.find(key);
    if (found != s_numbers.end())
        return found->second;
    if (s_nNext > 0xFFFF)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    UINT nMessage = s_nNext++;
    s_numbers.emplace(std::move(key), nMessage);
    return nMessage;
}
