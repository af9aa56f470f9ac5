// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: AAnalyticLoginDlg, the SAND login: profile lines, fields, Delete, connect
// and profile.
#include "AAnalytic/AAnalyticLoginDlg.h"

#include "Kernel/AAnalyticConnection.h"
#include "Registry/APreferenceStore.h"

#include <memory>

namespace
{
// Builds the line shown for each saved profile and makes the connection when the user logs in. The
// login kit in ALoginDlg drives both through the overrides, with kLayout telling it which fields
// and stored values to use. A derived login can replace the layout through the second constructor
// and the connection type through NewConnection.
const char kDefault[] = "(default)";
} // namespace

const ALoginDlg::Layout AAnalyticLoginDlg::kLayout =
    SandLayout<AAnalyticLoginDlg>(APreferenceStore::kAnalytic, "AAnalyticLoginDlg");

AAnalyticLoginDlg::AAnalyticLoginDlg(CWnd* pParent) : AAnalyticLoginDlg(kLayout, pParent) {}

AAnalyticLoginDlg::AAnalyticLoginDlg(const Layout& layout, CWnd* pParent) : ALoginDlg(layout, pParent) {}

CString AAnalyticLoginDlg::BuildProfileText(const CString& database, const CString& user,
                                            const CString& connection, const CString& port)
{
    CString shown = database;
    shown.Trim();
    // Trimming only decides emptiness; a name that is not blank is shown untrimmed. "Sales",
    // "ann", "host1", "5000" give "sales - ann@host1:5000".
    if (shown.IsEmpty())
        shown = kDefault;
    else
    {
        shown = database;
        shown.MakeLower();
    }
    CString text;
    text.Format("%s - %s@%s:%s", shown.GetString(), user.GetString(), connection.GetString(),
                port.GetString());
    return text;
}

CString AAnalyticLoginDlg::GetProfileText(int nLine)
{
    // Stored field 1 is the password, which is left out of the line.
    return BuildProfileText(StoredField(nLine, 2), StoredField(nLine, 0), StoredField(nLine, 3),
                            StoredField(nLine, 4));
}

void AAnalyticLoginDlg::OnConnectRefused()
{
    SetFocus();
}

AAnalyticConnection* AAnalyticLoginDlg::NewConnection()
{
    return new AAnalyticConnection();
}

AConnection* AAnalyticLoginDlg::OpenConnection()
{
    // The connection shows the library's message itself; the dialog stays open as typed.
    std::unique_ptr<AAnalyticConnection> pConnection(NewConnection());
    const int nResult =
        pConnection->connect(&Value(kUserValue), &Value(kPasswordValue), &Value(kDatabaseValue),
                             &Value(kConnectionValue), &Value(kPortValue));
    // Ownership of the connection passes to Connected, whether or not connect answered 0, its
    // success value.
    return Connected(std::move(pConnection), nResult == 0, FALSE);
}
