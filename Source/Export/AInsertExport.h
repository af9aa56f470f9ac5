// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: AInsertExport, the SQL script writer. Per row (EOL: the editor
// buffer's line end, LF without an editor view):
//   INSERT INTO <table>EOL
//   TAB(<column>, <column>, ...)EOL
//    VALUESEOL
//   TAB(<value>,<value>,...)EOL
//   /EOL
// and at the end "COMMIT" followed by three line ends. Names go through the identifier rules of
// the connection's kind (ordinary names are written as they are). A value is NULL when it is null
// (an empty number, date or other non-text value; MySQL's "(null)"), a number as it is with ","
// turned into "." when it is a plain number, an Oracle date as TO_DATE('value', '<format>') with
// the OracleDateFormat preference, anything else as a literal quoted for the server kind
// (apostrophes doubled; on MySQL backslashes doubled too). The type is that of the result column
// the grid column shows, wherever it was moved.
#pragma once

#include "Export/AExport.h"

class AInsertExport : public AExport
{
public:
    AInsertExport(CMyGridView* pView, CSampleView* pEditorView);

    void Close() override;
    BOOL ReadRow() override;

    // The SQL text of a cleaned value of a column type on a server kind; pszDateFormat is the
    // Oracle date format.
    static CString FormatValue(const CString& value, int nType, int nKind, const char* pszDateFormat);
    // A name as it is written on the server kind: ordinary names unchanged, others quoted
    // (Oracle through its own rules; MySQL with backquotes; the others with double quotes). A
    // dotted name is taken part by part.
    static CString QuoteName(AConnection* pConnection, int nKind, const CString& name);

private:
    CString m_strDateFormat;
};
