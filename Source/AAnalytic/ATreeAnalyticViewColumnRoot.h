// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticViewColumnRoot, a view's "Columns" folder (element type 1020;
// stored parameters 0 the schema, 1 the view; images 5369/234). It counts and lists the view's
// columns in their order, one view column node per row, named with its definition and carrying
// its domain qualified by the domain's schema (looked up per row on the worker while the listing
// is open: AAnalyticUtil::GetDomainName). User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticViewColumnRoot : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticViewColumnRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeAnalyticViewColumnRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    ATreeAnalyticViewColumnRoot(const CString* pSchema, const CString* pView);
};
