// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTable, the node of one table (element type 902; stored parameters 0 the connect
// string, 1 the table, 2 its owner, which is its schema; images 5337/207, a "$ingres" table
// 5338/208). It expands, without a statement, into its "Columns", "Constraints" and "Index"
// folders, which it hands its owner and name; Browse data; dropped with "DROP TABLE owner.name".
// User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresTable : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresTable)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass.
    explicit ATreeIngresTable(const CString* pSchema = nullptr, const CString* pObjectName = nullptr,
                              const CString* pOwner = nullptr);
};
