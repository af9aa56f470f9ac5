// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ADocument, the document of document template 42. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class ADocument : public CDocument
{
    DECLARE_DYNCREATE(ADocument)

protected:
    ADocument() = default;
};
