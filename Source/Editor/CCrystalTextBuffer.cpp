// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextBuffer, the lines and line-end mode of one editor text.
#include "Editor/CCrystalTextBuffer.h"

#include "DBUtilities/AUtil.h"

#include "core/Diagnostics.h"

#include <cstring>

// Holds an editor text as a vector of lines stored without their line ends, beside a line-end mode
// that indexes a table of the three endings. InitNew starts an empty text, while SetText and
// SetTextLF split a whole string and hand each piece to AddLine. Neither setter clears first, so
// FreeAll has to run before them when the old text is to be replaced. Both end in FinishTextSet,
// which leaves the buffer initialised, writable and unmodified.
IMPLEMENT_DYNCREATE(CCrystalTextBuffer, CCmdTarget)

namespace
{
// Index = line-end mode.
const char* const kLineEnds[] = {"\r\n", "\n", "\r"};
} // namespace

CCrystalTextBuffer::CCrystalTextBuffer() = default;

CCrystalTextBuffer::~CCrystalTextBuffer() = default;

BOOL CCrystalTextBuffer::InitNew(int nLineEndMode, BOOL bAddEmptyLine)
{
    ASSERT(!m_bInit && m_lines.empty());
    if (nLineEndMode < 0)
        nLineEndMode = 0;
    if (bAddEmptyLine)
        AddLine("", 0);
    m_bInit = TRUE;
    m_bReadOnly = FALSE;
    m_bShowLineNumbers = FALSE;
    m_bModified = FALSE;
    SetLineEndMode(nLineEndMode);
    return TRUE;
}

void CCrystalTextBuffer::FreeAll()
{
    m_lines.clear();
    m_bInit = FALSE;
}

int CCrystalTextBuffer::GetLineLength(int nLine) const
{
    ASSERT(nLine >= 0 && nLine < GetLineCount());
    return m_lines[static_cast<size_t>(nLine)].GetLength();
}

LPCTSTR CCrystalTextBuffer::GetLineText(int nLine) const
{
    ASSERT(nLine >= 0 && nLine < GetLineCount());
    return m_lines[static_cast<size_t>(nLine)];
}

void CCrystalTextBuffer::AddLine(LPCTSTR pszText, int nLength, int nIndex)
{
    if (pszText == nullptr)
        nLength = 0;
    else if (nLength < 0)
        nLength = static_cast<int>(std::strlen(pszText));
    CString line(pszText, nLength);
    // An index equal to the line count appends, as a negative one does; a smaller one pushes the
    // lines from there down by one.
    if (nIndex < 0 || nIndex >= GetLineCount())
        m_lines.push_back(line);
    else
        m_lines.insert(m_lines.begin() + nIndex, line);
}

BOOL CCrystalTextBuffer::SetText(CString& text, BOOL bConvert)
{
    // The mode goes out one higher than it is stored: 0 (DOS) as 1, 2 (Mac) as 3.
    if (bConvert && m_nCRLFMode >= 0)
        AUtil().ConvertLineEnds(m_nCRLFMode + 1, text);
    if (text.Find("\r\n") < 0)
        return SetTextLF(text);

    int nStart = 0;
    for (int nEnd = text.Find("\r\n"); nEnd >= 0; nEnd = text.Find("\r\n", nStart))
    {
        AddLine(static_cast<LPCTSTR>(text) + nStart, nEnd - nStart);
        nStart = nEnd + 2;
    }
    if (nStart < text.GetLength())
        AddLine(static_cast<LPCTSTR>(text) + nStart, text.GetLength() - nStart);
    FinishTextSet();
    m_bShowLineNumbers = FALSE;
    return TRUE;
}

BOOL CCrystalTextBuffer::SetTextLF(CString& text)
{
    text.TrimRight();
    // The added LF closes the last line like the others: "a\nb" becomes "a\nb\n" and gives "a" and
    // "b"; an empty text becomes "\n" and gives one empty line.
    const CString work = text + "\n";
    int nStart = 0;
    for (int nEnd = work.Find('\n'); nEnd >= 0; nEnd = work.Find('\n', nStart))
    {
        AddLine(static_cast<LPCTSTR>(work) + nStart, nEnd - nStart);
        nStart = nEnd + 1;
    }
    FinishTextSet();
    return TRUE;
}

void CCrystalTextBuffer::FinishTextSet()
{
    m_bInit = TRUE;
    m_bReadOnly = FALSE;
    m_bModified = FALSE;
}

void CCrystalTextBuffer::SetLineEndMode(int nMode)
{
    ASSERT(nMode >= -1 && nMode <= 2);
    if (nMode >= -1 && nMode <= 2)
        m_nCRLFMode = nMode;
}

LPCTSTR CCrystalTextBuffer::GetLineEnding() const
{
    if (m_nCRLFMode < 0 || m_nCRLFMode > 2)
        return "";
    return kLineEnds[m_nCRLFMode];
}
