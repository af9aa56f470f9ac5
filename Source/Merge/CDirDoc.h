// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CDirDoc, the document of document template 61. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class CDirDoc : public CDocument
{
    DECLARE_DYNCREATE(CDirDoc)

protected:
    CDirDoc() = default;
};
