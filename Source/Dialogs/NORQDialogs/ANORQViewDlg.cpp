// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway forms: ANORQViewDlg (see ANORQViewDlg.h).
#include "Dialogs/NORQDialogs/ANORQViewDlg.h"

namespace
{
const DWORD kHelpIds[] = {0, 0};

// clang-format off
// "View : [%s.%s] / Oracle Database %s - %s" of the NORQ Views folder (1205). No SELECT, no
// bindings, no cursors.
const AFormView::FormRow kForm = {
    .templateId = 30062, .titleFormat = 1573, .ownerElementType = 1205, .helpIds = kHelpIds, .alterable = FALSE,
    .cursors = FALSE};
// clang-format on
} // namespace

IMPLEMENT_DYNCREATE(ANORQViewDlg, AFormView)

ANORQViewDlg::ANORQViewDlg() : AFormView(kForm)
{
    // Nothing to save until the form builds a statement.
    SetSaveable(FALSE);
}

void ANORQViewDlg::ReloadObject(CString*, CString*) {}

void ANORQViewDlg::ReportResult(int) {}
