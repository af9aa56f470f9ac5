// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticTableColumnRoot, a table's "Columns" folder (element type
// 1015; stored parameters 0 the schema, 1 the table; images 5369/234). It counts and lists the
// table's columns in their order, one table column node per row, named with its definition (name
// and type, with length and scale by type) and carrying the name of its domain (none for the
// server's own, whose names begin with "_"). User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticTableColumnRoot : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticTableColumnRoot)
public:
    // The project reader's: the stored parameters come with InitializeClass, and the node is no
    // folder node.
    ATreeAnalyticTableColumnRoot();
    // Keeps the values as the stored parameters, in this order; a folder node.
    ATreeAnalyticTableColumnRoot(const CString* pSchema, const CString* pTable);
};
