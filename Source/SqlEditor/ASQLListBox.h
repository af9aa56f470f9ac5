// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework controls: ASQLListBox, the list of the SQL history dialog. Entry i is element i
// of the application's SQL history ("number-statement"). A double click pastes the chosen statement
// (without its number and hyphen) into the active SQL editor as one undo step, replacing the
// editor's selection; optionally the editor is emptied first and the statement run afterwards.
// A double click that leaves no entry selected changes nothing. User-interface thread only.
#pragma once

#include "Dialogs/Controls/AListBox.h"

class ASQLListBox : public AListBox
{
public:
    // Undo action code of the paste.
    static constexpr int kPasteAction = 11;

    ASQLListBox();
    ~ASQLListBox() override;

    // Empty the editor before pasting.
    void SetClearFirst(BOOL bClearFirst) { m_bClearFirst = bClearFirst; }
    // Run the statement in the editor after pasting.
    void SetRunAfterPaste(BOOL bRunAfterPaste) { m_bRunAfterPaste = bRunAfterPaste; }

    // The statement of a history entry: the text after its first "-"; empty without one.
    static CString StatementOf(const CString& entry);

protected:
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void pasteIntoEditor();

    BOOL m_bClearFirst = FALSE;
    BOOL m_bRunAfterPaste = FALSE;
};
