// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticTableColumn, the node of one column of a table (element type 1013;
// stored parameters 0 the schema, 1 the table, 2 the column, 3 its domain, empty without one).
// Its folder names it with the column's definition; the label adds " (<domain>)" for a column on
// a domain, which shows the domain's images 5368/233 (else 5369/234). No children of its own yet.
// User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticTableColumn : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticTableColumn)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    ATreeAnalyticTableColumn(const CString* pSchema = nullptr, const CString* pTable = nullptr, const CString* pColumn = nullptr, const CString* pDomain = nullptr);
    // The name its folder gave it, and " (<domain>)" for a column on a domain; a clone keeps the
    // item text of the node it copies.
    CString BuildLabel() override;
    const CString& GetColumnName() const { return m_strColumnName; }
    const CString& GetDomainName() const { return m_strDomainName; }
    // The kit's initialisation, then the column and domain names from stored parameters 2 and 3.
    void InitializeClass(CStringArray* pParameters) override;

private:
    CString m_strColumnName;
    CString m_strDomainName;
};
