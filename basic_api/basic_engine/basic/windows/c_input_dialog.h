// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_input_dialog, the form of the dialog statement: up to 16 rows of a label (at
// most 50 characters) and a value, the texts the user left in the rows (at most 127 characters)
// and the answer: 1 after OK, 0 after "Terminate" or the close box, which also set the engine's
// manual-reset I/O event. The engine owns one; the dialog atom calls it on the interpreter thread.
// Labels and texts are UTF-8 and are cut at whole characters.
//
// With a window provider (BasicWindowProvider) the form has a window on screen (rows of a label
// and an edit, "Terminate" and OK, n x 25 + 67 pixels high, topmost at (100, 100)), and every
// operation of the statement is carried to the user-interface thread, where the window lives.
// Without one it runs headless: an installed headless user answers where a person would.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/windows/c_input_dialog_window.h"
#include "basic/windows/c_window_link.h"

#include "core/WinTypes.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class BasicWindowProvider;

class c_input_dialog
{
public:
    static constexpr int32_t kMaxRows = 16;
    static constexpr size_t kMaxLabelLength = 50;
    static constexpr size_t kMaxTextLength = 127;
    static constexpr int32_t kOk = 1;
    static constexpr int32_t kTerminate = 0;
    // The window's place and size, the height for a number of rows, the buttons' top edge.
    static constexpr int kLeft = 100;
    static constexpr int kTop = 100;
    static constexpr int kWidth = 400;
    static constexpr int WindowHeight(int32_t nRows) { return nRows * 25 + 67; }
    static constexpr int ButtonTop(int32_t nRows) { return nRows * 25 + 10; }

    // hIoEvent: the engine's I/O event (not owned), set at every answer; may be null.
    explicit c_input_dialog(HANDLE hIoEvent);
    c_input_dialog(const c_input_dialog&) = delete;
    c_input_dialog& operator=(const c_input_dialog&) = delete;

    // Makes the window through the provider (replacing one made before) or, for null, drops it
    // and runs headless. Not while a script runs.
    void SetProvider(BasicWindowProvider* pProvider);
    // The window's handle; null while headless.
    HWND GetWindow() const;

    // ---- The statement's side (interpreter thread; carried to the window's thread) ----
    void SetTitle(const char* pszTitle);
    // The label (cut to 50 characters) and a copy of the value become the next row; a
    // seventeenth row is ignored.
    void AddRow(const char* pszLabel, const BasicVariant& value);
    // Each row's text starts as its value's text; the window shows the rows. Headless, the
    // headless user, if any, answers now.
    void Show();
    void Hide();
    // The text left in the row when the dialog was answered; the empty text outside the rows.
    std::string GetRowText(int32_t nRow) const;
    int32_t GetResult() const { return m_nResult; }
    void ClearRows();

    // ---- The user's side (the window's thread) ----
    // Edits the row's text (cut to 127 characters).
    void SetRowText(int32_t nRow, const char* pszText);
    // OK (kOk) or "Terminate" and the close box (kTerminate): the result, then the I/O event.
    // Any thread.
    void Answer(int32_t nResult);
    // Called at each Show when there is no window; null for none.
    using HeadlessUser = std::function<void(c_input_dialog&)>;
    void SetHeadlessUser(HeadlessUser user) { m_headlessUser = std::move(user); }

    // ---- State (the window's thread, or headless) ----
    const std::string& GetTitle() const { return m_title; }
    int32_t GetRowCount() const { return m_nRowCount; }
    const char* GetLabel(int32_t nRow) const;
    // The text of the row's value, as its edit first shows it.
    std::string GetValueText(int32_t nRow) const;
    bool IsVisible() const { return m_bVisible; }
    // The first nMax characters of a UTF-8 text.
    static std::string CutToCharacters(const char* pszText, size_t nMax);

private:
    // Runs fn on the window's thread (carried there through the provider), or here while headless.
    void OnWindowThread(const std::function<void()>& fn) const { m_window.Run(fn); }
    c_input_dialog_window* Window() const { return m_window.Get(); }

    HANDLE m_hIoEvent;
    std::string m_title;
    std::array<BasicVariant, kMaxRows> m_values;
    std::array<std::string, kMaxRows> m_labels;
    std::array<std::string, kMaxRows> m_texts;
    int32_t m_nRowCount = 0;
    // What a stop changes from the user-interface thread while the statement waits.
    std::atomic<int32_t> m_nResult{kOk};
    std::atomic<bool> m_bVisible{false}; // created hidden
    HeadlessUser m_headlessUser;
    c_window_link<c_input_dialog_window> m_window;
};
