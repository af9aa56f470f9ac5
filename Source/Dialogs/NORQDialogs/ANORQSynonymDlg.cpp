// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway forms: ANORQSynonymDlg (see ANORQSynonymDlg.h).
#include "Dialogs/NORQDialogs/ANORQSynonymDlg.h"

#include "ui/DialogDataExchange.h"

namespace
{
const DWORD kHelpIds[] = {0, 0};

// clang-format off
// "Synonym : [%s.%s] / Oracle Database %s - %s" of the NORQ Synonyms folder (1207); "Synonym". No
// SELECT, no bindings, no cursors.
const AFormView::FormRow kForm = {
    .templateId = 30061, .titleFormat = 457, .ownerElementType = 1207, .typeText = 861, .helpIds = kHelpIds,
    .alterable = FALSE, .cursors = FALSE};
// clang-format on
} // namespace

IMPLEMENT_DYNCREATE(ANORQSynonymDlg, AFormView)

ANORQSynonymDlg::ANORQSynonymDlg() : AFormView(kForm)
{
    // Nothing to save until the form builds a statement.
    SetSaveable(FALSE);
}

void ANORQSynonymDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SYNONYM, m_synonymCombo);
    DDX_Control(pDX, IDC_OBJECT, m_objectCombo);
}

CString ANORQSynonymDlg::synonymText()
{
    return m_synonymCombo.GetSafeHwnd() ? CString(m_synonymCombo.GetSelectedText(FALSE)) : CString();
}

void ANORQSynonymDlg::ReloadObject(CString*, CString*)
{
    // The page has no schema box: the schema is the one the form took from its folder.
    CString schema = *GetSchemaName();
    CString name = synonymText();
    if (!schema.IsEmpty() && !name.IsEmpty())
        AFormView::ReloadObject(&schema, &name);
}

void ANORQSynonymDlg::ReportResult(int nStatus)
{
    CString schema = *GetSchemaName();
    CString name = synonymText();
    ShowResultMessage(nStatus, 861, &schema, &name); // "Synonym"
}
