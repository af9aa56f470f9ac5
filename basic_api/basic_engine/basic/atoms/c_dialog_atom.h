// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_dialog_atom (kind 10), the dialog statement: a form of up to 16 rows, each a
// label (at most 50 characters) and a variable whose value the row shows. After the user's
// answer the edited texts are stored back (BasicVariant::SetFromText), after OK and after
// "Terminate" alike; "Terminate", the close box or a stop of the engine then ends the run.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/atoms/c_atom.h"

#include "core/WinTypes.h"

#include <array>
#include <cstdint>
#include <string>

class c_call_stack;
class c_input_dialog;

class c_dialog_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 10;
    static constexpr int32_t kMaxRows = 16;
    static constexpr size_t kMaxLabelLength = 50;
    static constexpr size_t kMaxTitleLength = 50;

    // hIoEvent: the engine's I/O event, which the dialog sets when it is answered.
    c_dialog_atom(c_atom_table& table, c_call_stack& callStack, c_input_dialog& dialog, HANDLE hIoEvent,
                  int32_t nLine);

    // Cut to 50 characters.
    void SetTitle(const char* pszTitle);
    const std::string& GetTitle() const { return m_title; }
    // 0 when 16 rows exist already; else the label (cut to 50) and the variable name (cut to 64)
    // become the next row and 1 is returned.
    int AddRow(const char* pszLabel, const char* pszVariable);
    int32_t GetRowCount() const { return m_ncount; }

    // The statement after enddialog, followed after OK.
    c_atom* m_pnext = nullptr;

    void Execute() override;

private:
    struct Row
    {
        std::string label;
        char variable[BasicVariant::kMaxNameLength + 1] = {};
    };

    std::array<Row, kMaxRows> m_rows;
    int32_t m_ncount = 0;
    std::string m_title;
    c_call_stack& m_callStack;
    c_input_dialog& m_dialog;
    HANDLE m_hIoEvent;
};
