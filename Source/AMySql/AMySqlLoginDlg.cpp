// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: AMySqlLoginDlg, the MySQL login: profiles, fields, the client library chooser,
// connect, database, profile and library path saved.
#include "AMySql/AMySqlLoginDlg.h"

#include "Kernel/AMySqlConnection.h"
#include "Registry/APreferenceStore.h"

#include "ui/CButton.h"
#include "ui/CResourceManager.h"

#include <memory>

namespace
{
constexpr UINT kSelectLibraryIcon = 5243;
constexpr LPCTSTR kDefaultLibrary = "libmariadb.so.3";
constexpr LPCTSTR kLibraryValueName = "MySQLLibraryPath";

} // namespace

const ALoginDlg::Layout AMySqlLoginDlg::kLayout = KitLayout<AMySqlLoginDlg>({
    .nProfileKind = APreferenceStore::kMySql,
    // A profile that names its own client library shows it, so that the connect loads the
    // library the profile was saved with.
    .fields = {{kIdHost, 0},
               {kIdPort, 1},
               {kIdUser, 2},
               {kIdPassword, 3},
               {kIdDatabase, 4},
               {kIdLibrary, 5, kShowOnlyGiven}},
    .anDeleteKeys = {kHostValue, kUserValue, kDatabaseValue},
    .pszLibraryValue = kLibraryValueName,
    .nLibraryValue = kLibraryValue,
});

AMySqlLoginDlg::AMySqlLoginDlg(CWnd* pParent) : ALoginDlg(kLayout, pParent)
{
    Value(kLibraryValue) = ReadLibraryPath(kLibraryValueName, kDefaultLibrary);
}

CString AMySqlLoginDlg::BuildProfileText(const CString& host, const CString& port, const CString& user,
                                         const CString& database)
{
    CString shownDatabase;
    if (!database.IsEmpty())
    {
        CString lower = database;
        lower.MakeLower();
        shownDatabase.Format("(%s)", lower.GetString());
    }
    CString text;
    text.Format("%s:%s%s - %s", ShownName(host, "(localhost)", FALSE).GetString(), port.GetString(),
                shownDatabase.GetString(), user.IsEmpty() ? "(DefaultUser)" : user.GetString());
    return text;
}

CString AMySqlLoginDlg::GetLibraryFolder()
{
    return ALoginDlg::GetLibraryFolder();
}

CString AMySqlLoginDlg::LibraryPathOfChoice(const CString& chosenPath)
{
    return ALoginDlg::LibraryPathOfChoice(chosenPath, kDefaultLibrary);
}

void AMySqlLoginDlg::PrepareControls()
{
    // The library first: a profile that names its own replaces it.
    SetDlgItemText(kIdLibrary, GetLibraryPath());
    if (auto* pButton = static_cast<CButton*>(GetDlgItem(kIdSelectLibrary)))
        pButton->SetIcon(AfxLoadIcon(kSelectLibraryIcon));
}

BOOL AMySqlLoginDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kIdSelectLibrary && HIWORD(wParam) == BN_CLICKED)
    {
        OnSelectLibrary();
        return TRUE;
    }
    return ALoginDlg::OnCommand(wParam, lParam);
}

CString AMySqlLoginDlg::GetProfileText(int nLine)
{
    return BuildProfileText(StoredField(nLine, 0), StoredField(nLine, 1), StoredField(nLine, 2),
                            StoredField(nLine, 4));
}

void AMySqlLoginDlg::TakeProfile(int nProfile)
{
    // The profile's own library; one saved without a path takes the dialog's.
    ALoginDlg::TakeProfile(nProfile);
    m_strProfileLibraryPath = StoredField(nProfile, 5);
}

BOOL AMySqlLoginDlg::TakeFields()
{
    m_strProfileLibraryPath.Empty();
    return TRUE;
}

void AMySqlLoginDlg::OnSelectLibrary()
{
    CString filter;
    filter.Format(
        "%s (libmariadb.so*;libmysqlclient.so*)|libmariadb.so*;libmysqlclient.so*|All Files (*)|*||",
        Text(1944).GetString());
    BrowseLibrary(kIdLibrary, Text(1945), filter, kDefaultLibrary);
}

AConnection* AMySqlLoginDlg::OpenConnection()
{
    CString library = GetLibraryPath();
    auto pConnection = std::make_unique<AMySqlConnection>(&library);
    const BOOL bConnected = pConnection->connect(&Value(kHostValue), &Value(kUserValue),
                                                 &Value(kPasswordValue), &Value(kPortValue)) == 0;
    if (bConnected && !GetDatabase().IsEmpty())
        pConnection->UseDatabase(GetDatabase());
    return Connected(std::move(pConnection), bConnected);
}
