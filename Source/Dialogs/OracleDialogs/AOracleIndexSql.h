// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleIndexSql, the statements of the index form built from plain
// values, without a window or a server: the form's catalogue SELECT, CREATE INDEX on a table's
// columns (names or expressions) or on a cluster, and ALTER INDEX with every non-empty transaction
// and storage value. AOracleIndexDlg reads its controls into Values and hands them here; the tests
// call it directly. The script of an existing index for Extract is DDLGenerator/AOracleIndexDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class AConnection;

class AOracleIndexSql
{
public:
    // The form's SELECT; owner and index name fill the two "%s".
    static constexpr const char* kSelect =
        "SELECT owner, \t\ttable_owner, \t\ttable_name, \t\tindex_name,\t\tindex_type, \t\tuniqueness, "
        "\t\ttable_type, \t\tcompression, \t\ttablespace_name, \t\tpct_free, \t\tini_trans, \t\tmax_trans, "
        "\t\tbuffer_pool, \t\tinitial_extent/1024, \t\tnext_extent/1024, \t\tmin_extents, \t\tmax_extents, "
        "\t\tpct_increase, \t\tfreelists, \t\tfreelist_groups FROM   sys.all_indexes WHERE  owner = '%s' AND "
        "   "
        "index_name = '%s'";

    // What the controls hold. The numbers are the edits' texts; a clause with a number is written
    // only when the text reads as 1 or more.
    struct Values
    {
        CString schema, index, tableSchema, table, cluster, tablespace;
        BOOL onCluster = FALSE;       // a cluster other than "<none>" is chosen
        BOOL onTable = FALSE;         // a table other than "<none>" is chosen
        BOOL inTablespace = FALSE;    // a tablespace other than "<none>" is chosen
        std::vector<CString> columns; // the indexed columns (names or expressions), in order
        BOOL unique = FALSE, bitmap = FALSE, ascending = TRUE, compress = FALSE;
        CString prefixLength;
        CString pctFree, iniTrans, maxTrans, initial, next, minExtents, maxExtents, pctIncrease;
        CString freelists, freelistGroups;
        BOOL initialInKB = TRUE, nextInKB = TRUE, unlimited = FALSE;
        CString bufferPool;       // the buffer pool combo's selected text
        int bufferPoolIndex = -1; // its index in the sorted list ("DEFAULT" is 0)
    };
    // The columns of the form's SELECT that the form reads after a load.
    enum Column : int
    {
        kIndexTypeColumn = 5,
        kUniquenessColumn = 6,
        kCompressionColumn = 8,
        kMaxExtentsColumn = 17,
    };
    // The max_extents of unlimited extents.
    static constexpr const char* kUnlimitedExtents = "2147483645";

    // The form's SELECT for owner and name (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // CREATE INDEX and ALTER INDEX; separator sits between clauses (one blank, or a line end and
    // two tabs), indent before list items (one blank, or two tabs).
    static CString BuildCreateSQL(AConnection* pConnection, const Values& values, const CString& separator,
                                  const CString& indent);
    static CString BuildAlterSQL(AConnection* pConnection, const Values& values, const CString& separator,
                                 const CString& indent);
};
