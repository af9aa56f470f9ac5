// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisTable, the node of one table of a database (element type 402;
// stored parameters 0 the schema text, 1 the table, 2 the database id; images 834/111). It
// expands, without a statement, into its "Columns" and "Indexes" folders, which it hands its
// name and database id, and offers Browse data and enables it on focus. User-interface thread
// only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisTable : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisTable)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeVelocisTable(const CString* pSchema = nullptr, const CString* pTable = nullptr,
                               int nDatabaseId = 0);
};
