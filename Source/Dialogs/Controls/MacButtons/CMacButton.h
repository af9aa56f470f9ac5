// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls, MacButtons kit: CMacButton, a flat push button with an optional icon left of
// its caption. The kit's buttons take over "Button" controls of a dialog template (DDX_Control or
// SubclassDlgItem), draw themselves flat (owner draw) and still behave as BUTTON-class controls
// towards the dialog: BN_CLICKED, BM_GETCHECK/BM_SETCHECK, radio groups and DDX_Check/DDX_Radio.
// CMacCheckBox and CMacRadioButton derive from it. No Qt; user-interface thread only.
#pragma once

#include "ui/CButton.h"

class CMacButton : public CButton
{
    DECLARE_DYNAMIC(CMacButton)
public:
    CMacButton();
    ~CMacButton() override;

    // The icon drawn left of the caption (16 x 16 or its own size); null for none. The button
    // does not own it.
    void SetIcon(HICON hIcon);
    void SetIconId(UINT nIconId);
    HICON GetIcon() const { return m_hIcon; }
    // The BS_ kind the control had in its template (BS_PUSHBUTTON, BS_AUTOCHECKBOX ...).
    UINT GetOriginalType() const { return m_nOriginalType; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    // Remembers the template's kind and makes the control owner-drawn.
    void PreSubclassWindow() override;
    // Draws the face (frame and background) and returns the rectangle left for the content.
    virtual CRect DrawFace(CDC* pDC, const CRect& rc, UINT nState);
    // The face in the colour given (pushedFace while pressed) with the button's frame; returns
    // the content rectangle, shifted while pressed.
    CRect DrawFaceIn(CDC* pDC, const CRect& rc, UINT nState, COLORREF face, COLORREF pushedFace);
    // Caption and icon of a push button.
    virtual void DrawContent(CDC* pDC, const CRect& rc, UINT nState);

    UINT m_nOriginalType = BS_PUSHBUTTON;
    HICON m_hIcon = nullptr;
};
