// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLAggregateRoot, the folder of the aggregates the owner of the
// connected database owns (label 985 "Aggregates") (element type 613, images 881/133; stored
// parameters 0 schema (the connection's server text), 1 owner id). It counts its rows when it is
// inserted and lists them when it expands: one ATreePostgreSQLAggregate per aggregate, labelled
// with its name and its transition function. A row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLAggregateRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLAggregateRoot)
public:
    // Schema and owner id (none: the project reader's, which hands the parameters over through
    // InitializeClass).
    explicit ATreePostgreSQLAggregateRoot(const CString* pSchema = nullptr,
                                          const CString* pOwnerId = nullptr);
};
