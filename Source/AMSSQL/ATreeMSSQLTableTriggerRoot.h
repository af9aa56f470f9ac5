// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableTriggerRoot, the folder "Triggers" of a table (element type 717, label
// string 1296, images 5210/168; stored parameters 0 the database, 1 the table, 2 its owner). Once its
// database is current it looks the id of the owner's table up there, then counts and lists the triggers whose
// parent is that id, by name, each labelled "<trigger> (<firing words>)"; a table the database does not hold
// has none (no statement with an empty id is sent). A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTableTriggerRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTableTriggerRoot)
public:
    // database, table, owner as stored parameters 0 to 2 (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeMSSQLTableTriggerRoot(const CString* pDatabase = nullptr, const CString* pTable = nullptr,
                                        const CString* pOwner = nullptr);

protected:
    // The id lookup in the folder's database, then the count or list with that id.
    CatalogueReader Reader() override;
};
