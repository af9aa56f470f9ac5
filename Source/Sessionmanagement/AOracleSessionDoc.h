// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: AOracleSessionDoc, the document of the Oracle session monitor (document
// template 30); its title names the database and login of the monitored node. User-interface
// thread only.
#pragma once

#include "Frames/ADocument.h"

class ATreeElement;

class AOracleSessionDoc : public ADocument
{
    DECLARE_DYNCREATE(AOracleSessionDoc)
public:
    // String 498 "Oracle Database : %s - %s" with the node's third (connect string) and first
    // (user) connection texts.
    static CString BuildTitle(ATreeElement* pNode);
    // BuildTitle of the monitored node; without one the text given.
    void SetTitle(LPCTSTR lpszTitle) override;

protected:
    AOracleSessionDoc() = default;
};
