// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ADBAToolBoxDoc, the document of document template 55. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class ADBAToolBoxDoc : public CDocument
{
    DECLARE_DYNCREATE(ADBAToolBoxDoc)

protected:
    ADBAToolBoxDoc() = default;
};
