// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CProgressCtrl, the progress bar as MFC offers it: every member sends the
// progress-bar message (PBM_ ...). Used by long operations and the status bar.
#pragma once

#include "ui/CWnd.h"
#include "ui/CommCtrl.h"

class CProgressCtrl : public CWnd
{
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    CProgressCtrl();

    // Makes a progress-bar child window (PBS_ and WS_ styles) of pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper);
    // Each returns the previous position; positions stay inside the range.
    int SetPos(int nPos);
    int GetPos();
    int OffsetPos(int nPos);
    int SetStep(int nStep);
    // Moves on by the step; past the upper end it starts again at the lower one.
    int StepIt();
    COLORREF SetBarColor(COLORREF clrBar);
    COLORREF SetBkColor(COLORREF clrNew);
};
