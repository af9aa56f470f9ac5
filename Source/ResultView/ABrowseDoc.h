// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ABrowseDoc, the document of the browse window (an SQL editor pane above a
// result grid). It is the editor document under a runtime class of its own, so that the browse
// window's document template is distinct from the plain SQL editor's.
#pragma once

#include "SqlEditor/CSampleDoc.h"

class ABrowseDoc : public CSampleDoc
{
    DECLARE_DYNCREATE(ABrowseDoc)

protected:
    ABrowseDoc() = default;
};
