// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Simulated Nucleus server (tests only): the listening thread, the hello, the request loop and
// the built-in engine.
#include "NucleusSimServer.h"

#include "NucleusSimBytes.h"
#include "NucleusSimEncoder.h"
#include "NucleusSimScrambler.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kSliceMs = 20;
constexpr int kReadLimitMs = 10000;         // a started read never waits longer
constexpr uint32_t kMaxRequest = 64u << 20; // larger requests are refused by closing

enum
{
    kFetch = 4,
    kMoveFetch = 28,
    kBlockFetch = 35,
    kCommand = 23,
    kPrepare = 25,
    kPrepareVar = 52,
    kDescribeColumns = 27,
    kDcDescribe = 48,
    kDescribeParameters = 53,
    kSqlstates = 18,
    kLogin = 55,
    kGetReceipt = 6,
    kQueryEnd = 1,
};

// The answer of a query over a table: COMMAND and PREPARE open it (its number, columns and row
// count), the describes describe it, FETCH, MOVEFETCH and BLOCKFETCH read its rows from *cursor.
SimResponse tableAnswer(const SimRequest& q, const SimTable& table, int queryId, int64_t* cursorRow)
{
    int64_t& cursor = *cursorRow;
    SimResponse a;
    const int64_t total = static_cast<int64_t>(table.rows.size());
    switch (q.command)
    {
    case kCommand:
    case kPrepare:
    case kPrepareVar:
        cursor = 0;
        if (!table.columns.empty())
        {
            a.queryId = queryId;
            a.columns = static_cast<int>(table.columns.size());
            a.rows = total;
        }
        break;
    case kDescribeColumns:
    case kDcDescribe:
    case kDescribeParameters:
        a.result = SimTable{table.columns, {}};
        break;
    case kFetch:
    case kMoveFetch:
    case kBlockFetch:
    {
        int64_t first = cursor; // rows before the answer
        int64_t count = 1;
        if (q.command == kMoveFetch)
            first = q.integer - 1;
        else if (q.command == kBlockFetch)
            count = q.integer;
        if (first < 0 || first >= total || count < 1)
        {
            a.retcode = 100;
            cursor = total;
            break;
        }
        count = std::min(count, total - first);
        SimTable rows{table.columns, {}};
        for (int64_t r = first; r < first + count; ++r)
            rows.rows.push_back(table.rows[static_cast<size_t>(r)]);
        cursor = first + count;
        a.result = rows;
        break;
    }
    default:
        break;
    }
    return a;
}
} // namespace

NucleusSimServer::NucleusSimServer() = default;

NucleusSimServer::~NucleusSimServer()
{
    stop();
}

bool NucleusSimServer::start()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 16) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    {
        ::close(m_listener);
        m_listener = -1;
        return false;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
    return true;
}

void NucleusSimServer::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_changed.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
    m_listener = -1;
}

void NucleusSimServer::setHello(const SimHello& hello)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hello = hello;
}

void NucleusSimServer::push(const SimResponse& answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.push_back(answer);
}

void NucleusSimServer::setLogin(const SimLogin& login)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_login = login;
}

void NucleusSimServer::checkPassword(SimRequest* request, SimResponse* answer, bool bigEndian)
{
    if (!m_login || (request->command != kLogin && request->command != kGetReceipt))
        return;
    const int32_t key = nucleus_sim::ScrambleKey(m_hello.sessionBytes, m_login->identifier, bigEndian);
    request->passwordBlock = nucleus_sim::Unscramble(request->data2, key, bigEndian);
    std::string expected(128, '\0');
    const size_t length = std::min<size_t>(m_login->password.size(), 128);
    for (size_t i = 0; i < 128; ++i)
        expected[i] = i < length ? m_login->password[i] : static_cast<char>(i == length ? 0 : i);
    if (request->passwordBlock != expected)
        answer->retcode = -96;
}

void NucleusSimServer::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_releases;
    m_changed.notify_all();
}

void NucleusSimServer::failNextFetch(const SimResponse& answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fetchFault = answer;
}

bool NucleusSimServer::awaitRelease()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_releases > 0 || m_stop; });
    if (m_releases == 0)
        return false;
    --m_releases;
    return true;
}

void NucleusSimServer::setTable(const SimTable& table)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_table = table;
}

std::vector<std::array<uint8_t, 20>> NucleusSimServer::hellos() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hellos;
}

std::vector<SimRequest> NucleusSimServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

int NucleusSimServer::connections() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

int NucleusSimServer::malformed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_malformed;
}

bool NucleusSimServer::waitClientClosed(int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_clientClosed; });
}

bool NucleusSimServer::waitHellos(size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this, count] { return m_hellos.size() >= count; });
}

bool NucleusSimServer::waitRequests(size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this, count] { return m_requests.size() >= count; });
}

void NucleusSimServer::holdSilent(int fd)
{
    uint8_t byte;
    while (readExact(fd, &byte, 1, true))
    {
    }
}

void NucleusSimServer::run()
{
    while (!m_stop)
    {
        pollfd p{m_listener, POLLIN, 0};
        if (::poll(&p, 1, kSliceMs) <= 0)
            continue;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        int number;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            number = ++m_connections;
            m_clientClosed = false;
        }
        m_clients.emplace_back(
            [this, fd, number]
            {
                serve(fd, number);
                ::close(fd);
            });
    }
    for (std::thread& client : m_clients)
        client.join();
    m_clients.clear();
}

bool NucleusSimServer::readExact(int fd, uint8_t* into, size_t length, bool waitForever)
{
    size_t done = 0;
    int waited = 0;
    while (done < length && !m_stop)
    {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, kSliceMs);
        if (ready < 0)
            return false;
        if (ready == 0)
        {
            waited += kSliceMs;
            if (!waitForever && waited > kReadLimitMs)
                return false;
            continue;
        }
        const ssize_t n = ::recv(fd, into + done, length - done, 0);
        if (n <= 0)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_clientClosed = true;
            m_changed.notify_all();
            return false;
        }
        done += static_cast<size_t>(n);
        waitForever = false;
    }
    return done == length;
}

bool NucleusSimServer::writeAll(int fd, const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool NucleusSimServer::answerHello(int fd, int* protocol, bool* bigEndian, int* width, bool* ssa)
{
    std::array<uint8_t, 20> hello{};
    if (!readExact(fd, hello.data(), hello.size(), true))
        return false;
    SimHello h;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hellos.push_back(hello);
        h = m_hello;
        m_changed.notify_all();
    }
    if (h.closeInstead)
        return false;
    if (h.silent)
    {
        holdSilent(fd);
        return false;
    }
    const int offer = hello[0];
    if (offer > h.protocol || h.refused.count(offer))
    {
        writeAll(fd, {0});
        return false;
    }
    const int accepted = h.acceptAs ? h.acceptAs : offer;
    // Two-byte numbers of the hello answer are low byte first whatever the server's order.
    std::vector<uint8_t> answer = {static_cast<uint8_t>(accepted), static_cast<uint8_t>(h.kind & 0xFF)};
    for (int value : {h.major, h.minor, h.build})
    {
        answer.push_back(static_cast<uint8_t>(value & 0xFF));
        answer.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    }
    answer.push_back(static_cast<uint8_t>(h.revision & 0xFF));
    answer.push_back(static_cast<uint8_t>(((h.revision >> 8) | (h.kind >> 8)) & 0xFF));
    answer.push_back(static_cast<uint8_t>(h.widthByte));
    answer.push_back(static_cast<uint8_t>(h.orderByte));
    answer.resize(20, 0);
    answer.insert(answer.end(), h.sessionBytes.begin(), h.sessionBytes.end());
    if (!writeAll(fd, answer) || !writeAll(fd, h.after))
        return false;
    *protocol = accepted;
    *bigEndian = h.orderByte == 'B';
    const int announced = h.widthByte >> 3;
    *width = announced == 4 ? 4 : 8;
    *ssa = h.kind == 4;
    return true;
}

void NucleusSimServer::serve(int fd, int number)
{
    int protocol = 0, width = 8;
    bool bigEndian = false, ssa = false;
    if (!answerHello(fd, &protocol, &bigEndian, &width, &ssa))
        return;
    const NucleusSimEncoder encoder(protocol, bigEndian, width, ssa);
    int64_t cursorRow = 0; // the built-in engine's last row read on this connection
    OpenQueries open;      // the queries of statement answers on this connection
    while (!m_stop)
    {
        std::vector<uint8_t> packet(10);
        if (!readExact(fd, packet.data(), 10, true))
            return;
        NucleusSimBytes head(bigEndian);
        head.data = packet;
        head.get(2);
        const uint32_t payload = static_cast<uint32_t>(head.get(4));
        if (payload > kMaxRequest)
            return;
        packet.resize(10 + payload);
        if (!readExact(fd, packet.data() + 10, payload, false))
            return;
        SimRequest request;
        request.connection = number;
        const bool decoded = encoder.decodeRequest(packet, &request);
        SimResponse answer;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!decoded)
                ++m_malformed;
            const bool fetch =
                request.command == kFetch || request.command == kMoveFetch || request.command == kBlockFetch;
            if (fetch && m_fetchFault)
            {
                answer = *m_fetchFault;
                m_fetchFault.reset();
            }
            else if (!m_script.empty())
            {
                answer = m_script.front();
                m_script.pop_front();
                request.unexpected = answer.command != 0 && answer.command != request.command;
            }
            else if (std::optional<SimResponse> mapped = statementAnswer(request, &open))
                answer = *mapped;
            else
                answer = engineAnswer(request, &cursorRow);
            checkPassword(&request, &answer, bigEndian);
            m_requests.push_back(request);
            m_changed.notify_all();
        }
        if (answer.closeInstead)
            return;
        if (answer.silent)
        {
            holdSilent(fd);
            return;
        }
        if (answer.held && !awaitRelease())
            return;
        if (!writeAll(fd, encoder.encodeAnswer(request, answer)) || !writeAll(fd, answer.after))
            return;
        if (answer.closeAfterMs >= 0)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(answer.closeAfterMs));
            return;
        }
    }
}

SimResponse NucleusSimServer::engineAnswer(const SimRequest& q, int64_t* cursorRow)
{
    switch (q.command)
    {
    case kSqlstates:
    {
        SimResponse a;
        a.retcode = 100;
        return a;
    }
    case kLogin:
    case kGetReceipt:
    {
        SimResponse a;
        a.integer1 = 77;
        return a;
    }
    default:
        return tableAnswer(q, m_table, 1, cursorRow);
    }
}

std::string NucleusSimServer::normalise(const std::string& statement)
{
    std::string text;
    bool blank = false;
    for (char c : statement)
    {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            blank = !text.empty();
        else
        {
            if (blank)
                text += ' ';
            blank = false;
            text += c;
        }
    }
    return text;
}

void NucleusSimServer::answerStatement(const std::string& statement, const SimTable& table)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_statements[normalise(statement)] = StatementAnswer{table, std::nullopt};
}

void NucleusSimServer::failStatement(const std::string& statement, const SimResponse& failure)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_statements[normalise(statement)] = StatementAnswer{SimTable{}, failure};
}

std::vector<std::string> NucleusSimServer::statements() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> texts;
    for (const SimRequest& request : m_requests)
        if (request.command == kCommand || request.command == kPrepare || request.command == kPrepareVar)
            texts.push_back(normalise(request.strings[0]));
    return texts;
}

std::optional<SimResponse> NucleusSimServer::statementAnswer(const SimRequest& q, OpenQueries* open)
{
    if (q.command == kCommand || q.command == kPrepare || q.command == kPrepareVar)
    {
        const auto found = m_statements.find(normalise(q.strings[0]));
        if (found == m_statements.end())
            return std::nullopt;
        if (found->second.failure)
            return found->second.failure;
        const int number = open->next++;
        OpenQuery& query = open->queries[number];
        query.table = found->second.table;
        SimResponse a = tableAnswer(q, query.table, number, &query.cursor);
        if (query.table.columns.empty())
            open->queries.erase(number);
        return a;
    }
    const auto query = open->queries.find(q.queryId);
    if (query == open->queries.end())
        return std::nullopt;
    if (q.command == kQueryEnd)
    {
        open->queries.erase(query);
        return SimResponse{};
    }
    return tableAnswer(q, query->second.table, query->first, &query->second.cursor);
}
