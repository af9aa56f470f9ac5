// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: APlSqlCheckRun, the state of one run of the offline PL/SQL checker: input,
// position, reports and name checks (see the header).
#include "Grammars/APlSqlCheckRun.h"

#include <algorithm>
#include <cstring>
#include <utility>

// Feeds the checker its text, tracks the current line and judges names as they are declared and
// used. DeclareName adds to one symbol list, CheckNameUse searches it and LeaveScope removes the
// current level, so the calls must follow the order of the source. Refused names are counted in
// the findings and reported through ReportCheckError and ReportCheckMessage to the sink.
APlSqlCheckRun::APlSqlCheckRun(const CString& text, Sink sink) : m_text(text), m_sink(std::move(sink)) {}

size_t APlSqlCheckRun::ReadInput(char* pBuffer, size_t nMax)
{
    const std::string& text = m_text.str();
    // The read position never exceeds the size, so the rest cannot wrap; at the end the count is
    // 0.
    const size_t nCount = std::min(nMax, text.size() - m_nReadPos);
    std::memcpy(pBuffer, text.data() + m_nReadPos, nCount);
    m_nReadPos += nCount;
    return nCount;
}

void APlSqlCheckRun::ResetCheckPosition()
{
    // Only the line number and line text start over; the read position and the symbols stay as
    // they are.
    m_nLine = 1;
    m_strLineText.Empty();
}

void APlSqlCheckRun::StartLine()
{
    ++m_nLine;
    m_strLineText.Empty();
}

int APlSqlCheckRun::AddName(const char* pText, size_t nLength)
{
    m_names.emplace_back(pText, static_cast<int>(nLength));
    return static_cast<int>(m_names.size()) - 1;
}

CString APlSqlCheckRun::GetName(int nName) const
{
    // An invalid number gives an empty name, which CheckNameUse passes over.
    return nName >= 0 && static_cast<size_t>(nName) < m_names.size() ? m_names[static_cast<size_t>(nName)]
                                                                     : CString();
}

void APlSqlCheckRun::ReportCheckMessage(const CString& message)
{
    // "%s: %s" with the line text, kept whole however long the line is.
    CString entry = m_strLineText;
    entry += ": ";
    entry += message;
    // Calling an empty std::function would throw, so a run without a sink drops the entry.
    if (m_sink)
        m_sink(entry);
}

void APlSqlCheckRun::ReportCheckError(const CString& /*message*/)
{
    // Gives the column where the token starts, provided the line text already ends with it: 12
    // characters ending in a token of 5 give 1 + 12 - 5 = 8.
    const int nColumn = 1 + m_strLineText.GetLength() - m_strTokenText.GetLength();
    CString text;
    text.Format("\n\nFehler: \nZeile %i, \nSpalte %i \n", m_nLine, nColumn);
    ReportCheckMessage(text);
}

// ---- Name checks ------------------------------------------------------------------------------

void APlSqlCheckRun::DeclareName(CString name, int nKind)
{
    if (!m_bDeclaring)
        return;
    name.TrimLeft(' ');
    BOOL bRefused = FALSE;
    // With a procedure P known, another procedure P is accepted but a function P is refused.
    if (nKind == APlSqlSymbol::kProcedure || nKind == APlSqlSymbol::kFunction)
        // Overloads and a package or type header with its body share a name; another kind may not.
        bRefused = FindName(name, 0) && !FindName(name, nKind);
    else
        bRefused = FindName(name, 0);
    // A refused name is not added, so the earlier symbol stands alone.
    if (bRefused)
    {
        ++m_findings.nRedeclared;
        ReportCheckError(name);
    }
    else
        m_symbols.emplace_back(name, nKind, m_nScopeLevel);
}

void APlSqlCheckRun::CheckNameUse(CString name)
{
    if (!m_bChecking)
        return;
    name.TrimLeft(' ');
    // The empty test must come before name[0]. A leading colon marks a bind variable, which is
    // never declared in the text.
    if (!name.IsEmpty() && name[0] != ':' && !FindName(name, 0))
    {
        ++m_findings.nUndeclared;
        ReportCheckError(name);
    }
}

BOOL APlSqlCheckRun::FindName(const CString& name, int nKind) const
{
    return std::any_of(m_symbols.begin(), m_symbols.end(),
                       [&](const APlSqlSymbol& symbol)
                       { return symbol.HasName(name) && (nKind == 0 || symbol.GetKind() == nKind); });
}

void APlSqlCheckRun::LeaveScope()
{
    const int nLevel = m_nScopeLevel;
    m_symbols.erase(std::remove_if(m_symbols.begin(), m_symbols.end(),
                                   [nLevel](const APlSqlSymbol& symbol)
                                   { return symbol.GetScopeLevel() == nLevel; }),
                    m_symbols.end());
    // Lowered only after the removal; done earlier, the symbols of the enclosing level would be
    // the ones erased.
    --m_nScopeLevel;
}

CString APlSqlCheckRun::GetFirstWordOfLine() const
{
    int nStart = 0;
    return m_strLineText.Tokenize(" \t", nStart);
}
