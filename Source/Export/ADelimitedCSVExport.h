// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: ADelimitedCSVExport, the delimited-text writer: one line per row, the
// cleaned values of the user columns with the separator between them (none when it is empty), no
// header line. A value holding the separator, a double quote or a line break is enclosed in double
// quotes with its quotes doubled, so that it reads back as one field; every other value is written
// byte for byte.
#pragma once

#include "Export/AExport.h"

class ADelimitedCSVExport : public AExport
{
public:
    ADelimitedCSVExport(CMyGridView* pView, CSampleView* pEditorView);

    BOOL ReadRow() override;

    // The field as it is written with the separator.
    static CString QuoteField(const CString& value, const CString& separator);

private:
    // True when the value is written as it stands: no byte that CleanValue turns into a blank, no
    // double quote, line break or NUL, and no byte equal to cSeparator (the separator's first
    // byte; NUL for none).
    static bool IsPlainField(const CString& value, char cSeparator);
};
