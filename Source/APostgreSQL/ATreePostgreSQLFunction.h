// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLFunction, one function (its name as label; overloads share it)
// (element type 603, images 882/135; stored parameters 0 schema, 1 the object's name, 2 owner id).
// A row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLFunction : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLFunction)
public:
    // Schema, owner id and the object's name, kept as stored parameters 0 schema, 1 name, 2 owner id
    // (none: the project reader's, which hands them over through InitializeClass).
    explicit ATreePostgreSQLFunction(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr,
                                     const CString* pName = nullptr);
};
