// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleTablespaceSql, the statements of the tablespace form built
// from plain values, without a window or a server: the load SELECTs, CREATE and ALTER TABLESPACE,
// the extra statements of an alter (per file the rename, status, resize and autoextend, then
// minimum extent, status, logging, backup, read mode, permanent, temporary and coalesce) and the
// proposed data file name. AOracleTablespaceDlg reads its controls and its data file records into
// these values and hands them here; the tests call it directly. The script of an existing
// tablespace for Extract is DDLGenerator/AOracleTablespaceDDL.
#pragma once

#include "Dialogs/OracleDialogs/AOracleDatafileClass.h"

#include "core/CString.h"
#include "core/WinTypes.h"

#include <memory>
#include <vector>

class AConnection;

class AOracleTablespaceSql
{
public:
    using Records = std::vector<std::unique_ptr<AOracleDatafileClass>>;

    // What the controls hold.
    struct Values
    {
        CString name; // the name combo's text
        BOOL bOnline = FALSE, bOffline = FALSE;
        CString offlineMode;
        BOOL bPermanent = FALSE, bTemporary = FALSE;
        BOOL bLogging = FALSE, bNoLogging = FALSE;
        BOOL bDictionary = FALSE, bAutoAllocate = FALSE;
        CString initial, initialUnit, next, nextUnit, minSize, minSizeUnit;
        CString minExtents, maxExtents, pctIncrease, uniform, uniformUnit;
        BOOL bUnlimited = FALSE;
        BOOL bCoalesce = FALSE, bBeginBackup = FALSE, bEndBackup = FALSE, bReadOnly = FALSE,
             bReadWrite = FALSE;
    };
    // What an alter-mode load left: the storage texts and units, "unlimited", and the option flags.
    struct Loaded
    {
        CString initial, next, minSize, pctIncrease, minExtents, maxExtents;
        CString initialUnit, nextUnit, minSizeUnit;
        BOOL bUnlimited = FALSE;
        BOOL bOnline = FALSE, bOffline = FALSE, bPermanent = FALSE, bTemporary = FALSE;
        BOOL bLogging = FALSE, bNoLogging = FALSE;
    };
    // The counters of one walk of the extra statements: the position and the phase base. Each
    // form keeps its own, so that one form's Show DDL does not move another's walk.
    struct Sequence
    {
        int nPosition = 0;
        int nPhaseBase = 0;
    };

    // One data file of any tablespace: where the database keeps its files.
    static constexpr const char* kReferenceSelect =
        "SELECT file_name FROM   sys.dba_data_files WHERE  ROWNUM < 2";

    // The load SELECT with the name upper-cased as a literal.
    static CString BuildSelectSQL(const CString& name);
    // The same as the form row's SELECT: a tablespace belongs to no schema.
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // The data files of a tablespace (the name as given, as a literal).
    static CString BuildDatafileSelectSQL(const CString& tablespace);
    // The percentage in use of one file.
    static CString BuildUsageSelectSQL(const CString& tablespace, const CString& fileName);
    // A file's clause: 'name' SIZE ..K|M [REUSE] AUTOEXTEND ON|OFF ..., ending with a blank.
    static CString BuildDatafileSpec(const AOracleDatafileClass& record);
    // CREATE TABLESPACE with every record (S the clause separator, I the indent).
    static CString BuildCreateSQL(AConnection* pConnection, const Values& values, const Records& records,
                                  const CString& separator, const CString& indent);
    // ALTER TABLESPACE with the new records and the changed default storage; empty when there is
    // neither.
    static CString BuildAlterSQL(AConnection* pConnection, const Values& values, const Loaded& loaded,
                                 const Records& records, const CString& separator, const CString& indent);
    // The nIndex-th (from 1) extra statement: empty when not needed, "NOMORESTATEMENTS" after the
    // last. Index 1 restarts the walk; the indexes must be asked in order. The rename, status,
    // resize and autoextend statements are those of the files the server has; a new file has its
    // whole definition in the ADD DATAFILE clause of BuildAlterSQL.
    static CString BuildNextAlterSQL(AConnection* pConnection, const Values& values, const Loaded& loaded,
                                     const Records& records, int nIndex, const CString& separator,
                                     Sequence& sequence);
    // The proposed name of a new file after the reference file name: the number in its name one
    // higher, its width kept, the extension ".DBF". A foreign reference (a file of another
    // tablespace) gives the tablespace name and "0" as the name to count from. Empty when the
    // reference has neither "\" nor "/".
    static CString ProposeFileName(const CString& reference, BOOL bForeign, const CString& tablespace);
    // "K" for "KB", else "M".
    static CString UnitLetter(const CString& unit);
};
