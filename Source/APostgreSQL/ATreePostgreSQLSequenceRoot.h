// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLSequenceRoot, the folder of the sequences the owner of the
// connected database owns (label 989 "Sequences") (element type 620, images 885/140; stored
// parameters 0 schema (the connection's server text), 1 owner id). It counts its rows when it is
// inserted and lists them when it expands: one ATreePostgreSQLSequence per sequence, in name order.
// A row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLSequenceRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLSequenceRoot)
public:
    // Schema and owner id (none: the project reader's, which hands the parameters over through
    // InitializeClass).
    explicit ATreePostgreSQLSequenceRoot(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr);
};
