// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_input_dialog, the form of the dialog statement: up to 16 rows of a label (at
// most 50 characters) and a value, the texts the user left in the rows (at most 127 characters)
// and the answer: 1 after OK, 0 after "Terminate" or the close box, which also set the engine's
// manual-reset I/O event. The engine owns one; the dialog atom calls it on the interpreter thread.
//
// It keeps its state without a window: the workbench puts its window behind it later. Until then
// an installed headless user answers where a person would (tests play the user through it).
#pragma once

#include "basic/BasicVariant.h"

#include "core/WinTypes.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

class c_input_dialog
{
public:
    static constexpr int32_t kMaxRows = 16;
    static constexpr size_t kMaxLabelLength = 50;
    static constexpr size_t kMaxTextLength = 127;
    static constexpr int32_t kOk = 1;
    static constexpr int32_t kTerminate = 0;

    // hIoEvent: the engine's I/O event (not owned), set at every answer; may be null.
    explicit c_input_dialog(HANDLE hIoEvent);
    c_input_dialog(const c_input_dialog&) = delete;
    c_input_dialog& operator=(const c_input_dialog&) = delete;

    // ---- The statement's side (interpreter thread) ----
    void SetTitle(const char* pszTitle) { m_title = pszTitle ? pszTitle : ""; }
    // The label (cut to 50 characters) and a copy of the value become the next row; a
    // seventeenth row is ignored.
    void AddRow(const char* pszLabel, const BasicVariant& value);
    // Each row's text starts as its value's text; then the headless user, if any, answers.
    void Show();
    void Hide() { m_bVisible = false; }
    // The text left in the row when the dialog was answered; the empty text outside the rows.
    const char* GetRowText(int32_t nRow) const;
    int32_t GetResult() const { return m_nResult; }
    void ClearRows() { m_nRowCount = 0; }

    // ---- The user's side ----
    // Edits the row's text (cut to 127 characters).
    void SetRowText(int32_t nRow, const char* pszText);
    // OK (kOk) or "Terminate" and the close box (kTerminate): the result, then the I/O event.
    void Answer(int32_t nResult);
    // Called at each Show when no window answers; null for none.
    using HeadlessUser = std::function<void(c_input_dialog&)>;
    void SetHeadlessUser(HeadlessUser user) { m_headlessUser = std::move(user); }

    // ---- State ----
    const std::string& GetTitle() const { return m_title; }
    int32_t GetRowCount() const { return m_nRowCount; }
    const char* GetLabel(int32_t nRow) const;
    bool IsVisible() const { return m_bVisible; }

private:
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
};
