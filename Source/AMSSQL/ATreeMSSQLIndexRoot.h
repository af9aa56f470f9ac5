// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLIndexRoot, the folder "Indexes" of a database (element type 727, label string
// 1298, images 5218/176; stored parameter 0 the database): one ATreeMSSQLIndex per index of the database,
// ordered by index name, labelled with the index name, " (Unique)" for a unique one, " on " and its table;
// each index keeps its table. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLIndexRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLIndexRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMSSQLIndexRoot(const CString* pDatabase = nullptr);
};
