// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlOptimizeTableDoc, the document of document template 20. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AMySqlOptimizeTableDoc : public CDocument
{
    DECLARE_DYNCREATE(AMySqlOptimizeTableDoc)

protected:
    AMySqlOptimizeTableDoc() = default;
};
