// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableReference, the table a foreign key references (element type 725, images
// 5216/174, labelled "Ref: <table> (<primary key>)" by the foreign-key node; stored parameters 0 the
// database, 1 the referenced table's primary key, 2 that table - empty in project files written before
// references kept it). It lists the primary key's columns by their bare names: those of its table, or of
// every constraint of its name when the table is not known; it always looks expandable while counting is on.
// A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTableReference : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTableReference)
public:
    // database, constraint, table as stored parameters 0 to 2 (none: the project reader's, which hands them
    // over through InitializeClass).
    explicit ATreeMSSQLTableReference(const CString* pDatabase = nullptr,
                                      const CString* pConstraint = nullptr, const CString* pTable = nullptr);

protected:
    // The columns of the constraint of its table; of every constraint of its name without one.
    CatalogueReader Reader() override;
};
