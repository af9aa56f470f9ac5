// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ANORQLoginDlg, the NORQ login: profile lines, fields, connect and profile.
#include "ANORQ/ANORQLoginDlg.h"

#include "ANORQConnection.h"

#include "Registry/APreferenceStore.h"

#include <memory>

const ALoginDlg::Layout ANORQLoginDlg::kLayout = KitLayout<ANORQLoginDlg>({
    .nProfileKind = APreferenceStore::kNORQ,
    .fields = {{kIdUser, 0, kShowDefaultEmpty}, {kIdPassword, 1}, {kIdServer, 2}, {kIdPort, 3}},
    // The profile the fields name, without regard to case; the line's own when they were edited.
    .anDeleteKeys = {kUserValue, kServerValue, kPortValue},
    .bDeleteLineWhenUnmatched = TRUE,
    .bClearPassword = TRUE,
    // A profile chosen on the NORQ page of the connection folder connects; any other page leaves
    // the fields as typed.
    .nStopPages = 0,
    .pszTraceName = "ANORQLoginDlg",
});

ANORQLoginDlg::ANORQLoginDlg(CWnd* pParent) : ALoginDlg(kLayout, pParent) {}

CString ANORQLoginDlg::BuildProfileText(const CString& user, const CString& server, const CString& port)
{
    CString text;
    text.Format("%s@%s:%s", user.GetString(), server.GetString(), port.GetString());
    return text;
}

CString ANORQLoginDlg::GetProfileText(int nLine)
{
    return BuildProfileText(StoredField(nLine, 0), StoredField(nLine, 2), StoredField(nLine, 3));
}

void ANORQLoginDlg::OnConnectRefused()
{
    SetFocus();
}

AConnection* ANORQLoginDlg::OpenConnection()
{
    // The connection shows the driver's diagnostics itself; the dialog stays open as typed.
    auto pConnection = std::make_unique<ANORQConnection>();
    const int nResult = pConnection->connect(&Value(kUserValue), &Value(kPasswordValue), &Value(kServerValue),
                                             &Value(kPortValue));
    return Connected(std::move(pConnection), nResult == 0, FALSE);
}
