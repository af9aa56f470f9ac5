// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticDomainRoot, a schema's "Domains" folder (element type 1005;
// stored parameter 0 the schema; images 5368/233). It counts and lists the schema's domains, one
// domain node per row, sorted by name; Add object opens the domain form (document template 64) in
// create mode; Extract queues one domain generator per domain. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticDomainRoot : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticDomainRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeAnalyticDomainRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    explicit ATreeAnalyticDomainRoot(const CString* pSchema);
};
