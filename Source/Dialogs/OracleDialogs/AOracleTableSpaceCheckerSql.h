// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleTableSpaceCheckerSql, the SELECTs of the tablespace checker
// built from plain values, without a window or a server: a tablespace's data files and status, a
// data file's block count and id, and the extents and free space of a file. AOracleTableSpaceChecker
// runs them; the tests call it directly.
#pragma once

#include "core/CString.h"

class AOracleTableSpaceCheckerSql
{
public:
    // The value (the "%s") is written as a literal.
    static constexpr const char* kDatafileSelect =
        "SELECT file_name FROM   sys.dba_data_files WHERE  tablespace_name = '%s'";
    static constexpr const char* kStatusSelect =
        "SELECT status FROM   dba_tablespaces WHERE  tablespace_name = '%s'";
    static constexpr const char* kBlocksSelect =
        "SELECT blocks FROM   sys.dba_data_files WHERE file_name = '%s'";
    static constexpr const char* kFileIdSelect =
        "SELECT file_id FROM   sys.dba_data_files WHERE file_name = '%s'";
    // The file id fills both "%s".
    static constexpr const char* kExtentCountSelect =
        "SELECT COUNT(1) FROM ( SELECT owner,        segment_name, \t\tsegment_type,        block_id, "
        "\t\tblocks FROM dba_extents WHERE file_id = %s UNION SELECT NULL owner, \t\tNULL "
        "segment_name,        'FREE' segment_type, \t\tblock_id, \t\tblocks FROM dba_free_space WHERE "
        "file_id = %s )";
    static constexpr const char* kExtentSelect =
        "SELECT owner , segment_name , segment_type , block_id , blocks FROM dba_extents WHERE file_id = %s "
        "UNION SELECT NULL owner , NULL      segment_name , 'FREE'    segment_type , block_id , blocks FROM "
        "dba_free_space WHERE file_id = %s ORDER BY 4";

    // The statements of the window, the values written as literals (apostrophes doubled).
    static CString BuildDatafileSelect(const CString& tablespace);
    static CString BuildStatusSelect(const CString& tablespace);
    static CString BuildBlocksSelect(const CString& file);
    static CString BuildFileIdSelect(const CString& file);
    static CString BuildExtentCountSelect(const CString& fileId);
    static CString BuildExtentSelect(const CString& fileId);
};
