// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlRepairTableDoc, the document of document template 17. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AMySqlRepairTableDoc : public CDocument
{
    DECLARE_DYNCREATE(AMySqlRepairTableDoc)

protected:
    AMySqlRepairTableDoc() = default;
};
