// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlFunctionRoot, the folder "Functions" of a database (string 602, images
// 5317/202, element type 312; stored parameter 0 the database): the user-defined functions of the
// server's registry, "SELECT name FROM mysql.func", the same below every database, as
// ATreeMySqlFunction leaves, counted by the rows. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

class ATreeMySqlFunctionRoot : public ATreeMySqlElement
{
    DECLARE_DYNCREATE(ATreeMySqlFunctionRoot)
public:
    // Stored parameters database (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMySqlFunctionRoot(const CString* pDatabase = nullptr);
};
