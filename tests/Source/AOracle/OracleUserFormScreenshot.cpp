// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI, connects as
// scott, opens the user form for the connection's root in create mode, fills in a user with a
// password, tablespaces, a quota, a privilege and a role, and renders the form's page into
// docs/screenshots/oracle-user-form.png. Run from the source root:
// build/bin/oracle_user_form_screenshot [folder].
#include "Frames/ATabFrm.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleUserDlg.h"
#include "OracleScreenshotSupport.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "ui/UiTestHooks.h"

#include <string>

namespace
{
void MoveEntry(CWnd* pForm, int nList, const char* pszEntry, int nButton)
{
    CWnd* pList = pForm->GetDlgItem(nList);
    // The -1 starts the search at the top of the list. The whole entry has to match, so "CREATE
    // TABLE" cannot pick a longer name that begins the same way.
    const auto nIndex = static_cast<int>(
        pList->SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(pszEntry)));
    pList->SendMessage(LB_SETSEL, TRUE, static_cast<LPARAM>(nIndex));
    // With only the button's id in wParam the notification code is 0, which is BN_CLICKED.
    // SendMessage returns after the handler has run, so the next move finds the lists already
    // updated.
    pForm->SendMessage(WM_COMMAND, static_cast<WPARAM>(nButton));
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    OciStandInLink standIn;
    // The entries picked further down have to occur in these rows: tablespaces USERS and TEMP,
    // profile CLERK, two of the privileges and the role CONNECT.
    if (!PrepareOracleStandIn(
            standIn,
            {"INSERT INTO sys.all_users(username) VALUES ('APP'), ('HR'), ('SCOTT')",
             "INSERT INTO sys.dba_users(username, account_status, default_tablespace, temporary_tablespace, "
             "profile) VALUES ('HR', 'OPEN', 'USERS', 'TEMP', 'DEFAULT'), ('SCOTT', 'OPEN', 'USERS', 'TEMP', "
             "'DEFAULT')",
             "INSERT INTO sys.dba_tablespaces(tablespace_name, status) VALUES ('DATA', 'ONLINE'), ('TEMP', "
             "'ONLINE'),"
             " ('USERS', 'ONLINE')",
             "INSERT INTO sys.dba_profiles(profile, resource_name, \"limit\") VALUES ('DEFAULT', "
             "'IDLE_TIME', "
             "'UNLIMITED'), ('CLERK', 'IDLE_TIME', '30')",
             "INSERT INTO sys.session_privs VALUES ('CREATE SESSION'), ('CREATE TABLE'), ('CREATE VIEW'), "
             "('CREATE PROCEDURE'), ('CREATE SEQUENCE')",
             "INSERT INTO sys.session_roles VALUES ('CONNECT'), ('RESOURCE'), ('SELECT_CATALOG_ROLE')"}))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ATabFrm* pFrame = OpenOracleFormAsScott(run, &CTarvikApp::OpenOracleUserTemplate);
    // A frame that did not open and a first tab of another type both end as null, so one check
    // covers them.
    auto* pForm = pFrame ? dynamic_cast<AOracleUserDlg*>(pFrame->GetTabView(0)) : nullptr;
    if (!pForm)
        return 1;
    using Dlg = AOracleUserDlg;
    pForm->GetDlgItem(Dlg::IDC_USER)->SetWindowText("APP");
    pForm->GetDlgItem(Dlg::IDC_PASSWORD)->SetWindowText("s3cret");
    for (const auto& [id, text] :
         {std::pair{Dlg::IDC_DEFAULT_TABLESPACE, "USERS"}, std::pair{Dlg::IDC_TEMP_TABLESPACE, "TEMP"},
          std::pair{Dlg::IDC_PROFILE, "CLERK"}})
    {
        CWnd* pCombo = pForm->GetDlgItem(id);
        // CB_SELECTSTRING takes the first entry that begins with the text, so new rows must not
        // put a longer name with the same beginning ahead of the wanted one.
        pCombo->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    }
    MoveEntry(pForm, Dlg::IDC_PRIVILEGES, "CREATE SESSION", Dlg::IDC_PRIVILEGE_ADD);
    MoveEntry(pForm, Dlg::IDC_PRIVILEGES, "CREATE TABLE", Dlg::IDC_PRIVILEGE_ADD);
    MoveEntry(pForm, Dlg::IDC_ROLES, "CONNECT", Dlg::IDC_ROLE_ADD);
    MoveEntry(pForm, Dlg::IDC_TABLESPACES, "USERS", Dlg::IDC_QUOTA_ADD);
    CWnd* pQuotas = pForm->GetDlgItem(Dlg::IDC_QUOTAS);
    // The quota list starts with the USERS entry just added, hence index 0.
    pQuotas->SendMessage(LB_SETSEL, TRUE, 0);
    // Selecting by message gives the list no focus and so no LBN_SETFOCUS; the notification is
    // sent by hand, as if the user had clicked into the list.
    pForm->SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::IDC_QUOTAS, LBN_SETFOCUS),
                       reinterpret_cast<LPARAM>(pQuotas->GetSafeHwnd()));
    pForm->GetDlgItem(Dlg::IDC_QUOTA_AMOUNT)->SetWindowText("51200");
    // The amount has to be in its field before this command is sent.
    pForm->SendMessage(WM_COMMAND, static_cast<WPARAM>(Dlg::IDC_ASSIGN_SPACE));
    AfxPumpTestEvents(100);
    return SaveScreenshot(pFrame, folder + "/oracle-user-form.png") ? 0 : 1;
}
