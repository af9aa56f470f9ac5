// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: AInformationDlg, the hint dialog (template 5194): the information icon, the
// text in a sunken label and the box "Never show this message again ...". A hint whose box was
// ticked is remembered under HKEY_LOCAL_MACHINE\Software\Tarvik\Dialogs as the value
// "Dialog_<hint id>" = "hidden" and is not shown again. AUtil::ShowInformation shows it for
// hints. Modal, on its caller's stack; user-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/CLabel.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"

class AInformationDlg : public ADialog
{
    DECLARE_DYNAMIC(AInformationDlg)
public:
    enum : UINT
    {
        IDD = 5194,
        kTextId = 1513,
        kNeverAgainId = 1394,
    };

    explicit AInformationDlg(CWnd* pParent = nullptr);
    ~AInformationDlg() override;

    void SetText(const CString& text, int nHintId);
    // FALSE when "Dialog_<id>" holds exactly "hidden"; TRUE otherwise, also without the key.
    static BOOL IsShown(int nHintId);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // With the box ticked writes "hidden" for the hint (creating the key when missing); ends
    // the dialog with IDOK.
    void OnOK() override;

private:
    CString m_text;
    int m_nHintId = 0;
    CLabel m_label;
    CMacCheckBox m_neverAgain;
};
