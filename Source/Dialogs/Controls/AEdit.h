// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AEdit, the edit control of the forms and tool windows: the program's
// edit context menu (AMenu), Ctrl+A/C/X that work even where a frame's accelerators would take the
// keys, Delete and Backspace given to the edit before any accelerator sees them, and the text
// getter forms read their fields with. Other edits of the program derive from it and call its
// handlers as their base. No Qt; user-interface thread only.
#pragma once

#include "ui/CEdit.h"

class CCmdUI;

// The frame accelerators' "Delete entire area" command, also the context menu's Delete item.
#define ID_AEDIT_DELETE 32798

class AEdit : public CEdit
{
    DECLARE_DYNCREATE(AEdit)
public:
    AEdit();
    ~AEdit() override;

    // Sets rString to the window text; the way forms read edit fields.
    void GetText(CString& rString) const;

    // Delete (while the keep-delete flag is set) and Backspace key-downs are sent straight to the
    // edit and count as handled; Ctrl+A sends the edit the select-all command and goes on.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Default processing of the character; derived edits call it after their own filtering.
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // With Ctrl held, A selects all, C copies and X cuts; then the default processing.
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    // The program's edit context menu (Undo, Cut, Copy, Paste, Delete, Select all) at a screen
    // point, its commands sent to pTarget; shared by every control with an edit part.
    static void TrackEditMenu(CWnd* pTarget, CPoint ptScreen);
    // Carries out one of that menu's commands on pEdit; nothing when pEdit is null or nID is
    // not one of them.
    static void RunEditCommand(CEdit* pEdit, UINT nID);

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnEditUndo();
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnEditDelete();
    afx_msg void OnEditSelectAll();
    afx_msg void OnUpdateEditCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    BOOL m_bKeepDelete; // Delete key-downs go to the edit, not to the frame's accelerators
};
