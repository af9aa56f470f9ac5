// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleDatafileDlg, the data file form (see AOracleDatafileDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatafileDlg.h"

#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleDatafileDlg;

const DWORD kHelpIds[] = {0, 0};

// clang-format off
// "Datafile : [%s%s] / Oracle Database %s - %s" of the Datafiles folder (182); "Data File". The
// statements are the base's empty texts.
const AFormView::FormRow kForm = {
    .templateId = 30006, .titleFormat = 1239, .ownerElementType = 182, .typeText = 1238, .helpIds = kHelpIds,
    .nameCombo = Dlg::IDC_DATAFILE};
// clang-format on
} // namespace

IMPLEMENT_DYNCREATE(AOracleDatafileDlg, AFormView)

AOracleDatafileDlg::AOracleDatafileDlg() : AFormView(kForm) {}

void AOracleDatafileDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DATAFILE, m_datafileCombo);
}

void AOracleDatafileDlg::InitializeController(CString*, CString*) {}
