// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AAdaptorScriptInfoDlg (template 5241), the modeless "Adaptor Script Information
// Dialog" the template tree opens for a script: the script's name in its title field and the text
// of its file below. OK or Cancel close it; it deletes itself when its window is destroyed.
// User-interface thread.
#pragma once

#include "core/CString.h"
#include "ui/CDialog.h"

class AAdaptorScriptInfoDlg : public CDialog
{
    DECLARE_DYNAMIC(AAdaptorScriptInfoDlg)
public:
    enum : UINT
    {
        IDD = 5241,
        kNameId = 5244,
        kTextId = 5245,
    };

    // Made with new; the name is shown, the file at path is read when the window is made.
    AAdaptorScriptInfoDlg(const CString& name, const CString& path);
    // The modeless window, owned by pParent.
    BOOL Create(CWnd* pParent);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    CString m_strName;
    CString m_strPath;
};
