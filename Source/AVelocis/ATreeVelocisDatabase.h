// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisDatabase, the node of one database of the server (element type 401;
// stored parameters 0 the schema text, 1 the database id - sysdb's dbid -; images 324/103). It
// expands, without a statement, into its "Tables" and "Views" folders, which it hands its
// database id. User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisDatabase : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisDatabase)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeVelocisDatabase(const CString* pSchema = nullptr, int nDatabaseId = 0);
};
