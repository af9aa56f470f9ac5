// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableColumnRoot, a table's "Columns" folder (element type 913; stored parameters
// 0 the table's owner, 1 the table; images 5345/215). It counts and lists the columns of iicolumns of that
// table of that owner in their order, one column node per row labelled by
// AIngresUtil::FormatColumnDefinition. User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresTableColumnRoot : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresTableColumnRoot)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass (and then the node is no
    // folder node).
    explicit ATreeIngresTableColumnRoot(const CString* pSchema = nullptr, const CString* pTable = nullptr);
};
