// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresView, the node of one view (element type 904; stored parameters 0 the connect
// string, 1 the view, 2 its owner, which is its schema; images 5339/209, a "$ingres" view
// 5340/210). A leaf; Browse data; dropped with "DROP VIEW owner.name".
// User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresView : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresView)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass.
    explicit ATreeIngresView(const CString* pSchema = nullptr, const CString* pObjectName = nullptr,
                             const CString* pOwner = nullptr);
};
