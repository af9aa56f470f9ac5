// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CFuncWizardComboBox, the argument list of the stored-procedure call dialog.
#include "Dialogs/Controls/CFuncWizardComboBox.h"

CFuncWizardComboBox::CFuncWizardComboBox() = default;

CFuncWizardComboBox::~CFuncWizardComboBox() = default;

CString CFuncWizardComboBox::GetItemText(int nRow, int nColumn) const
{
    LPCTSTR lpszText = nColumn < 0 ? nullptr : GetCellText(nRow, static_cast<UINT>(nColumn));
    return lpszText ? CString(lpszText) : CString();
}

void CFuncWizardComboBox::SetValue(int nRow, CString strValue)
{
    const CString strName = GetItemText(nRow, 0);
    const CString strType = GetItemText(nRow, 1);
    SetRowText(nRow, static_cast<LPCTSTR>(strName), static_cast<LPCTSTR>(strType),
               static_cast<LPCTSTR>(strValue), "");
}
