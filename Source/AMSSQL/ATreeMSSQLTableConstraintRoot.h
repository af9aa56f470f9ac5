// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableConstraintRoot, the folder "Constraints" of a table (element
// type 720, label string 1297, images 5211/169; stored parameters 0 the database, 1 the table, kept
// as its table name - its object name stays empty -, 2 the table's owner). Once its database is
// current it looks the id of the owner's table up in sysobjects, then counts and lists the table's keys by
// that id: primary keys, unique keys, foreign keys and check constraints, in this order, each as a node of
// its kind; a table the database does not hold has none (no statement with an empty id is sent). A row of the
// node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTableConstraintRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTableConstraintRoot)
public:
    // database, table, owner as stored parameters 0 to 2 (none: the project reader's, which hands
    // them over through InitializeClass).
    explicit ATreeMSSQLTableConstraintRoot(const CString* pDatabase = nullptr,
                                           const CString* pTable = nullptr, const CString* pOwner = nullptr);

    // The kit's, then stored parameter 1 as the table name.
    void InitializeClass(CStringArray* pParameters) override;
    // One key node per row whose kind (xtype, blanks trimmed) is PK, UQ, F or C; none for others.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

protected:
    // The id lookup in the folder's database, then the count or list with that id.
    CatalogueReader Reader() override;
};
