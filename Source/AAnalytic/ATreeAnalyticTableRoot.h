// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticTableRoot, a schema's "Tables" folder (element type 1001;
// stored parameter 0 the schema; images 5362/227). It counts and lists the schema's tables
// (public.tables of type B and S), one table node per row, sorted by name; Extract queues one
// table generator per table. Its menu offers "&Insert a new table", which creates nothing (no
// table form exists). User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticTableRoot : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticTableRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeAnalyticTableRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    explicit ATreeAnalyticTableRoot(const CString* pSchema);
};
