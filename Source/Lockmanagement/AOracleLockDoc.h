// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleLockDoc, the document of document template 8. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AOracleLockDoc : public CDocument
{
    DECLARE_DYNCREATE(AOracleLockDoc)

protected:
    AOracleLockDoc() = default;
};
