// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle PL/SQL tools: ASourcecheck, the checker of the main frame's Sourcecheck command (32773):
// the ten check options its dialog (ASourcecheckDlg) sets, the counts of warnings and errors, and
// the run that reports them in the output bar while the status bar shows its progress. No check
// routine stands behind the options yet, so a run reports 0 warnings and 0 errors. UI thread.
#pragma once

#include "core/WinTypes.h"

class ASourcecheck
{
public:
    static constexpr int kOptionCount = 10;

    ASourcecheck() = default;

    // Clears the output pane, writes "Sourcechecker started ...", steps a progress display from 10
    // to 99 (only when none is active), writes "Sourcecheck ended ..." and the counts.
    void Run();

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
