// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Simulated Nucleus server (tests only): listens on an ephemeral loopback port in a thread of
// the test (a thread per connection), answers hellos and requests from a script (or, without one, from a
// result table as a small engine would), logs what it received and injects faults. The Sand library's tests
// connect to it as to a real server. Every wait of the server is bounded, but for a held answer,
// which waits for the test's release or the server's stop.
#pragma once

#include "NucleusSimScript.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class NucleusSimServer
{
public:
    NucleusSimServer();
    ~NucleusSimServer(); // stops the server

    // Listens on 127.0.0.1 with port 0 and starts the thread; false when that fails.
    bool start();
    void stop();
    int port() const { return m_port; }

    // ---- Script (may change while the server runs) --------------------------------------------
    void setHello(const SimHello& hello);
    // Answers go out in the order pushed; with none left the built-in engine answers.
    void push(const SimResponse& answer);
    // The built-in engine's result: COMMAND and PREPARE open it (query 1), the describes describe
    // it, FETCH, MOVEFETCH and BLOCKFETCH read its rows, SQLSTATES answers 100.
    void setTable(const SimTable& table);
    // Statement answers: a COMMAND or PREPARE whose text equals the statement (both compared with
    // every run of blanks, tabs and line ends made one blank and trimmed) opens a query of its own
    // over the table, whose describes and fetches (by the query number the answer gave) read that
    // table, so queries open one inside another each read their own rows; QEND ends it. A
    // statement given a failure gets that answer instead. Scripted answers (push) still go first.
    void answerStatement(const std::string& statement, const SimTable& table);
    void failStatement(const std::string& statement, const SimResponse& failure);
    // The statement texts of every COMMAND and PREPARE received, normalised as above, in order.
    std::vector<std::string> statements() const;
    // A statement text as the map compares it.
    static std::string normalise(const std::string& statement);

    // Checks the password of every later LOGIN and GETRCPT.
    void setLogin(const SimLogin& login);
    // Lets one held answer go (SimResponse::held), now or when the next one is reached.
    void release();
    // The next FETCH, MOVEFETCH or BLOCKFETCH, on any connection, gets this answer in place of
    // the script's or the engine's.
    void failNextFetch(const SimResponse& answer);

    // ---- Log -----------------------------------------------------------------------------------
    std::vector<std::array<uint8_t, 20>> hellos() const;
    std::vector<SimRequest> requests() const;
    int connections() const;
    // True once the client has closed the last connection (waits up to timeoutMs for it).
    bool waitClientClosed(int timeoutMs) const;
    // True once that many hellos, or requests, have arrived (waits up to timeoutMs for them): the
    // signal a test waits for before it cancels or logs out while the client waits for an answer.
    bool waitHellos(size_t count, int timeoutMs) const;
    bool waitRequests(size_t count, int timeoutMs) const;
    // Requests whose bytes could not be decoded (a fault on the client's side).
    int malformed() const;

private:
    void run();
    void serve(int fd, int number);
    bool answerHello(int fd, int* protocol, bool* bigEndian, int* width, bool* ssa);
    void checkPassword(SimRequest* request, SimResponse* answer, bool bigEndian);
    SimResponse engineAnswer(const SimRequest& request, int64_t* cursorRow);
    // One connection's queries opened from statement answers: number -> table and rows read.
    struct OpenQuery
    {
        SimTable table;
        int64_t cursor = 0;
    };
    struct OpenQueries
    {
        std::map<int, OpenQuery> queries;
        int next = 2; // number 1 is the built-in engine's
    };
    // The answer from the statement map, when the request is one of its statements or queries.
    std::optional<SimResponse> statementAnswer(const SimRequest& request, OpenQueries* open);
    bool readExact(int fd, uint8_t* into, size_t length, bool waitForever);
    // Keeps a link open without answering until the client closes it or the server stops.
    void holdSilent(int fd);
    // Waits for a release() (false when the server stops first).
    bool awaitRelease();
    bool writeAll(int fd, const std::vector<uint8_t>& bytes);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    SimHello m_hello;
    std::deque<SimResponse> m_script;
    SimTable m_table;
    struct StatementAnswer
    {
        SimTable table;
        std::optional<SimResponse> failure;
    };
    std::map<std::string, StatementAnswer> m_statements; // by normalised text
    std::optional<SimLogin> m_login;
    std::optional<SimResponse> m_fetchFault;
    std::vector<std::array<uint8_t, 20>> m_hellos;
    std::vector<SimRequest> m_requests;
    int m_connections = 0;
    int m_malformed = 0;
    int m_releases = 0; // release() calls not yet used by a held answer
    bool m_clientClosed = false;

    std::atomic<bool> m_stop{false};
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
    std::vector<std::thread> m_clients; // one per connection, joined at stop
};
