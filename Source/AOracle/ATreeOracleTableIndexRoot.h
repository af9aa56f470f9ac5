// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableIndexRoot, the folder of the indexes on one table (label 387
// "Indexes", images 155/11, element type 146, multi-select 1024; stored parameters 0 the owner,
// 1 the table name, which are its schema, object name and table name), a listing folder of the
// node kit under a table or an object table. It lists the indexes that the table's own schema
// owns on that table (not those on a table of the same name of another schema), each as an
// ATreeOracleIndex of its type holding the table's name, named "<owner>.<index> (Unique)" or, for
// a non-unique index, "<owner>.<index> " (a trailing blank). "Add object" opens the empty index
// form. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTableIndexRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTableIndexRoot)
public:
    enum : int
    {
        kElementType = 146,
    };

    // Owner and table name as stored parameters 0 and 1 when both are given; the table name is
    // also the folder's table name.
    explicit ATreeOracleTableIndexRoot(const CString* pSchema = nullptr, const CString* pTableName = nullptr);

    // The kit's, then the table name from stored parameter 1.
    void InitializeClass(CStringArray* pParameters) override;
};
