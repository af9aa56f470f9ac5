// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverTableColumn, the node of one archived column (element type
// 1109; stored parameters 0 the schema, 1 the table, 2 the column, 3 its domain, "schema.name",
// empty without one). Its folder names it with the column's definition; the label adds
// " (<domain>)" for a column on a domain, which shows images 5390/250 (else 5389/249). It has no
// children: its placeholder goes at its first expansion. User-interface thread only.
#pragma once

#include "AArchiver/ATreeArchiverElement.h"

class ATreeArchiverTableColumn : public ATreeArchiverElement
{
    DECLARE_DYNCREATE(ATreeArchiverTableColumn)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeArchiverTableColumn(const CString* pSchema = nullptr, const CString* pTable = nullptr,
                                      const CString* pColumn = nullptr, const CString* pDomain = nullptr);
    // The name its folder gave it, and " (<domain>)" for a column on a domain; a clone keeps the
    // item text of the node it copies.
    CString BuildLabel() override;
    CString GetColumnName() const { return StoredValue(2); }
    CString GetDomainName() const { return StoredValue(3); }
};
