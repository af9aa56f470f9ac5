// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AEditExplainPlanDoc, the document of document template 16. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AEditExplainPlanDoc : public CDocument
{
    DECLARE_DYNCREATE(AEditExplainPlanDoc)

protected:
    AEditExplainPlanDoc() = default;
};
