// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTriggerDlgDoc, the document of document template 23. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AOracleTriggerDlgDoc : public CDocument
{
    DECLARE_DYNCREATE(AOracleTriggerDlgDoc)

protected:
    AOracleTriggerDlgDoc() = default;
};
