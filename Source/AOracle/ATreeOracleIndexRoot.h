// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleIndexRoot, the folder of one schema's indexes (label 387 "Indexes",
// images 155/11, element type 108, multi-select 1024, stored parameter 0 the owner), a folder of
// the node kit like the table folder, with one deviation: it counts and lists through
// sys.dba_indexes once its count found that the login may read that view, through
// sys.all_indexes otherwise (also as long as no count ran, as with CheckChild "0"). Each index is
// listed as an ATreeOracleIndex named "<index> (Unique) on <owner>.<table>" (without "(Unique)"
// for a non-unique one, which leaves two blanks); extract-all always reads sys.all_indexes.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleIndexRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleIndexRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleIndexRoot(const CString* pSchema = nullptr);

    // The row's count hook: while the count runs at all (CheckChild "1", no project read, no tree
    // filter, a connection): first the dba flag from CanReadDbaIndexes, which picks the row (the
    // view the folder reads); then the kit's count of the row.
    static int CountThroughReadableView(ATreeElement& node);
    // The login may read sys.dba_indexes: the folder's dba count runs (its rows are not read).
    BOOL CanReadDbaIndexes();
    // Whether the folder reads sys.dba_indexes.
    BOOL IsDbaMode() const { return m_bDba; }

private:
    BOOL m_bDba = FALSE;
};
