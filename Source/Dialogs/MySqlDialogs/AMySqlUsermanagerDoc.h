// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlUsermanagerDoc, the document of document template 33. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class AMySqlUsermanagerDoc : public CDocument
{
    DECLARE_DYNCREATE(AMySqlUsermanagerDoc)

protected:
    AMySqlUsermanagerDoc() = default;
};
