// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlCheckTableDoc, the document of document template 18. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AMySqlCheckTableDoc : public CDocument
{
    DECLARE_DYNCREATE(AMySqlCheckTableDoc)

protected:
    AMySqlCheckTableDoc() = default;
};
