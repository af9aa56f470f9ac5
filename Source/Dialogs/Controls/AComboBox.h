// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AComboBox, the plain combo box of many forms, dialogs and the
// property list; it adds two text readers to CComboBox. No Qt; user-interface thread only.
#pragma once

#include "ui/CComboBox.h"

class AComboBox : public CComboBox
{
public:
    AComboBox();
    ~AComboBox() override;

    // A copy of the text of list item nIndex (which must exist) in rString.
    void GetItemText(int nIndex, CString& rString) const;
    // A copy of the box's window text (the edit part of an editable box) in rString.
    void GetText(CString& rString) const;

protected:
    DECLARE_MESSAGE_MAP()
};
