// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: AIngresLoginDlg, the Ingres login: profile lines, fields, the folder's page
// rules, connect and profile.
#include "AIngres/AIngresLoginDlg.h"

#include "Kernel/AIngresConnection.h"
#include "Registry/APreferenceStore.h"

#include <memory>

const ALoginDlg::Layout AIngresLoginDlg::kLayout = KitLayout<AIngresLoginDlg>({
    .nProfileKind = APreferenceStore::kIngres,
    .fields = {{kIdUser, 1}, {kIdPassword, 2}, {kIdConnectString, 0}},
    // The fields name the profile: the first with that user and connect string goes.
    .anDeleteKeys = {kUserValue, kConnectStringValue},
    .nStopPages = 0b111,
    .pszTraceName = "AIngresLoginDlg",
});

AIngresLoginDlg::AIngresLoginDlg(CWnd* pParent) : ALoginDlg(kLayout, pParent)
{
    TraceText("AIngresLoginDlg::AIngresLoginDlg -> Start Constructor");
    TraceText("AIngresLoginDlg::AIngresLoginDlg -> End Constructor");
}

AIngresLoginDlg::~AIngresLoginDlg()
{
    TraceText("AIngresLoginDlg::~AIngresLoginDlg -> Start Destructor");
    TraceText("AIngresLoginDlg::~AIngresLoginDlg -> End Destructor");
}

CString AIngresLoginDlg::BuildProfileText(const CString& target, const CString& user)
{
    return JoinedProfileText(target, user);
}

// The profile list is filled between these two (InitializeListbox).
void AIngresLoginDlg::PrepareControls()
{
    TraceText("AIngresLoginDlg::InitializeListbox -> Start InitializeListbox");
}

void AIngresLoginDlg::ProfilesListed()
{
    TraceText("AIngresLoginDlg::InitializeListbox -> End InitializeListbox");
}

int AIngresLoginDlg::GetProfileCount()
{
    m_lines.clear();
    APreferenceStore* pStore = Store();
    const int nLast = pStore ? pStore->GetIngresLastIndex() : -1;
    for (int i = 0; i <= nLast; ++i)
        if (IsListed(pStore->GetIngresUser(i), pStore->GetIngresDatabase(i)))
            m_lines.push_back(i);
    return static_cast<int>(m_lines.size());
}

int AIngresLoginDlg::ProfileOfLine(int nLine)
{
    return nLine >= 0 && nLine < static_cast<int>(m_lines.size()) ? m_lines[static_cast<size_t>(nLine)] : -1;
}

CString AIngresLoginDlg::GetProfileText(int nLine)
{
    const int nProfile = ProfileOfLine(nLine);
    return nProfile < 0 ? CString() : BuildProfileText(StoredField(nProfile, 0), StoredField(nProfile, 1));
}

AConnection* AIngresLoginDlg::OpenConnection()
{
    auto pConnection = std::make_unique<AIngresConnection>();
    CString target = GetConnectString(), user = GetUser(), password = GetPassword();
    const BOOL bConnected = pConnection->connect(&target, &user, &password) == 0;
    // A missing client library was reported when the connection loaded it.
    const BOOL bReport = pConnection->IsLibraryLoaded() && pConnection->AreEntryPointsResolved();
    return Connected(std::move(pConnection), bConnected, bReport);
}
