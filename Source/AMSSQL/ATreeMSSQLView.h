// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLView, one view (element type 706, images 973/156, labelled with its name;
// stored parameters 0 the database, 1 the view): Browse data in its menu and enabled on focus. A leaf. A
// row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLView : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLView)
public:
    // database, view as stored parameters 0 to 1 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLView(const CString* pDatabase = nullptr, const CString* pView = nullptr);
};
