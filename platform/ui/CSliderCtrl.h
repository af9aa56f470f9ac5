// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CSliderCtrl, the trackbar as MFC offers it: every member sends the trackbar
// message (TBM_ ...). The user's moves reach the parent as WM_HSCROLL/WM_VSCROLL with TB_ codes.
// Used by option pages and forms.
#pragma once

#include "ui/CWnd.h"
#include "ui/CommCtrl.h"

class CSliderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSliderCtrl)
public:
    CSliderCtrl();

    // Makes a trackbar child window (TBS_ and WS_ styles) of pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetPos() const;
    void SetPos(int nPos);
    void GetRange(int& nMin, int& nMax) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
    // Each returns the previous size.
    int SetPageSize(int nSize);
    int GetPageSize() const;
    int SetLineSize(int nSize);
    int GetLineSize() const;
    // Tick marks: every nFreq positions (TBS_AUTOTICKS), or single ones.
    void SetTicFreq(int nFreq);
    BOOL SetTic(int nTic);
    int GetTic(int nTic) const;
    void ClearTics(BOOL bRedraw = FALSE);
    UINT GetNumTics() const;
    // The selection range (TBS_ENABLESELRANGE).
    void SetSelection(int nMin, int nMax);
    void GetSelection(int& nMin, int& nMax) const;
    void ClearSel(BOOL bRedraw = FALSE);
};
