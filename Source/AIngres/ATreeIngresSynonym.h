// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresSynonym, the node of one synonym (element type 908; stored parameters 0 the
// connect string, 1 the synonym, 2 its owner, which is its schema; images 5354/224, a "$ingres" synonym
// 5355/225). A leaf with Browse data; the program does not drop synonyms.
// User-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

class ATreeIngresSynonym : public ATreeIngresElement
{
    DECLARE_DYNCREATE(ATreeIngresSynonym)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given; none is
    // the project reader's, which hands them over through InitializeClass.
    explicit ATreeIngresSynonym(const CString* pSchema = nullptr, const CString* pObjectName = nullptr,
                                const CString* pOwner = nullptr);
};
