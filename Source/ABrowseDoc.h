// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ABrowseDoc, the document of document template 9. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class ABrowseDoc : public CDocument
{
    DECLARE_DYNCREATE(ABrowseDoc)

protected:
    ABrowseDoc() = default;
};
