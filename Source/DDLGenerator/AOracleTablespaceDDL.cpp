// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTablespaceDDL (see AOracleTablespaceDDL.h).
#include "DDLGenerator/AOracleTablespaceDDL.h"

#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"

namespace
{
constexpr UINT IDS_DROP_TABLESPACE = 1178;
constexpr UINT IDS_CREATE_TABLESPACE = 1179;

// The select list of the attribute query, in binding order.
enum AttributeColumn
{
    kInitial,
    kNext,
    kMinExtents,
    kMaxExtents,
    kPctIncrease,
    kMinExtlen,
    kContents,
    kLogging,
    kExtentManagement,
    kStatus,
    // The count doubles as the number of columns handed to DictionaryQuery, so a new column goes
    // before it and at the same position in the SELECT text; otherwise later values are read under
    // the wrong name.
    kAttributeColumns
};
} // namespace

AOracleTablespaceDDL::AOracleTablespaceDDL(AConnection* pConnection, const CString& owner,
                                           const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    // The qualified call runs this class's own Init without virtual dispatch, and the null
    // arguments are harmless because Init reads none of them.
    AOracleTablespaceDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleTablespaceDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

// Appends to pFiles without clearing it, and writes pCount only once the query has run; after a
// failure both keep what the caller put there, so callers start with an empty string and 0.
BOOL AOracleTablespaceDDL::FileList(const char* pszView, CString* pFiles, int* pCount)
{
    CString statement;
    // The view name goes into the FROM clause as given, so it has to be a fixed name from the
    // code, while the tablespace name passes through Literal because it stands between quotes.
    statement.Format(
        "SELECT autoextensible,        file_name,        ROUND(bytes/1024/1024) FROM   %s WHERE  "
        "tablespace_name = '%s' ORDER  BY file_id",
        pszView, Literal(GetNameText()).GetString());
    DictionaryQuery files(GetConnection(), statement, 3, 0);
    if (!files.Execute())
        return FALSE;
    const CString breakText = GetLineEndTab();
    // Each entry starts with its own line break and every entry but the first with a comma before
    // that break, so no trailing comma needs removing. A row of YES, /u01/a.dbf and 104857600
    // bytes gives '/u01/a.dbf' SIZE 100 M AUTOEXTEND ON.
    for (*pCount = 0; files.Fetch(); ++*pCount)
        *pFiles += CString(*pCount > 0 ? "," : "") + breakText + GetTab() + "'" + Literal(files[1]) +
                   "' SIZE " + files[2] + " M AUTOEXTEND " + (files[0] == "YES" ? "ON" : "OFF");
    return TRUE;
}

CString AOracleTablespaceDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    AOracleUtil util;
    if (!util.CanReadDbaTablespaces(dynamic_cast<AOracleConnection*>(pConnection)))
        return CString();
    const CString breakText = GetLineEndTab();
    const CString lineEnd = GetLineEnd();
    const CString header = CommentLine(IDS_CREATE_TABLESPACE, pConnection, pOwner, pName);
    // The name is needed in two forms: quoted as an identifier for the statement text here, and
    // through Literal as a string value in the dictionary queries.
    const CString quotedName = QuoteName(pConnection, *pName);

    CString files;
    int nFiles = 0;
    if (!FileList("SYS.DBA_DATA_FILES", &files, &nFiles))
        return header + "CREATE TABLESPACE " + quotedName + breakText + "DATAFILE";
    // A tablespace without data files keeps temporary files: a temporary tablespace, which takes
    // none of the clauses below but its extent management.
    CString tempFiles;
    int nTempFiles = 0;
    // The order of the tests matters: the temporary files are queried only when the first query
    // succeeded with no rows, and the count is read only after the second one succeeded. A failed
    // or empty second query leaves the plain CREATE TABLESPACE form.
    const bool bTemporary =
        nFiles == 0 && FileList("SYS.DBA_TEMP_FILES", &tempFiles, &nTempFiles) && nTempFiles > 0;
    CString text =
        bTemporary ? header + "CREATE TEMPORARY TABLESPACE " + quotedName + breakText + "TEMPFILE" + tempFiles
                   : header + "CREATE TABLESPACE " + quotedName + breakText + "DATAFILE" + files;

    CString statement;
    statement.Format(
        "SELECT initial_extent,        next_extent,        min_extents,        max_extents,        "
        "pct_increase,        min_extlen,        contents,        logging,        "
        "extent_management,        status FROM   sys.dba_tablespaces  WHERE  tablespace_name = '%s'",
        Literal(*pName).GetString());
    // A failed execution is shown with its own error, not with the fetch's "not executed".
    DictionaryQuery tablespace(pConnection, statement, kAttributeColumns, 1);
    if (!tablespace.Execute() || !tablespace.Fetch())
    {
        tablespace.ShowError();
        return text;
    }
    // Closing ends the query, but the fetched row is still read from this object below, so it has
    // to stay in scope until the text is complete.
    tablespace.Close();
    if (!bTemporary)
    {
        // The logging, status and contents values are written as the dictionary returns them,
        // since their words serve directly as clauses.
        text += breakText + "MINIMUM EXTENT " + Kilobytes(tablespace[kMinExtlen]) + breakText +
                tablespace[kLogging];
        if (GetIncludeStorage())
            text += breakText + breakText + "DEFAULT STORAGE (" + breakText + GetTab() + "INITIAL " +
                    Kilobytes(tablespace[kInitial]) + breakText + GetTab() + "NEXT " +
                    Kilobytes(tablespace[kNext]) + breakText + GetTab() + "MINEXTENTS " +
                    Trimmed(tablespace[kMinExtents]) + breakText + GetTab() + "MAXEXTENTS " +
                    MaxExtents(tablespace[kMaxExtents]) + breakText + GetTab() + "PCTINCREASE " +
                    Trimmed(tablespace[kPctIncrease]) + ")" + breakText;
        text += breakText + tablespace[kStatus] + breakText + tablespace[kContents] + breakText;
    }
    // Applies to both kinds of tablespace; a value of LOCAL gives EXTENT MANAGEMENT LOCAL, and an
    // empty one leaves the clause out instead of writing the keywords alone.
    if (!tablespace[kExtentManagement].IsEmpty())
        text += breakText + "EXTENT MANAGEMENT " + tablespace[kExtentManagement];
    text += lineEnd + "/" + lineEnd;

    return ScriptOf(text);
}

CString AOracleTablespaceDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    // The empty text lets callers join the result to a script without testing the option
    // themselves.
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP_TABLESPACE, "DROP TABLESPACE " + QuoteName(pConnection, TextOf(pName)),
                    pConnection, pOwner, pName);
}
