// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ASpinCtrl, the flat up-down control beside the numeric fields of the
// object forms. It paints itself in the dialog colours joined to its buddy edit's sunken edge,
// greys the arrow that cannot move further at a limit, draws the clicked arrow pressed, multiplies
// every step by a step width (SetStep, message 1078) and reports numbers typed into its buddy edit
// to the form as UDN_DELTAPOS with delta 0, so the form sees typed and clicked changes alike. With
// UDS_WRAP it is a plain up-down control. Forms subclass it from their templates.
//
// Typed text reaches the spin through the buddy edit's EN_UPDATE, which the platform copies to
// the spin registered for that buddy (AfxSetNotifyListener): the later spin given a buddy owns it,
// and an earlier one that goes leaves that registration alone. No Qt; user-interface thread only.
#pragma once

#include "ui/CPen.h"
#include "ui/CSpinButtonCtrl.h"

// Sets the step width (wParam); answers 0.
#define ASPIN_SETSTEP (WM_USER + 54)

class ASpinCtrl : public CSpinButtonCtrl
{
public:
    ASpinCtrl();
    ~ASpinCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;
    // Sends ASPIN_SETSTEP; the window must exist.
    void SetStep(int nStep);
    // Reads the control's state again: buddy, style, range, position, limit state; registers a
    // buddy edit. Runs when subclassed and after UDM_SETRANGE, UDM_SETRANGE32 and UDM_SETBUDDY.
    virtual void Init();

    // ---- State, as the painting and the step logic see it ----
    int GetStep() const { return m_nStep; }
    int GetPosition() const { return m_nPos; }
    // 0 between the limits, 1 at the upper, 2 at the lower, 3 at both.
    int GetLimitState() const { return m_nLimitState; }
    BOOL IsOwnerDrawn() const { return m_bOwnerDrawn; }
    BOOL IsBuddyEdit() const { return m_bBuddyIsEdit; }
    BOOL IsRangeInverted() const { return m_bRangeInverted; }
    // The two arrow halves: up (left) first, down (right) second.
    void GetHalves(CRect& rcFirst, CRect& rcSecond) const;

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg BOOL OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    void Unregister();
    void OnBuddyUpdate();
    void DrawGreyed(CDC* pDC, const CRect& rcHalf);
    void DrawPressed(CDC* pDC, const CRect& rc);

    HWND m_hBuddy = nullptr;
    BOOL m_bOwnerDrawn = TRUE; // off with UDS_WRAP: then a plain up-down control
    BOOL m_bBuddyIsEdit = FALSE;
    BOOL m_bRangeInverted = FALSE; // the range was given with the lower value not below the upper
    BOOL m_bPressed = FALSE;       // draw an arrow pressed at the next paint
    BOOL m_bVertical = TRUE;       // off with UDS_HORZ
    CRect m_rcPressed;             // the pressed arrow's half; empty until known
    CRect m_rcClient;
    int m_nPos = 0;
    int m_nLower = 0; // the limits, the smaller first
    int m_nUpper = 0;
    int m_nStep = 1;
    int m_nAlign = 0;      // 0 none, 1 the spin sits at the buddy's right, 2 at its left
    int m_nLimitState = 0; // see GetLimitState
    CPen m_pen3DLight;
    CPen m_pen3DDkShadow;
    CPen m_penBtnShadow;
    CPen m_penBtnHighlight;
    CPen m_penBtnFace;
};
