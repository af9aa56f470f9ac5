// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLProcedureDoc, the document of document template 54, the SQL Server
// procedure editor. It starts with the text of the form element its opener set: a procedure
// node's (708) loaded source or new text, or the procedure folder's (707) new text; an empty text
// shows message 485 and opens no window; without such an element the editor starts empty. Its
// title names the procedure: "Procedure : [database.name] / MSSQL Database server - user".
// User-interface thread only.
#pragma once

#include "SqlEditor/CSampleDoc.h"

class AMSSQLProcedureDoc : public CSampleDoc
{
    DECLARE_DYNCREATE(AMSSQLProcedureDoc)
public:
    static constexpr UINT kTitleId = 1382;        // "Procedure : [%s.%s] / MSSQL Database %s - %s"
    static constexpr UINT kNoSourceMessage = 485; // "Unable to retrieve source for Procedure : [%s.%s]"

    ~AMSSQLProcedureDoc() override;

    BOOL OnNewDocument() override;
    // With an active node in the work bar: string 1382 with its database, the application's
    // save answer (taken, so cleared) or else the node's name, the server and the user; without
    // one the text given.
    void SetTitle(LPCTSTR lpszTitle) override;

protected:
    AMSSQLProcedureDoc() = default;

    DECLARE_MESSAGE_MAP()
};
