// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CFtpWandererDoc, the document of document template 60. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class CFtpWandererDoc : public CDocument
{
    DECLARE_DYNCREATE(CFtpWandererDoc)

protected:
    CFtpWandererDoc() = default;
};
