// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: AArchiverLoginDlg, the Searchable Archiver's layout and connection of the
// SAND login.
#include "AArchiver/AArchiverLoginDlg.h"

#include "Kernel/AArchiverConnection.h"
#include "Registry/APreferenceStore.h"

const ALoginDlg::Layout AArchiverLoginDlg::kLayout =
    SandLayout<AArchiverLoginDlg>(APreferenceStore::kArchiver, "AArchiverLoginDlg");

AArchiverLoginDlg::AArchiverLoginDlg(CWnd* pParent) : AAnalyticLoginDlg(kLayout, pParent) {}

AAnalyticConnection* AArchiverLoginDlg::NewConnection()
{
    return new AArchiverConnection();
}
