// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresIndex, the node of one index (element type 910; stored parameters 0 the schema
// text of its folder, 1 the index, 2 its owner, which is its schema; images 5341/211, a
// "$ingres" index 5342/212). It lists its key columns of iiindex_columns (that owner's index) in
// key order; dropped with "DROP INDEX owner.name".
// User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresIndex : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresIndex)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass.
    explicit ATreeIngresIndex(const CString* pSchema = nullptr, const CString* pObjectName = nullptr,
                              const CString* pOwner = nullptr);

    // The family's menu, then one separator.
    void OnRClick() override;
};
