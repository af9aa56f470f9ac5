// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: AMSSQLSessionDoc, the document of the SQL Server session monitor (document
// template 53), an editor document whose text stays empty; its title names the server and login
// of the monitored node. User-interface thread only.
#pragma once

#include "SqlEditor/CSampleDoc.h"

class ATreeElement;

class AMSSQLSessionDoc : public CSampleDoc
{
    DECLARE_DYNCREATE(AMSSQLSessionDoc)
public:
    // String 1370 "MSSQL Server : %s - %s %s" with the node's fourth connection text (the server,
    // "localhost" when empty), the first (the user, "(Defaultuser)") and "at" with the third.
    static CString BuildTitle(ATreeElement* pNode);
    // BuildTitle of the monitored node; without one the text given.
    void SetTitle(LPCTSTR lpszTitle) override;

protected:
    AMSSQLSessionDoc() = default;
};
