// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CTrendDlg, the modal "Trend" dialog (template 29107) the XGraph curve page asks
// before it adds a trend: how many values the trend runs on past the curve's last point (0 to
// 100000000) and the highest power of a polynomial fit (2 to 20). OK checks and closes; Enter
// and Escape as usual. User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "ui/CSpinButtonCtrl.h"

class CTrendDlg : public ADialog
{
    DECLARE_DYNAMIC(CTrendDlg)
public:
    enum : UINT
    {
        IDD = 29107,
        kExtraId = 1001,
        kExtraSpinId = 1002,
        kDegreeId = 1003,
        kDegreeSpinId = 1004,
    };

    explicit CTrendDlg(CWnd* pParent = nullptr);
    ~CTrendDlg() override;

    UINT m_nExtra = 0;
    UINT m_nDegree = 5;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CSpinButtonCtrl m_ExtraSpin;
    CSpinButtonCtrl m_DegreeSpin;
};
