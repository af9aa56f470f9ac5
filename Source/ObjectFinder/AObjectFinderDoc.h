// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AObjectFinderDoc, the document of document template 10. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AObjectFinderDoc : public CDocument
{
    DECLARE_DYNCREATE(AObjectFinderDoc)

protected:
    AObjectFinderDoc() = default;
};
