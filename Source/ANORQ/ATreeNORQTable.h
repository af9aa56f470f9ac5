// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQTable, the node of one foundation object (a table of the gateway) listed by
// the NORQ "Tables" folder (element type 1202; stored parameters 0 schema, 1 name; images 5405/264). It has
// no children: its expand button goes when it is expanded. No form, no drop statement, no menu entries of its
// own. User-interface thread only.
#pragma once

#include "ANORQ/ATreeNORQElement.h"

class ATreeNORQTable : public ATreeNORQElement
{
    DECLARE_DYNCREATE(ATreeNORQTable)
public:
    // Stored parameters schema, name (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeNORQTable(const CString* pSchema = nullptr, const CString* pName = nullptr);
};
