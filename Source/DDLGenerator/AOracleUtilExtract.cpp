// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleUtil's extraction of a schema, of every schema or of the whole
// database into the application's extract list, one generator per object. Beside the generators
// it makes; its catalogue reads run through AStatementRunner as every tree statement does (the
// extract run's Cancel or an Escape breaks the running one off, and the generators are made on
// this thread, in row order).
#include "DBUtilities/AOracleUtil.h"

#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "DBUtilities/AStatementRunner.h"
#include "DDLGenerator/AExtractList.h"
#include "DDLGenerator/AOracleClusterDDL.h"
#include "DDLGenerator/AOracleCollectionTypeDDL.h"
#include "DDLGenerator/AOracleDatabaseLinkDDL.h"
#include "DDLGenerator/AOracleFunctionDDL.h"
#include "DDLGenerator/AOracleIndexDDL.h"
#include "DDLGenerator/AOracleLibraryDDL.h"
#include "DDLGenerator/AOracleObjectTableDDL.h"
#include "DDLGenerator/AOraclePackageBodyDDL.h"
#include "DDLGenerator/AOraclePackageDDL.h"
#include "DDLGenerator/AOracleProcedureDDL.h"
#include "DDLGenerator/AOracleProfileDDL.h"
#include "DDLGenerator/AOracleRollbackSegmentDDL.h"
#include "DDLGenerator/AOracleSequenceDDL.h"
#include "DDLGenerator/AOracleSynonymDDL.h"
#include "DDLGenerator/AOracleTableDDL.h"
#include "DDLGenerator/AOracleTablespaceDDL.h"
#include "DDLGenerator/AOracleTriggerDDL.h"
#include "DDLGenerator/AOracleTypeBodyDDL.h"
#include "DDLGenerator/AOracleTypeDDL.h"
#include "DDLGenerator/AOracleUserDDL.h"
#include "DDLGenerator/AOracleViewDDL.h"
#include "Kernel/AOracleConnection.h"

namespace
{
AExtractList* ExtractList()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetExtractList() : nullptr;
}

// Removes and deletes what was appended to the list after it held nCount generators.
void DropAppended(INT_PTR nCount)
{
    if (AExtractList* pList = ExtractList())
        pList->TruncateTo(nCount);
}

void Append(ADDLGenerator* pGenerator)
{
    ATreeElement::AddToExtractList(pGenerator);
}

// The count of a statement with one result column: 0 or 1 (any other count); -1 when it fails
// or is broken off.
int RunCount(AOracleConnection* pConnection, const CString& text)
{
    AStatementRunner runner(pConnection, text);
    runner.PrepareExtractRead();
    AStatementRunner::Row row;
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone)
        return -1;
    if (row.empty())
        return 0;
    CString count = row[0];
    count.Trim();
    return count == "0" ? 0 : 1;
}

// The generator for one row of the schema list; null for a kind without one. *pFailed is set
// when a count statement that decides the kind fails.
ADDLGenerator* MakeGenerator(AOracleConnection* pConnection, const CString& owner, const CString& name,
                             const CString& type, const CString& listOwner, bool* pFailed)
{
    AConnection* c = pConnection;
    if (type == "CLUSTER")
        return new AOracleClusterDDL(c, owner, name);
    if (type == "DBLINK")
        return new AOracleDatabaseLinkDDL(c, owner, name);
    if (type == "FUNCTION")
        return new AOracleFunctionDDL(c, owner, name);
    if (type == "INDEX")
        return new AOracleIndexDDL(c, owner, name);
    if (type == "LIBRARY")
        return new AOracleLibraryDDL(c, owner, name);
    if (type == "PACKAGE")
        return new AOraclePackageDDL(c, owner, name);
    if (type == "PACKAGE BODY")
        return new AOraclePackageBodyDDL(c, owner, name);
    if (type == "PROCEDURE")
        return new AOracleProcedureDDL(c, owner, name);
    if (type == "SEQUENCE")
        return new AOracleSequenceDDL(c, owner, name);
    if (type == "SYNONYM")
        return new AOracleSynonymDDL(c, owner, name);
    if (type == "TRIGGER")
        return new AOracleTriggerDDL(c, owner, name);
    if (type == "TYPE BODY")
        return new AOracleTypeBodyDDL(c, owner, name);
    if (type == "VIEW")
        return new AOracleViewDDL(c, owner, name);
    if (type == "TABLE" || type == "TYPE")
    {
        const bool bTable = type == "TABLE";
        CString statement;
        statement.Format(bTable ? "SELECT COUNT(1) FROM sys.all_object_tables WHERE owner = '%s' AND "
                                  "table_name = '%s'"
                                : "SELECT COUNT(1) FROM sys.all_coll_types WHERE owner = '%s' AND "
                                  "type_name = '%s'",
                         AOracleUtil::QuoteLiteral(listOwner).GetString(),
                         AOracleUtil::QuoteLiteral(name).GetString());
        const int nCount = RunCount(pConnection, statement);
        if (nCount < 0)
        {
            *pFailed = true;
            return nullptr;
        }
        if (bTable)
            return nCount == 0 ? static_cast<ADDLGenerator*>(new AOracleTableDDL(c, owner, name))
                               : new AOracleObjectTableDDL(c, owner, name);
        return nCount == 0 ? static_cast<ADDLGenerator*>(new AOracleTypeDDL(c, owner, name))
                           : new AOracleCollectionTypeDDL(c, owner, name);
    }
    return nullptr;
}

// Appends one generator per name, in the names' order.
template <class Generator>
void AppendAll(AOracleConnection* pConnection, const CStringArray& names, const CString& owner)
{
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        Append(new Generator(pConnection, owner, names[i]));
}
} // namespace

BOOL AOracleUtil::ExtractSchema(AOracleConnection* pConnection, const CString& owner)
{
    AExtractList* pList = ExtractList();
    const INT_PTR nBefore = pList ? pList->GetCount() : 0;
    const CString quoted = AOracleUtil::QuoteLiteral(owner);
    const char* q = quoted.GetString();
    CString statement;
    statement.Format(
        "SELECT * FROM ( SELECT owner,        object_name,        object_type FROM   sys.all_objects "
        "WHERE  owner = '%s' UNION SELECT owner,        db_link as object_name,        'DBLINK' as "
        "object_type FROM   sys.all_db_links WHERE  owner = '%s' UNION SELECT owner,        "
        "library_name as object_name,        'LIBRARY' as object_type FROM   sys.all_libraries WHERE "
        " owner = '%s' UNION SELECT owner,        cluster_name as object_name,        'CLUSTER' as "
        "object_type FROM   sys.all_clusters WHERE  owner = '%s' ) ORDER BY object_type, object_name",
        q, q, q, q);
    AStatementRunner runner(pConnection, statement, 3);
    runner.PrepareExtractRead();
    bool bFailed = false;
    const AStatementRunner::End end = runner.Run(
        [&](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                // A cancel asked before (the extract run's Cancel, an Escape) stops before the row.
                if (AStatementRunner::TakeExtractCancel())
                {
                    bFailed = true;
                    return false;
                }
                CString rowOwner = row[0], name = row[1], type = row[2];
                rowOwner.Trim();
                name.Trim();
                type.Trim();
                if (ADDLGenerator* pGenerator =
                        MakeGenerator(pConnection, rowOwner, name, type, owner, &bFailed))
                    Append(pGenerator);
                if (bFailed)
                    return false;
            }
            return true;
        });
    if (end != AStatementRunner::kDone || bFailed)
    {
        DropAppended(nBefore);
        return FALSE;
    }
    return TRUE;
}

BOOL AOracleUtil::ExtractSchemas(AOracleConnection* pConnection, BOOL bAll)
{
    AExtractList* pList = ExtractList();
    const INT_PTR nBefore = pList ? pList->GetCount() : 0;
    AStatementRunner runner(pConnection, GetUserSelect(bAll));
    runner.PrepareExtractRead();
    BOOL bResult = TRUE;
    const AStatementRunner::End end = runner.Run(
        [&](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                CString schema = row[0];
                schema.Trim();
                if (!ExtractSchema(pConnection, schema))
                {
                    bResult = FALSE;
                    return false;
                }
            }
            return true;
        });
    if (end != AStatementRunner::kDone || !bResult)
    {
        DropAppended(nBefore);
        return FALSE;
    }
    return TRUE;
}

BOOL AOracleUtil::ExtractDatabase(AOracleConnection* pConnection)
{
    AExtractList* pList = ExtractList();
    const INT_PTR nBefore = pList ? pList->GetCount() : 0;
    if (!ExtractSchemas(pConnection, TRUE))
        return FALSE;
    BOOL bResult = TRUE;

    // These objects belong to no schema of the list: their generators get the login's schema,
    // as the object tree's folders of users, profiles, tablespaces and rollback segments do.
    const CString owner = pConnection->GetSchema();
    // One generator per row of a one-column name list; FALSE when the statement fails.
    auto extract = [&](auto appendAll, const char* pszStatement)
    {
        CStringArray names;
        if (!ReadNames(pConnection, pszStatement, &names))
            return FALSE;
        appendAll(pConnection, names, owner);
        return TRUE;
    };
    if (CanReadDbaUsers(pConnection))
        bResult =
            extract(AppendAll<AOracleUserDDL>, "SELECT username FROM   sys.dba_users ORDER BY username");
    if (bResult && CanReadProfiles(pConnection))
        bResult = extract(AppendAll<AOracleProfileDDL>, "SELECT name FROM sys.profname$ ORDER BY name");
    if (bResult && CanReadDbaTablespaces(pConnection))
        bResult = extract(AppendAll<AOracleTablespaceDDL>,
                          "SELECT tablespace_name FROM   sys.dba_tablespaces ORDER BY tablespace_name");
    if (bResult && CanSelectFrom(pConnection, "sys.dba_rollback_segs"))
        bResult = extract(AppendAll<AOracleRollbackSegmentDDL>,
                          "SELECT segment_name FROM   sys.dba_rollback_segs ORDER BY segment_name");
    if (!bResult)
        DropAppended(nBefore);
    return bResult;
}
