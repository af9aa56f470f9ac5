// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlAnalyzeTableDoc, the document of document template 19. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AMySqlAnalyzeTableDoc : public CDocument
{
    DECLARE_DYNCREATE(AMySqlAnalyzeTableDoc)

protected:
    AMySqlAnalyzeTableDoc() = default;
};
