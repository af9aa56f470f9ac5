// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisColumnRoot, a table's "Columns" folder (element type 413; stored
// parameters 0 the schema text, 1 the table, 2 the database id; images 837/114). It counts and
// lists the columns of that table of that database (syscolumn, systable and systypes), one
// column node per row labelled with its type (AVelocisUtil::FormatColumnLabel). User-interface
// thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisColumnRoot : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisColumnRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeVelocisColumnRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    ATreeVelocisColumnRoot(const CString* pSchema, const CString* pTable, int nDatabaseId);
};
