// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTablespaceDDL, the generator of the script of an Oracle
// tablespace: the DROP TABLESPACE statement and CREATE TABLESPACE with its data files, minimum
// extent, logging, default storage, status, contents and extent management, or CREATE TEMPORARY
// TABLESPACE with its temporary files; empty for a user who may not read the administrator's
// views. Made by the Oracle tree and AOracleUtil's extract helpers; owned by the application's
// extract list. The tablespace form's own CREATE and ALTER TABLESPACE are built by
// Dialogs/OracleDialogs/AOracleTablespaceSql.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleTablespaceDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 181;
    static constexpr int kOrder = 210;

    // The connection (not owned), the owner and the name; order 210, object kind 181.
    AOracleTablespaceDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The whole script, normalised; empty when sys.dba_tablespaces cannot be read. Ends silently
    // after the file list keyword when the file query fails, and after the files when the
    // attribute query fails or finds nothing (its error is shown); neither partial text
    // normalised.
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP TABLESPACE name" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;

private:
    // The file list of the tablespace from a data-file view (sys.dba_data_files or
    // sys.dba_temp_files): one line per file in file_id order; FALSE when the query fails.
    BOOL FileList(const char* pszView, CString* pFiles, int* pCount);
};
