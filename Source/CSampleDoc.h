// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CSampleDoc, the document of document template 1. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class CSampleDoc : public CDocument
{
    DECLARE_DYNCREATE(CSampleDoc)

protected:
    CSampleDoc() = default;
};
