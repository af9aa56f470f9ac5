// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AAdaptorKeyMapPage, the property page (dialog 5242) on which the user presses the
// key combination to bind to a script: "Please press the key you want to assign for the script:",
// "Assigned Key:" and a field that takes the next combination pressed and shows its key text.
// After the sheet's OK the caller reads the captured key (0 for none) and its modifiers. Used by
// the script template tree; user-interface thread.
#pragma once

#include "ui/CPropertyPage.h"

class AAdaptorKeyManager;

class AAdaptorKeyMapPage : public CPropertyPage
{
public:
    enum : UINT
    {
        kTemplate = 5242,
        kKeyField = 5243,
    };

    explicit AAdaptorKeyMapPage(AAdaptorKeyManager* pManager);

    // The captured combination: the virtual-key code (0 before a key was pressed) and modifiers.
    WORD GetKey() const { return m_wKey; }
    BOOL IsCtrl() const { return m_bCtrl; }
    BOOL IsAlt() const { return m_bAlt; }
    BOOL IsShift() const { return m_bShift; }
    // Takes a combination as if it had been pressed in the field.
    void SetKey(WORD wKey, BOOL bCtrl, BOOL bAlt, BOOL bShift);

    // Key presses on the field are taken as the combination; Tab, Return and Escape without Ctrl
    // or Alt still move the focus or end the sheet.
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    AAdaptorKeyManager* m_pManager;
    WORD m_wKey = 0;
    BOOL m_bCtrl = FALSE;
    BOOL m_bAlt = FALSE;
    BOOL m_bShift = FALSE;
};
