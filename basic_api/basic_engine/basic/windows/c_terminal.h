// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_terminal, the console of a running script: the lines print and input write
// (256 slots; the last in use is the current line, followed by the text typed so far), the one
// input line of an input statement and the open flag. The engine owns one; the statement atoms
// call it on the interpreter thread, and the user's side (typing, return, closing) sets the
// engine's manual-reset I/O event when the input ends or the terminal is closed.
//
// It keeps its state without a window: the workbench puts its window behind it later. Until then
// an installed headless user answers where a person would (tests play the user through it).
#pragma once

#include "basic/BasicString.h"

#include "core/WinTypes.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class c_terminal
{
public:
    static constexpr int32_t kSlotCount = 256;

    // hIoEvent: the engine's I/O event (not owned), set when the input ends or the terminal is
    // closed; may be null.
    explicit c_terminal(HANDLE hIoEvent);
    c_terminal(const c_terminal&) = delete;
    c_terminal& operator=(const c_terminal&) = delete;

    // ---- The statements' side (interpreter thread) ----
    // Open again and visible.
    void Show();
    void Hide();
    // The typed text is appended to the current line (an answer stays on its prompt's line), the
    // text becomes the new current line and the typed text is emptied; when every slot is in use
    // the oldest line is dropped.
    void PrintLine(const char* pszText);
    // One empty line, no typed text; the visibility stays.
    void Clear();
    // Input mode on; the headless user, if any, answers now.
    void BeginInput();
    const char* GetInputText() const { return m_input.GetText(); }
    int IsOpen() const { return m_bOpen; }

    // ---- The user's side ----
    // Inserts the text at the caret; nothing outside input mode.
    void Type(const char* pszText);
    // Ends the input (input mode off, caret column 0) and sets the I/O event; nothing outside
    // input mode.
    void PressReturn();
    // The window's close box: hidden, not open, the I/O event set (a waiting input ends the run).
    void Close();
    // Called at each BeginInput when no window answers; null for none.
    using HeadlessUser = std::function<void(c_terminal&)>;
    void SetHeadlessUser(HeadlessUser user) { m_headlessUser = std::move(user); }

    // ---- State ----
    bool IsVisible() const { return m_bVisible; }
    int IsInputMode() const { return m_bInputMode; }
    // Slots in use, 1 to 256; slot GetLineCount() - 1 is the current line.
    int32_t GetLineCount() const { return m_nLineCount; }
    const char* GetLine(int32_t nSlot) const;
    int32_t GetCaretColumn() const { return m_nCaretColumn; }

private:
    void SetIoEvent() const;

    HANDLE m_hIoEvent;
    std::array<std::unique_ptr<BasicString>, kSlotCount> m_lines; // created with the terminal
    int32_t m_nLineCount = 1;
    BasicString m_input;
    int32_t m_nCaretColumn = 0;
    // The flags a stop changes from the user-interface thread while the statements run.
    std::atomic<int> m_bInputMode{0};
    std::atomic<int> m_bOpen{1};
    std::atomic<bool> m_bVisible{false}; // created hidden
    HeadlessUser m_headlessUser;
};
