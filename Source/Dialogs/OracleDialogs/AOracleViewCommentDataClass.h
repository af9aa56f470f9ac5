// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewCommentDataClass, one row of the view comments page's
// column list: the column (or object-type attribute) and its comment. Made and deleted by
// AOracleViewCommentDlg; the view form's main page reads the rows for its COMMENT ON COLUMN
// statements. No window.
#pragma once

#include "core/CString.h"

class AOracleViewCommentDataClass
{
public:
    AOracleViewCommentDataClass() = default;
    AOracleViewCommentDataClass(const CString& fieldName, const CString& comment);

    CString fieldName; // the column or attribute name, as fetched
    CString comment;   // its comment; empty for none
};
