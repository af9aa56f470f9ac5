// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: AMarkupLineParser, the html, sgml, php and asp scans.
#include "Editor/Parsers/AMarkupLineParser.h"

#include "Editor/Parsers/AKeywordSet.h"
#include "Editor/Parsers/LanguageKeywordLists.h"

#include <memory>

namespace
{
using P = ALineParser;
using V = TextColorIndex;
using M = AMarkupLineParser;
namespace K = LanguageKeywordLists;

constexpr int kUserColor1 = 13;
constexpr int kUserColor2 = 14;

const M::Language kLanguages[] = {
    {"html", 9, M::kHtml},
    {"asp", 10, M::kAsp},
    {"php", 19, M::kPhp},
    {"sgml", 22, M::kSgml},
};

const char* const* const kLists[M::kWordSetCount] = {
    K::htmlTags,    K::htmlAttributes, K::entities,     K::sgmlTags, K::sgmlAttributes,
    K::phpKeywords, K::phpOperators,   K::phpConstants, K::basic,
};
} // namespace

const M::Language* AMarkupLineParser::GetLanguages(int& nCount)
{
    nCount = static_cast<int>(sizeof kLanguages / sizeof kLanguages[0]);
    return kLanguages;
}

const M::Language* AMarkupLineParser::Find(int nType)
{
    return ALineParser::FindByType(kLanguages, nType);
}

const AKeywordSet& AMarkupLineParser::GetWords(WordSet eSet)
{
    static const std::unique_ptr<AKeywordSet[]> sets = []
    {
        std::unique_ptr<AKeywordSet[]> made(new AKeywordSet[kWordSetCount]);
        for (int i = 0; i < kWordSetCount; ++i)
            made[i] = AKeywordSet(kLists[i], false);
        return made;
    }();
    return sets[eSet];
}

namespace
{
// The markup scan of one line. Its steps, in the order they look at a byte: the rest of a script
// line comment, strings and literals, a "<!--" comment (or a PHP block comment), the kind's
// script block (a step of its own per kind), quoted values, the opening of a
// comment, the words, and the transitions between text, tags, entities, script blocks and PHP
// variables.
struct MarkupScan : ALineParser::Scan<MarkupScan>
{
    MarkupScan(const M::Language& language, DWORD dwCookie, LPCTSTR pszChars, int nLength, ColorBlock* pBuf,
               int& nActualItems);

    void StartBlock(int nPos)
    {
        int nState = P::StateColor(dwCookie, true);
        if (nState < 0 && InScript())
            nState = m_eKind == M::kHtml ? V::COLORINDEX_FUNCNAME : V::COLORINDEX_NORMALTEXT;
        P::AddStateOrOperatorBlock(
            pBuf, nActualItems, nPos, nState, nPos >= n, [&] { return IsRunByte(nPos); }, bRedefineBlock,
            bDecIndex);
    }
    void Finish()
    {
        if (pBuf && nRunStart >= 0)
            ClassifyLastRun();
    }
    DWORD EndCookie() const { return dwCookie & (m_eKind == M::kPhp ? 0x8eu : 0x4eu); }

    P::Step ScriptLineComment()
    {
        return (m_eKind == M::kPhp || m_eKind == M::kAsp) ? RestOfLineComment() : P::kNotMine;
    }
    P::Step InComment();
    // The kind's own step inside a script block (sgml has none).
    P::Step ScriptStep()
    {
        switch (m_eKind)
        {
        case M::kHtml:
            return HtmlScript();
        case M::kPhp:
            return PhpScript();
        case M::kAsp:
            return AspScript();
        case M::kSgml:
            break;
        }
        return P::kNotMine;
    }
    // html: nothing but the end of the block is looked for inside it.
    P::Step HtmlScript();
    // php: "//" and "#" comments and the end of the block.
    P::Step PhpScript();
    // asp: "'" comments and the end of the block.
    P::Step AspScript();
    // Quoted values: in a tag (and a script block); sgml anywhere.
    P::Step QuotedValue()
    {
        if (m_eKind != M::kSgml && !InTag() && !InScript())
            return P::kNotMine;
        return OpenString(false) ? P::kTaken : P::kNotMine;
    }
    P::Step CommentStart();
    P::Step Word()
    {
        if (IsRunByte(i))
        {
            if (pBuf && nRunStart < 0)
                nRunStart = i;
            return P::kTaken;
        }
        if (pBuf && nRunStart >= 0 && ClassifyRun(i))
            EndRun();
        return P::kNotMine;
    }
    P::Step Transition();

    bool InScript() const { return m_dwScriptBit && (dwCookie & m_dwScriptBit); }
    bool InTag() const { return (dwCookie & P::kDirective) != 0; }
    // A "?>" or "%>" ends at byte i inside a script block.
    bool EndsScript() const
    {
        return InScript() && i > 0 && c[i] == '>' && (c[i - 1] == '?' || c[i - 1] == '%');
    }
    // A script block ends at its "?>" or "%>": its bit is cleared.
    P::Step CloseScript(DWORD dwBit)
    {
        dwCookie &= ~dwBit;
        bRedefineBlock = true;
        return P::kTaken;
    }
    bool IsRunByte(int p) const { return P::IsIdentChar(c[p]) || c[p] == '.'; }
    bool StartsComment(int p) const
    {
        return p + 3 < n && c[p] == '<' && c[p + 1] == '!' && c[p + 2] == '-' && c[p + 3] == '-';
    }
    bool Contains(M::WordSet eSet, int nStart, int nEnd) const
    {
        return M::GetWords(eSet).Contains(pszChars + nStart, nEnd - nStart);
    }
    int NextNonBlank(int p) const
    {
        while (p < n && P::IsBlank(c[p]))
            ++p;
        return p < n ? c[p] : 0;
    }
    // A tag name counts only right after "<" or "/" (sgml: anywhere in the tag).
    bool TagName(int nEnd) const
    {
        if (m_eKind == M::kSgml)
            return Contains(M::kSgmlTags, nRunStart, nEnd);
        return nRunStart > 0 && (c[nRunStart - 1] == '<' || c[nRunStart - 1] == '/') &&
               Contains(M::kHtmlTags, nRunStart, nEnd);
    }
    bool AttributeName(int nEnd) const
    {
        return Contains(m_eKind == M::kSgml ? M::kSgmlAttributes : M::kHtmlAttributes, nRunStart, nEnd);
    }
    bool Number(int nEnd) const { return P::IsNumber(pszChars + nRunStart, nEnd - nRunStart); }
    bool ClassifyRun(int nEnd);
    void ClassifyLastRun();

    const M::Kind m_eKind;
    const DWORD m_dwScriptBit;  // the bit of the script block: html and asp 0x40, php 0x80; sgml none
    bool m_bJustOpened = false; // the "*" of a PHP "/*" just read cannot close it
    int m_nClosedAt = -1;       // the "/" of the last "*/" of a script block: it opens no comment as well
};

constexpr ALineParser::StepTable<&MarkupScan::ScriptLineComment, &MarkupScan::QuotedEscapedOnce,
                                 &MarkupScan::InComment, &MarkupScan::ScriptStep, &MarkupScan::QuotedValue,
                                 &MarkupScan::CommentStart, &MarkupScan::Word, &MarkupScan::Transition>
    kMarkupSteps{};

MarkupScan::MarkupScan(const M::Language& language, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                       ColorBlock* pBuf, int& nActualItems)
    : Scan(dwCookie, pszChars, nLength, pBuf, nActualItems), m_eKind(language.eKind),
      m_dwScriptBit(m_eKind == M::kPhp    ? P::kPhpScript
                    : m_eKind == M::kSgml ? 0
                                          : P::kScript)
{
}

P::Step MarkupScan::InComment()
{
    if (!(dwCookie & P::kBlockComment))
        return P::kNotMine;
    if (m_eKind == M::kPhp && InScript())
    {
        if (i > 0 && c[i] == '/' && c[i - 1] == '*' && (i == 1 || !m_bJustOpened))
        {
            dwCookie &= ~P::kBlockComment;
            bRedefineBlock = true;
            m_nClosedAt = i;
        }
        m_bJustOpened = false;
    }
    else if (!(m_eKind == M::kAsp && InScript()) && i > 1 && c[i - 2] == '-' && c[i - 1] == '-' &&
             c[i] == '>')
    {
        dwCookie &= ~P::kBlockComment;
        bRedefineBlock = true;
    }
    return P::kTaken;
}

P::Step MarkupScan::HtmlScript()
{
    if (!InScript())
        return P::kNotMine;
    if (EndsScript())
        CloseScript(P::kScript);
    return P::kTaken;
}

P::Step MarkupScan::PhpScript()
{
    if (!InScript())
        return P::kNotMine;
    if ((i > 0 && c[i] == '/' && c[i - 1] == '/' && m_nClosedAt != i - 1) || c[i] == '#')
        return OpenLineComment(c[i] == '#' ? i : i - 1);
    return EndsScript() ? CloseScript(P::kPhpScript) : P::kNotMine;
}

P::Step MarkupScan::AspScript()
{
    if (!InScript())
        return P::kNotMine;
    if (c[i] == '\'')
        return OpenLineComment(i);
    return EndsScript() ? CloseScript(P::kScript) : P::kNotMine;
}

// A PHP "/*" inside a script block, a "<!--" outside one.
P::Step MarkupScan::CommentStart()
{
    if (m_eKind == M::kPhp && InScript())
    {
        if (i > 0 && c[i] == '*' && c[i - 1] == '/' && m_nClosedAt != i - 1)
        {
            Open(i - 1, V::COLORINDEX_COMMENT, P::kBlockComment);
            m_bJustOpened = true;
            return P::kTaken;
        }
        m_bJustOpened = false;
    }
    else if (!InScript() && StartsComment(i))
    {
        Add(i, V::COLORINDEX_COMMENT);
        dwCookie = (dwCookie & ~P::kDirective) | P::kBlockComment;
        i += 3;
        return P::kTaken;
    }
    return P::kNotMine;
}

// The first transition that applies is taken and ends an open run.
P::Step MarkupScan::Transition()
{
    const bool bScript = InScript();
    const bool bOpensScript =
        m_dwScriptBit && c[i] == '<' && i + 1 < n && (c[i + 1] == '?' || c[i + 1] == '%');
    if (bOpensScript)
    {
        Add(i, m_eKind == M::kHtml ? V::COLORINDEX_FUNCNAME : V::COLORINDEX_NORMALTEXT);
        dwCookie |= m_dwScriptBit;
        nRunStart = -1;
    }
    else if (!bScript && (c[i] == '<' || (m_eKind == M::kSgml && c[i] == '{')))
    {
        Add(i + 1, V::COLORINDEX_PREPROCESSOR);
        dwCookie |= P::kDirective;
        nRunStart = -1;
    }
    else if (InTag() && (c[i] == '>' || (m_eKind == M::kSgml && c[i] == '}')))
    {
        dwCookie &= ~P::kDirective;
        bRedefineBlock = true;
        bDecIndex = true;
        nRunStart = -1;
    }
    else if (c[i] == '&' && (m_eKind == M::kHtml || m_eKind == M::kSgml || !bScript))
    {
        dwCookie |= P::kEntity;
        nRunStart = -1;
    }
    else if (c[i] == ';' && (dwCookie & P::kEntity))
    {
        dwCookie &= ~P::kEntity;
        nRunStart = -1;
    }
    else if (m_eKind == M::kPhp && bScript && c[i] == '$')
    {
        dwCookie |= P::kScript;
        nRunStart = -1;
    }
    else if (m_eKind == M::kPhp && (dwCookie & P::kScript))
    {
        dwCookie &= ~P::kScript;
        nRunStart = -1;
    }
    return P::kTaken;
}

// Colours the run ending before nEnd by the state it stands in; false when it stays open.
bool MarkupScan::ClassifyRun(int nEnd)
{
    int nColor = -1;
    if (dwCookie & P::kDirective)
    {
        if (TagName(nEnd))
            nColor = V::COLORINDEX_KEYWORD;
        else if (AttributeName(nEnd))
            nColor = kUserColor1;
        else if (Number(nEnd))
            nColor = V::COLORINDEX_NUMBER;
    }
    else if (InScript() && m_eKind != M::kHtml)
    {
        if (m_eKind == M::kPhp)
        {
            if (dwCookie & P::kScript)
                Add(nRunStart, kUserColor1); // a variable's name
            if (Contains(M::kPhpKeywords, nRunStart, nEnd))
                nColor = V::COLORINDEX_KEYWORD;
            else if (Contains(M::kPhpOperators, nRunStart, nEnd))
                nColor = V::COLORINDEX_OPERATOR;
            else if (Contains(M::kPhpConstants, nRunStart, nEnd))
                nColor = kUserColor2;
        }
        else if (Contains(M::kAspScriptWords, nRunStart, nEnd))
            nColor = V::COLORINDEX_KEYWORD;
        if (nColor < 0 && Number(nEnd))
            nColor = V::COLORINDEX_NUMBER;
        else if (nColor < 0 && NextNonBlank(nEnd) == '(')
            nColor = V::COLORINDEX_FUNCNAME;
    }
    else if (dwCookie & P::kEntity)
    {
        if (Contains(M::kEntities, nRunStart, nEnd))
            nColor = kUserColor2;
    }
    else if (m_eKind == M::kSgml)
    {
        if (Number(nEnd))
            nColor = V::COLORINDEX_NUMBER;
    }
    else
        return true; // plain text: the run ends without a colour
    if (nColor < 0)
        return false;
    Add(nRunStart, nColor);
    return true;
}

// The run still open at the end of the scan, by rules of its own: in a tag an entity name
// counts too, in a script no function name.
void MarkupScan::ClassifyLastRun()
{
    int nColor = -1;
    if (dwCookie & P::kDirective)
    {
        if (TagName(i))
            nColor = V::COLORINDEX_KEYWORD;
        else if (AttributeName(i))
            nColor = kUserColor1;
        else if (Contains(M::kEntities, nRunStart, i))
            nColor = kUserColor2;
        else if (Number(i))
            nColor = V::COLORINDEX_NUMBER;
    }
    else if (InScript() && m_eKind != M::kHtml)
    {
        if (m_eKind == M::kPhp && Contains(M::kPhpKeywords, nRunStart, i))
            nColor = V::COLORINDEX_KEYWORD;
        else if (m_eKind == M::kPhp && Contains(M::kPhpOperators, nRunStart, i))
            nColor = V::COLORINDEX_OPERATOR;
        else if (m_eKind == M::kPhp && Contains(M::kPhpConstants, nRunStart, i))
            nColor = kUserColor2;
        else if (m_eKind == M::kAsp && Contains(M::kAspScriptWords, nRunStart, i))
            nColor = V::COLORINDEX_KEYWORD;
        else if (Number(i))
            nColor = V::COLORINDEX_NUMBER;
    }
    if (nColor >= 0)
        Add(nRunStart, nColor);
}
} // namespace

DWORD AMarkupLineParser::ParseLine(const Language& language, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                                   ColorBlock* pBuf, int& nActualItems)
{
    const Kind k = language.eKind;
    // html and asp carry the script block over a short line, php its own; sgml only the comment.
    const DWORD dwShortMask = k == kSgml  ? P::kBlockComment
                              : k == kPhp ? (P::kBlockComment | P::kPhpScript)
                                          : (P::kBlockComment | P::kScript);
    if (nLength <= 1 || !pszChars)
        return dwCookie & dwShortMask;
    MarkupScan scan(language, dwCookie, pszChars, nLength, pBuf, nActualItems);
    return scan.Run(kMarkupSteps);
}
