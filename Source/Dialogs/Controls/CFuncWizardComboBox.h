// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CFuncWizardComboBox, the multi-column combo box of the stored-procedure call
// dialog, listing the input arguments (name, type, value) and storing a typed value into a row.
#pragma once

#include "Dialogs/Controls/CMultiColumnComboBox.h"

class CFuncWizardComboBox : public CMultiColumnComboBox
{
public:
    CFuncWizardComboBox();
    ~CFuncWizardComboBox() override;

    // The text of one cell (empty outside the rows).
    CString GetItemText(int nRow, int nColumn) const;
    // Keeps the row's first two texts and makes strValue its third.
    void SetValue(int nRow, CString strValue);
};
