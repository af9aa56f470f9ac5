// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextBuffer — lines and their blocks, flags, views, the insert and delete
// primitives and the word helpers. Undo is in CCrystalTextBufferUndo.cpp, files and whole-text
// setters in CCrystalTextBufferFile.cpp.
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "Editor/Buffer/EditContext.h"

#include "core/Diagnostics.h"
#include "core/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Keeps a document's text as a vector of lines, each holding a length-counted byte block, and
// changes it through a few primitives that the attached views hear about. An edit runs through
// InsertBytes or DeleteTextNoUndo: check the position and the read-only flag, rebuild the affected
// lines with AppendToLine and InsertLineAt, then pass a stack-allocated context to NotifyViews and
// set the modified flag. AddLine and RemoveLine work on the line array alone, with no notice to
// views and no read-only check. Setting a new text ends in FinishTextSet, which clears the history
// before it resets the views.
IMPLEMENT_DYNCREATE(CCrystalTextBuffer, CCmdTarget)

namespace
{
// Index = line-end mode.
const char* const kLineEnds[] = {"\r\n", "\n", "\r"};

// Subtracting 1 turns the lowest set bit off and the bits below it on, so the AND is zero only for
// a single bit. 0x08 & 0x07 gives 0 and passes; 0x0C & 0x0B gives 0x08 and fails. Zero needs its
// own test because it would pass the AND.
bool HasOneBit(DWORD dwFlag)
{
    return dwFlag != 0 && (dwFlag & (dwFlag - 1)) == 0;
}

// Separates words for the word helpers: a blank, or a control character (tab included).
bool IsWordSeparator(char ch)
{
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
    // count as separators, cutting words at every non-ASCII letter. Tab (9), LF (10) and CR (13)
    // fall under the limit, as does NUL.
    return ch == ' ' || static_cast<unsigned char>(ch) < 15;
}
} // namespace

CCrystalTextBuffer::CCrystalTextBuffer() = default;

CCrystalTextBuffer::~CCrystalTextBuffer()
{
    FreeAll();
}

// ---- Creation and lifetime -----------------------------------------------------------------------

BOOL CCrystalTextBuffer::InitNew(int nLineEndMode, BOOL bAddEmptyLine)
{
    // Existing lines are not freed here, so a buffer that was in use has to go through FreeAll
    // first.
    ASSERT(!m_bInit && m_aLines.empty());
    if (nLineEndMode < 0)
        nLineEndMode = 0;
    if (bAddEmptyLine)
        AddLine("", 0);
    // Only negative modes are mapped to 0 above; a mode over 2 trips the assertion in
    // SetLineEndMode and leaves the present mode in place.
    SetLineEndMode(nLineEndMode);
    m_nEncoding = encodingUtf8;
    m_bByteOrderMark = FALSE;
    FinishTextSet(TRUE);
    return TRUE;
}

// Views are not told, and they stay attached. The line-end mode, encoding, read-only and
// line-number settings also keep their values until the next initialisation sets them.
void CCrystalTextBuffer::FreeAll()
{
    FreeLines();
    m_aUndoBuf.clear();
    m_nUndoPosition = 0;
    m_nSyncPosition = 0;
    m_bUndoGroup = FALSE;
    m_bUndoBeginGroup = FALSE;
    m_bGroupStartedStep = FALSE;
    m_bInit = FALSE;
}

void CCrystalTextBuffer::FreeLines()
{
    // TextLine has no destructor that frees its characters, so each line's own block has to be
    // released before the vector is cleared.
    for (TextLine& line : m_aLines)
        FreeLine(line);
    m_aLines.clear();
    // clear() keeps the vector's capacity; this asks for the memory to be given back, which counts
    // after a text with very many lines.
    m_aLines.shrink_to_fit();
    // Lines of a load point into these blocks, so they may go only together with all the lines.
    m_aSharedBlocks.clear();
}

void CCrystalTextBuffer::ResetHistory()
{
    m_aUndoBuf.clear();
    m_nUndoPosition = 0;
    m_nSyncPosition = 0;
    m_bUndoGroup = FALSE;
    m_bUndoBeginGroup = FALSE;
    m_bGroupStartedStep = FALSE;
    m_nUndoBufSize = kUndoLimit;
}

void CCrystalTextBuffer::FinishTextSet(BOOL bClearLineNumbers, BOOL bReadOnly)
{
    // History and flags are settled before the notification at the end, so a view that reads the
    // buffer from its UpdateView sees the finished state.
    ResetHistory();
    m_bInit = TRUE;
    m_bReadOnly = bReadOnly;
    // The member is written directly, so an override of SetModified is not called for a fresh
    // text.
    m_bModified = FALSE;
    if (bClearLineNumbers)
        m_bShowLineNumbers = FALSE;
    NotifyViews(nullptr, nullptr, UPDATE_RESET, -1);
}

// ---- Line blocks ----------------------------------------------------------------------------------

void CCrystalTextBuffer::FreeLine(TextLine& line)
{
    // A shared line points somewhere inside a larger block that other lines use too, and such a
    // pointer must not be passed to free().
    if (!line.m_bShared)
        std::free(line.m_pcLine);
    // Leaves a valid empty line without a block: a later AppendToLine finds a capacity of 0 and
    // allocates. The line's flags are not touched.
    line.m_pcLine = nullptr;
    line.m_nLength = 0;
    line.m_nMax = 0;
    line.m_bShared = false;
}

// Gives a line its first block. The old pointer is overwritten without being freed, so the line
// must not own a block when this is called.
void CCrystalTextBuffer::SetLineText(TextLine& line, const char* pData, int nLength)
{
    // Capacity is always greater than the length: 0 gives 16, 15 gives 16 and 16 gives 32. The
    // allocation is therefore never of zero bytes.
    line.m_nMax = Capacity(nLength);
    line.m_pcLine = static_cast<char*>(std::malloc(static_cast<size_t>(line.m_nMax)));
    if (!line.m_pcLine)
        throw std::bad_alloc();
    line.m_bShared = false;
    if (nLength > 0)
        std::memcpy(line.m_pcLine, pData, static_cast<size_t>(nLength));
    line.m_nLength = nLength;
}

// Appends in place while the block has room, else moves the line to a larger block of its own.
// With 10 bytes in a block of 16, adding 5 stays in place; adding 10 needs 20 and allocates 32.
// pData must not point into this same line, because the old block may be freed before pData is
// read.
void CCrystalTextBuffer::AppendToLine(TextLine& line, const char* pData, int nLength)
{
    if (nLength <= 0)
        return;
    const int nNewLength = line.m_nLength + nLength;
    if (nNewLength > line.m_nMax)
    {
        // A line of a load leaves its shared block here, on its first growth.
        const int nMax = Capacity(nNewLength);
        char* pcNew = static_cast<char*>(std::malloc(static_cast<size_t>(nMax)));
        if (!pcNew)
            throw std::bad_alloc();
        if (line.m_nLength > 0)
            std::memcpy(pcNew, line.m_pcLine, static_cast<size_t>(line.m_nLength));
        if (!line.m_bShared)
            std::free(line.m_pcLine);
        line.m_pcLine = pcNew;
        line.m_nMax = nMax;
        line.m_bShared = false;
    }
    std::memcpy(line.m_pcLine + line.m_nLength, pData, static_cast<size_t>(nLength));
    line.m_nLength = nNewLength;
}

// The new line starts with all flags clear. An index equal to the line count appends, as do
// negative and larger ones. Inserting can move the whole vector, so references to lines taken
// earlier are no longer valid afterwards.
void CCrystalTextBuffer::InsertLineAt(int nIndex, const char* pData, int nLength)
{
    TextLine line;
    SetLineText(line, pData, nLength);
    if (nIndex < 0 || nIndex >= GetLineCount())
        m_aLines.push_back(line);
    else
        m_aLines.insert(m_aLines.begin() + nIndex, line);
}

void CCrystalTextBuffer::ReserveLines(size_t nCount)
{
    // Growing by at least half keeps repeated single additions cheap: at capacity 100 a request
    // for 101 reserves 150. Reserving just the requested count could reallocate and copy the
    // vector for each added line.
    if (nCount > m_aLines.capacity())
        m_aLines.reserve(std::max(nCount, m_aLines.capacity() + m_aLines.capacity() / 2));
}

// ---- Lines ----------------------------------------------------------------------------------------

int CCrystalTextBuffer::GetLineLength(int nLine) const
{
    ASSERT(nLine >= 0 && nLine < GetLineCount());
    return m_aLines[static_cast<size_t>(nLine)].m_nLength;
}

LPCTSTR CCrystalTextBuffer::GetLineText(int nLine) const
{
    ASSERT(nLine >= 0 && nLine < GetLineCount());
    const TextLine& line = m_aLines[static_cast<size_t>(nLine)];
    // A line without a block still yields a usable pointer, so callers can add offset 0 or copy
    // zero bytes without a null check.
    return line.m_pcLine ? line.m_pcLine : "";
}

DWORD CCrystalTextBuffer::GetLineFlags(int nLine) const
{
    ASSERT(nLine >= 0 && nLine < GetLineCount());
    return m_aLines[static_cast<size_t>(nLine)].m_dwFlags;
}

void CCrystalTextBuffer::AddLine(LPCTSTR pszText, int nLength, int nIndex)
{
    // A null text forces length 0 whatever nLength says; SetLineText then skips its copy and never
    // reads the pointer.
    if (pszText == nullptr)
        nLength = 0;
    else if (nLength < 0)
        nLength = static_cast<int>(std::strlen(pszText));
    ReserveLines(m_aLines.size() + 1);
    InsertLineAt(nIndex, pszText, nLength);
    if (GetLineCount() % 5000 == 0)
        TRACE("%d lines loaded!\n", GetLineCount());
}

void CCrystalTextBuffer::RemoveLine(int nIndex)
{
    ASSERT(nIndex >= 0 && nIndex < GetLineCount());
    if (nIndex < 0 || nIndex >= GetLineCount())
        return;
    // The block must be freed before the erase, which drops the only pointer to it.
    FreeLine(m_aLines[static_cast<size_t>(nIndex)]);
    m_aLines.erase(m_aLines.begin() + nIndex);
}

void CCrystalTextBuffer::MarkSaved()
{
    SetModified(FALSE);
    // The history is kept, so undo still works after a save; Undo and Redo compare against this
    // position to set the modified flag.
    m_nSyncPosition = m_nUndoPosition;
}

BOOL CCrystalTextBuffer::IsValidPosition(int nLine, int nChar) const
{
    // nChar may equal the length: the place behind the last character is a valid caret and insert
    // position.
    return nLine >= 0 && nLine < GetLineCount() && nChar >= 0 && nChar <= GetLineLength(nLine);
}

// Tells whether a position lies between two characters. It does no range check of its own, so
// callers test IsValidPosition first.
BOOL CCrystalTextBuffer::IsCharBoundary(int nLine, int nChar) const
{
    const TextLine& line = m_aLines[static_cast<size_t>(nLine)];
    // Must come before the byte is read: lines are not terminated, so the byte at the length may
    // lie outside the block, and an empty line may have no block.
    if (nChar == 0 || nChar == line.m_nLength)
        return TRUE;
    if ((static_cast<unsigned char>(line.m_pcLine[nChar]) & 0xC0) != 0x80)
        return TRUE; // not a continuation byte
    // A continuation byte need not belong to a sequence, since lines can hold malformed UTF-8.
    // Stepping one character back and one forward again lands on nChar when a character ends
    // there, and beyond it when nChar is inside one.
    const int nPrev = AfxUtf8PrevChar(line.m_pcLine, line.m_nLength, nChar);
    return AfxUtf8NextChar(line.m_pcLine, line.m_nLength, nPrev) == nChar;
}

// ---- Flags ----------------------------------------------------------------------------------------

void CCrystalTextBuffer::SetLineFlag(int nLine, DWORD dwFlag, BOOL bSet, BOOL bRemoveFromPreviousLine,
                                     BOOL bUpdate)
{
    // Looking a flag up or moving it between lines makes sense for a single bit only.
    // bRemoveFromPreviousLine defaults to TRUE, so a call with flag 0 or a mask of several bits
    // has to pass FALSE explicitly, even when it clears.
    if (!HasOneBit(dwFlag) && (nLine == -1 || bRemoveFromPreviousLine))
        return;
    if (nLine == -1)
    {
        nLine = FindFlaggedLine(dwFlag);
        if (nLine == -1)
            return;
        // The line found is itself the present holder, so there is no other line to take the flag
        // from.
        bRemoveFromPreviousLine = FALSE;
    }
    ASSERT(nLine >= 0 && nLine < GetLineCount());
    if (nLine < 0 || nLine >= GetLineCount())
        return;

    const DWORD dwOld = m_aLines[static_cast<size_t>(nLine)].m_dwFlags;
    DWORD dwNew = dwOld & ~dwFlag;
    if (bSet)
        dwNew = dwFlag == 0 ? 0 : dwOld | dwFlag;
    // Leaves before any line is touched, so views get no notice for a flag that is already as
    // wanted and no other line is searched.
    if (dwNew == dwOld)
        return;

    if (bSet && bRemoveFromPreviousLine)
    {
        // Stops at the first other holder, which is enough while a flag moved this way sits on one
        // line at a time. The old holder is cleared and reported before the new line is set, so
        // during that first notice the new line does not show the flag yet.
        for (int i = 0; i < GetLineCount(); ++i)
        {
            if (i != nLine && (m_aLines[static_cast<size_t>(i)].m_dwFlags & dwFlag) != 0)
            {
                m_aLines[static_cast<size_t>(i)].m_dwFlags &= ~dwFlag;
                if (bUpdate)
                    NotifyViews(nullptr, nullptr, UPDATE_SINGLELINE | UPDATE_FLAGSONLY, i);
                break;
            }
        }
    }
    m_aLines[static_cast<size_t>(nLine)].m_dwFlags = dwNew;
    if (bUpdate)
        NotifyViews(nullptr, nullptr, UPDATE_SINGLELINE | UPDATE_FLAGSONLY, nLine);
}

int CCrystalTextBuffer::FindFlaggedLine(DWORD dwMask) const
{
    for (int i = 0; i < GetLineCount(); ++i)
    {
        if ((m_aLines[static_cast<size_t>(i)].m_dwFlags & dwMask) != 0)
            return i;
    }
    return -1;
}

int CCrystalTextBuffer::GetFlaggedLine(DWORD dwFlag) const
{
    return HasOneBit(dwFlag) ? FindFlaggedLine(dwFlag) : -1;
}

int CCrystalTextBuffer::GetNextBookmarkLine(int nCurrentLine) const
{
    const int nCount = GetLineCount();
    if (nCount == 0)
        return -1;
    int nStart = nCurrentLine;
    if (nStart >= 0 && nStart < nCount && (GetLineFlags(nStart) & LF_BOOKMARK) != 0)
        ++nStart;
    nStart = std::max(nStart, 0);
    for (int i = nStart; i < nCount; ++i)
        if (GetLineFlags(i) & LF_BOOKMARK)
            return i;
    // Covers the whole text and not just the part before the start, so a lone bookmark on the
    // current line is found again.
    for (int i = 0; i < nCount; ++i)
        if (GetLineFlags(i) & LF_BOOKMARK)
            return i;
    return -1;
}

int CCrystalTextBuffer::GetPrevBookmarkLine(int nCurrentLine) const
{
    const int nCount = GetLineCount();
    if (nCount == 0)
        return -1;
    int nStart = nCurrentLine;
    if (nStart >= 0 && nStart < nCount && (GetLineFlags(nStart) & LF_BOOKMARK) != 0)
        --nStart;
    nStart = std::min(nStart, nCount - 1);
    for (int i = nStart; i >= 0; --i)
        if (GetLineFlags(i) & LF_BOOKMARK)
            return i;
    for (int i = nCount - 1; i >= 0; --i)
        if (GetLineFlags(i) & LF_BOOKMARK)
            return i;
    return -1;
}

// ---- State ----------------------------------------------------------------------------------------

void CCrystalTextBuffer::SetModified(BOOL bModified)
{
    m_bModified = bModified;
}

void CCrystalTextBuffer::SetLineEndMode(int nMode)
{
    ASSERT(nMode >= -1 && nMode <= 2);
    if (nMode >= -1 && nMode <= 2)
        m_nCRLFMode = nMode;
}

LPCTSTR CCrystalTextBuffer::GetLineEnding() const
{
    // Mode -1 is a legal state and must not be used as an index into the table.
    if (m_nCRLFMode < 0 || m_nCRLFMode > 2)
        return "";
    return kLineEnds[m_nCRLFMode];
}

void CCrystalTextBuffer::SetEncoding(Encoding nEncoding, BOOL bByteOrderMark)
{
    m_nEncoding = nEncoding;
    // The mark exists for UTF-8 only, so a request for it with the other encoding is dropped.
    m_bByteOrderMark = nEncoding == encodingUtf8 && bByteOrderMark;
}

// ---- Views ----------------------------------------------------------------------------------------

void CCrystalTextBuffer::AttachView(ATextBufferView* pView)
{
    ASSERT(pView != nullptr);
    // The pointer is stored without ownership, and nothing here deletes it; a view has to detach
    // before it is destroyed.
    m_lpViews.push_back(pView);
}

void CCrystalTextBuffer::DetachView(ATextBufferView* pView)
{
    const auto it = std::find(m_lpViews.begin(), m_lpViews.end(), pView);
    ASSERT(it != m_lpViews.end());
    if (it != m_lpViews.end())
        m_lpViews.erase(it);
}

// The source view is called like the others; pSource is merely passed on so that each view can
// recognise its own edit. The edits here build pContext on the stack, so a view must not keep the
// pointer after its update.
void CCrystalTextBuffer::NotifyViews(ATextBufferView* pSource, EditContext* pContext, DWORD dwUpdateFlags,
                                     int nLineIndex)
{
    // A view may detach from inside its update; walk a copy.
    const std::vector<ATextBufferView*> views = m_lpViews;
    for (ATextBufferView* pView : views)
        pView->UpdateView(pSource, pContext, dwUpdateFlags, nLineIndex);
}

// ---- Text -----------------------------------------------------------------------------------------

void CCrystalTextBuffer::GetTextRange(int nStartLine, int nStartChar, int nEndLine, int nEndChar,
                                      CString& text, LPCTSTR pszCRLF) const
{
    ASSERT(m_bInit);
    ASSERT(IsValidPosition(nStartLine, nStartChar) && IsValidPosition(nEndLine, nEndChar));
    ASSERT(nStartLine < nEndLine || (nStartLine == nEndLine && nStartChar <= nEndChar));
    if (pszCRLF == nullptr)
        pszCRLF = "\r\n";
    ASSERT(*pszCRLF != '\0');
    std::string& out = text.str();
    // Cleared before the release-build checks, so an invalid position yields an empty text and not
    // the caller's old one.
    out.clear();
    if (!IsValidPosition(nStartLine, nStartChar) || !IsValidPosition(nEndLine, nEndChar))
        return;
    const size_t nCRLF = std::strlen(pszCRLF);
    if (nStartLine == nEndLine)
    {
        if (nEndChar > nStartChar)
            out.assign(GetLineText(nStartLine) + nStartChar, static_cast<size_t>(nEndChar - nStartChar));
        return;
    }
    // An upper bound, since it counts the first and last lines in full; it lets the text be built
    // with one allocation. Appending by explicit length also keeps NUL bytes. From character 1 of
    // "abc" to character 1 of "de" the result is "bc", CR LF, "d".
    size_t nSize = 0;
    for (int i = nStartLine; i <= nEndLine; ++i)
        nSize += static_cast<size_t>(GetLineLength(i)) + nCRLF;
    out.reserve(nSize);
    out.append(GetLineText(nStartLine) + nStartChar,
               static_cast<size_t>(GetLineLength(nStartLine) - nStartChar));
    out.append(pszCRLF, nCRLF);
    for (int i = nStartLine + 1; i < nEndLine; ++i)
    {
        out.append(GetLineText(i), static_cast<size_t>(GetLineLength(i)));
        out.append(pszCRLF, nCRLF);
    }
    out.append(GetLineText(nEndLine), static_cast<size_t>(nEndChar));
}

BOOL CCrystalTextBuffer::InsertTextNoUndo(ATextBufferView* pSource, int nLine, int nPos, LPCTSTR pszText,
                                          int& nEndLine, int& nEndChar)
{
    const int nLength = pszText ? static_cast<int>(std::strlen(pszText)) : 0;
    return InsertBytes(pSource, nLine, nPos, pszText ? pszText : "", nLength, nullptr, nEndLine, nEndChar);
}

BOOL CCrystalTextBuffer::InsertBytes(ATextBufferView* pSource, int nLine, int nPos, const char* pData,
                                     int nLength, const std::vector<int>* pLineLength, int& nEndLine,
                                     int& nEndChar)
{
    ASSERT(m_bInit);
    ASSERT(IsValidPosition(nLine, nPos));
    if (!IsValidPosition(nLine, nPos))
        return FALSE;
    ASSERT(IsCharBoundary(nLine, nPos));
    // Tested before the line is cut below, so a refused insert leaves the text and the end
    // position untouched.
    if (m_bReadOnly)
        return FALSE;

    // The part behind the position moves aside; the line is cut there.
    TextLine& first = m_aLines[static_cast<size_t>(nLine)];
    // A copy is needed because appending the first piece can overwrite these bytes or free their
    // block.
    const std::string rest(first.m_pcLine ? first.m_pcLine + nPos : "",
                           static_cast<size_t>(first.m_nLength - nPos));
    first.m_nLength = nPos;

    // Pieces of the text, each ended by a line break except the last.
    std::vector<std::pair<int, int>> pieces; // (offset, length)
    if (pLineLength)
    {
        int nOffset = 0;
        for (size_t i = 0; i < pLineLength->size(); ++i)
        {
            pieces.emplace_back(nOffset, (*pLineLength)[i]);
            // The 2 skips the CR LF between pieces. Lengths 3 and 2 in a text of 7 bytes give
            // offsets 0 and 5; the sum ends at 9, two too many for the separator that does not
            // follow the last piece, hence the check below.
            nOffset += (*pLineLength)[i] + 2;
        }
        ASSERT(nOffset - 2 == nLength);
    }
    else
    {
        int nStart = 0;
        for (int i = 0; i < nLength; ++i)
        {
            if (pData[i] != '\r' && pData[i] != '\n')
                continue;
            pieces.emplace_back(nStart, i - nStart);
            if (pData[i] == '\r' && i + 1 < nLength && pData[i + 1] == '\n')
                ++i; // CR LF is one break
            nStart = i + 1;
        }
        // Always adds a last piece, even an empty one, so pieces[0] exists for an empty text. "a",
        // CR LF, "b", LF gives (0,1), (3,1) and (5,0); the empty piece puts the rest on a line of
        // its own.
        pieces.emplace_back(nStart, nLength - nStart);
    }

    int nCurrent = nLine;
    // Indexes the vector anew, as does the lookup of the last line below: the reserve and the
    // inserts in between can move the lines and leave the earlier reference dangling. The first
    // line keeps its flags.
    AppendToLine(m_aLines[static_cast<size_t>(nLine)], pData + pieces[0].first, pieces[0].second);
    if (pieces.size() > 1)
    {
        ReserveLines(m_aLines.size() + pieces.size() - 1);
        for (size_t i = 1; i < pieces.size(); ++i)
            InsertLineAt(++nCurrent, pData + pieces[i].first, pieces[i].second);
    }
    TextLine& last = m_aLines[static_cast<size_t>(nCurrent)];
    nEndLine = nCurrent;
    // Has to be read before the rest is appended. Inserting "x", LF, "y" at 2 in "abcd" gives
    // "abx" and "ycd", and the end is character 1 of the second line.
    nEndChar = last.m_nLength;
    AppendToLine(last, rest.data(), static_cast<int>(rest.size()));

    InsertContext context(CPoint(nPos, nLine), CPoint(nEndChar, nEndLine));
    NotifyViews(pSource, &context,
                nEndLine > nLine ? UPDATE_LINELEN | UPDATE_VIEWPOS : UPDATE_LINELEN | UPDATE_SINGLELINE,
                nLine);
    // SetModified is virtual, so calling it only on the change from unmodified spares an override
    // a call for each keystroke. It runs after the views were told.
    if (!m_bModified)
        SetModified(TRUE);
    return TRUE;
}

BOOL CCrystalTextBuffer::DeleteTextNoUndo(ATextBufferView* pSource, int nStartLine, int nStartChar,
                                          int nEndLine, int nEndChar)
{
    ASSERT(m_bInit);
    ASSERT(IsValidPosition(nStartLine, nStartChar) && IsValidPosition(nEndLine, nEndChar));
    ASSERT(nStartLine < nEndLine || (nStartLine == nEndLine && nStartChar < nEndChar));
    if (!IsValidPosition(nStartLine, nStartChar) || !IsValidPosition(nEndLine, nEndChar) ||
        nEndLine < nStartLine || (nStartLine == nEndLine && nEndChar <= nStartChar))
        return FALSE;
    ASSERT(IsCharBoundary(nStartLine, nStartChar) && IsCharBoundary(nEndLine, nEndChar));
    if (m_bReadOnly)
        return FALSE;

    // Holds the range in coordinates from before the removal; by the time the views get it, the
    // end position may no longer exist in the text.
    DeleteContext context(CPoint(nStartChar, nStartLine), CPoint(nEndChar, nEndLine));
    if (nStartLine == nEndLine)
    {
        TextLine& line = m_aLines[static_cast<size_t>(nStartLine)];
        const int nTail = line.m_nLength - nEndChar;
        // Source and target overlap whenever the tail is longer than the removed part, so memcpy
        // would not do.
        if (nTail > 0)
            std::memmove(line.m_pcLine + nStartChar, line.m_pcLine + nEndChar, static_cast<size_t>(nTail));
        line.m_nLength -= nEndChar - nStartChar;
        NotifyViews(pSource, &context, UPDATE_LINELEN | UPDATE_SINGLELINE, nStartLine);
    }
    else
    {
        const TextLine& endLine = m_aLines[static_cast<size_t>(nEndLine)];
        // The tail of the end line is copied out before that line's block is freed. Deleting from
        // character 1 of "abc" to character 2 of "ghij" two lines below leaves "a" + "ij" = "aij".
        const std::string rest(endLine.m_pcLine ? endLine.m_pcLine + nEndChar : "",
                               static_cast<size_t>(endLine.m_nLength - nEndChar));
        for (int i = nStartLine + 1; i <= nEndLine; ++i)
            FreeLine(m_aLines[static_cast<size_t>(i)]);
        // Removes the lines behind the start line up to and including the end line, and their
        // flags with them; the joined line keeps the start line's flags.
        m_aLines.erase(m_aLines.begin() + nStartLine + 1, m_aLines.begin() + nEndLine + 1);
        TextLine& line = m_aLines[static_cast<size_t>(nStartLine)];
        line.m_nLength = nStartChar;
        AppendToLine(line, rest.data(), static_cast<int>(rest.size()));
        NotifyViews(pSource, &context, UPDATE_LINELEN | UPDATE_VIEWPOS, nStartLine);
    }
    if (!m_bModified)
        SetModified(TRUE);
    return TRUE;
}

// ---- Word helpers ---------------------------------------------------------------------------------

void CCrystalTextBuffer::GetQualifiedNameBeforeDot(int nChar, int nLine, CString& strQualifier,
                                                   CString& strName) const
{
    ASSERT(IsValidPosition(nLine, nChar));
    if (!IsValidPosition(nLine, nChar) || nChar < 1)
        return;
    const char* pcLine = GetLineText(nLine);
    // Skips the character at nChar - 1, taken to be the dot without a test. For "FROM dbo.users."
    // with nChar 15 the scan stops at the blank at 4, the word runs from 5 to 13, and its last dot
    // splits it into "dbo" and "users".
    int nWordStart = nChar - 2;
    while (nWordStart >= 0 && !IsWordSeparator(pcLine[nWordStart]))
        --nWordStart;
    ++nWordStart;
    const int nWordEnd = nChar - 1; // the typed dot stays out
    // Nothing but a separator or the line start stands before the dot; the outputs are left alone.
    if (nWordEnd <= nWordStart)
        return;
    const CString word(pcLine + nWordStart, nWordEnd - nWordStart);
    const int nDot = word.ReverseFind('.');
    if (nDot < 0)
    {
        strQualifier.Empty();
        strName = word;
        return;
    }
    strQualifier = word.Left(nDot);
    strName = word.Mid(nDot + 1);
}

void CCrystalTextBuffer::GetWordBeforeCaret(int nChar, int nLine, CString& strWord) const
{
    ASSERT(IsValidPosition(nLine, nChar));
    strWord.Empty();
    if (!IsValidPosition(nLine, nChar) || nChar < 1)
        return;
    const char* pcLine = GetLineText(nLine);
    if (IsWordSeparator(pcLine[nChar - 1]))
        return;
    // The character at nChar - 1 was just found to be part of the word, so the scan starts one
    // before it. A dot does not end the word: in "x dbo.us" with nChar 8 the result is "dbo.us".
    int nWordStart = nChar - 2;
    while (nWordStart >= 0 && !IsWordSeparator(pcLine[nWordStart]))
        --nWordStart;
    ++nWordStart;
    strWord = CString(pcLine + nWordStart, nChar - nWordStart);
}
