// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: AMySqlSessionDoc, the document of the MySQL process monitor (document template
// 31), an editor document whose text stays empty; its title names the server and login of the
// monitored node as the user manager's does. User-interface thread only.
#pragma once

#include "SqlEditor/CSampleDoc.h"

class AMySqlSessionDoc : public CSampleDoc
{
    DECLARE_DYNCREATE(AMySqlSessionDoc)
public:
    // String 727 "MySQL Server : %s%s - %s %s" of the monitored node
    // (AMySqlUsermanagerDoc::BuildTitle); without one the text given.
    void SetTitle(LPCTSTR lpszTitle) override;

protected:
    AMySqlSessionDoc() = default;
};
