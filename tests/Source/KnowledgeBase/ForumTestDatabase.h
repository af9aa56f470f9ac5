// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: a forum database of the test's own on the run's MariaDB server, with the six
// tables the forum client reads and writes (user, thread, post, forum, userfield, session) and
// an account that may only SELECT, INSERT and UPDATE there. The rows: forums "Chit Chat" (13) and
// "News" (3); three users; threads of Chit Chat whose last posts are hours, days, weeks, months
// and years old, a sticky and an invisible one; posts with markup and smileys. Configure writes
// the forum database settings (HKEY_LOCAL_MACHINE\Software\Tarvik\Forum) for the account.
// The columns take what the client writes: a registration's Unix time in cookieuser and an empty
// custom title, and icon number -1 for a thread or post without a chosen icon.
#pragma once

#include "MariaDBTestDatabase.h"

#include <string>

class ForumTestDatabase
{
public:
    // The thread titles as stored, by threadid.
    static constexpr const char* kTodayTitle = "Tom &amp; Jerry &lt;3";
    static constexpr const char* kWeekTitle = "Three days old";
    static constexpr const char* kMonthTitle = "Twenty days old";
    static constexpr const char* kYearTitle = "Two hundred days old";
    static constexpr const char* kAncientTitle = "A thousand days old";

    ForumTestDatabase();

    bool IsValid() const { return m_error.empty() && m_db.IsValid(); }
    std::string Error() const { return m_error.empty() ? m_db.Error() : m_error; }
    tarvik::test::MariaDBTestDatabase& Db() { return m_db; }
    const std::string& Name() const { return m_db.Name(); }
    const std::string& User() const { return m_user; }
    const std::string& Password() const { return m_password; }

    // Writes Host, Port, Database, User and Password (scrambled) of the forum settings; an empty
    // host or a port given here replaces the server's.
    void Configure(const std::string& host = "-", const std::string& port = "") const;
    // Creates a second forum database of the server's own with a user table of one user.
    bool CreateOtherForum(const std::string& name, const std::string& user, const std::string& joindateSql);

private:
    bool Run(const std::string& sql);

    tarvik::test::MariaDBTestDatabase m_db;
    std::string m_user;
    std::string m_password = "f0rum'pw";
    std::string m_error;
};
