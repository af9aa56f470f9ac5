// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticViewRoot, a schema's "Views" folder (element type 1003;
// stored parameter 0 the schema; images 5364/228). It counts and lists the schema's views
// (public.tables of type R and U), one view node per row, sorted by name; Extract queues one view
// generator per view. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticViewRoot : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticViewRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeAnalyticViewRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    explicit ATreeAnalyticViewRoot(const CString* pSchema);
};
