// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableColumn, one column of a table or a key (element type 716, images
// 978/161, labelled by its creator; stored parameters 0 the database, 1 the column). A leaf. A row of the
// node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTableColumn : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTableColumn)
public:
    // database, column as stored parameters 0 to 1 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLTableColumn(const CString* pDatabase = nullptr, const CString* pColumn = nullptr);

    // A column folder's or an index's row (name, type name, length, precision, scale, nullable
    // flag) names the column child with its definition (AMSSqlUtil::FormatColumnType, " not null"
    // in lower case); a shorter row leaves its name.
    static void NameWithDefinition(ATreeElement& child, const std::vector<CString>& row);
};
