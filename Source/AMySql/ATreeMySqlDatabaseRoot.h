// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlDatabaseRoot, the folder "Databases" below a root logged in without a
// database (string 385, images 245/55, element type 301): one ATreeMySqlDatabase per row of "SHOW
// DATABASES ", counted by the rows; its menu adds Extract objects and Create MySQL database, its
// extract every table and index of every database. User-interface thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

class ATreeMySqlDatabaseRoot : public ATreeMySqlElement
{
    DECLARE_DYNCREATE(ATreeMySqlDatabaseRoot)
public:
    // No stored parameters.
    ATreeMySqlDatabaseRoot();

    // Every table and index of every database on the extract list (AMySqlUtil).
    BOOL OnExtractObject() override;
};
