// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls, MacButtons kit: CMacCheckBox, a flat check box. It keeps its check state itself
// and answers BM_GETCHECK/BM_SETCHECK as a check box does; a click (mouse, space, BM_CLICK) toggles
// it before the parent hears BN_CLICKED, so DDX_Check and the dialog's handlers see the new state.
// A template kind BS_3STATE/BS_AUTO3STATE makes it a three-state box. UI thread only.
#pragma once

#include "Dialogs/Controls/MacButtons/CMacButton.h"

class CMacCheckBox : public CMacButton
{
    DECLARE_DYNAMIC(CMacCheckBox)
public:
    CMacCheckBox();
    ~CMacCheckBox() override;

    int GetCheckState() const { return m_nCheck; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CRect DrawFace(CDC* pDC, const CRect& rc, UINT nState) override;
    void DrawContent(CDC* pDC, const CRect& rc, UINT nState) override;
    // The mark (box or circle) in its square.
    virtual void DrawMark(CDC* pDC, const CRect& box, UINT nState);
    // A click: the new check state, before the parent hears of it.
    virtual void OnClicked();
    virtual UINT DialogCode() const;

    afx_msg BOOL OnReflectedClicked();
    DECLARE_MESSAGE_MAP()

    int m_nCheck = BST_UNCHECKED;
};
