// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlUtil's extraction of a database's tables and indexes, of every
// database or of the users into the application's extract list, beside the generators it makes.
// The catalogue reads are the helper's (AMySqlUtil::ReadRows, through the statement runner).
#include "DBUtilities/AMySqlUtil.h"

#include "Tree/ATreeElement.h"
#include "DBUtilities/AStatementRunner.h"
#include "DDLGenerator/AMySqlIndexDDL.h"
#include "DDLGenerator/AMySqlTableDDL.h"
#include "DDLGenerator/AMySqlUserDDL.h"
#include "Kernel/AMySqlConnection.h"

#include <set>
#include <vector>

AMySqlUtil::Read AMySqlUtil::ExtractTables(AMySqlConnection* pConnection, const CString& database)
{
    std::vector<CString> tables;
    Read read = ReadRows(pConnection, "SHOW FULL TABLES FROM " + AMySqlConnection::QuoteName(database), 2,
                         [&](const AStatementRunner::Row& row)
                         {
                             if (row[1] == "BASE TABLE")
                                 tables.push_back(row[0]);
                         });
    if (read != Read::Done)
        return read;
    for (const CString& table : tables)
        ATreeElement::AddToExtractList(new AMySqlTableDDL(pConnection, database, table));
    for (const CString& table : tables)
    {
        AStatementRunner indexes(pConnection, "SHOW INDEX FROM " + AMySqlConnection::QuoteName(database) +
                                                  "." + AMySqlConnection::QuoteName(table));
        indexes.SetColumnsByName({"Key_name"});
        // Each index once: the result has a row for each of its columns.
        std::set<CString> queued;
        read = ReadRows(pConnection, indexes,
                        [&](const AStatementRunner::Row& row)
                        {
                            const CString& key = row[0];
                            if (key != "PRIMARY" && queued.insert(key).second)
                                ATreeElement::AddToExtractList(
                                    new AMySqlIndexDDL(pConnection, database, table + "." + key));
                        });
        if (read != Read::Done)
            return read;
    }
    return Read::Done;
}

int AMySqlUtil::ExtractTablesAndIndexes(AMySqlConnection* pConnection, const CString& database)
{
    return ExtractTables(pConnection, database) == Read::Done ? 1 : 0;
}

int AMySqlUtil::ExtractAllDatabases(AMySqlConnection* pConnection)
{
    std::vector<CString> databases;
    if (ReadRows(pConnection, "SHOW DATABASES ", 1,
                 [&](const AStatementRunner::Row& row) { databases.push_back(row[0]); }) != Read::Done)
        return 0;
    // The reads name each database, so the session stays on its own current database. A database
    // whose listing fails (its error shown) leaves the others to go on; a cancel ends them all.
    for (const CString& database : databases)
        if (ExtractTables(pConnection, database) == Read::Canceled)
            return 0;
    return 1;
}

int AMySqlUtil::ExtractUsers(AMySqlConnection* pConnection)
{
    CStringArray users;
    if (ReadUsers(pConnection, &users) == Read::Canceled)
        return 0;
    for (int i = 0; i < users.GetSize(); ++i)
        ATreeElement::AddToExtractList(new AMySqlUserDDL(pConnection, CString(), users[i]));
    return 1;
}
