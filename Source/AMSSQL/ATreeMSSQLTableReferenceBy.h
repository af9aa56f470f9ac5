// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableReferenceBy, a foreign key of another table that references a primary
// key's table (element type 726, images 5217/175, labelled "Ref by: <table> (<foreign key>)" by the
// primary-key node; stored parameters 0 the database, 1 the foreign key, 2 its table - empty in project files
// written before references kept it). It lists the foreign key's columns by their bare names: those of its
// table, or of every constraint of its name when the table is not known; it always looks expandable while
// counting is on. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTableReferenceBy : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTableReferenceBy)
public:
    // database, constraint, table as stored parameters 0 to 2 (none: the project reader's, which hands them
    // over through InitializeClass).
    explicit ATreeMSSQLTableReferenceBy(const CString* pDatabase = nullptr,
                                        const CString* pConstraint = nullptr,
                                        const CString* pTable = nullptr);

protected:
    // The columns of the constraint of its table; of every constraint of its name without one.
    CatalogueReader Reader() override;
};
