// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQView, the node of one view listed by the NORQ "Views"
// folder (element type 1206; stored parameters 0 schema, 1 name; images 5408/267). It has no
// children: its expand button goes when it is expanded. No form, no drop statement, no menu
// entries of its own. User-interface thread only.
#pragma once

#include "ANORQ/ATreeNORQElement.h"

class ATreeNORQView : public ATreeNORQElement
{
    DECLARE_DYNCREATE(ATreeNORQView)
public:
    // Stored parameters schema, name (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeNORQView(const CString* pSchema = nullptr, const CString* pName = nullptr);
};
