// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the forum's thread window: a thread of 1,000 posts by 20 authors in a forum
// database of the kit's MariaDB, opened in the started program (the thread query, the authors'
// locations and online states, the layout and the first paint of the "Posted messages" tab),
// against what a user would run instead, the mysql client fetching the same thread query
// ("--batch", to /dev/null) on the same server in the same run. Prints the median of five runs of
// each, their ratio (goal: at most 3x the client) and the resident memory after the runs. Needs
// the kit's MariaDB:
//   testing/servers/with-test-servers mariadb build/bin/bench_forum_thread
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Kernel/AMySqlConnection.h"
#include "KnowledgeBase/AForumThreadChildFrame.h"
#include "KnowledgeBase/AForumThreadDlg.h"

#include "support/BenchVerdict.h"
#include "support/ClientRatio.h"
#include "support/ProgramBenchHome.h"
#include "support/ResidentMemory.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include "MariaDBTestDatabase.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
using tarvik::bench::Seconds;

constexpr int kPosts = 1000;
// The post insert in CreateThread spells this number out as i % 20, so the two must change
// together. With 10 authors here, half of the posts would name a userid without a user row, and
// the client's join would return 500 rows.
constexpr int kAuthors = 20;
constexpr int kRuns = 5;
constexpr double kGoal = 3.0;

// Creates the four tables, then fills them through a stored procedure whose loops run in the
// server, so one CALL inserts every row. The chain stops at the first statement that fails, and
// the result is then false.
bool CreateThread(tarvik::test::MariaDBTestDatabase& server)
{
    // Author i gets userid i + 1, and every third one a session row: i = 0, 3, ... 18, seven in
    // all. Post i = 25 belongs to author5 with userid 6, has icon 10 and dateline 1000025.
    // Datelines rise by one per post, so sorting by them gives a single possible order. The texts
    // carry bold and italic tags, smilies and line breaks, which gives the layout more than plain
    // text to handle.
    return server.Exec("CREATE TABLE `user` (userid INT UNSIGNED NOT NULL PRIMARY KEY, username VARCHAR(50), "
                       "usertitle VARCHAR(250), joindate INT UNSIGNED, posts INT UNSIGNED)") &&
           server.Exec(
               "CREATE TABLE post (postid INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, threadid INT "
               "UNSIGNED, username VARCHAR(50), userid INT UNSIGNED, title VARCHAR(100), dateline INT "
               "UNSIGNED, pagetext MEDIUMTEXT, iconid SMALLINT UNSIGNED, KEY (threadid))") &&
           server.Exec(
               "CREATE TABLE userfield (userid INT UNSIGNED NOT NULL PRIMARY KEY, field2 CHAR(250))") &&
           server.Exec("CREATE TABLE session (userid INT UNSIGNED NOT NULL DEFAULT 0)") &&
           server.Exec(
               "CREATE PROCEDURE make_thread() BEGIN DECLARE i INT DEFAULT 0; WHILE i < " +
               std::to_string(kAuthors) +
               " DO INSERT INTO `user` VALUES (i + 1, CONCAT('author', i), 'Member', "
               "UNIX_TIMESTAMP() - 86400 * i, i * 30); INSERT INTO userfield VALUES (i + 1, "
               "CONCAT('Town ', i)); IF i % 3 = 0 THEN INSERT INTO session VALUES (i + 1); END IF; SET i "
               "= i + 1; END WHILE; SET i = 0; WHILE i < " +
               std::to_string(kPosts) +
               " DO INSERT INTO post (threadid, username, userid, title, dateline, pagetext, iconid) "
               "VALUES (1, CONCAT('author', i % 20), i % 20 + 1, CONCAT('Re: post ', i), 1000000 + i, "
               "CONCAT('Hello [B]world[/B] :) number ', i, '\\r\\n[I]second[/I] line ;)\\r\\nthird "
               "line with :cool: and more text'), i % 15); SET i = i + 1; END WHILE; END") &&
           server.Exec("CALL make_thread()");
}

// Returns 0 once the ratio has been reported and 1 when a step fails. An early return reports no
// ratio, so main has to record the failure itself.
int RunBenchmark(tarvik::bench::BenchVerdict& verdict, CTarvikApp& app,
                 tarvik::test::MariaDBTestDatabase& server)
{
    // The application is handed this same pointer in each run, so the deleter disconnects and
    // frees the connection only when the last holder lets go.
    auto connection = std::shared_ptr<AMySqlConnection>(new AMySqlConnection,
                                                        [](AMySqlConnection* p)
                                                        {
                                                            p->disconnect();
                                                            delete p;
                                                        });
    CString host = server.Host().c_str(), user = server.User().c_str(), password = server.Password().c_str(),
            port = server.Port().c_str();
    // Made once, before any clock starts, so the login is not part of the window's time.
    if (connection->connect(&host, &user, &password, &port) != 0)
    {
        std::fprintf(stderr, "bench_forum_thread: no connection\n");
        return 1;
    }
    // Table names carry the database name because the client command selects no default database.
    // The query goes to the shell in double quotes, as it contains single quotes itself; a double
    // quote, dollar sign or backtick in it would be interpreted by the shell, which is why user
    // stands without backticks here.
    const std::string query =
        "SELECT p.username, u.usertitle, DATE_FORMAT(FROM_UNIXTIME(u.joindate), '%M %Y'), "
        "DATE_FORMAT(FROM_UNIXTIME(dateline), '%m-%d-%Y %r'), u.posts, p.iconid, p.title, u.userid, "
        "p.pagetext "
        "FROM " +
        server.Name() + ".post p, " + server.Name() +
        ".user u WHERE p.threadid = 1 AND p.userid = u.userid ORDER BY dateline";
    // The password reaches the client through its environment, not its command line.
    setenv("MYSQL_PWD", server.Password().c_str(), 1);
    const std::string command = tarvik::bench::MySqlClient() + " --batch -h " + server.Host() + " -P " +
                                server.Port() + " -u " + server.User() + " -e \"" + query + "\" > /dev/null";
    std::vector<double> ours, client;
    // The window and the client take turns, so a change in the machine's load affects both sets of
    // times.
    for (int nRun = 0; nRun < kRuns; ++nRun)
    {
        // The connection, thread, database and title have to be in place before the template is
        // opened, and they are set outside the clock.
        app.SetForumConnection(connection);
        app.SetForumThreadId("1");
        app.SetForumDatabase(server.Name().c_str());
        app.SetForumThreadTitle("A thread of a thousand posts");
        const auto start = std::chrono::steady_clock::now();
        app.OpenForumThreadTemplate();
        auto* pFrame = dynamic_cast<AForumThreadChildFrame*>(app.GetMainFrame()->MDIGetActive());
        // If no frame of the expected type is active, this becomes null and the check below ends
        // the run instead of dereferencing it.
        auto* pThread = pFrame ? dynamic_cast<AForumThreadDlg*>(pFrame->GetTabView(0)) : nullptr;
        AFX_RENDERED_WINDOW image;
        // Rendering into an image forces the paint to happen now, so it falls inside the measured
        // time rather than waiting for a later event.
        if (pThread == nullptr || !AfxRenderWindow(pThread, image))
        {
            std::fprintf(stderr, "bench_forum_thread: the thread window did not open\n");
            return 1;
        }
        ours.push_back(Seconds(start));
        // Checked after the time has been taken, so the check costs nothing in the result. A
        // window that read fewer or more posts would make the comparison meaningless, so the run
        // stops.
        if (pThread->GetRenderer().GetPosts().size() != static_cast<size_t>(kPosts))
        {
            std::fprintf(stderr, "bench_forum_thread: %zu posts read\n",
                         pThread->GetRenderer().GetPosts().size());
            return 1;
        }
        // Closing and the events that follow stay outside both clocks, and the window is gone
        // before the next run asks for the active one.
        pFrame->SendMessage(WM_CLOSE);
        AfxPumpTestEvents(5);

        // This time includes starting the shell and the client and logging in, while the window
        // uses a connection that is already open.
        const auto clientStart = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0)
        {
            std::fprintf(stderr, "bench_forum_thread: the client failed\n");
            return 1;
        }
        client.push_back(Seconds(clientStart));
    }
    // Read after the last thread window has been closed, so it shows what the process still holds
    // then.
    std::printf("resident memory: %ld kB\n", tarvik::bench::ResidentKb());
    tarvik::bench::ReportRatio(verdict, "Thread of 1,000 posts by 20 authors", "load and first paint", ours,
                               tarvik::bench::MySqlClient(), client, kGoal);
    return 0;
}
} // namespace

// The server object is declared before the application and so destroyed after it; a connection the
// application still holds is released while the server object exists.
int main()
{
    tarvik::bench::BenchVerdict verdict("bench_forum_thread");
    ProgramBenchHome home("tarvik-forum-thread-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    tarvik::test::MariaDBTestDatabase server;
    // The order matters: the thread is created only on a valid server, and the application starts
    // only when both the data and the home are ready.
    if (!server.IsValid() || !CreateThread(server) || !home.IsReady())
    {
        std::fprintf(stderr, "bench_forum_thread: the database or the settings could not be made: %s\n",
                     server.Error().c_str());
        return verdict.Close();
    }
    // Nobody is there to answer a message box, so each is printed and answered with OK. The hook
    // is set before InitInstance so that boxes shown during startup are caught too.
    AfxSetMessageBoxHook(
        [](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            std::fprintf(stderr, "bench_forum_thread: box: %s\n", lpszText);
            return IDOK;
        });
    CTarvikApp app;
    if (app.InitInstance())
    {
        if (RunBenchmark(verdict, app, server) != 0)
            verdict.Failed("Thread of 1,000 posts by 20 authors",
                           "the run stopped early (see its standard error)");
        // Runs after a failed benchmark as well, since the main window was opened by InitInstance
        // and not by the run.
        app.GetMainFrame()->DestroyWindow();
    }
    return verdict.Close();
}
