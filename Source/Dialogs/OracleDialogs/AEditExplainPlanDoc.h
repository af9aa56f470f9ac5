// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: AEditExplainPlanDoc, the document of the explain-plan window (document template 16):
// the editor document, except that a new one always starts with one empty line in DOS line ends.
#pragma once

#include "SqlEditor/CSampleDoc.h"

class AEditExplainPlanDoc : public CSampleDoc
{
    DECLARE_DYNCREATE(AEditExplainPlanDoc)
public:
    // The framework's new document, then the window tabs, one empty line and no form element.
    BOOL OnNewDocument() override;

protected:
    AEditExplainPlanDoc() = default;
};
