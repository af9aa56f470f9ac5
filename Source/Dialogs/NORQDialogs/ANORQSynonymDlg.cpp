// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway forms: ANORQSynonymDlg (see ANORQSynonymDlg.h).
#include "Dialogs/NORQDialogs/ANORQSynonymDlg.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 30061;
constexpr UINT kTitleFormat = 457; // "Synonym : [%s.%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 1207;
constexpr UINT kTypeText = 861; // "Synonym"
const DWORD kHelpIds[] = {0, 0};
} // namespace

IMPLEMENT_DYNCREATE(ANORQSynonymDlg, AFormView)

ANORQSynonymDlg::ANORQSynonymDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
    SetAlterable(FALSE);
    // Nothing to save until the form builds a statement.
    SetSaveable(FALSE);
}

void ANORQSynonymDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SYNONYM, m_synonymCombo);
    DDX_Control(pDX, IDC_OBJECT, m_objectCombo);
}

void ANORQSynonymDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

void ANORQSynonymDlg::InitializeController(CString*, CString*) {}

CString ANORQSynonymDlg::GetCreateSQL(BOOL)
{
    return CString();
}

void ANORQSynonymDlg::ReloadObject(CString*, CString*)
{
    // The page has no schema box: the schema is the one the form took from its folder.
    CString schema = *GetSchemaName();
    CString name = m_synonymCombo.GetSafeHwnd() ? m_synonymCombo.GetSelectedText(FALSE) : CString();
    if (!schema.IsEmpty() && !name.IsEmpty())
        AFormView::ReloadObject(&schema, &name);
}

void ANORQSynonymDlg::ReportResult(int nStatus)
{
    CString schema = *GetSchemaName();
    CString name = m_synonymCombo.GetSafeHwnd() ? m_synonymCombo.GetSelectedText(FALSE) : CString();
    ShowResultMessage(nStatus, kTypeText, &schema, &name);
}

const DWORD* ANORQSynonymDlg::GetHelpIDs()
{
    return kHelpIds;
}
