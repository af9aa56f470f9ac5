// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the dialog statement.
#include "basic/atoms/c_dialog_atom.h"

#include "basic/c_atom_table.h"
#include "basic/c_call_stack.h"
#include "basic/windows/c_input_dialog.h"

#include "core/KernelObjects.h"

// Runs a dialog statement: the rows gathered by AddRow are shown with their variables, the run
// waits for the answer, and the row texts go back into the variables. The dialog is held by
// reference and filled afresh on each Execute.
c_dialog_atom::c_dialog_atom(c_atom_table& table, c_call_stack& callStack, c_input_dialog& dialog,
                             HANDLE hIoEvent, int32_t nLine)
    : c_atom(table, kKind, nLine), m_callStack(callStack), m_dialog(dialog), m_hIoEvent(hIoEvent)
{
}

void c_dialog_atom::SetTitle(const char* pszTitle)
{
    // Null becomes empty first, since a std::string cannot be built from a null pointer.
    m_title = std::string(pszTitle ? pszTitle : "").substr(0, kMaxTitleLength);
}

int c_dialog_atom::AddRow(const char* pszLabel, const char* pszVariable)
{
    // A full table refuses the row with 0 and keeps the earlier ones.
    if (m_ncount >= kMaxRows)
        return 0;
    Row& row = m_rows[static_cast<size_t>(m_ncount++)];
    row.label = std::string(pszLabel ? pszLabel : "").substr(0, kMaxLabelLength);
    BasicVariant::CopyName(row.variable, pszVariable);
    return 1;
}

void c_dialog_atom::Execute()
{
    // Reset before the dialog is shown, so an answer cannot come before the reset and be lost.
    if (m_hIoEvent)
        ResetEvent(m_hIoEvent);
    m_dialog.SetTitle(m_title.c_str());
    for (int32_t nRow = 0; nRow < m_ncount; ++nRow)
    {
        const Row& row = m_rows[static_cast<size_t>(nRow)];
        m_dialog.AddRow(row.label.c_str(), m_callStack.Resolve(row.variable));
    }
    m_dialog.Show();
    const int bAnswered = m_table.WaitForAnswer(m_hIoEvent);
    m_dialog.Hide();
    // Row numbers match the dialog's only if it held no rows before this Execute.
    for (int32_t nRow = 0; nRow < m_ncount; ++nRow)
        m_callStack.Resolve(m_rows[static_cast<size_t>(nRow)].variable)
            .SetFromText(m_dialog.GetRowText(nRow).c_str());
    // Any result but 1, or no answer, leaves no next statement, which ends the run.
    m_table.SetCurrent(bAnswered && m_dialog.GetResult() == 1 ? m_pnext : nullptr);
    // Cleared only after the texts are read, so a repeated statement starts again at row 0.
    m_dialog.ClearRows();
}
