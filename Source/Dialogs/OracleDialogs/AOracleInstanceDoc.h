// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstanceDoc, the document of the instance manager (document
// template 39). It holds nothing; its title names the server and the user of the work bar's
// current node. User-interface thread only.
#pragma once

#include "Frames/ADocument.h"

class AOracleInstanceDoc : public ADocument
{
    DECLARE_DYNCREATE(AOracleInstanceDoc)
public:
    // "Oracle Database : %s - %s" (string 498) with the current node's server and user texts;
    // the given title without a current node.
    void SetTitle(LPCTSTR lpszTitle) override;

protected:
    AOracleInstanceDoc() = default;
};
