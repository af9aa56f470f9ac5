// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: APropertyListEdit, the property list's in-place editor: an AEdit in
// which Enter moves on like Tab, Escape brings back the value the row was opened with and gives the
// focus to the list, and pasting is refused. No Qt; user-interface thread only.
#pragma once

#include "Dialogs/Controls/AEdit.h"

class APropertyListEdit : public AEdit
{
    DECLARE_DYNCREATE(APropertyListEdit)
public:
    APropertyListEdit();
    ~APropertyListEdit() override;

    // Keeps text as the value Escape restores and pFocusTarget as the window that then gets the
    // focus. The property list calls it each time it opens the edit on an editable row.
    void SetOriginal(CWnd* pFocusTarget, const char* text);
    // The value Escape restores (4096 blanks until the first SetOriginal); null before creation.
    const CString* GetOriginal() const { return m_pSavedText; }

    // Key messages with the key 13 (Enter) become 9 (Tab) and go on to AEdit; 27 (Escape) restores
    // the saved value, moves the focus and counts as handled.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Ctrl+V is dropped; every other key goes to AEdit.
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The character Ctrl+V types (0x16), with which the edit itself would paste, is dropped too.
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnEditPaste();
    DECLARE_MESSAGE_MAP()

private:
    void createSavedText();

    CString* m_pSavedText = nullptr;
    CWnd* m_pFocusTarget = nullptr;
    BOOL m_bOriginalSet = FALSE; // a value was given since the window was created
};
