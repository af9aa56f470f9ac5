// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLView, one view: Browse data (32837) in its menu and enabled on
// focus (element type 612, images 888/144; stored parameters 0 schema, 1 the object's name, 2 owner
// id). A row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLView : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLView)
public:
    // Schema, owner id and the object's name, kept as stored parameters 0 schema, 1 name, 2 owner id
    // (none: the project reader's, which hands them over through InitializeClass).
    explicit ATreePostgreSQLView(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr,
                                 const CString* pName = nullptr);
};
