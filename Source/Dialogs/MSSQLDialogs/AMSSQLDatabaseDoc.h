// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLDatabaseDoc, the document of document template 59, the SQL Server
// database form. It starts with the application's pending SQL text (none: empty), takes and clears
// the form element the database node set and titles the window "Database : [name] / MSSQL
// Database server - user"; without a form element it starts empty and untitled. Closing it never
// asks to save. User-interface thread only.
#pragma once

#include "SqlEditor/CSampleDoc.h"

class AMSSQLDatabaseDoc : public CSampleDoc
{
    DECLARE_DYNCREATE(AMSSQLDatabaseDoc)
public:
    ~AMSSQLDatabaseDoc() override;

    BOOL OnNewDocument() override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    // The document base's close, without the question whether to save.
    void OnCloseDocument() override;

protected:
    AMSSQLDatabaseDoc() = default;

    DECLARE_MESSAGE_MAP()
};
