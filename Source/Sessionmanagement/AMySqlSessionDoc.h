// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlSessionDoc, the document of document template 31. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AMySqlSessionDoc : public CDocument
{
    DECLARE_DYNCREATE(AMySqlSessionDoc)

protected:
    AMySqlSessionDoc() = default;
};
