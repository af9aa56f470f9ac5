// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLProcedureDoc, the document of document template 54. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AMSSQLProcedureDoc : public CDocument
{
    DECLARE_DYNCREATE(AMSSQLProcedureDoc)

protected:
    AMSSQLProcedureDoc() = default;
};
