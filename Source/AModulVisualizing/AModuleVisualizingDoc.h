// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AModuleVisualizingDoc, the document of document template 58. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AModuleVisualizingDoc : public CDocument
{
    DECLARE_DYNCREATE(AModuleVisualizingDoc)

protected:
    AModuleVisualizingDoc() = default;
};
