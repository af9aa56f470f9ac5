// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ToolTipButton, the MacButtons kit's flat push button with a tool tip
// (the button's text unless SetToolTipText gives another), created on first use. Base of the image
// button ToolTipRessourceButton. No Qt; user-interface thread only.
#pragma once

#include "Dialogs/Controls/MacButtons/CMacButton.h"

#include "ui/CToolTipCtrl.h"

class ToolTipButton : public CMacButton
{
public:
    ToolTipButton();
    ~ToolTipButton() override;

    void SetToolTipText(LPCTSTR lpszText);
    // Creates and activates the tip on first use, relays the message to it, then the ordinary
    // translation.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CToolTipCtrl& GetToolTipCtrl() { return m_toolTip; }

protected:
    CToolTipCtrl m_toolTip;
    CString m_strToolTip;
};
