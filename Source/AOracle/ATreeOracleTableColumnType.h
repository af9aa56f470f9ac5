// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableColumnType, the node of one column of a table whose data type is
// a user-defined type (class name "ATreeOracleTableColumnType", element type 171, images 257/62,
// multi-select 1024; stored parameters 0 the owner, 1 the table name, which are its schema and
// object name, 2 the type's owner, 3 the type's name), a node of the node kit without a form,
// drop or DDL generator. Expanded it shows, without a statement, the column's type as one
// ATreeOracleType named "<type owner>.<type name>". User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTableColumnType : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTableColumnType)
public:
    enum : int
    {
        kElementType = 171,
    };

    // Owner, table name, type owner and type name as stored parameters 0 to 3 when all are given.
    explicit ATreeOracleTableColumnType(const CString* pOwner = nullptr, const CString* pTableName = nullptr,
                                        const CString* pTypeOwner = nullptr,
                                        const CString* pTypeName = nullptr);

    CString GetTypeOwner() const { return StoredValue(2); }
    CString GetTypeName() const { return StoredValue(3); }

    // The row's expand hook: the expansion pattern with one child, the type node of the type's
    // owner and name.
    static void ExpandType(ATreeElement& node);
};
