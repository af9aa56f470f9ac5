// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CMergeDoc, the document of document template 62. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class CMergeDoc : public CDocument
{
    DECLARE_DYNCREATE(CMergeDoc)

protected:
    CMergeDoc() = default;
};
