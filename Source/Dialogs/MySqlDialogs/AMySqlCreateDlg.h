// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlCreateDlg, the dialog that asks for the name of a new MySQL database
// (template 381) for the main frame's Create MySQL database command. It hands the typed name
// back as it stands (the server judges it); Cancel leaves the name empty. Modal; no database work.
#pragma once

#include "ui/CDialog.h"

class AMySqlCreateDlg : public CDialog
{
public:
    enum : UINT
    {
        IDD = 381,
        kNameId = 381,
    };

    explicit AMySqlCreateDlg(CWnd* pParent = nullptr);

    // The name typed before OK; empty after Cancel.
    const CString& GetDatabaseName() const { return m_strDatabaseName; }

protected:
    // Takes the edit's text as the name, then ends with IDOK.
    void OnOK() override;

private:
    CString m_strDatabaseName;
};
