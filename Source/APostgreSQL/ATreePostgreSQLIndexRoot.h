// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLIndexRoot, the folder of the indexes on the tables the owner
// of the connected database owns (label 1036 "Indexes") (element type 635, images 964/153; stored
// parameters 0 schema (the connection's server text), 1 owner id). It counts its rows when it is
// inserted and lists them when it expands: one ATreePostgreSQLIndex per index (the index's own
// owner id), labelled "<index> on <table>" and " (Unique)" for a unique one. A row of the node kit.
// User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLIndexRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLIndexRoot)
public:
    // Schema and owner id (none: the project reader's, which hands the parameters over through
    // InitializeClass).
    explicit ATreePostgreSQLIndexRoot(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr);
};
