// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQTableRoot, the folder "Tables" (string 520, images 5405/264, element
// type 1201) below a NORQ root: the rows of the data dictionary's list, as ATreeNORQTable nodes in
// name order, counted for its label. It offers no context-menu entries and no form.
// User-interface thread only.
#pragma once

#include "ANORQ/ATreeNORQElement.h"

class ATreeNORQTableRoot : public ATreeNORQElement
{
    DECLARE_DYNCREATE(ATreeNORQTableRoot)
public:
    // Stored parameter 0 the schema (none: the project reader's, which hands it over through
    // InitializeClass).
    explicit ATreeNORQTableRoot(const CString* pSchema = nullptr);

    // No context-menu entries of its own, not even the family's: the item is not selected either.
    void OnRClick() override {}
};
