// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CMovingAvgDlg, the modal "Moving average" dialog (template 29106) the XGraph
// curve page asks before it adds a moving average: the kind (0 simple, 1 linear, 2 exponential,
// 3 triangular, 4 sine weighted) and the window size, 1 to the largest size the caller allows (so
// a largest size of 0 lets no value pass). OK checks and closes; Enter and Escape as usual.
// User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "ui/CSpinButtonCtrl.h"

class CMovingAvgDlg : public ADialog
{
    DECLARE_DYNAMIC(CMovingAvgDlg)
public:
    enum : UINT
    {
        IDD = 29106,
        kTypeId = 1001,
        kWindowSizeId = 1002,
        kWindowSizeSpinId = 1003,
    };

    explicit CMovingAvgDlg(CWnd* pParent = nullptr);
    ~CMovingAvgDlg() override;

    int m_nType = 0;
    UINT m_nWindowSize = 10;
    UINT m_nMaxWindowSize = 100; // set by the caller before DoModal

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CSpinButtonCtrl m_WindowSizeSpin;
};
