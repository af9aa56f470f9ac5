// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleDirectorySql, the statements of the directory form built from
// plain values, without a window or a server: the SELECTs of one directory and of an owner's
// directories, and CREATE [OR REPLACE] DIRECTORY. AOracleDirectoryDlg hands its texts here; the
// tests call it directly.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AConnection;

class AOracleDirectorySql
{
public:
    // One directory; owner and name fill the two "%s".
    static constexpr const char* kLoadSelect =
        "SELECT owner,        directory_name,        directory_path FROM   sys.all_directories WHERE  owner "
        "= '%s' AND    directory_name = '%s'";
    // An owner's directories; the owner fills the "%s".
    static constexpr const char* kListSelect =
        "SELECT directory_name FROM   sys.all_directories WHERE  owner = '%s'";

    // The SELECTs with owner and name as literals (apostrophes doubled, case kept).
    static CString BuildLoadSQL(const CString& owner, const CString& name);
    static CString BuildListSQL(const CString& owner);
    // CREATE DIRECTORY name AS 'path' (with its trailing blank), or CREATE OR REPLACE DIRECTORY
    // name AS 'path'; the name upper-cased, then through the identifier rule, the path a literal.
    static CString BuildSaveSQL(AConnection* pConnection, const CString& name, const CString& path,
                                BOOL bReplace);
};
