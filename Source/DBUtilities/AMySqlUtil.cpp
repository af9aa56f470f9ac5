// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: the MySQL statements shared across the program, run through AMySqlCursor.
// Names enter statements through the identifier rules and values as escaped literals.
#include "DBUtilities/AMySqlUtil.h"

#include "ATreeElement.h"
#include "DDLGenerator/AMySqlIndexDDL.h"
#include "DDLGenerator/AMySqlTableDDL.h"
#include "DDLGenerator/AMySqlUserDDL.h"
#include "Connection/AConnectionServices.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "DBUtilities/AStatementRunner.h"

#include <cstdlib>
#include <set>
#include <vector>

namespace
{
const UINT IDS_ANONYMOUS = 712;
const UINT IDS_USER_DROPPED = 5102;
const UINT IDS_NO_ACCOUNT = 61311;

CString TextOr(UINT id, LPCTSTR fallback)
{
    const CString text = AConnectionServices::LoadText(id);
    return text.IsEmpty() ? CString(fallback) : text;
}

CString Q(const CString& value)
{
    return AMySqlConnection::QuoteValue(value);
}

CString N(const CString& name)
{
    return AMySqlConnection::QuoteName(name);
}
} // namespace

BOOL AMySqlUtil::ParseId(const CString& text, long long& value)
{
    CString t(text);
    t.Trim();
    if (t.IsEmpty())
        return FALSE;
    char* end = nullptr;
    value = std::strtoll(t, &end, 10);
    return end && *end == 0;
}

BOOL AMySqlUtil::Run(AMySqlConnection* pConnection, const CString& statement, BOOL bShowErrors)
{
    if (!pConnection)
        return FALSE;
    CString text(statement);
    AMySqlCursor cursor(pConnection, &text, bShowErrors);
    const BOOL bDone = cursor.execute(0) == 0 ? TRUE : FALSE;
    cursor.close();
    return bDone;
}

int AMySqlUtil::RunShown(AMySqlConnection* pConnection, const CString& statement)
{
    return Run(pConnection, statement, TRUE) ? 1 : 0;
}

int AMySqlUtil::GetUsers(AMySqlConnection* pConnection, CStringArray* pUsers)
{
    CString statement("SELECT DISTINCT user FROM mysql.user");
    AMySqlCursor cursor(pConnection, &statement, TRUE);
    CString user(' ', 4096);
    cursor.describeSelect(pConnection, &user);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return 0;
    }
    while (cursor.fetch() == 0)
    {
        user.Trim();
        if (pUsers)
            pUsers->Add(user.IsEmpty() ? TextOr(IDS_ANONYMOUS, "(Anonymous)") : user);
    }
    cursor.close();
    return 1;
}

int AMySqlUtil::CountUsers(AMySqlConnection* pConnection)
{
    CString statement("SELECT COUNT(DISTINCT user) FROM mysql.user");
    AMySqlCursor cursor(pConnection, &statement, TRUE);
    CString count(' ', 4096);
    cursor.describeSelect(pConnection, &count);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return -1;
    }
    cursor.fetch();
    cursor.close();
    return std::atoi(count);
}

int AMySqlUtil::KillThread(AMySqlConnection* pConnection, int nThreadId)
{
    CString statement;
    statement.Format("KILL %i", nThreadId);
    return RunShown(pConnection, statement);
}

unsigned long long AMySqlUtil::GetLastInsertId(AMySqlConnection* pConnection)
{
    return pConnection ? pConnection->GetInsertId() : 0;
}

int AMySqlUtil::DropUser(AMySqlConnection* pConnection, const CString& user)
{
    // One DROP USER per account of the name: the server removes its privileges with it, at once.
    AStatementRunner hosts(pConnection, "SELECT host FROM mysql.user WHERE user = " + Q(user));
    std::vector<CString> accounts;
    const AStatementRunner::End end = hosts.Run(
        [&](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
                accounts.push_back(Q(user) + "@" + Q(CString(row[0]).TrimRight()));
            return true;
        });
    if (end != AStatementRunner::kDone)
    {
        AConnectionServices::WriteOutputText(hosts.GetError());
        return 0;
    }
    if (accounts.empty())
    {
        CString none;
        none.Format(TextOr(IDS_NO_ACCOUNT, "There is no account of the user %s."), Q(user).GetString());
        AConnectionServices::WriteOutputText(none);
        return 0;
    }
    for (const CString& account : accounts)
    {
        AStatementRunner drop(pConnection, "DROP USER " + account, 0);
        if (drop.Execute() != AStatementRunner::kDone)
        {
            AConnectionServices::WriteOutputText(drop.GetError());
            return 0;
        }
        CString done;
        done.Format(TextOr(IDS_USER_DROPPED, "User %s has been dropped"), account.GetString());
        AConnectionServices::WriteOutputText(done);
    }
    return 1;
}

int AMySqlUtil::CountUserPost(AMySqlConnection* pConnection, const CString& database, const CString& user)
{
    CString statement;
    statement.Format("UPDATE %s.user SET lastpost = UNIX_TIMESTAMP(), posts = posts + 1 WHERE username = %s",
                     N(database), Q(user));
    return RunShown(pConnection, statement);
}

int AMySqlUtil::CountThreadReply(AMySqlConnection* pConnection, const CString& database,
                                 const CString& threadId, const CString& poster)
{
    long long id = 0;
    if (!ParseId(threadId, id))
        return 0;
    CString statement;
    statement.Format("UPDATE %s.thread SET lastpost = UNIX_TIMESTAMP(), replycount = replycount + 1, "
                     "lastposter = %s WHERE threadid = %lld",
                     N(database), Q(poster), id);
    return RunShown(pConnection, statement);
}

int AMySqlUtil::CountForumPost(AMySqlConnection* pConnection, const CString& database, const CString& forumId,
                               const CString& poster, BOOL bReply, const CString& threadTitle)
{
    long long id = 0;
    if (!ParseId(forumId, id))
        return 0;
    // The first 25 characters of the title, not cut inside a character.
    CString title;
    int characters = 0;
    for (int i = 0; i < threadTitle.GetLength(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(threadTitle[i]);
        if ((c & 0xC0) != 0x80 && ++characters > 25)
            break;
        title += threadTitle[i];
    }
    CString statement;
    statement.Format("UPDATE %s.forum SET lastpost = UNIX_TIMESTAMP(), replycount = replycount + 1, "
                     "lastposter = %s, lastactivethread = %s%s WHERE forumid = %lld",
                     N(database), Q(poster), Q(title), bReply ? "" : ", threadcount = threadcount + 1", id);
    return RunShown(pConnection, statement);
}

int AMySqlUtil::ExtractTablesAndIndexes(AMySqlConnection* pConnection, const CString& database)
{
    // The base tables (a view or a sequence is no table for the table generator).
    std::vector<CString> tables;
    {
        AMySqlDDL::CatalogueRows rows(pConnection, "SHOW FULL TABLES FROM " + N(database));
        if (!rows.Execute())
            return 0;
        while (rows.Fetch())
            if (rows.Value("Table_type") == "BASE TABLE")
                tables.push_back(rows.GetValueAt(0));
        rows.Close();
    }
    for (const CString& table : tables)
        ATreeElement::AddToExtractList(new AMySqlTableDDL(pConnection, database, table));
    for (const CString& table : tables)
    {
        // Qualified by the database: it need not be the session's current one.
        AMySqlDDL::CatalogueRows indexes(pConnection, "SHOW INDEX FROM " + N(database) + "." + N(table));
        if (!indexes.Execute())
            return 0;
        // Each index once; PRIMARY is written by its table's CREATE TABLE statement.
        std::set<CString> queued;
        while (indexes.Fetch())
        {
            const CString& key = indexes.Value("Key_name");
            if (key != "PRIMARY" && queued.insert(key).second)
                ATreeElement::AddToExtractList(new AMySqlIndexDDL(pConnection, database, table + "." + key));
        }
        indexes.Close();
    }
    return 1;
}

int AMySqlUtil::ExtractAllDatabases(AMySqlConnection* pConnection)
{
    CString statement("SHOW DATABASES ");
    AMySqlCursor cursor(pConnection, &statement, TRUE);
    CString database(' ', 4096);
    cursor.describeSelect(pConnection, &database);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return 0;
    }
    while (cursor.fetch() == 0)
    {
        const CString name(database);
        if (pConnection->SelectDatabase(name) != 0)
        {
            pConnection->display_error();
            cursor.close();
            return 0;
        }
        ExtractTablesAndIndexes(pConnection, name);
    }
    cursor.close();
    return 1;
}

int AMySqlUtil::ExtractUsers(AMySqlConnection* pConnection)
{
    CStringArray users;
    GetUsers(pConnection, &users);
    for (int i = 0; i < users.GetSize(); ++i)
        ATreeElement::AddToExtractList(new AMySqlUserDDL(pConnection, CString(), users[i]));
    return 1;
}

int AMySqlUtil::GetTypeCategory(int nType, CString* pDateFormat)
{
    auto setFormat = [pDateFormat](LPCTSTR format)
    {
        if (pDateFormat && pDateFormat->IsEmpty())
            *pDateFormat = format;
    };
    switch (nType)
    {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 13:
    case 14:
        return CATEGORY_NUMERIC;
    case 6:
    case 11:
        return CATEGORY_CHARACTER;
    case 7:
        setFormat("YYYYMMDDHH24MISS");
        return CATEGORY_DATE;
    case 10:
        setFormat("YYYY-MM-DD");
        return CATEGORY_DATE;
    case 12:
        setFormat("YYYY-MM-DD HH24:MI:SS");
        return CATEGORY_DATE;
    default:
        return nType >= 247 && nType <= 254 ? CATEGORY_CHARACTER : CATEGORY_UNKNOWN;
    }
}

int AMySqlUtil::GetTypeCategoryByName(const CString& typeName)
{
    CString name(typeName);
    name.MakeUpper();
    for (const char* part : {"INT", "FLOAT", "DOUBLE", "REAL", "DECIMAL", "NUMERIC", "YEAR"})
    {
        if (name.Find(part) >= 0)
            return CATEGORY_NUMERIC;
    }
    if (name.Find("TIMESTAMP") >= 0 || name.Find("DATETIME") >= 0)
        return CATEGORY_DATE;
    if (name.Find("TIME") >= 0 || name.Find("BOOL") >= 0)
        return CATEGORY_NUMERIC;
    if (name.Find("DATE") >= 0)
        return CATEGORY_DATE;
    return CATEGORY_CHARACTER;
}
