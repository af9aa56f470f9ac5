// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: AArchiverLoginDlg, the Searchable Archiver's layout of the SAND login.
#include "AArchiver/AArchiverLoginDlg.h"

namespace
{
const AAnalyticLoginDlg::Layout kArchiverLayout = {AArchiverLoginDlg::IDD,
                                                   AArchiverLoginDlg::kIdProfiles,
                                                   AArchiverLoginDlg::kIdUser,
                                                   AArchiverLoginDlg::kIdPassword,
                                                   AArchiverLoginDlg::kIdDatabase,
                                                   AArchiverLoginDlg::kIdConnection,
                                                   AArchiverLoginDlg::kIdPort,
                                                   AArchiverLoginDlg::kIdDelete,
                                                   AArchiverLoginDlg::kIdFolder,
                                                   AArchiverLoginDlg::kFolderPage,
                                                   AArchiverLoginDlg::kImage,
                                                   true,
                                                   "AArchiverLoginDlg"};
} // namespace

AArchiverLoginDlg::AArchiverLoginDlg(CWnd* pParent) : AAnalyticLoginDlg(kArchiverLayout, pParent) {}

AArchiverLoginDlg::~AArchiverLoginDlg() = default;
