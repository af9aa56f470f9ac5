// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration: CDemoControls, a panel of standard controls (edits with an
// up-down buddy, check boxes, radio buttons in a group box, a trackbar driving a progress bar,
// an owner-draw button) to try them on a desktop. Used by CDemoFrame.
#pragma once

#include "ui/CButton.h"
#include "ui/CEdit.h"
#include "ui/CProgressCtrl.h"
#include "ui/CSliderCtrl.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/CStatic.h"

// An owner-draw button that draws a coloured swatch, darker while pushed.
class CDemoSwatchButton : public CButton
{
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

class CDemoControls : public CWnd
{
public:
    BOOL Create(CWnd* pParent, UINT nID);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnNameChange();
    afx_msg void OnStep();
    DECLARE_MESSAGE_MAP()

private:
    CStatic m_nameLabel;
    CEdit m_name;
    CStatic m_echo;
    CStatic m_countLabel;
    CEdit m_count;
    CSpinButtonCtrl m_spin;
    CButton m_group;
    CButton m_radios[3];
    CButton m_check;
    CButton m_threeState;
    CSliderCtrl m_slider;
    CProgressCtrl m_progress;
    CStatic m_line;
    CDemoSwatchButton m_swatch;
    CButton m_step;
};
