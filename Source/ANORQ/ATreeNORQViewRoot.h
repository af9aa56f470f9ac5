// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQViewRoot, the folder "Views" (string 522, images 5408/267, element
// type 1205) below a NORQ root: the rows of the data dictionary's list, as ATreeNORQView nodes in
// name order, counted for its label. Insert a new view (32843) opens the NORQ view form in create mode.
// User-interface thread only.
#pragma once

#include "ANORQ/ATreeNORQElement.h"

class ATreeNORQViewRoot : public ATreeNORQElement
{
    DECLARE_DYNCREATE(ATreeNORQViewRoot)
public:
    // Stored parameter 0 the schema (none: the project reader's, which hands it over through
    // InitializeClass).
    explicit ATreeNORQViewRoot(const CString* pSchema = nullptr);
};
