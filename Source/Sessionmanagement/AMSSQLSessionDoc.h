// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLSessionDoc, the document of document template 53. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AMSSQLSessionDoc : public CDocument
{
    DECLARE_DYNCREATE(AMSSQLSessionDoc)

protected:
    AMSSQLSessionDoc() = default;
};
