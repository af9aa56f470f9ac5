// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ADB2LoginDlg, the DB2 login: profile lines, fields, the folder's page rules,
// connect and profile.
#include "ADB2/ADB2LoginDlg.h"

#include "ADB2Connection.h"

#include "Registry/APreferenceStore.h"

#include <memory>

const ALoginDlg::Layout ADB2LoginDlg::kLayout = KitLayout<ADB2LoginDlg>({
    .nProfileKind = APreferenceStore::kDB2,
    .fields = {{kIdServer, 0}, {kIdDatabase, 1}, {kIdUser, 2}, {kIdPassword, 3}},
    // The fields name the profile: the first with that user and database goes.
    .anDeleteKeys = {kUserValue, kDatabaseValue},
    .nStopPages = 0b10101111,
});

ADB2LoginDlg::ADB2LoginDlg(CWnd* pParent) : ALoginDlg(kLayout, pParent) {}

CString ADB2LoginDlg::BuildProfileText(const CString& server, const CString& database, const CString& user)
{
    CString databasePart;
    if (!database.IsEmpty())
        databasePart.Format("(%s)", database.GetString());
    CString text;
    text.Format("%s:%s - (%s)", ShownName(server, "(localhost)", FALSE).GetString(), databasePart.GetString(),
                user.IsEmpty() ? "DefaultUser" : user.GetString());
    return text;
}

CString ADB2LoginDlg::GetProfileText(int nLine)
{
    return BuildProfileText(StoredField(nLine, 0), StoredField(nLine, 1), StoredField(nLine, 2));
}

AConnection* ADB2LoginDlg::OpenConnection()
{
    auto pConnection = std::make_unique<ADB2Connection>();
    const int nResult = pConnection->connect(&Value(kServerValue), &Value(kDatabaseValue), &Value(kUserValue),
                                             &Value(kPasswordValue));
    return Connected(std::move(pConnection), nResult == 0);
}
