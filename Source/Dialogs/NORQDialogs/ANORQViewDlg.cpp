// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway forms: ANORQViewDlg (see ANORQViewDlg.h).
#include "Dialogs/NORQDialogs/ANORQViewDlg.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 30062;
constexpr UINT kTitleFormat = 1573; // "View : [%s.%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 1205;

const DWORD kHelpIds[] = {0, 0};
} // namespace

IMPLEMENT_DYNCREATE(ANORQViewDlg, AFormView)

ANORQViewDlg::ANORQViewDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
    SetAlterable(FALSE);
    // Nothing to save until the form builds a statement.
    SetSaveable(FALSE);
}

void ANORQViewDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
}

void ANORQViewDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

void ANORQViewDlg::InitializeController(CString*, CString*) {}

CString ANORQViewDlg::GetCreateSQL(BOOL)
{
    return CString();
}

void ANORQViewDlg::ReloadObject(CString*, CString*) {}

void ANORQViewDlg::ReportResult(int) {}

const DWORD* ANORQViewDlg::GetHelpIDs()
{
    return kHelpIds;
}
