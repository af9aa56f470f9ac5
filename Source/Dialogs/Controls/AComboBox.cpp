// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AComboBox, the plain combo box with its text readers (see
// AComboBox.h).
#include "Dialogs/Controls/AComboBox.h"

#include "core/Diagnostics.h"

BEGIN_MESSAGE_MAP(AComboBox, CComboBox)
END_MESSAGE_MAP()

AComboBox::AComboBox() = default;

AComboBox::~AComboBox() = default;

void AComboBox::GetItemText(int nIndex, CString& rString) const
{
    ASSERT(nIndex >= 0 && nIndex < GetCount());
    CString text;
    GetLBText(nIndex, text);
    rString = text;
}

void AComboBox::GetText(CString& rString) const
{
    CString text;
    GetWindowText(text);
    rString = text;
}
