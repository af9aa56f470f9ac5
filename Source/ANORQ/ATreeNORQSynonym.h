// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQSynonym, the node of one synonym listed by the NORQ "Synonyms"
// folder (element type 1208; stored parameters 0 schema, 1 name; images 5412/268). It has no
// children: its expand button goes when it is expanded. No form, no drop statement, no menu
// entries of its own. User-interface thread only.
#pragma once

#include "ANORQ/ATreeNORQElement.h"

class ATreeNORQSynonym : public ATreeNORQElement
{
    DECLARE_DYNCREATE(ATreeNORQSynonym)
public:
    // Stored parameters schema, name (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeNORQSynonym(const CString* pSchema = nullptr, const CString* pName = nullptr);
};
