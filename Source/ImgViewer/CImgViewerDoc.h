// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CImgViewerDoc, the document of document template 26. An empty CDocument until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CDocument.h"

class CImgViewerDoc : public CDocument
{
    DECLARE_DYNCREATE(CImgViewerDoc)

protected:
    CImgViewerDoc() = default;
};
