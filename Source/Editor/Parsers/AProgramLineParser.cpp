// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: AProgramLineParser, the programming-language scan and its members.
#include "Editor/Parsers/AProgramLineParser.h"

#include "Editor/Parsers/AKeywordSet.h"
#include "Editor/Parsers/LanguageKeywordLists.h"

#include <memory>

namespace
{
using P = ALineParser;
using V = TextColorIndex;
using A = AProgramLineParser;
namespace K = LanguageKeywordLists;

constexpr int kUserColor1 = 13;
constexpr int kUserColor2 = 14;

const A::Language kLanguages[] = {
    {"basic", 11, A::kBasic, true, {K::basic, nullptr, nullptr}},
    {"batch", 12, A::kBatch, false, {K::batch1, K::batch2, nullptr}},
    {"dcl", 13, A::kDcl, true, {K::dcl1, K::dcl2, K::dcl3}},
    {"fortran", 14, A::kFortran, false, {K::fortran, nullptr, nullptr}},
    {"is", 15, A::kIs, true, {K::is1, K::is2, K::is3}},
    {"pascal", 17, A::kPascal, false, {K::pascal, nullptr, nullptr}},
    {"perl", 18, A::kPerl, false, {K::perl, nullptr, nullptr}},
    {"rexx", 20, A::kRexx, false, {K::rexx1, K::rexx2, nullptr}},
    {"rsrc", 21, A::kRsrc, false, {K::rsrc1, K::rsrc2, nullptr}},
    {"sh", 23, A::kSh, false, {K::sh1, K::sh2, nullptr}},
    {"tcl", 25, A::kTcl, false, {K::tcl, nullptr, nullptr}},
    {"tex", 26, A::kTex, false, {K::tex1, K::tex2, nullptr}},
};
constexpr int kLanguageCount = static_cast<int>(sizeof kLanguages / sizeof kLanguages[0]);
} // namespace

const A::Language* AProgramLineParser::GetLanguages(int& nCount)
{
    nCount = kLanguageCount;
    return kLanguages;
}

const A::Language* AProgramLineParser::Find(int nType)
{
    return ALineParser::FindByType(kLanguages, nType);
}

const AKeywordSet& AProgramLineParser::GetKeywords(const Language& language, int nList)
{
    static const std::unique_ptr<AKeywordSet[]> sets = []
    {
        std::unique_ptr<AKeywordSet[]> made(new AKeywordSet[kLanguageCount * 3]);
        for (int i = 0; i < kLanguageCount; ++i)
        {
            for (int l = 0; l < 3; ++l)
            {
                made[i * 3 + l].Reset(kLanguages[i].bCaseSensitive);
                if (kLanguages[i].ppszLists[l])
                    made[i * 3 + l] = AKeywordSet(kLanguages[i].ppszLists[l], kLanguages[i].bCaseSensitive);
            }
        }
        return made;
    }();
    static const AKeywordSet empty;
    const auto index = &language - kLanguages;
    if (index < 0 || index >= kLanguageCount || nList < 0 || nList > 2)
        return empty;
    return sets[index * 3 + nList];
}

namespace
{
// The programming-language scan of one line. Its steps, in the order they look at a byte: the
// rest of a line comment, strings and literals, the member's comments and quotes (a step of its
// own per member), a directive's "#", and the words.
struct ProgramScan : ALineParser::Scan<ProgramScan>
{
    ProgramScan(const A::Language& language, DWORD dwCookie, LPCTSTR pszChars, int nLength, ColorBlock* pBuf,
                int& nActualItems);

    void StartBlock(int nPos)
    {
        P::AddStateOrOperatorBlock(
            pBuf, nActualItems, nPos, P::StateColor(dwCookie, m_bPreprocessorColor), nPos >= n,
            [&] { return IsRunByte(nPos); }, bRedefineBlock, bDecIndex);
    }
    void Finish()
    {
        if (nRunStart >= 0 && pBuf)
            ClassifyRun(i, true);
    }
    DWORD EndCookie() const
    {
        return m_bMaskAtEnd ? dwCookie & P::kBlockComment : P::EndOfLine(dwCookie, pszChars, n);
    }

    P::Step Quoted()
    {
        if (P::ScanQuoted(dwCookie, P::kString, '"', c[i], bRedefineBlock, [this] { return EscapedOnce(i); }))
            return P::kTaken;
        // A resource script's literal ends at a quote unless a backslash is before it.
        const auto escapedLiteral = [this]
        { return m_eMember == A::kRsrc ? AfterBackslash(i) : EscapedOnce(i); };
        return P::ScanQuoted(dwCookie, P::kLiteral, '\'', c[i], bRedefineBlock, escapedLiteral) ? P::kTaken
                                                                                                : P::kNotMine;
    }
    // The member's own step.
    P::Step MemberStep()
    {
        switch (m_eMember)
        {
        case A::kIs:
        case A::kRexx:
        case A::kRsrc:
        case A::kDcl:
            return SlashComments();
        case A::kFortran:
            return FortranComments();
        case A::kPascal:
            return PascalComments();
        case A::kPerl:
        case A::kSh:
        case A::kTcl:
        case A::kTex:
            return HashComments();
        case A::kBasic:
            return BasicComments();
        case A::kBatch:
            return BatchComments();
        }
        return P::kNotMine;
    }
    P::Step DirectiveStart()
    {
        return P::ScanDirectiveStart(pBuf, nActualItems, i, c[i], m_bDirectives, m_bFirstChar, dwCookie)
                   ? P::kTaken
                   : P::kNotMine;
    }
    P::Step Word()
    {
        return Words([this] { return IsRunByte(i); }, [this] { ClassifyRun(i, false); });
    }

    // ---- The members' steps ----
    // is, rexx, rsrc and dcl: "/* */" block comments, "//" line comments, a directive line
    // where only "/*" is looked for.
    P::Step SlashComments();
    // fortran: "!" anywhere or "C" first on the line starts a comment.
    P::Step FortranComments();
    // pascal: "(* *)" block comments.
    P::Step PascalComments();
    // perl, sh, tcl ("#") and tex ("%"): a comment to the end of the line.
    P::Step HashComments();
    // basic: "'" opens a literal, "REM" after a word's end a comment.
    P::Step BasicComments();
    // batch: ":" first on the line a label, "REM" first on the line a comment.
    P::Step BatchComments();

    P::Step Quote() { return OpenString(false) ? P::kTaken : P::kNotMine; }
    // A "/*" ends at byte i that is not the "/" of a "*/" as well.
    bool OpensBlockComment() const { return i > 0 && c[i] == '*' && c[i - 1] == '/' && m_nClosedAt != i - 1; }

    // A "." is a run byte (and restarts in normal text) between two bytes that start no word.
    bool LooseDot(int k) const
    {
        return k > 0 && !P::IsIdentStartChar(c[k - 1]) && !(k + 1 < n && P::IsIdentStartChar(c[k + 1]));
    }
    bool IsRunByte(int k) const
    {
        if (P::IsIdentChar(c[k]))
            return true;
        return c[k] == '.' && (m_bLooseDot || LooseDot(k));
    }
    int NextNonBlank(int k) const
    {
        while (k < n && P::IsBlank(c[k]))
            ++k;
        return k < n ? c[k] : 0;
    }
    void ClassifyRun(int nEnd, bool bAtEnd);
    bool IsFunctionName(int nEnd, bool bAtEnd) const;

    const A::Language& m_language;
    const A::Member m_eMember;
    // What each member has of the shared scan.
    const bool m_bPreprocessorColor; // a directive line has the preprocessor colour
    const bool m_bLooseDot;          // any "." is a run byte
    const bool m_bDirectives;        // a first "#" opens a directive line
    const bool m_bMaskAtEnd;         // no backslash rule at the end of the line
    bool m_bFirstChar;               // no byte but blanks has been read on a line that starts in no state
    bool m_bJustOpened = false;      // the "*" of a "/*" just read cannot close it
    int m_nClosedAt = -1;            // the "/" of the last "*/": it cannot open "//" or "/*" as well
};

constexpr ALineParser::StepTable<&ProgramScan::RestOfLineComment, &ProgramScan::Quoted,
                                 &ProgramScan::MemberStep, &ProgramScan::DirectiveStart, &ProgramScan::Word>
    kProgramSteps{};

ProgramScan::ProgramScan(const A::Language& language, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                         ColorBlock* pBuf, int& nActualItems)
    : Scan(dwCookie, pszChars, nLength, pBuf, nActualItems), m_language(language),
      m_eMember(language.eMember),
      m_bPreprocessorColor(m_eMember == A::kIs || m_eMember == A::kRsrc || m_eMember == A::kBatch),
      m_bLooseDot(m_eMember == A::kBatch || m_eMember == A::kTex || m_eMember == A::kDcl),
      m_bDirectives(m_eMember == A::kIs || m_eMember == A::kRsrc),
      m_bMaskAtEnd(m_eMember == A::kBatch || m_eMember == A::kTex || m_eMember == A::kDcl),
      m_bFirstChar((dwCookie & ~P::kBlockComment) == 0)
{
}

P::Step ProgramScan::SlashComments()
{
    if (dwCookie & P::kBlockComment)
    {
        if (i > 0 && c[i] == '/' && c[i - 1] == '*' && (i == 1 || !m_bJustOpened))
        {
            dwCookie &= ~P::kBlockComment;
            bRedefineBlock = true;
            m_nClosedAt = i;
        }
        m_bJustOpened = false;
        return P::kTaken;
    }
    if (i > 0 && c[i] == '/' && c[i - 1] == '/' && m_nClosedAt != i - 1)
        return OpenLineComment(i - 1);
    if (m_bDirectives && (dwCookie & P::kDirective))
    {
        if (OpensBlockComment())
            Open(i - 1, V::COLORINDEX_COMMENT, P::kBlockComment);
        return P::kTaken;
    }
    if (OpenString(false))
        return P::kTaken;
    if (OpensBlockComment())
    {
        Open(i - 1, V::COLORINDEX_COMMENT, P::kBlockComment);
        m_bJustOpened = true;
        return P::kTaken;
    }
    m_bJustOpened = false;
    return P::kNotMine;
}

P::Step ProgramScan::FortranComments()
{
    if (c[i] == '!' || (i == 0 && (c[i] == 'C' || c[i] == 'c')))
        return OpenLineComment(i);
    return Quote();
}

P::Step ProgramScan::PascalComments()
{
    if (dwCookie & P::kBlockComment)
    {
        if (i > 0 && c[i] == ')' && c[i - 1] == '*' && (i == 1 || c[i - 2] != '('))
        {
            dwCookie &= ~P::kBlockComment;
            bRedefineBlock = true;
        }
        return P::kTaken;
    }
    if (OpenString(false))
        return P::kTaken;
    if (i > 0 && c[i] == '*' && c[i - 1] == '(')
        return Open(i - 1, V::COLORINDEX_COMMENT, P::kBlockComment);
    return P::kNotMine;
}

P::Step ProgramScan::HashComments()
{
    if (c[i] == (m_eMember == A::kTex ? '%' : '#'))
        return OpenLineComment(i);
    return Quote();
}

P::Step ProgramScan::BasicComments()
{
    if (c[i] == '\'' && (i == 0 || !P::IsIdentChar(c[i - 1])))
        return Quote();
    if (i > 2 && !P::IsIdentChar(c[i]) && P::EqualsNoCase(c + i - 3, "REM", 3))
    {
        // The remark covers the word it ends; that word is not classified.
        nRunStart = -1;
        return OpenLineComment(i - 3);
    }
    return c[i] == '"' ? Quote() : P::kNotMine;
}

P::Step ProgramScan::BatchComments()
{
    if (OpenString(false))
        return P::kTaken;
    if (!m_bFirstChar)
        return P::kNotMine;
    if (c[i] == ':')
        return Open(i, V::COLORINDEX_PREPROCESSOR, P::kDirective);
    if (i + 3 <= n && P::EqualsNoCase(c + i, "REM", 3) && (i + 3 == n || P::IsBlank(c[i + 3])))
        return OpenLineComment(i);
    return P::kNotMine;
}

// Colours the run from nRunStart to nEnd - 1 by the language's lists (a batch command may carry
// its program extension), as a number or as a function name; bAtEnd when no byte follows it.
void ProgramScan::ClassifyRun(int nEnd, bool bAtEnd)
{
    const int nRun = nEnd - nRunStart;
    LPCTSTR pszRun = pszChars + nRunStart;
    static constexpr int kListColors[3] = {V::COLORINDEX_KEYWORD, kUserColor1, kUserColor2};
    for (int l = 0; l < 3; ++l)
    {
        if (!m_language.ppszLists[l])
            continue;
        const AKeywordSet& words = A::GetKeywords(m_language, l);
        bool bFound = words.Contains(pszRun, nRun);
        if (!bFound && m_eMember == A::kBatch && l == 1 && nRun > 4 &&
            (P::EqualsNoCase(c + nEnd - 4, ".COM", 4) || P::EqualsNoCase(c + nEnd - 4, ".EXE", 4)))
            bFound = words.Contains(pszRun, nRun - 4);
        if (bFound)
        {
            Add(nRunStart, kListColors[l]);
            return;
        }
    }
    if (P::IsNumber(pszRun, nRun))
    {
        Add(nRunStart, V::COLORINDEX_NUMBER);
        return;
    }
    if (IsFunctionName(nEnd, bAtEnd))
        Add(nRunStart, V::COLORINDEX_FUNCNAME);
}

// The function-name rule: fortran and batch have none, tex a "$" right after the run, dcl a "{"
// or ":" after it or a ":" before it, the others a "(" after it.
bool ProgramScan::IsFunctionName(int nEnd, bool bAtEnd) const
{
    switch (m_eMember)
    {
    case A::kFortran:
    case A::kBatch:
        return false;
    case A::kTex:
        return !bAtEnd && c[nEnd] == '$';
    case A::kDcl:
    {
        if (!bAtEnd)
        {
            const int ch = NextNonBlank(nEnd);
            if (ch == '{' || ch == ':')
                return true;
        }
        int k = nRunStart - 1;
        while (k >= 0 && P::IsBlank(c[k]))
            --k;
        return k >= 0 && c[k] == ':';
    }
    default:
        return !bAtEnd && NextNonBlank(nEnd) == '(';
    }
}
} // namespace

DWORD AProgramLineParser::ParseLine(const Language& language, DWORD dwCookie, LPCTSTR pszChars, int nLength,
                                    ColorBlock* pBuf, int& nActualItems)
{
    if (nLength <= 1 || !pszChars)
        return dwCookie & P::kBlockComment;
    ProgramScan scan(language, dwCookie, pszChars, nLength, pBuf, nActualItems);
    return scan.Run(kProgramSteps);
}
