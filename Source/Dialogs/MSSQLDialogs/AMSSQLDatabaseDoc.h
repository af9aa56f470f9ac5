// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLDatabaseDoc, the document of document template 59. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AMSSQLDatabaseDoc : public CDocument
{
    DECLARE_DYNCREATE(AMSSQLDatabaseDoc)

protected:
    AMSSQLDatabaseDoc() = default;
};
