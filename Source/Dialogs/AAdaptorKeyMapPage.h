// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AAdaptorKeyMapPage, the property page (dialog 5242, tab "Options") on which the
// user presses the key combination to bind to a script: "Please press the key you want to assign
// for the script:", "Assigned Key:" and the key-capture edit (control 1012) that takes the next
// combination pressed. After the sheet's OK the caller reads the captured key (0 for none) and
// its modifiers. A page without its key manager (as made from its runtime class) ends the sheet
// at once with IDCANCEL. Used by the script template tree; user-interface thread.
#pragma once

#include "AccelEditor/KeyboardEdit.h"

#include "ui/CPropertyPage.h"

class AAdaptorKeyManager;

class AAdaptorKeyMapPage : public CPropertyPage
{
    DECLARE_DYNCREATE(AAdaptorKeyMapPage)
public:
    enum : UINT
    {
        kTemplate = 5242,
        kKeyField = 1012,
    };

    AAdaptorKeyMapPage();
    explicit AAdaptorKeyMapPage(AAdaptorKeyManager* pManager);

    // The captured combination: the virtual-key code (0 before a key was pressed) and modifiers.
    WORD GetKey() const { return m_keyEdit.GetKey(); }
    BOOL IsCtrl() const { return m_keyEdit.IsCtrl(); }
    BOOL IsAlt() const { return m_keyEdit.IsAlt(); }
    BOOL IsShift() const { return m_keyEdit.IsShift(); }
    // Takes a combination as if it had been pressed in the field.
    void SetKey(WORD wKey, BOOL bCtrl, BOOL bAlt, BOOL bShift)
    {
        m_keyEdit.SetCombination(wKey, bCtrl, bAlt, bShift);
    }
    KeyboardEdit& GetKeyEdit() { return m_keyEdit; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    AAdaptorKeyManager* m_pManager = nullptr;
    KeyboardEdit m_keyEdit;
};
