// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CSpinButtonCtrl, the up-down control as MFC offers it: every member sends the
// up-down message (UDM_ ...). Arrow presses go to the parent as UDN_DELTAPOS (which may refuse
// them) and WM_VSCROLL/WM_HSCROLL. Used by option pages and forms, usually with an edit buddy.
#pragma once

#include "ui/CWnd.h"
#include "ui/CommCtrl.h"

class CSpinButtonCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CSpinButtonCtrl();

    // Makes an up-down child window (UDS_ and WS_ styles) of pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    BOOL SetAccel(int nAccel, UDACCEL* pAccel);
    UINT GetAccel(int nAccel, UDACCEL* pAccel) const;
    // 10 or 16; returns the previous base (0 for another value).
    int SetBase(int nBase);
    UINT GetBase() const;
    // Returns the previous buddy.
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
    // Returns the previous position. The buddy (UDS_SETBUDDYINT) shows the new one.
    int SetPos(int nPos);
    // The position in the low word; the high word is non-zero when the buddy's text is not a
    // number in the range.
    int GetPos() const;
    int SetPos32(int nPos);
    int GetPos32(LPBOOL lpbError = nullptr) const;
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    DWORD GetRange() const;
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const;
};
