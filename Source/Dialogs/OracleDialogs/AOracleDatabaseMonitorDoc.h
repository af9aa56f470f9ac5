// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseMonitorDoc, the document of document template 40. An empty CDocument until
// the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AOracleDatabaseMonitorDoc : public CDocument
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorDoc)

protected:
    AOracleDatabaseMonitorDoc() = default;
};
