// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CColumnComboEdit, the edit field of a CMultiColumnComboBox. Texts set into it
// are key-column texts and are shown as the matching display-column text; texts read from it are
// translated back to the key text when they are the selected row's display text. Both translations
// are asked of the parent combo box with WM_MCC_KEY_TO_DISPLAY and WM_MCC_DISPLAY_TO_KEY.
#pragma once

#include "Dialogs/Controls/AEdit.h"

// From the edit to its combo box. wParam: passed through from WM_SETTEXT; lParam: a key text.
// Result: the display text (LPCTSTR owned by the combo box) of the first row with that key text,
// compared exactly, or null when no row has it.
#define WM_MCC_KEY_TO_DISPLAY (WM_APP + 12)
// From the edit to its combo box. wParam: buffer size in characters; lParam: the buffer with a
// text. Result: 1 after replacing the text by the selected row's key text when the text is that
// row's display text (case ignored; cut to the buffer, always terminated); 0 otherwise, the buffer
// unchanged.
#define WM_MCC_DISPLAY_TO_KEY (WM_APP + 13)

class CColumnComboEdit : public AEdit
{
public:
    CColumnComboEdit();
    ~CColumnComboEdit() override;

protected:
    // Translates WM_SETTEXT, WM_GETTEXT (answering the characters copied) and WM_GETTEXTLENGTH
    // (room for the typed text and its key, plus one) through the parent; the rest goes the
    // default way.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()
};
