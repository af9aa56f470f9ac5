// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: the MySQL statements shared across the program, run through AMySqlCursor
// or, for the catalogue reads of the users and the DDL extract and for dropping users, through
// the statement runner (the extraction itself is beside the generators,
// DDLGenerator/AMySqlUtilExtract.cpp). Names enter statements through the identifier rules and values as
// escaped literals.
#include "DBUtilities/AMySqlUtil.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "DBUtilities/AStatementRunner.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace
{
const UINT IDS_ANONYMOUS = 712;
const UINT IDS_USER_DROPPED = 5102;
const UINT IDS_NO_ACCOUNT = 61311;

// The loaded text wins and the fallback serves when the resource is empty. Where the result is
// used as a format, both texts must take the same arguments.
CString TextOr(UINT id, LPCTSTR fallback)
{
    const CString text = AConnectionServices::LoadText(id);
    return text.IsEmpty() ? CString(fallback) : text;
}

// Supplies the quotes as well as the escaping, so the statement templates write a bare %s for a
// value.
CString Q(const CString& value)
{
    return AMySqlConnection::QuoteValue(value);
}

// For identifiers only. MySQL quotes names and string values differently, so N and Q cannot be
// exchanged.
CString N(const CString& name)
{
    return AMySqlConnection::QuoteName(name);
}
} // namespace

// Rows reach fnRow block by block while the statement is still being read. A read that ends as
// Failed or Canceled may therefore have passed some rows on already, and the caller's list can be
// partly filled.
AMySqlUtil::Read AMySqlUtil::ReadRows(AMySqlConnection* pConnection, AStatementRunner& runner,
                                      const RowSink& fnRow)
{
    if (pConnection == nullptr)
        return Read::Failed;
    // Has to be set before Run, since it decides how the runner waits for the server.
    runner.PrepareExtractRead();
    const AStatementRunner::End end = runner.Run(
        [&fnRow](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
                fnRow(row);
            // True tells the runner to go on with the next block.
            return true;
        });
    // A stop by the user is reported without a message box, unlike a failure.
    if (end == AStatementRunner::kCanceled)
        return Read::Canceled;
    if (end == AStatementRunner::kFailed)
    {
        AConnectionServices::ShowMessage(runner.GetError(), "Tarvik Error", MB_ICONERROR);
        return Read::Failed;
    }
    return Read::Done;
}

AMySqlUtil::Read AMySqlUtil::ReadRows(AMySqlConnection* pConnection, const CString& statement, int nColumns,
                                      const RowSink& fnRow)
{
    AStatementRunner runner(pConnection, statement, nColumns);
    return ReadRows(pConnection, runner, fnRow);
}

AMySqlUtil::Read AMySqlUtil::ReadUsers(AMySqlConnection* pConnection, CStringArray* pUsers)
{
    const CString anonymous = TextOr(IDS_ANONYMOUS, "(Anonymous)");
    // mysql.user has one row per user and host; DISTINCT reduces these to one entry per name. With
    // a null pUsers the rows are still read but not stored.
    return ReadRows(pConnection, "SELECT DISTINCT user FROM mysql.user", 1,
                    [&](const AStatementRunner::Row& row)
                    {
                        CString user = row[0];
                        user.Trim();
                        if (pUsers)
                            pUsers->Add(user.IsEmpty() ? anonymous : user);
                    });
}

void AMySqlUtil::StreamResult(ACursor* pCursor)
{
    // The cast lets callers pass whatever cursor they have; another kind, or null, is left as it
    // is.
    if (auto* pMySql = dynamic_cast<AMySqlCursor*>(pCursor))
        pMySql->SetUseResult(TRUE);
}

// The new session shares only the login with the old one. It has no current database chosen here,
// nor the first session's temporary tables or variables, so work should qualify its names. The
// connection passed to work is destroyed on return and must not be kept.
BOOL AMySqlUtil::OnSecondSession(AConnection* pConnection, const std::function<BOOL(AConnection*)>& work)
{
    auto* pUser = dynamic_cast<AMySqlConnection*>(pConnection);
    if (pUser == nullptr)
        return FALSE;
    auto second = std::make_unique<AMySqlConnection>(pUser->GetLibraryPath());
    BOOL bDone = FALSE;
    if (second->connect(pUser->GetHost(), pUser->GetUser(), pUser->GetPassword(), pUser->GetPort()) == 0)
        bDone = work(second.get());
    // Runs whatever work answered, so the second session does not outlast this call.
    if (second->isConnected())
        second->disconnect();
    return bDone;
}

BOOL AMySqlUtil::ParseId(const CString& text, long long& value)
{
    CString t(text);
    t.Trim();
    if (t.IsEmpty())
        return FALSE;
    char* end = nullptr;
    // For "12x" value is already 12 when FALSE comes back, so callers may use it only after TRUE.
    // " 42 " gives 42, because the blanks were trimmed first.
    value = std::strtoll(t, &end, 10);
    return end && *end == 0;
}

BOOL AMySqlUtil::Run(AMySqlConnection* pConnection, const CString& statement, BOOL bShowErrors)
{
    if (!pConnection)
        return FALSE;
    // The cursor needs a changeable string, so the constant argument is copied.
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
    return ReadUsers(pConnection, pUsers) == Read::Done ? 1 : 0;
}

int AMySqlUtil::CountUsers(AMySqlConnection* pConnection)
{
    CString statement("SELECT COUNT(DISTINCT user) FROM mysql.user");
    AMySqlCursor cursor(pConnection, &statement, TRUE);
    // The buffer is bound before execute and filled by fetch. COUNT without GROUP BY gives exactly
    // one row, even for an empty table.
    CString count(' ', 4096);
    cursor.describeSelect(pConnection, &count);
    if (cursor.execute(0) != 0)
    {
        // Shown while the cursor is still open. The -1 keeps a failure apart from a true count of
        // 0.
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
    // Without a connection the answer is 0.
    return pConnection ? pConnection->GetInsertId() : 0;
}

// Works in two passes: the hosts are read completely into accounts, and only then does the first
// DROP USER run. The host query is thus finished before the connection gets another statement, and
// a failed read drops nothing.
int AMySqlUtil::DropUser(AMySqlConnection* pConnection, const CString& user)
{
    // One DROP USER per account of the name: the server removes its privileges with it, at once.
    AStatementRunner hosts(pConnection, "SELECT host FROM mysql.user WHERE user = " + Q(user));
    std::vector<CString> accounts;
    const AStatementRunner::End end = hosts.Run(
        [&](const AStatementRunner::Block& rows)
        {
            // User and host are quoted separately because MySQL expects 'ann'@'localhost'; quoted
            // as one string, the @ would become part of the user name.
            for (const AStatementRunner::Row& row : rows)
                accounts.push_back(Q(user) + "@" + Q(CString(row[0]).TrimRight()));
            return true;
        });
    // A stopped read counts as a failure too, since the list of hosts could be incomplete.
    if (end != AStatementRunner::kDone)
    {
        AConnectionServices::WriteOutputText(hosts.GetError());
        return 0;
    }
    // The host query succeeds even for an unknown name, so an empty list needs its own message.
    if (accounts.empty())
    {
        CString none;
        none.Format(TextOr(IDS_NO_ACCOUNT, "There is no account of the user %s."), Q(user).GetString());
        AConnectionServices::WriteOutputText(none);
        return 0;
    }
    // The first failure ends the loop. Accounts dropped before it stay dropped and have their
    // output lines, so a result of 0 does not mean that nothing changed.
    for (const CString& account : accounts)
    {
        // The 0 is the number of result columns: DROP USER returns no rows.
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
    // The server does the adding, so posts counted by two clients at the same time are both kept.
    // An unknown user name matches no row, which is still a successful UPDATE and gives 1.
    statement.Format("UPDATE %s.user SET lastpost = UNIX_TIMESTAMP(), posts = posts + 1 WHERE username = %s",
                     N(database), Q(user));
    return RunShown(pConnection, statement);
}

int AMySqlUtil::CountThreadReply(AMySqlConnection* pConnection, const CString& database,
                                 const CString& threadId, const CString& poster)
{
    long long id = 0;
    // The id is sent as a parsed number, unquoted, so text that is no number has to end here.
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
        // In UTF-8 each byte of the form 10xxxxxx continues a character, so only the other bytes
        // are counted. The loop breaks at the first byte of character 26, before adding it; an é
        // of two bytes counts once and is kept whole.
        if ((c & 0xC0) != 0x80 && ++characters > 25)
            break;
        title += threadTitle[i];
    }
    CString statement;
    // The second %s directly after the title is either empty or a further assignment that starts
    // with its own comma. A reply leaves threadcount alone; a new thread raises both counters.
    statement.Format("UPDATE %s.forum SET lastpost = UNIX_TIMESTAMP(), replycount = replycount + 1, "
                     "lastposter = %s, lastactivethread = %s%s WHERE forumid = %lld",
                     N(database), Q(poster), Q(title), bReply ? "" : ", threadcount = threadcount + 1", id);
    return RunShown(pConnection, statement);
}

int AMySqlUtil::GetTypeCategory(int nType, CString* pDateFormat)
{
    auto setFormat = [pDateFormat](LPCTSTR format)
    {
        // A format the caller already has is kept, and a null pointer means that only the category
        // is wanted.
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
    // Searches for parts of the name, so sizes and attributes do not matter: "bigint(20) unsigned"
    // contains INT and is numeric.
    for (const char* part : {"INT", "FLOAT", "DOUBLE", "REAL", "DECIMAL", "NUMERIC", "YEAR"})
    {
        if (name.Find(part) >= 0)
            return CATEGORY_NUMERIC;
    }
    // Must come before the test for TIME, which both names contain; otherwise a DATETIME column
    // would be classed as numeric.
    if (name.Find("TIMESTAMP") >= 0 || name.Find("DATETIME") >= 0)
        return CATEGORY_DATE;
    if (name.Find("TIME") >= 0 || name.Find("BOOL") >= 0)
        return CATEGORY_NUMERIC;
    if (name.Find("DATE") >= 0)
        return CATEGORY_DATE;
    // Whatever matched nothing above, such as VARCHAR(20), counts as character. Unlike
    // GetTypeCategory, this method never answers CATEGORY_UNKNOWN.
    return CATEGORY_CHARACTER;
}
