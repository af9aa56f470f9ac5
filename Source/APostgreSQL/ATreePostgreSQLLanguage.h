// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLLanguage, one procedural language (its name and call handler
// as label) (element type 605, images 883/137; stored parameters 0 schema, 1 the object's name, 2
// owner id). A row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLLanguage : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLLanguage)
public:
    // Schema, owner id and the object's name, kept as stored parameters 0 schema, 1 name, 2 owner id
    // (none: the project reader's, which hands them over through InitializeClass).
    explicit ATreePostgreSQLLanguage(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr,
                                     const CString* pName = nullptr);
};
