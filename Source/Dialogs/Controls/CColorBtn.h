// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CColorBtn, an owner-drawn push button showing a colour swatch and a drop-down
// arrow; a click opens the 20-colour pop-up (CColorBtnDlg) under the button. The owner subclasses
// an owner-drawn button with it, sets m_crCurrent (and repaints) and reads it back; the button
// sends no notification of its own. No Qt; user-interface thread only.
#pragma once

#include "Dialogs/Controls/CColorBtnDlg.h"

#include "ui/CBrush.h"
#include "ui/CButton.h"
#include "ui/CPen.h"

// The pop-up's dialog template.
#define IDD_COLORBTN 5100

class CColorBtn : public CButton
{
public:
    CColorBtn();
    ~CColorBtn() override;

    COLORREF m_crCurrent; // the current colour, white at construction

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    afx_msg void OnClicked();
    DECLARE_MESSAGE_MAP()

private:
    CPen* m_pOldPen = nullptr;
    CBrush* m_pOldBrush = nullptr;
    CPen m_penBlack;
    CPen m_penDarkGrey;
    CPen m_penWhite;
    CBrush m_brushFace;
    CBrush m_brushNull;
    CPen m_penNull;

public:
    CColorBtnDlg m_dlg; // the pop-up, no parent window
};
