// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Wizards: NetButton, the owner-drawn caption bar of WizardDlg (control 1220): a horizontal
// gradient from RGB(0,128,128) at the left to nearly RGB(128,0,128) at the right, and its text in
// white: a caption "step\ttitle" shows the step at the left in bold and the title right-aligned
// in the normal font (DEFAULT_GUI_FONT); a caption without a tab is drawn whole in bold; an empty
// caption leaves the bar in the button face colour. User-interface thread only.
#pragma once

#include "ui/CButton.h"
#include "ui/CFont.h"

class NetButton : public CButton
{
public:
    NetButton();
    ~NetButton() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    COLORREF m_crStart = RGB(0, 128, 128);
    COLORREF m_crEnd = RGB(128, 0, 128);
    COLORREF m_crText = RGB(255, 255, 255);
    CFont m_boldFont;   // DEFAULT_GUI_FONT with FW_BOLD, owned
    CFont m_normalFont; // DEFAULT_GUI_FONT itself (stock)
};
