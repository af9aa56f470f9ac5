// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the regular-expression engine: the input up to its first zero byte is a pattern
// (compiled with and without case folding), the rest a subject. A match must lie inside the
// subject and begin and end on character boundaries, and the automaton alone must find the match
// and the groups that the backtracker (with the automaton behind it) finds.
#include "RegularExpression/Regexp.h"
#include "RegularExpression/RegexpTestHooks.h"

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
        const BOOL found = re.Match(subject.c_str());
        const bool givenUp = !re.GetError().IsEmpty();
        int groups[20];
        for (int g = 0; g < 10; ++g)
        {
            groups[2 * g] = re.GroupStart(g);
            groups[2 * g + 1] = re.GroupLength(g);
        }
        SetRegexpBacktrackFactor(0);
        const BOOL foundByAutomaton = re.Match(subject.c_str());
        SetRegexpBacktrackFactor(-1);
        if (!givenUp && re.GetError().IsEmpty())
        {
            if (foundByAutomaton != found)
                std::abort();
            for (int g = 0; found && g < 10; ++g)
            {
                if (re.GroupStart(g) != groups[2 * g] || re.GroupLength(g) != groups[2 * g + 1])
                    std::abort();
            }
        }
        if (!found)
            continue;
        const int start = groups[0];
        const int length = groups[1];
        const int end = start + length;
        if (start < 0 || length < 0 || end > static_cast<int>(subject.size()))
            std::abort();
        if (!IsBoundary(subject, start) || !IsBoundary(subject, end))
            std::abort();
    }
    return 0;
}
