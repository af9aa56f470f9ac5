// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticUniqueKey, the node of a table's unique keys (element type 1018; stored
// parameters 0 the schema, 1 the table, 2 the constraint; images 5376/239). It expands into
// the key's own columns (constraint type UK and the constraint's name), each a table column
// node carrying its domain qualified by the domain's schema (looked up per row on the worker
// while the listing is open). Add object does nothing. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticUniqueKey : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticUniqueKey)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeAnalyticUniqueKey(const CString* pSchema = nullptr, const CString* pTable = nullptr,
                                    const CString* pConstraint = nullptr);
    CString GetConstraintName() const { return StoredValue(2); }
    // Nothing: a key is not created from the tree (the alter mode stays as it is).
    void OnNewObject() override {}
};
