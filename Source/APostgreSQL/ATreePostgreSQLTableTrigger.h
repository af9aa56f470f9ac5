// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableTrigger, one trigger, labelled by its folder with its
// name and its firing text (and " on Table <table>" in the database's trigger folder) (element type
// 634, images 963/152; stored parameters 0 schema, 1 the object's name, 2 owner id). A row of the
// node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

#include <vector>

class ATreePostgreSQLTableTrigger : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLTableTrigger)
public:
    // Schema, owner id and the object's name, kept as stored parameters 0 schema, 1 name, 2 owner id
    // (none: the project reader's, which hands them over through InitializeClass).
    explicit ATreePostgreSQLTableTrigger(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr,
                                         const CString* pName = nullptr);
    // The firing text of a trigger type (the server's bit mask): "(before|after row|statement - "
    // and the events insert, update, delete joined by " or " (a blank after delete), ")".
    static CString FiringText(int nType);
    // The kit's pfnChildTakesRow of the table's trigger folder (name, type): "<name> <firing text>".
    static void NameFromRow(ATreeElement& child, const std::vector<CString>& row);
    // ... and of the database's trigger folder (name, type, table): " on Table <table>" appended.
    static void NameOnTableFromRow(ATreeElement& child, const std::vector<CString>& row);
};
