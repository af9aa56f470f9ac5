// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewDataClass, one row of the view form's alias list: the
// column of the view's query (or the attribute of its object type), the alias the view gives it
// and the row's status text ("saved" or "changed", shown only). Made and deleted by
// AOracleViewDlg. No window.
#pragma once

#include "core/CString.h"

class AOracleViewDataClass
{
public:
    AOracleViewDataClass() = default;
    AOracleViewDataClass(const CString& fieldName, const CString& alias, const CString& status);

    // The name the CREATE text gives the column: the alias, or the field name while it has none.
    const CString& GetColumnName() const { return alias.IsEmpty() ? fieldName : alias; }

    CString fieldName; // the column name of the query or the type's attribute name
    CString alias;     // the view's name for it; empty: the field name
    CString status;    // "saved" (1588) or "changed" (1585)
};
