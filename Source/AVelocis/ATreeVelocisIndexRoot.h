// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisIndexRoot, a table's "Indexes" folder (element type 418, as an
// index node's; stored parameters 0 the schema text, 1 the table, 2 the database id; images
// 839/115). It counts and lists the indexes of that table of that database (sysindex and
// systable), one index node per row. User-interface thread only.
#pragma once

#include "AVelocis/ATreeVelocisElement.h"

class ATreeVelocisIndexRoot : public ATreeVelocisElement
{
    DECLARE_DYNCREATE(ATreeVelocisIndexRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeVelocisIndexRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    ATreeVelocisIndexRoot(const CString* pSchema, const CString* pTable, int nDatabaseId);
};
