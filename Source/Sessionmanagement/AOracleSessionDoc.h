// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleSessionDoc, the document of document template 30. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AOracleSessionDoc : public CDocument
{
    DECLARE_DYNCREATE(AOracleSessionDoc)

protected:
    AOracleSessionDoc() = default;
};
