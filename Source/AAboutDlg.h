// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AAboutDlg, the about dialog (template 281): the program's name and version,
// its web and contact links and the free system resources. The application's About command
// (57664) runs it modally. UI thread.
#pragma once

#include "ui/CDialog.h"
#include "ui/CStatic.h"

class AAboutDlg : public CDialog
{
public:
    explicit AAboutDlg(CWnd* pParent = nullptr);

    // Where the two links lead: the makers' web site and their contact address ("mailto:").
    static CString GetWebTarget();
    static CString GetContactTarget();

protected:
    // Binds the web link 1088 and the contact link 1089.
    void DoDataExchange(CDataExchange* pDX) override;
    // Names the version, sets up the links and fills 1506, 1012 and 1013 with the free system,
    // GDI and user resources in percent; a figure the system does not give shows string 853.
    BOOL OnInitDialog() override;

private:
    CStatic m_webLink;  // 1088: shows the web address
    CStatic m_mailLink; // 1089: the contact icon
};
