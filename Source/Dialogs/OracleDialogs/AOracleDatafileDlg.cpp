// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleDatafileDlg, the data file form (see AOracleDatafileDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatafileDlg.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 30006;
constexpr UINT kTitleFormat = 1239; // "Datafile : [%s%s] / Oracle Database %s - %s"
constexpr int kSecondTitleId = 182;
constexpr UINT kTypeText = 1238; // "Data File"
const DWORD kHelpIds[] = {0, 0};
} // namespace

IMPLEMENT_DYNCREATE(AOracleDatafileDlg, AFormView)

AOracleDatafileDlg::AOracleDatafileDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kSecondTitleId);
}

void AOracleDatafileDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DATAFILE, m_datafileCombo);
}

void AOracleDatafileDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

void AOracleDatafileDlg::InitializeController(CString*, CString*) {}

CString AOracleDatafileDlg::GetCreateSQL(BOOL)
{
    return CString();
}

CString AOracleDatafileDlg::GetAlterSQL(BOOL)
{
    return CString();
}

void AOracleDatafileDlg::ReloadObject(CString*, CString*)
{
    ReloadNamed(m_datafileCombo);
}

void AOracleDatafileDlg::ReportResult(int nStatus)
{
    ReportNamed(nStatus, kTypeText, m_datafileCombo);
}

const DWORD* AOracleDatafileDlg::GetHelpIDs()
{
    return kHelpIds;
}
