// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: AHTMLExport, the HTML table writer. The file is
//   <TABLE BORDER = "0" WIDTH="100%">LF<line end>
//   TAB<TR>TAB<TD>value</TD>TAB ... </TR><line end>      one line per row
//   </TABLE><line end>
// with no header row. A value is cleaned, its &, <, > and " are written as entities, then the
// letters ä Ä ö Ö ü Ü ß as &auml; &Auml; &ouml; &Ouml; &uuml; &Uuml; &szlig;; an empty value as
// &nbsp;.
#pragma once

#include "Export/AExport.h"

class AHTMLExport : public AExport
{
public:
    AHTMLExport(CMyGridView* pView, CSampleView* pEditorView);

    BOOL Open(CString fileName) override;
    void Close() override;
    BOOL ReadRow() override;

    // The cell text of a value (already cleaned).
    static CString EncodeValue(const CString& value);
};
