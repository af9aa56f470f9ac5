// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlFormView, the base of the MySQL form pages (see AMySqlFormView.h).
#include "Dialogs/MySqlDialogs/AMySqlFormView.h"

#include "Dialogs/Controls/OracleIconListBox.h"

IMPLEMENT_DYNAMIC(AMySqlFormView, AFormView)

AMySqlFormView::AMySqlFormView(const FormRow& row) : AFormView(row) {}

void AMySqlFormView::SubclassOnce()
{
    if (m_bSubclassed)
        return;
    SubclassControls();
    m_bSubclassed = TRUE;
}

void AMySqlFormView::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    SubclassOnce();
}

void AMySqlFormView::OnInitialUpdate()
{
    SubclassOnce();
    AFormView::OnInitialUpdate();
}

CString AMySqlFormView::TakePickedName(OracleIconListBox& nameCombo)
{
    if (IsExistingObject())
        return CString();
    CString picked = nameCombo.GetSelectedText(TRUE);
    if (!picked.IsEmpty())
        nameCombo.SetWindowText(picked);
    return picked;
}
