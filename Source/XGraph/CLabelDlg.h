// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CLabelDlg, the modal "Properties" dialog of an XGraph text label (template
// 29105), opened from the label's context menu: background colour, font and text colour (set at
// once from the font dialog), alignment, the curve the label points to ("%02d %s" entries, none
// for -1), transparency and border. Apply writes the rest into the label and redraws the chart;
// OK applies and closes; Enter and Escape keep their usual meaning. User-interface thread only.
#pragma once

#include "XGraph/CColorButton.h"

#include "Dialogs/ADialog.h"
#include "ui/CComboBox.h"

class CXGraphLabel;

class CLabelDlg : public ADialog
{
    DECLARE_DYNAMIC(CLabelDlg)
public:
    enum : UINT
    {
        IDD = 29105,
        kBkColorId = 1001,
        kFontId = 1002,
        kAlignmentId = 1003,
        kCurveId = 1004,
        kTransparentId = 1005,
        kBorderId = 1006,
        kApplyId = 1100,
    };

    explicit CLabelDlg(CWnd* pParent = nullptr);
    ~CLabelDlg() override;

    // Set by the opener before DoModal.
    void SetLabel(CXGraphLabel* pLabel) { m_pLabel = pLabel; }
    CXGraphLabel* GetLabel() const { return m_pLabel; }

    // Takes the values from the controls, writes them into the label, redraws its chart and
    // disables Apply.
    afx_msg void OnApply();

    int m_nAlignment = -1; // 0 left, 1 centred, 2 right
    int m_nCurve = -1;     // the curve pointed to, -1 none
    BOOL m_bTransparent = FALSE;
    BOOL m_bBorder = FALSE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnFont();
    afx_msg void OnChange();
    afx_msg LRESULT OnColourChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CXGraphLabel* m_pLabel = nullptr;
    CColorButton m_BkColor;
};
