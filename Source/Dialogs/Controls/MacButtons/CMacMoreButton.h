// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls, MacButtons kit: CMacMoreButton, the "more" push button of dialogs that show or
// hide a part of themselves. It keeps a two-valued state (the more part shown or hidden) that it
// flips on every click, after the parent has handled the click's BN_CLICKED, so the parent's
// handler still reads the state from before the click. It draws a flat face in a colour of its
// own with an arrow pointing to where the window goes next. UI thread only.
#pragma once

#include "Dialogs/Controls/MacButtons/CMacButton.h"

class CMacMoreButton : public CMacButton
{
    DECLARE_DYNAMIC(CMacMoreButton)
public:
    CMacMoreButton();
    ~CMacMoreButton() override;

    // TRUE: the more part is shown (the arrow points up: the next click hides it).
    BOOL IsMoreShown() const { return m_bMoreShown; }
    // Sets the state without a click and redraws.
    void SetMoreShown(BOOL bShown);
    // The face colour; the caption is drawn in white on a dark face, black on a light one.
    void SetColor(COLORREF crFace);
    COLORREF GetColor() const { return m_crFace; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CRect DrawFace(CDC* pDC, const CRect& rc, UINT nState) override;
    void DrawContent(CDC* pDC, const CRect& rc, UINT nState) override;

    afx_msg BOOL OnReflectedClicked();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bMoreShown = FALSE;
    BOOL m_bUseColor = FALSE;
    COLORREF m_crFace = 0;
    int m_nDepth = 0;             // nesting of WindowProc calls
    BOOL m_bClickPending = FALSE; // a click was reflected; flip when the outermost call returns
};
