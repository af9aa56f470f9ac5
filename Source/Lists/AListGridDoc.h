// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AListGridDoc, the document of document template 56. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AListGridDoc : public CDocument
{
    DECLARE_DYNCREATE(AListGridDoc)

protected:
    AListGridDoc() = default;
};
