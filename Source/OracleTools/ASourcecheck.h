// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle PL/SQL tools: ASourcecheck, the checker of the main frame's Sourcecheck command (32773):
// the ten check options its dialog (ASourcecheckDlg) sets, the counts of warnings and errors, and
// the run that reports them in the output bar while the status bar shows its progress. The run
// examines the active SQL editor's selection or text with the offline PL/SQL checker: a text that
// is not one well-formed unit is one error; with "Variable bounce check" each name declared again
// in reach of its first declaration, with "Variable not initialized" each name used without a
// declaration, is a warning. The other eight options have no check behind them and count
// nothing. UI thread.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class ASourcecheck
{
public:
    static constexpr int kOptionCount = 10;
    // The options with a check behind them.
    enum : int
    {
        kVariableBounce = 0,
        kVariableNotInitialized = 1,
    };
    // "No SQL editor is active: there is no PL/SQL source to check."
    static constexpr UINT kNoEditorNotice = 5010;

    ASourcecheck() = default;

    // Clears the output pane (which then shows itself for the lines that follow), writes
    // "Sourcechecker started ...", starts a progress display from
    // 10 to 100 (only when none is active), checks the active SQL editor's text (or writes notice
    // 5010 when the active view is no SQL editor), steps the display to 99 and ends it, writes
    // "Sourcecheck ended ..." and, when a text was checked, the counts.
    void Run();
    // Counts the findings of the chosen options in the text (line feeds only).
    void Check(const CString& text);

    // The options in the order of the dialog: variable bounce, variable not initialized, unused
    // variables, cursor open/close, insert with not nulls, optimizer hints, endless loops,
    // = NULL, never touched code, global call by reference.
    void SetOption(int nIndex, BOOL bOn);
    BOOL GetOption(int nIndex) const;
    int GetErrors() const { return m_nErrors; }
    int GetWarnings() const { return m_nWarnings; }

private:
    int m_nErrors = 0;
    int m_nWarnings = 0;
    BOOL m_bOptions[kOptionCount] = {};
};
