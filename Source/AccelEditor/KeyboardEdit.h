// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Accelerator editor kit: KeyboardEdit, the key-capture edit. While it has the focus it takes
// every key-down and key-up message, system keys included: until the combination is complete
// Shift, Ctrl and Alt set their state on a key-down and clear it on a key-up, and the first other
// key pressed completes it; a key-down after a completed combination starts over. It shows the
// combination as its text. Used by the script key page; user-interface thread.
#pragma once

#include "ui/CEdit.h"

class KeyboardEdit : public CEdit
{
public:
    // The captured virtual key (0 until a combination is complete) and the modifier states.
    WORD GetKey() const { return m_wKey; }
    BOOL IsCtrl() const { return m_bCtrl; }
    BOOL IsAlt() const { return m_bAlt; }
    BOOL IsShift() const { return m_bShift; }
    // Takes a combination as if it had been pressed.
    void SetCombination(WORD wKey, BOOL bCtrl, BOOL bAlt, BOOL bShift);
    // Feeds one key message (WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP) to the capture;
    // FALSE for any other message.
    BOOL TakeKeyMessage(UINT message, WPARAM vk);

    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void ShowCombination();

    WORD m_wKey = 0;
    BOOL m_bCtrl = FALSE;
    BOOL m_bAlt = FALSE;
    BOOL m_bShift = FALSE;
};
