// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ABrowseEditView, the SQL editor pane of a browse window (above the result
// grid of the same ABrowseDoc). Beyond the editor it runs its text as a script, statement after
// statement through the grid (Ctrl+F9, 8772), and opens the grid's export (8810). Statements are
// separated by terminator lines: lines that, trimmed, are exactly "/" or ";".
// User-interface thread only.
#pragma once

#include "SqlEditor/CSampleView.h"

class ABrowseEditView : public CSampleView
{
    DECLARE_DYNCREATE(ABrowseEditView)
public:
    static constexpr UINT kStartScriptCommand = 8772;
    static constexpr UINT kExportCommand = 8810;

    // The editor's initial update, then the browse titles (AUtil::SetBrowseWindowTitles) with the
    // editor's connection and the statement "<undefined>" (string 8668).
    void OnInitialUpdate() override;

    // The statement around line nLine (from 0): the lines between the terminator lines before and
    // after it, breaks kept and untrimmed; a statement without a terminator after it reaches to
    // the last non-empty line. nNextLine receives the line after the statement. Between two
    // terminator lines the result is that terminator itself (trimmed). Empty, and nNextLine left
    // alone, for a line past the text. Moves the caret to the start of nLine.
    CString GetStatementAt(int nLine, int& nNextLine);
    // TRUE for a line that, trimmed, is exactly "/" or ";".
    static BOOL IsTerminatorLine(const CString& line);

    // Command 8772: runs the statements from the caret line (the selection's start) on, one after
    // the other as the grid becomes free; stops after a failed statement (its last line keeps the
    // mark), at the end of the text, or when an interruption (Escape) is confirmed with Yes.
    afx_msg void OnStartScript();
    // Command 8810: the grid's export dialog; nothing without a grid.
    afx_msg void OnExport();

protected:
    ABrowseEditView() = default;
    afx_msg void OnUpdateExport(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
