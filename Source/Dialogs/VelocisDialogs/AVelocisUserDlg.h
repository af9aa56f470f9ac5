// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis forms: AVelocisUserDlg, the form of one Birdstep RDM (Velocis) user (dialog template
// 8618, the view of AVelocisUserChildFrame). Its User box lists every user of the server (images
// 110) and selects the one loaded: opened from a user node the user is loaded and the box is
// disabled; opened from the Users folder (element type 410) the box is enabled and nothing is
// selected. The form builds no statement: a save sends nothing, reloads the user chosen in the
// User box and writes its result line ("User <name> has been altered." or "... created."). Home
// device, admin privilege level, password, the database lists with their move buttons, the
// access permissions and Assign access are laid out and do nothing. Context help: User 301, admin
// privilege level 302, home device 303; the form's own 300. The form is its row (the load query of
// AVelocisUserSql, the User box's binding row, its name combo). User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/VelocisDialogs/AVelocisUserSql.h"

#include "ui/CButton.h"
#include "ui/CEdit.h"
#include "ui/CListBox.h"

class AVelocisUserDlg : public AFormView
{
    DECLARE_DYNCREATE(AVelocisUserDlg)
public:
    enum ControlId
    {
        IDC_USER = 1357,
        IDC_HOME_DEVICE = 1358,
        IDC_ADMIN = 1008,
        IDC_PASSWORD = 1012,
        IDC_POSSIBLE_DATABASES = 1087,
        IDC_DATABASE_ACCESS = 1088,
        IDC_ADD = 1360,
        IDC_ADD_ALL = 1361,
        IDC_REMOVE = 1362,
        IDC_REMOVE_ALL = 1363,
        IDC_INSERT = 279,
        IDC_UPDATE = 281,
        IDC_DELETE = 1364,
        IDC_ASSIGN_ACCESS = 1000,
    };

protected:
    AVelocisUserDlg();
    void DoDataExchange(CDataExchange* pDX) override;

private:
    OracleIconListBox m_userCombo;
    OracleIconListBox m_homeDeviceCombo;
    CButton m_admin;
    CEdit m_password;
    CListBox m_possibleDatabases;
    CListBox m_databaseAccess;
    CButton m_moveButtons[4];
    CButton m_permissions[3];
    CButton m_assignAccess;
};
