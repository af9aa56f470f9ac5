// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the connection layer: the scripted, recording connection.
#include "AFakeConnection.h"

#include "Connection/AConnectionServices.h"

#include <condition_variable>
#include <deque>
#include <mutex>

// Holds the scripted answers, the record of calls and the state of blocking statements, and hands
// them out to cursors. A cursor fetches its answer once, through Answer, and reports what it does
// through Record and RecordExecuted; WaitWhileBlocked parks its thread until another call releases
// or cancels it. All of this sits in one block that clones share through a shared_ptr, so
// statements run on a clone appear in the same record and draw on the same queue. One mutex guards
// the block, and it isn't recursive: a method holding it must not call another that takes it.
struct AFakeConnection::Script
{
    struct Rule
    {
        CString pattern;
        AFakeResult result;
    };
    std::mutex lock;
    // Rules stay after they have answered, unlike queued results, which are used up.
    std::vector<Rule> rules;
    std::deque<AFakeResult> queue;
    std::vector<CString> events;
    std::vector<Statement> executed;
    // A blocking statement: how it ends (0 not yet, 1 released, 2 cancelled) and its signal.
    int nBlockedEnd = 0;
    std::condition_variable unblocked;
    std::function<void()> fnOnBlocked;
};

namespace
{
// Only a '*' at the very end is a wildcard. The pattern "SELECT*" is cut to six characters and
// compared with as many of the trimmed statement, so " select 1" matches; a statement shorter than
// the prefix doesn't. A lone "*" leaves an empty prefix and matches everything. The pattern itself
// is expected to be trimmed, which AddResult does.
bool Matches(const CString& pattern, const CString& statement)
{
    CString text(statement);
    text.Trim();
    if (pattern.GetLength() > 0 && pattern[pattern.GetLength() - 1] == '*')
    {
        const CString prefix = pattern.Left(pattern.GetLength() - 1);
        return text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
    }
    return text.CompareNoCase(pattern) == 0;
}
} // namespace

AFakeConnection::AFakeConnection(int nKind, LPCTSTR pszEngineName)
    : AFakeConnection(nKind, pszEngineName, std::make_shared<Script>())
{
}

AFakeConnection::AFakeConnection(int nKind, LPCTSTR pszEngineName, std::shared_ptr<Script> script)
    : m_script(std::move(script))
{
    m_nKind = nKind;
    m_strEngineName = pszEngineName;
}

AFakeConnection::~AFakeConnection() = default;

void AFakeConnection::AddResult(LPCTSTR pszPattern, const AFakeResult& result)
{
    std::lock_guard<std::mutex> lock(m_script->lock);
    CString pattern(pszPattern);
    pattern.Trim();
    m_script->rules.push_back(Script::Rule{pattern, result});
}

void AFakeConnection::QueueResult(const AFakeResult& result)
{
    std::lock_guard<std::mutex> lock(m_script->lock);
    m_script->queue.push_back(result);
}

// The first matching rule wins, so a narrow pattern has to be added before a wide one that covers
// it. The queue moves on only when no rule matches, and it does so when a cursor opens: a cursor
// opened but never executed still uses up an entry.
AFakeResult AFakeConnection::Answer(const CString& statement)
{
    std::lock_guard<std::mutex> lock(m_script->lock);
    for (const Script::Rule& rule : m_script->rules)
    {
        if (Matches(rule.pattern, statement))
            return rule.result;
    }
    if (!m_script->queue.empty())
    {
        AFakeResult result = m_script->queue.front();
        m_script->queue.pop_front();
        return result;
    }
    return AFakeResult();
}

void AFakeConnection::ReleaseBlocked()
{
    std::lock_guard<std::mutex> lock(m_script->lock);
    m_script->nBlockedEnd = 1;
    m_script->unblocked.notify_all();
}

void AFakeConnection::CancelBlocked()
{
    std::lock_guard<std::mutex> lock(m_script->lock);
    m_script->nBlockedEnd = 2;
    m_script->unblocked.notify_all();
}

void AFakeConnection::ResetBlocked()
{
    std::lock_guard<std::mutex> lock(m_script->lock);
    m_script->nBlockedEnd = 0;
}

void AFakeConnection::SetOnBlocked(std::function<void()> fnOnBlocked)
{
    std::lock_guard<std::mutex> lock(m_script->lock);
    m_script->fnOnBlocked = std::move(fnOnBlocked);
}

bool AFakeConnection::WaitWhileBlocked()
{
    // Recorded before the lock is taken below, since Record locks the same mutex.
    Record("blocked");
    std::function<void()> fnOnBlocked;
    {
        std::lock_guard<std::mutex> lock(m_script->lock);
        // Copied out so that the callback runs without the lock. It may then call ReleaseBlocked
        // or CancelBlocked itself, which would otherwise deadlock.
        fnOnBlocked = m_script->fnOnBlocked;
    }
    if (fnOnBlocked)
        fnOnBlocked();
    std::unique_lock<std::mutex> lock(m_script->lock);
    // The condition covers spurious wake-ups as well as a release that came before the wait, for
    // instance from the callback; in that case the wait returns at once.
    m_script->unblocked.wait(lock, [this] { return m_script->nBlockedEnd != 0; });
    return m_script->nBlockedEnd == 2;
}

void AFakeConnection::Record(const CString& event)
{
    std::lock_guard<std::mutex> lock(m_script->lock);
    m_script->events.push_back(event);
}

void AFakeConnection::RecordExecuted(const Statement& statement)
{
    std::lock_guard<std::mutex> lock(m_script->lock);
    m_script->executed.push_back(statement);
}

std::vector<CString> AFakeConnection::Events() const
{
    std::lock_guard<std::mutex> lock(m_script->lock);
    return m_script->events;
}

std::vector<AFakeConnection::Statement> AFakeConnection::Executed() const
{
    std::lock_guard<std::mutex> lock(m_script->lock);
    return m_script->executed;
}

std::vector<CString> AFakeConnection::ExecutedTexts() const
{
    std::lock_guard<std::mutex> lock(m_script->lock);
    std::vector<CString> texts;
    for (const Statement& s : m_script->executed)
        texts.push_back(s.text);
    return texts;
}

// Leaves the rules, the queue and the blocked state alone, so the script goes on where it was.
void AFakeConnection::ClearRecord()
{
    std::lock_guard<std::mutex> lock(m_script->lock);
    m_script->events.clear();
    m_script->executed.clear();
}

// The attempt is recorded even if it is scripted to fail, as in "connect HR@DB1"; null texts count
// as empty. On failure the stored user, server and connected flag keep their earlier values.
int AFakeConnection::connect(CString* pUser, CString*, CString* pServer, CString*)
{
    const CString user = pUser ? *pUser : CString();
    const CString server = pServer ? *pServer : CString();
    Record("connect " + user + "@" + server);
    if (m_nConnectResult != 0)
        return m_nConnectResult;
    m_strUser = user;
    m_strServer = server;
    m_strThird.Empty();
    m_bConnected = TRUE;
    return 0;
}

int AFakeConnection::disconnect()
{
    Record("disconnect");
    m_bConnected = FALSE;
    return 0;
}

void AFakeConnection::display_error()
{
    Record("connection display_error");
}

int AFakeConnection::CheckBusy()
{
    if (m_nBusy != BUSY_HELD && m_nBusy != BUSY_EXECUTING)
        return 0;
    AConnectionServices::ShowInformation(AConnectionServices::LoadText(IDS_CONNECTION_BUSY));
    return 1;
}

// Ignores its argument and copies from this object. The scripted results are copied as they are
// now, so a later SetCommitResult on one connection doesn't reach the other, whereas a later
// AddResult does. The busy state isn't taken over: the clone starts free.
AConnection* AFakeConnection::clone(AConnection*)
{
    Record("clone");
    auto* pClone = new AFakeConnection(m_nKind, m_strEngineName, m_script);
    pClone->m_nConnectResult = m_nConnectResult;
    pClone->m_nCommitResult = m_nCommitResult;
    pClone->m_strUser = m_strUser;
    pClone->m_strServer = m_strServer;
    pClone->m_bConnected = m_bConnected;
    return pClone;
}

int AFakeConnection::Commit()
{
    Record("commit");
    return m_nCommitResult;
}

int AFakeConnection::Rollback()
{
    Record("rollback");
    return m_nCommitResult;
}
