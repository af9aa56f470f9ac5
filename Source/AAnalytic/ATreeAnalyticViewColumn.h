// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticViewColumn, the node of one column of a view (element type 1014;
// stored parameters 0 the schema, 1 the view, 2 the column, 3 its domain, empty without one).
// Its folder names it with the column's definition; the label adds " (<domain>)" for a column on
// a domain, which shows the domain's images 5368/233 (else 5369/234). It expands into its grants.
// User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticViewColumn : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticViewColumn)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeAnalyticViewColumn(const CString* pSchema = nullptr, const CString* pView = nullptr,
                                     const CString* pColumn = nullptr, const CString* pDomain = nullptr);
    // The name its folder gave it, and " (<domain>)" for a column on a domain; a clone keeps the
    // item text of the node it copies.
    CString BuildLabel() override;
    CString GetColumnName() const { return StoredValue(2); }
    // The domain's name (a table column's bare, a view column's qualified); empty without one.
    CString GetDomainName() const { return StoredValue(3); }

protected:
    // The column's grants.
    void MakeFolders(std::vector<ATreeElement*>& folders) override;
};
