// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis forms: AVelocisLoginDlg, the Velocis login: profile lines, fields, the folder's page
// rules, connect and profile.
#include "Dialogs/VelocisDialogs/AVelocisLoginDlg.h"

#include "Kernel/AVelocisConnection.h"
#include "Registry/APreferenceStore.h"

#include <memory>

const ALoginDlg::Layout AVelocisLoginDlg::kLayout = KitLayout<AVelocisLoginDlg>({
    .nProfileKind = APreferenceStore::kVelocis,
    .fields = {{kIdUser, 0}, {kIdPassword, 1}, {kIdServer, 2}},
    // The fields name the profile: the first with that user and server goes.
    .anDeleteKeys = {kUserValue, kServerValue},
    // A profile taken on the Oracle, MySQL or InterBase page stops the connect; on a later page
    // the fields connect.
    .nStopPages = 0b111,
    .pszTraceName = "AVelocisLoginDlg",
});

AVelocisLoginDlg::AVelocisLoginDlg(CWnd* pParent) : ALoginDlg(kLayout, pParent)
{
    TraceText("AVelocisLoginDlg::AVelocisLoginDlg -> Start Constructor");
    TraceText("AVelocisLoginDlg::AVelocisLoginDlg -> End Constructor");
}

AVelocisLoginDlg::~AVelocisLoginDlg()
{
    TraceText("AVelocisLoginDlg::~AVelocisLoginDlg -> Start Destructor");
    TraceText("AVelocisLoginDlg::~AVelocisLoginDlg -> End Destructor");
}

BOOL AVelocisLoginDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kIdDelete && HIWORD(wParam) == BN_CLICKED)
    {
        PrepareControls();
        OnDeleteProfile();
        ProfilesListed();
        return TRUE;
    }
    return ALoginDlg::OnCommand(wParam, lParam);
}

void AVelocisLoginDlg::PrepareControls()
{
    TraceText("AVelocisLoginDlg::InitializeListbox -> Start InitializeListbox");
}

void AVelocisLoginDlg::ProfilesListed()
{
    TraceText("AVelocisLoginDlg::InitializeListbox -> End InitializeListbox");
}

CString AVelocisLoginDlg::GetProfileText(int nLine)
{
    return JoinedProfileText(StoredField(nLine, 2), StoredField(nLine, 0));
}

AConnection* AVelocisLoginDlg::OpenConnection()
{
    auto pConnection = std::make_unique<AVelocisConnection>();
    // The connect writes eight blanks into an empty database name; the values keep what was typed.
    CString user = GetUser(), password = GetPassword(), server = GetServer();
    if (pConnection->connect(&user, &password, &server) == 0)
        return pConnection.release();
    pConnection->ShowError(nullptr);
    return nullptr;
}
