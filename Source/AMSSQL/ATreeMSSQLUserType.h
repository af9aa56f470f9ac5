// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLUserType, one user-defined data type (element type 714, images 5273/199,
// labelled with its name; stored parameters 0 the database, 1 the type). A leaf without an expand button. A
// row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLUserType : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLUserType)
public:
    // database, type as stored parameters 0 to 1 (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMSSQLUserType(const CString* pDatabase = nullptr, const CString* pType = nullptr);

    // Does nothing: the node has no children (its item is not even selected).
    void OnExpanding() override;
};
