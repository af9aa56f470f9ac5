// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticPrimaryKey, the node of a table's primary key (element type 1017; stored
// parameters 0 the schema, 1 the table, 2 the constraint; images 5375/238). It expands into
// the key's own columns (constraint type PK and the constraint's name), each a table column
// node carrying its domain qualified by the domain's schema (looked up per row on the worker
// while the listing is open). Add object does nothing. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticPrimaryKey : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticPrimaryKey)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeAnalyticPrimaryKey(const CString* pSchema = nullptr, const CString* pTable = nullptr,
                                     const CString* pConstraint = nullptr);
    CString GetConstraintName() const { return StoredValue(2); }
    // Nothing: a key is not created from the tree (the alter mode stays as it is).
    void OnNewObject() override {}
};
