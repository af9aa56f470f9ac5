// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the regular-expression engine: the input up to its first zero byte is a pattern
// (compiled with and without case folding), the rest a subject. A match must lie inside the
// subject and begin and end on character boundaries.
#include "RegularExpression/Regexp.h"

#include "core/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
bool IsBoundary(const std::string& text, int offset)
{
    int at = 0;
    while (at < offset)
        at = AfxUtf8NextChar(text.c_str(), static_cast<int>(text.size()), at);
    return at == offset;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string pattern = input.substr(0, split);
    const std::string subject =
        split == std::string::npos ? std::string() : std::string(input.c_str() + split + 1);
    for (BOOL ignoreCase : {FALSE, TRUE})
    {
        Regexp re(pattern.c_str(), ignoreCase);
        if (!re.IsCompiled())
        {
            if (re.GetError().IsEmpty())
                std::abort();
            continue;
        }
        if (!re.Match(subject.c_str()))
            continue;
        const int start = re.GroupStart(0);
        const int length = re.GroupLength(0);
        const int end = start + length;
        if (start < 0 || length < 0 || end > static_cast<int>(subject.size()))
            std::abort();
        if (!IsBoundary(subject, start) || !IsBoundary(subject, end))
            std::abort();
    }
    return 0;
}
