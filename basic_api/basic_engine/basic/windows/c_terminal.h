// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_terminal, the console of a running script: the lines print and input write
// (256 slots; the last in use is the current line, followed by the text typed so far), the one
// input line of an input statement with its caret, the view's first visible line and column, and
// the open flag. The engine owns one; the statement atoms call it on the interpreter thread, and
// the user's side (keys, scroll bars, closing) sets the engine's manual-reset I/O event when the
// input ends or the terminal is closed.
//
// Text: lines and input are UTF-8 bytes; the caret column, the widest line and the horizontal
// position count characters. A row is drawn at y = (slot - first visible line) x line height and
// x = -horizontal position x character width; the current line is followed by the input text.
// Slot 0 is drawn only while it is the current line.
//
// With a window provider (BasicWindowProvider) the terminal has a window on screen, and every
// public operation that changes the state is carried to the user-interface thread, where the
// window lives; the window paints from the state. Without one it runs headless: an installed
// headless user answers where a person would (tests play the user through it).
#pragma once

#include "basic/BasicString.h"
#include "basic/windows/c_terminal_window.h"
#include "basic/windows/c_window_link.h"

#include "core/WinTypes.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class BasicWindowProvider;

class c_terminal
{
public:
    static constexpr int32_t kSlotCount = 256;

    // One scroll bar as the window sets it: range nMin to nMax, page, position, and whether its
    // arrows are enabled (the content does not fit).
    struct ScrollState
    {
        int32_t nMin = 0;
        int32_t nMax = 0;
        int32_t nPage = 0;
        int32_t nPos = 0;
        bool bEnabled = false;
    };
    // The caret in client pixels; hidden outside input mode.
    struct Caret
    {
        bool bShown = false;
        int32_t x = 0;
        int32_t y = 0;
        int32_t cx = 0;
        int32_t cy = 0;
    };

    // hIoEvent: the engine's I/O event (not owned), set when the input ends or the terminal is
    // closed; may be null.
    explicit c_terminal(HANDLE hIoEvent);
    c_terminal(const c_terminal&) = delete;
    c_terminal& operator=(const c_terminal&) = delete;

    // Makes the window through the provider (replacing one made before) or, for null, drops it
    // and runs headless. Not while a script runs.
    void SetProvider(BasicWindowProvider* pProvider);
    // The window's handle; null while headless.
    HWND GetWindow() const;

    // ---- The statements' side (interpreter thread; carried to the window's thread) ----
    // Open again, visible and in the foreground.
    void Show();
    void Hide();
    // The typed text is appended to the current line (an answer stays on its prompt's line), the
    // text becomes the new current line and the typed text is emptied; when every slot is in use
    // the oldest line is dropped. The view follows to the bottom once the lines fill it.
    void PrintLine(const char* pszText);
    // One empty line, no typed text, the view at its start; visibility, input mode and caret
    // column stay.
    void Clear();
    // Input mode on and the focus to the window, which places the caret; headless, the headless
    // user, if any, answers now.
    void BeginInput();
    // The text typed so far (a copy).
    std::string GetInputText() const;
    int IsOpen() const { return m_bOpen; }

    // ---- The user's side (the window's thread) ----
    // A key (virtual-key code) pressed: End, Home, Left, Right move the caret, Delete removes the
    // character at it. Nothing outside input mode.
    void OnKeyDown(UINT nVirtKey);
    // A character typed (one code point): backspace (8) removes the character before the caret,
    // return (13) ends the input (input mode off, caret column 0, the I/O event set), other
    // control characters are ignored, any other is inserted at the caret. Nothing outside input
    // mode.
    void OnChar(UINT nCodePoint);
    // A scroll bar message (SB_VERT or SB_HORZ) with its code and thumb position.
    void OnScroll(int nBar, UINT nCode, int32_t nThumb);
    // The client area's new size, in pixels.
    void OnSize(int32_t nWidth, int32_t nHeight);
    // The font's character width and line height, measured by the first paint.
    void SetMetrics(int32_t nCharWidth, int32_t nLineHeight);
    // The window gained (place the caret) or lost (hide it) the keyboard focus.
    void OnFocus(bool bGained);
    // The window's close box (and the engine's stop): hidden, not open, the I/O event set (a
    // waiting input ends the run).
    void Close();
    // Every code point of the UTF-8 text through OnChar, then return for PressReturn.
    void Type(const char* pszText);
    void PressReturn() { OnChar(13); }
    // Called at each BeginInput when there is no window; null for none.
    using HeadlessUser = std::function<void(c_terminal&)>;
    void SetHeadlessUser(HeadlessUser user) { m_headlessUser = std::move(user); }

    // ---- State (the window's thread, or headless) ----
    bool IsVisible() const { return m_bVisible; }
    int IsInputMode() const { return m_bInputMode; }
    // Slots in use, 1 to 256; slot GetLineCount() - 1 is the current line.
    int32_t GetLineCount() const { return m_nLineCount; }
    const char* GetLine(int32_t nSlot) const;
    int32_t GetCaretColumn() const { return m_nCaretColumn; }
    int32_t GetWidestLine() const { return m_nWidestLine; }
    int32_t GetFirstVisibleLine() const { return m_nFirstVisible; }
    int32_t GetHorizontalPosition() const { return m_nHorzPos; }
    int32_t GetCharWidth() const { return m_nCharWidth; }
    int32_t GetLineHeight() const { return m_nLineHeight; }
    ScrollState GetVerticalScroll() const;
    ScrollState GetHorizontalScroll() const;
    Caret GetCaret() const;
    // Length in characters of a UTF-8 text.
    static int32_t CharCount(const char* pszText);

private:
    // Runs fn on the window's thread (carried there through the provider), or here while headless.
    void OnWindowThread(const std::function<void()>& fn) const { m_window.Run(fn); }
    c_terminal_window* Window() const { return m_window.Get(); }
    // A bar over nCount units of nUnit pixels in nClient pixels (a page of nPageUnmeasured units
    // while the font is not measured).
    static ScrollState MakeScroll(int32_t nUnit, int32_t nCount, int32_t nClient, int32_t nPos,
                                  int32_t nPageUnmeasured);
    int32_t CurrentLength() const;
    // Client rectangle of the current line's row.
    RECT CurrentRow() const;
    void RedrawCurrentRow();
    void UpdateScrollBars();
    void ScrollToBottom();
    void FollowCaret();
    // Recomputes the widest line; the scroll bars follow when it changed.
    void UpdateWidestLine();
    void PlaceCaret();
    // Byte index of the character at the caret column.
    int32_t CaretByte() const;
    void ScrollBy(int nBar, int32_t nMove);
    void SetIoEvent() const;

    HANDLE m_hIoEvent;
    std::array<std::unique_ptr<BasicString>, kSlotCount> m_lines; // created with the terminal
    int32_t m_nLineCount = 1;
    BasicString m_input;
    int32_t m_nLineHeight = 0; // 0 until the first paint measured the font
    int32_t m_nCharWidth = 0;
    int32_t m_nCaretColumn = 0;
    int32_t m_nWidestLine = 0;
    int32_t m_nHorzPos = 0;      // first visible column
    int32_t m_nFirstVisible = 0; // slot at the top of the window
    int32_t m_nClientWidth = 0;
    int32_t m_nClientHeight = 0;
    // The flags a stop changes from the user-interface thread while the statements run.
    std::atomic<int> m_bInputMode{0};
    std::atomic<int> m_bOpen{1};
    std::atomic<bool> m_bVisible{false}; // created hidden
    HeadlessUser m_headlessUser;
    c_window_link<c_terminal_window> m_window;
};
