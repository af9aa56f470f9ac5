// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the console of a running script.
#include "basic/windows/c_terminal.h"

#include "basic/windows/BasicWindowProvider.h"
#include "basic/windows/c_terminal_window.h"

#include "core/KernelObjects.h"
#include "core/Utf8.h"
#include "core/WinMessages.h"

#include <algorithm>

// Keeps the text, the input line and the view position of a script's console, and tells an
// optional window what to repaint. Public operations that change state run their body through
// OnWindowThread, while the private helpers assume they are already on that thread. Statements add
// lines with PrintLine and open an input with BeginInput; OnKeyDown and OnChar then edit m_input
// until return or Close switches input mode off and sets the I/O event. The window is told only
// that something changed and reads the new state back, so fields are updated before it is asked to
// refresh scroll bars or caret.
c_terminal::c_terminal(HANDLE hIoEvent) : m_hIoEvent(hIoEvent)
{
    // Each slot gets its string here and keeps one for good: PrintLine rotates the pointers and
    // Clear empties the strings, so the other methods dereference slots without a null check.
    for (std::unique_ptr<BasicString>& pLine : m_lines)
        pLine = std::make_unique<BasicString>();
}

void c_terminal::SetProvider(BasicWindowProvider* pProvider)
{
    // The maker runs only when there is a provider; with null, Reset just drops the old window.
    m_window.Reset(pProvider,
                   [this](BasicWindowProvider& provider) { return provider.CreateTerminalWindow(*this); });
}

HWND c_terminal::GetWindow() const
{
    return Window() ? Window()->GetHandle() : nullptr;
}

// ---- The statements' side ----

void c_terminal::Show()
{
    OnWindowThread(
        [this]
        {
            // Undoes an earlier Close, which clears this flag; Hide leaves it alone, so a hidden
            // terminal still counts as open.
            m_bOpen = 1;
            m_bVisible = true;
            if (c_terminal_window* pWindow = Window())
                pWindow->Present();
        });
}

void c_terminal::Hide()
{
    OnWindowThread(
        [this]
        {
            m_bVisible = false;
            if (c_terminal_window* pWindow = Window())
                pWindow->Withdraw();
        });
}

void c_terminal::PrintLine(const char* pszText)
{
    // Null prints an empty line. The lambda takes this copy by reference, which relies on the
    // carried call having finished when OnWindowThread returns.
    const std::string text(pszText ? pszText : "");
    OnWindowThread(
        [this, &text]
        {
            if (m_nLineCount == kSlotCount)
            {
                // The oldest line goes; its string object becomes the new last slot.
                std::rotate(m_lines.begin(), m_lines.begin() + 1, m_lines.end());
                // After the rotation the former current line sits in slot 254, so the typed text
                // is joined to it there, and slot 255 takes the new text.
                m_lines[kSlotCount - 2]->Append(m_input);
                m_nWidestLine = std::max(m_nWidestLine, CharCount(m_lines[kSlotCount - 2]->GetText()));
                *m_lines[kSlotCount - 1] = text.c_str();
                m_input.Empty();
                // The lines moved down one slot while m_nFirstVisible stayed, so the picture moves
                // up by one row to match.
                if (m_nLineHeight > 0)
                    if (c_terminal_window* pWindow = Window())
                        pWindow->ScrollContent(0, -m_nLineHeight);
                RedrawCurrentRow();
            }
            else
            {
                BasicString& current = *m_lines[static_cast<size_t>(m_nLineCount - 1)];
                // The typed text must be joined to the old current line before the count grows,
                // because the count decides which slot is current.
                current.Append(m_input);
                m_nWidestLine = std::max(m_nWidestLine, CharCount(current.GetText()));
                *m_lines[static_cast<size_t>(m_nLineCount)] = text.c_str();
                ++m_nLineCount;
                m_input.Empty();
                // With 16-pixel lines and a client height of 160, the tenth line from the top of
                // the view makes 160 >= 160 and calls ScrollToBottom, which still returns early;
                // the eleventh makes it scroll.
                if ((m_nLineCount - m_nFirstVisible) * m_nLineHeight >= m_nClientHeight)
                    ScrollToBottom();
                UpdateScrollBars();
                RedrawCurrentRow();
            }
            m_nWidestLine = std::max(m_nWidestLine, CurrentLength());
            // A view scrolled right for a long input is brought back to where the new, perhaps
            // shorter, current line ends.
            if (m_nHorzPos != 0)
            {
                FollowCaret();
                UpdateScrollBars();
            }
        });
}

void c_terminal::Clear()
{
    OnWindowThread(
        [this]
        {
            m_nHorzPos = 0;
            m_nFirstVisible = 0;
            m_nLineCount = 1;
            m_nWidestLine = 0;
            for (std::unique_ptr<BasicString>& pLine : m_lines)
                pLine->Empty();
            m_input.Empty();
            if (c_terminal_window* pWindow = Window())
                pWindow->Redraw(nullptr);
        });
}

void c_terminal::BeginInput()
{
    OnWindowThread(
        [this]
        {
            // Input mode goes on first, since OnKeyDown and OnChar drop everything while it is
            // off.
            m_bInputMode = 1;
            if (c_terminal_window* pWindow = Window())
            {
                pWindow->TakeFocus();
                PlaceCaret();
            }
        });
    // Runs on the calling thread after the carried part, so the headless user's typing finds input
    // mode already on. The answer is given before BeginInput returns.
    if (!Window() && m_headlessUser)
        m_headlessUser(*this);
}

std::string c_terminal::GetInputText() const
{
    std::string text;
    // Fills a local through a reference, so the text is read on the thread that edits it and the
    // caller gets its own copy.
    OnWindowThread([this, &text] { text = m_input.GetText(); });
    return text;
}

// ---- The user's side ----

void c_terminal::OnKeyDown(UINT nVirtKey)
{
    OnWindowThread(
        [this, nVirtKey]
        {
            if (!m_bInputMode)
                return;
            const int32_t nLength = CharCount(m_input.GetText());
            bool bChanged = false;
            switch (nVirtKey)
            {
            case VK_END:
                m_nCaretColumn = nLength;
                break;
            case VK_HOME:
                m_nCaretColumn = 0;
                break;
            case VK_LEFT:
                if (m_nCaretColumn > 0)
                    --m_nCaretColumn;
                break;
            case VK_RIGHT:
                if (m_nCaretColumn < nLength)
                    ++m_nCaretColumn;
                break;
            case VK_DELETE:
                if (m_nCaretColumn < nLength)
                {
                    // The caret column counts characters but the string is indexed by bytes. In
                    // "aé" with the caret at column 1, the byte index is 1 and the character has 2
                    // bytes; removing at index 1 twice works because the rest moves down each
                    // time.
                    const int32_t nByte = CaretByte();
                    const int nBytes = AfxUtf8CharLength(m_input.GetText(), m_input.GetLength(), nByte);
                    for (int n = 0; n < nBytes; ++n)
                        m_input.RemoveAt(nByte);
                    bChanged = true;
                }
                break;
            default:
                // Other keys leave without touching the view or the caret.
                return;
            }
            FollowCaret();
            UpdateWidestLine();
            PlaceCaret();
            if (bChanged)
                RedrawCurrentRow();
        });
}

void c_terminal::OnChar(UINT nCodePoint)
{
    OnWindowThread(
        [this, nCodePoint]
        {
            if (!m_bInputMode)
                return;
            if (nCodePoint == 13)
            {
                // Input mode goes off before PlaceCaret, which then resets the column, and the
                // event comes last so that a woken waiter finds the input finished. m_input is
                // kept for GetInputText and for PrintLine to append.
                m_bInputMode = 0;
                PlaceCaret();
                SetIoEvent();
                return;
            }
            if (nCodePoint == 8)
            {
                if (m_nCaretColumn == 0)
                    return;
                // Finds the start of the character that ends at the caret. In "aé" with the caret
                // at column 2, nEnd is 3 and nStart is 1, so two bytes go but the column drops by
                // one.
                const int32_t nEnd = CaretByte();
                const int32_t nStart = AfxUtf8PrevChar(m_input.GetText(), m_input.GetLength(), nEnd);
                for (int32_t n = nStart; n < nEnd; ++n)
                    m_input.RemoveAt(nStart);
                --m_nCaretColumn;
            }
            else if (nCodePoint < 32 || nCodePoint == 127)
                return; // Tab, Escape and the other control keys type nothing
            else
            {
                char bytes[4];
                const int nBytes = AfxUtf8Encode(nCodePoint, bytes);
                const int32_t nByte = CaretByte();
                // The encoded bytes go in one after another at rising positions, keeping their
                // order; the column still grows by one for the whole character.
                for (int n = 0; n < nBytes; ++n)
                    m_input.InsertAt(nByte + n, bytes[n]);
                ++m_nCaretColumn;
            }
            FollowCaret();
            UpdateWidestLine();
            PlaceCaret();
            RedrawCurrentRow();
        });
}

void c_terminal::Type(const char* pszText)
{
    if (!pszText)
        return;
    const int nLength = static_cast<int>(std::char_traits<char>::length(pszText));
    // Steps by the decoded length, so a multi-byte character reaches OnChar once. A return inside
    // the text ends the input, and what follows is ignored unless input mode is on again.
    for (int nIndex = 0; nIndex < nLength;)
    {
        int nBytes = 1;
        const DWORD nCodePoint = AfxUtf8Decode(pszText, nLength, nIndex, &nBytes);
        OnChar(nCodePoint);
        nIndex += nBytes;
    }
}

void c_terminal::OnScroll(int nBar, UINT nCode, int32_t nThumb)
{
    OnWindowThread(
        [this, nBar, nCode, nThumb]
        {
            const int32_t nPos = nBar == SB_VERT ? m_nFirstVisible : m_nHorzPos;
            int32_t nMove = 0;
            switch (nCode)
            {
            case SB_LINEUP:
            case SB_PAGEUP:
                nMove = -1;
                break;
            case SB_LINEDOWN:
            case SB_PAGEDOWN:
                nMove = 1;
                break;
            case SB_THUMBTRACK:
                // The thumb gives an absolute position, turned here into a relative move: thumb 7
                // at position 4 moves by 3. Line and page codes both move by one unit.
                nMove = nThumb - nPos;
                break;
            default:
                break;
            }
            ScrollBy(nBar, nMove);
        });
}

void c_terminal::ScrollBy(int nBar, int32_t nMove)
{
    const bool bVertical = nBar == SB_VERT;
    int32_t& nPos = bVertical ? m_nFirstVisible : m_nHorzPos;
    // The last line or column may become the first one shown, so the view can scroll past the
    // point where the content fills it.
    const int32_t nLast = (bVertical ? m_nLineCount : m_nWidestLine) - 1;
    if (nMove == 0 || (nMove < 0 && nPos == 0) || (nMove > 0 && nPos >= nLast))
        return;
    const int32_t nNew = std::clamp(nPos + nMove, 0, std::max(nLast, 0));
    // The distance actually moved is taken before nPos, a reference to the member, is overwritten.
    // With 10 lines, position 8 and a move of 5, the new position is 9 and the content shifts by
    // one row.
    const int32_t nMoved = nNew - nPos;
    nPos = nNew;
    if (c_terminal_window* pWindow = Window())
    {
        if (bVertical)
            pWindow->ScrollContent(0, -nMoved * m_nLineHeight);
        else
            pWindow->ScrollContent(-nMoved * m_nCharWidth, 0);
    }
    UpdateScrollBars();
    if (m_bInputMode)
        PlaceCaret();
}

void c_terminal::OnSize(int32_t nWidth, int32_t nHeight)
{
    OnWindowThread(
        [this, nWidth, nHeight]
        {
            m_nClientWidth = std::max(nWidth, 0);
            m_nClientHeight = std::max(nHeight, 0);
            UpdateScrollBars();
        });
}

void c_terminal::SetMetrics(int32_t nCharWidth, int32_t nLineHeight)
{
    OnWindowThread(
        [this, nCharWidth, nLineHeight]
        {
            // Zero means not measured; FollowCaret, ScrollToBottom and MakeScroll test for it
            // before dividing.
            m_nCharWidth = std::max(nCharWidth, 0);
            m_nLineHeight = std::max(nLineHeight, 0);
            UpdateScrollBars();
            if (m_bInputMode)
                PlaceCaret();
        });
}

void c_terminal::Close()
{
    OnWindowThread(
        [this]
        {
            m_bVisible = false;
            if (c_terminal_window* pWindow = Window())
                pWindow->Withdraw();
            // Both flags are cleared before the event is set, so a waiter woken by it can tell a
            // closed terminal from a finished input through IsOpen.
            m_bOpen = 0;
            // The input ends with the window: keys typed into it later change nothing.
            m_bInputMode = 0;
            PlaceCaret();
            SetIoEvent();
        });
}

// ---- State ----

const char* c_terminal::GetLine(int32_t nSlot) const
{
    return nSlot >= 0 && nSlot < m_nLineCount ? m_lines[static_cast<size_t>(nSlot)]->GetText() : "";
}

c_terminal::ScrollState c_terminal::GetVerticalScroll() const
{
    return MakeScroll(m_nLineHeight, m_nLineCount, m_nClientHeight, m_nFirstVisible, 1);
}

c_terminal::ScrollState c_terminal::GetHorizontalScroll() const
{
    return MakeScroll(m_nCharWidth, m_nWidestLine, m_nClientWidth, m_nHorzPos, 0);
}

c_terminal::ScrollState c_terminal::MakeScroll(int32_t nUnit, int32_t nCount, int32_t nClient, int32_t nPos,
                                               int32_t nPageUnmeasured)
{
    ScrollState state;
    // With 16-pixel lines, 12 lines and a client height of 160, 192 >= 160 enables the bar and the
    // page is 10. Content exactly as large as the client area enables it too.
    state.bEnabled = nUnit * nCount >= nClient;
    state.nMax = nCount;
    state.nPage = nUnit > 0 ? nClient / nUnit : nPageUnmeasured;
    state.nPos = nPos;
    return state;
}

c_terminal::Caret c_terminal::GetCaret() const
{
    Caret caret;
    caret.bShown = m_bInputMode != 0;
    // The input follows the current line, so its length is added: after a 6-character prompt, with
    // caret column 2, no horizontal scroll and 8-pixel characters, x is 64.
    caret.x = (CurrentLength() + m_nCaretColumn - m_nHorzPos) * m_nCharWidth;
    caret.y = (m_nLineCount - m_nFirstVisible - 1) * m_nLineHeight;
    caret.cx = m_nCharWidth;
    caret.cy = m_nLineHeight;
    return caret;
}

int32_t c_terminal::CharCount(const char* pszText)
{
    return pszText ? AfxUtf8CharCount(pszText, -1) : 0;
}

// ---- Helpers (the window's thread) ----

int32_t c_terminal::CurrentLength() const
{
    // Counts the current line without the typed text. The index is valid because the line count
    // starts at 1 and no method takes it lower.
    return CharCount(m_lines[static_cast<size_t>(m_nLineCount - 1)]->GetText());
}

RECT c_terminal::CurrentRow() const
{
    const int32_t nTop = (m_nLineCount - 1 - m_nFirstVisible) * m_nLineHeight;
    return RECT{0, nTop, m_nClientWidth, nTop + m_nLineHeight};
}

void c_terminal::RedrawCurrentRow()
{
    c_terminal_window* pWindow = Window();
    if (!pWindow)
        return;
    if (m_nLineHeight == 0)
    {
        pWindow->Redraw(nullptr); // not measured yet: the first paint draws everything
        return;
    }
    const RECT row = CurrentRow();
    pWindow->Redraw(&row);
}

void c_terminal::UpdateScrollBars()
{
    if (c_terminal_window* pWindow = Window())
        pWindow->UpdateScrollBars();
}

void c_terminal::ScrollToBottom()
{
    if (m_nLineHeight <= 0)
        return;
    const int32_t nVisible = m_nClientHeight / m_nLineHeight;
    // Already at the bottom: the view only ever moves forward here. With 10 rows visible and 11
    // lines, a view at slot 0 moves to slot 1.
    if (m_nFirstVisible + nVisible >= m_nLineCount)
        return;
    const int32_t nNewFirst = m_nLineCount - nVisible;
    // The content moves by exactly the lines the view moves, so every row lands where it is drawn.
    const int32_t nDistance = (nNewFirst - m_nFirstVisible) * m_nLineHeight;
    m_nFirstVisible = nNewFirst;
    if (c_terminal_window* pWindow = Window())
        pWindow->ScrollContent(0, -nDistance);
    RedrawCurrentRow();
}

void c_terminal::FollowCaret()
{
    if (m_nCharWidth <= 0)
        return;
    const int32_t x = (CurrentLength() + m_nCaretColumn) * m_nCharWidth;
    const int32_t nWidth = m_nClientWidth;
    c_terminal_window* pWindow = Window();
    // Keeps a free column to the right of the caret. With 8-pixel characters and a width of 80, a
    // caret at column 9 gives 72 + 16 >= 80, and the view moves to 9 - 10 + 2 = 1; column 8 also
    // passes the test but yields 0.
    if (x + 2 * m_nCharWidth >= m_nHorzPos * m_nCharWidth + nWidth)
    {
        const int32_t nColumns = nWidth / m_nCharWidth;
        const int32_t nOld = m_nHorzPos;
        const int32_t nNew = std::max(x / m_nCharWidth - nColumns + 2, 0);
        if (pWindow)
        {
            pWindow->ScrollContent((nOld - nNew) * m_nCharWidth, 0);
            const RECT strip{(nColumns + nOld - nNew) * m_nCharWidth, 0, nWidth, m_nClientHeight};
            pWindow->Redraw(&strip);
        }
        m_nHorzPos = nNew;
    }
    if (x - m_nCharWidth < m_nHorzPos * m_nCharWidth && m_nHorzPos > 0)
    {
        if (pWindow)
            pWindow->ScrollContent(m_nHorzPos * m_nCharWidth - x, 0);
        // The caret has reached or passed the left edge, so its own column becomes the first
        // visible one.
        m_nHorzPos = x / m_nCharWidth;
        if (pWindow)
        {
            const RECT strip{0, 0, x, m_nClientHeight};
            pWindow->Redraw(&strip);
        }
    }
}

void c_terminal::UpdateWidestLine()
{
    // Recounts all lines in use rather than only growing, so deleting can shrink the range: a
    // 6-character prompt with 3 typed gives 9, and with those removed an older line of 7 decides.
    int32_t nWidest = CurrentLength() + CharCount(m_input.GetText());
    for (int32_t nSlot = 0; nSlot < m_nLineCount - 1; ++nSlot)
        nWidest = std::max(nWidest, CharCount(m_lines[static_cast<size_t>(nSlot)]->GetText()));
    if (nWidest == m_nWidestLine)
        return;
    m_nWidestLine = nWidest;
    UpdateScrollBars();
}

void c_terminal::PlaceCaret()
{
    // The column is reset here for every way of ending the input, so the next one starts at its
    // first character.
    if (!m_bInputMode)
        m_nCaretColumn = 0;
    if (c_terminal_window* pWindow = Window())
        pWindow->UpdateCaret();
}

int32_t c_terminal::CaretByte() const
{
    int32_t nByte = 0;
    // Walks from the start because characters differ in byte length. The caret column must not
    // exceed the characters in m_input.
    for (int32_t nColumn = 0; nColumn < m_nCaretColumn; ++nColumn)
        nByte = AfxUtf8NextChar(m_input.GetText(), m_input.GetLength(), nByte);
    return nByte;
}

void c_terminal::SetIoEvent() const
{
    if (m_hIoEvent)
        SetEvent(m_hIoEvent);
}
