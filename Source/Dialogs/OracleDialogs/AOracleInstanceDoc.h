// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleInstanceDoc, the document of document template 39. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AOracleInstanceDoc : public CDocument
{
    DECLARE_DYNCREATE(AOracleInstanceDoc)

protected:
    AOracleInstanceDoc() = default;
};
