// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: MergeRegExp — the filter syntax rewritten for the program's
// regular-expression engine, and the search (see MergeRegExp.h).
#include "Merge/MergeRegExp.h"

#include "RegularExpression/Regexp.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// The filter as Regexp reads it: "\<" and "\>" become the plain characters; sets are copied as
// they stand (no escapes inside them). False for a set range from a character below 128 to one
// above (compared as signed bytes such a range is reversed).
bool TranslateFilter(const char* pattern, std::string* out)
{
    for (const char* p = pattern; *p;)
    {
        if (*p == '\\' && (p[1] == '<' || p[1] == '>'))
        {
            *out += p[1];
            p += 2;
            continue;
        }
        if (*p == '\\' && p[1])
        {
            out->append(p, 2);
            p += 2;
            continue;
        }
        if (*p != '[')
        {
            *out += *p++;
            continue;
        }
        const char* q = p + 1;
        if (*q == '^')
            ++q;
        if (*q == ']' || *q == '-')
            ++q;
        for (; *q && *q != ']'; ++q)
        {
            if (*q == '-' && q[1] && q[1] != ']' && q > p + 1)
            {
                const unsigned char lo = static_cast<unsigned char>(q[-1]);
                const unsigned char hi = static_cast<unsigned char>(q[1]);
                if (lo < 0x80 && hi >= 0x80)
                    return false;
            }
        }
        const char* stop = *q ? q + 1 : q; // an open set fails in Regexp
        out->append(p, stop);
        p = stop;
    }
    return true;
}
} // namespace

MergeRegExp::MergeRegExp() = default;

MergeRegExp::~MergeRegExp()
{
    delete m_program;
    std::free(m_foundText);
}

MergeRegExp* MergeRegExp::Compile(const char* pattern)
{
    m_compiled = true;
    if (!pattern)
        return nullptr;
    std::string translated;
    if (!TranslateFilter(pattern, &translated))
        return nullptr;
    Regexp* program = new Regexp(translated.c_str(), FALSE);
    if (!program->IsCompiled())
    {
        delete program;
        return nullptr;
    }
    delete m_program;
    m_program = program;
    return this;
}

int MergeRegExp::Find(const char* subject)
{
    std::free(m_foundText);
    m_foundText = nullptr;
    m_foundStart = -1;
    m_foundLength = 0;
    if (!subject || !m_program || !m_program->Match(subject))
        return -1;
    m_foundStart = m_program->GroupStart(0);
    m_foundLength = m_program->GroupLength(0);
    if (m_foundStart < 0 || m_foundLength < 0)
    {
        m_foundStart = -1;
        m_foundLength = 0;
        return -1;
    }
    m_foundText = static_cast<char*>(std::malloc(static_cast<size_t>(m_foundLength) + 1));
    if (m_foundText)
    {
        std::memcpy(m_foundText, subject + m_foundStart, static_cast<size_t>(m_foundLength));
        m_foundText[m_foundLength] = '\0';
    }
    return m_foundStart;
}

int MergeRegExp::GetFoundLength() const
{
    return m_foundStart < 0 ? 0 : m_foundLength;
}
