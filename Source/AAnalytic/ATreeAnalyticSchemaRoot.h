// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticSchemaRoot, the root's "Schemas" folder (element type 1009; no
// stored parameters; images 5370/235). It counts and lists public.schemas, one schema node per
// row, sorted by name; Extract queues a generator for every domain, table and view of every
// schema. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticSchemaRoot : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticSchemaRoot)
public:
    // A folder node without stored parameters (the project reader's as well).
    ATreeAnalyticSchemaRoot();
    // A domain, table or view generator per object of every schema, in the server's order; FALSE
    // when the statement failed.
    BOOL OnExtractObject() override;
};
