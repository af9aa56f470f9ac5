// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: APostgreSQLLoginDlg, the PostgreSQL login: profiles, fields, connect,
// profile saved, trace.
#include "APostgreSQL/APostgreSQLLoginDlg.h"

#include "Kernel/APostgreSQLConnection.h"
#include "Registry/APreferenceStore.h"

#include <memory>

namespace
{
// Extends the shared ALoginDlg login with what PostgreSQL needs: a layout table, the text of a
// profile line and the connect itself. The overrides of OnOK, TakeProfile and ConnectToDatabase
// write trace lines and leave the work to the base, while OpenConnection makes the connection and
// gives it to Connected with the result.
constexpr UINT IDS_DEFAULT = 463; // "(default)"

CString DefaultText()
{
    CString text;
    text.LoadString(IDS_DEFAULT);
    return text;
}
} // namespace

// A field's position is its value index and the number after the control id its stored column:
// host is value 0 but column 2, user is value 2 but column 0. Keep the entries in the order of the
// k...Value constants.
const ALoginDlg::Layout APostgreSQLLoginDlg::kLayout = KitLayout<APostgreSQLLoginDlg>({
    .nProfileKind = APreferenceStore::kPostgreSQL,
    .fields = {{kIdHost, 2, kShowTrimmed | kShowLowerCase},
               {kIdPort, 3},
               {kIdUser, 0, kShowTrimmed},
               {kIdPassword, 1},
               {kIdDatabase, 4, kExchangeAsText}},
    .anDeleteKeys = {kUserValue, kHostValue, kDatabaseValue},
});

APostgreSQLLoginDlg::APostgreSQLLoginDlg(CWnd* pParent) : ALoginDlg(kLayout, pParent)
{
    TraceText("APostgreSQLLoginDlg::APostgreSQLLoginDlg -> Constructor has been called");
}

APostgreSQLLoginDlg::~APostgreSQLLoginDlg()
{
    TraceText("APostgreSQLLoginDlg::APostgreSQLLoginDlg -> Destructor has been called");
}

CString APostgreSQLLoginDlg::BuildProfileText(const CString& host, const CString& port, const CString& user,
                                              const CString& database)
{
    CString text;
    // Host " DB1 ", port 5432, user anna and database shop give "db1:5432 - anna (shop)"; an empty
    // host gives "(default):5432 - anna (shop)".
    text.Format("%s:%s - %s (%s)", ShownName(host, DefaultText(), TRUE).GetString(), port.GetString(),
                user.GetString(), database.GetString());
    return text;
}

CString APostgreSQLLoginDlg::GetProfileText(int nLine)
{
    // These are stored columns, not the k...Value indexes.
    return BuildProfileText(StoredField(nLine, 2), StoredField(nLine, 3), StoredField(nLine, 0),
                            StoredField(nLine, 4));
}

void APostgreSQLLoginDlg::OnOK()
{
    TraceText("APostgreSQLLoginDlg::APostgreSQLLoginDlg -> OK Button pressed");
    ALoginDlg::OnOK();
}

BOOL APostgreSQLLoginDlg::ConnectToDatabase()
{
    TraceText("APostgreSQLLoginDlg::SetConnection -> Try to set the connection into internal structures");
    return ALoginDlg::ConnectToDatabase();
}

void APostgreSQLLoginDlg::TakeProfile(int nProfile)
{
    ALoginDlg::TakeProfile(nProfile);
    TraceText("APostgreSQLLoginDlg::SetConnection -> PostgreSQL connection detected");
    // Runs after the base call, so it logs the values as the base left them; the list names its
    // values one by one to keep the password out.
    for (int nValue : {kUserValue, kHostValue, kPortValue, kDatabaseValue})
        TraceText(GetValue(nValue));
}

AConnection* APostgreSQLLoginDlg::OpenConnection()
{
    TraceText("APostgreSQLLoginDlg::SetConnection -> Allocate space for connection");
    auto pConnection = std::make_unique<APostgreSQLConnection>();
    // connect returns 0 on success and takes user and password before host and port, unlike the
    // value order.
    const BOOL bConnected =
        pConnection->connect(&Value(kUserValue), &Value(kPasswordValue), &Value(kHostValue),
                             &Value(kPortValue), &Value(kDatabaseValue)) == 0;
    TraceText(bConnected ? "APostgreSQLLoginDlg::SetConnection -> OK now connected"
                         : "APostgreSQLLoginDlg::SetConnection -> ERROR while connecting");
    // Ownership moves to Connected on failure too, so pConnection must not be used afterwards.
    return Connected(std::move(pConnection), bConnected);
}
