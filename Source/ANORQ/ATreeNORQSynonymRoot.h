// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQSynonymRoot, the folder "Synonyms" (string 675, images 5412/268, element
// type 1207) below a NORQ root: the rows of the data dictionary's list, as ATreeNORQSynonym nodes in
// name order, counted for its label. Insert a new synonym (32843) opens the NORQ synonym form in create mode.
// User-interface thread only.
#pragma once

#include "ANORQ/ATreeNORQElement.h"

class ATreeNORQSynonymRoot : public ATreeNORQElement
{
    DECLARE_DYNCREATE(ATreeNORQSynonymRoot)
public:
    // Stored parameter 0 the schema (none: the project reader's, which hands it over through
    // InitializeClass).
    explicit ATreeNORQSynonymRoot(const CString* pSchema = nullptr);
};
