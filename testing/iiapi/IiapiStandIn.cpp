// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OpenAPI: the library's state and its entry points. Every session is a SQLite
// connection on one database file of the stand-in's own (in the temporary folder, removed at the
// reset); a transaction handle is a real SQLite transaction of its session, so commits and
// rollbacks show in the committed data that iiapistandin_query reads. Statements run when
// IIapi_query is called: rows are read at once and handed out by IIapi_getColumns in the types
// their declared column types name (see Describe). Every call is recorded.
#include "IiapiScript.h"
#include "IiapiStandInControl.h"

#include "Kernel/AIngresClient.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#define IIAPI_STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{
struct Record
{
    int code;
    std::string message;
};

// What a gp_errorHandle points to. IIapi_getErrorInfo hands out one record a call and moves next
// on, so a handle is read through once; the object lives until Reset.
struct ErrorHandle
{
    std::vector<Record> records;
    size_t next = 0;
};

struct Transaction;

// One session. pTransaction is the open transaction or null; IIapi_query sets it, and commit,
// rollback and abort clear it, so a session has at most one. db becomes null after IIapi_abort.
struct Connection
{
    sqlite3* db = nullptr;
    Transaction* pTransaction = nullptr;
};

struct Transaction
{
    Connection* pConnection = nullptr;
};

// One cell, kept in several renderings at once, because the column's type is settled only after
// the rows are read. storage is the type SQLite itself held the value in, and Write picks the
// rendering for numbers by it.
struct Value
{
    bool null = true;
    long long integer = 0;
    double real = 0;
    std::string text;
    int storage = SQLITE_NULL;
};

// A statement with its whole result. nRow, nColumn and nSegment are the reading position of
// IIapi_getColumns: a row may be fetched in several calls, a long value in several segments.
// ds_columnName in descriptors points into names, so names must not change once the descriptors
// are complete.
struct Statement
{
    Connection* pConnection = nullptr;
    std::string text;
    std::vector<IIAPI_DESCRIPTOR> descriptors;
    std::vector<std::string> names;
    std::vector<std::vector<Value>> rows;
    size_t nRow = 0;
    int nColumn = 0;      // the next column of the current row
    size_t nSegment = 0;  // bytes of the current long value already handed out
    bool bInLong = false; // a long value is being handed out in segments
    long long nChanges = 0;
};

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// All state of the library, one object shared by the entry points (see State). Its methods take no
// lock: the entry points take it before calling them, and one thread must not lock a std::mutex
// twice. The objects stay in their lists until Reset, even after a close, commit or abort; only
// the entry in handles goes. So an old handle cannot share its address with a new object of the
// lists, and is answered with IIAPI_ST_INVALID_HANDLE.
class StandIn
{
public:
    std::mutex lock;
    IiapiScript script;
    std::string record;
    std::string recordCopy;
    std::string error;
    std::string queryResult;
    std::string path;
    std::set<void*> handles;
    std::vector<std::unique_ptr<ErrorHandle>> errors;
    std::vector<std::unique_ptr<Connection>> connections;
    std::vector<std::unique_ptr<Transaction>> transactions;
    std::vector<std::unique_ptr<Statement>> statements;
    // Blocks that wait for IIapi_wait. They belong to the callers, who must keep them alive until
    // completion.
    std::vector<IIAPI_GENPARM*> pending;
    int environment = 0;

    ~StandIn() { Reset(); }

    void Log(const std::string& line) { record += line + "\n"; }

    // The database file, created on first use and again after a Reset. Open works on path as it
    // stands, so this must run before it.
    const std::string& Path()
    {
        if (path.empty())
        {
            const char* tmp = std::getenv("TMPDIR");
            std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/iiapistandin-XXXXXX";
            std::vector<char> name(pattern.begin(), pattern.end());
            name.push_back('\0');
            const int fd = mkstemp(name.data());
            if (fd >= 0)
                ::close(fd);
            path = name.data();
            sqlite3* db = Open();
            if (db)
            {
                // In WAL mode readers see the last committed state while a session has uncommitted
                // writes; with a rollback journal the test's queries could run into its locks. The
                // mode is stored in the file, so later connections have it too.
                sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
                sqlite3_close(db);
            }
        }
        return path;
    }

    sqlite3* Open()
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
        {
            // SQLite usually hands out a handle even when opening fails, and it has to be closed
            // as well.
            sqlite3_close(db);
            return nullptr;
        }
        return db;
    }

    void Reset()
    {
        // Connections first: closing rolls back what is still open and lets go of the files before
        // they are removed. Blocks in pending are dropped without being completed. error and
        // queryResult keep their texts.
        for (auto& c : connections)
            if (c->db)
                sqlite3_close(c->db);
        connections.clear();
        transactions.clear();
        statements.clear();
        errors.clear();
        handles.clear();
        pending.clear();
        script.Clear();
        record.clear();
        if (!path.empty())
        {
            for (const char* suffix : {"", "-wal", "-shm", "-journal"})
                std::remove((path + suffix).c_str());
            path.clear();
        }
    }

    void* NewError(int code, const std::string& message)
    {
        auto h = std::make_unique<ErrorHandle>();
        h->records.push_back({code, message});
        void* p = h.get();
        handles.insert(p);
        errors.push_back(std::move(h));
        return p;
    }

    template <typename T> T* Find(std::vector<std::unique_ptr<T>>& list, void* p)
    {
        for (auto& item : list)
            if (item.get() == p)
                return item.get();
        return nullptr;
    }

    // Completes the block now, or at the next wait when the script asks for deferred completion.
    void Complete(IIAPI_GENPARM& gen, IIAPI_STATUS status, void* hError = nullptr)
    {
        // Status and error handle are filled in even when completion is deferred; only
        // gp_completed waits. An entry point must come here once per call, else the later outcome
        // overwrites the first and a deferred block is listed twice.
        gen.gp_status = status;
        gen.gp_errorHandle = hError;
        if (script.Pending())
        {
            gen.gp_completed = II_FALSE;
            pending.push_back(&gen);
        }
        else
            gen.gp_completed = II_TRUE;
    }

    void Fail(IIAPI_GENPARM& gen, int code, const std::string& message)
    {
        Complete(gen, IIAPI_ST_ERROR, NewError(code, message));
    }

    void FailSqlite(IIAPI_GENPARM& gen, sqlite3* db)
    {
        // 1000 plus SQLite's result code: a constraint violation, 19, becomes 1019. This has to
        // come before db is used again, since code and text are those of the latest call.
        Fail(gen, 1000 + sqlite3_errcode(db), sqlite3_errmsg(db));
    }

    // The OpenAPI type of a column from its declared type, or from its first value.
    IIAPI_DESCRIPTOR Describe(const char* pDeclared, const Statement& s, int nColumn)
    {
        IIAPI_DESCRIPTOR d{};
        d.ds_nullable = II_TRUE;
        d.ds_columnType = 2; // a result column
        const std::string declared = Upper(pDeclared ? pDeclared : "");
        int a = 0, b = 0;
        // "DECIMAL(10,2)" gives base "DECIMAL", a 10 and b 2; "VARCHAR(20)" gives a 20 and leaves
        // b at 0. Without a parenthesis open is npos and base is the whole text.
        const size_t open = declared.find('(');
        if (open != std::string::npos)
            std::sscanf(declared.c_str() + open, "(%d,%d", &a, &b);
        const std::string base = declared.substr(0, open);
        auto is = [&](std::initializer_list<const char*> names)
        {
            for (const char* name : names)
                if (base == name)
                    return true;
            return false;
        };
        if (is({"TINYINT", "INTEGER1"}))
            d = {IIAPI_INT_TYPE, II_TRUE, 1, 0, 0, 2, nullptr};
        else if (is({"SMALLINT", "INTEGER2"}))
            d = {IIAPI_INT_TYPE, II_TRUE, 2, 0, 0, 2, nullptr};
        else if (is({"INTEGER", "INT", "INTEGER4"}))
            d = {IIAPI_INT_TYPE, II_TRUE, 4, 0, 0, 2, nullptr};
        else if (is({"BIGINT", "INTEGER8"}))
            d = {IIAPI_INT_TYPE, II_TRUE, 8, 0, 0, 2, nullptr};
        else if (is({"FLOAT4", "REAL"}))
            d = {IIAPI_FLT_TYPE, II_TRUE, 4, 0, 0, 2, nullptr};
        else if (is({"FLOAT", "FLOAT8", "DOUBLE"}))
            d = {IIAPI_FLT_TYPE, II_TRUE, 8, 0, 0, 2, nullptr};
        else if (is({"DECIMAL"}))
        {
            // Packed decimal holds two digits a byte, less half a byte for the sign: precision 10
            // takes 10 / 2 + 1 = 6 bytes. The precision is capped at 31 and is 5 when none is
            // given; the scale is kept between 0 and the precision.
            const int p = a > 0 ? std::min(a, 31) : 5;
            d = {IIAPI_DEC_TYPE,
                 II_TRUE,
                 static_cast<II_UINT2>(p / 2 + 1),
                 static_cast<II_INT2>(p),
                 static_cast<II_INT2>(std::clamp(b, 0, p)),
                 2,
                 nullptr};
        }
        else if (is({"CHAR"}))
            d = {IIAPI_CHA_TYPE, II_TRUE, static_cast<II_UINT2>(a > 0 ? a : 1), 0, 0, 2, nullptr};
        else if (is({"VARCHAR"}))
            d = {IIAPI_VCH_TYPE, II_TRUE, static_cast<II_UINT2>((a > 0 ? a : 1) + 2), 0, 0, 2, nullptr};
        else if (is({"LONG VARCHAR"}))
            d = {IIAPI_LVCH_TYPE, II_TRUE, static_cast<II_UINT2>(script.SegmentSize() + 2), 0, 0, 2, nullptr};
        else if (is({"DATE", "INGRESDATE"}))
            d = {IIAPI_DTE_TYPE, II_TRUE, 12, 0, 0, 2, nullptr};
        else
        {
            // An expression: its values decide.
            int storage = SQLITE_NULL;
            // Reached for expressions, for which SQLite reports no declared type, and so for
            // scripted answers, whose values are literals. The first value that is not null sets
            // the type; with none, or no rows, the column is a varchar. Its length covers the
            // longest text plus the 2 length bytes: "hello" as the longest gives 7.
            size_t longest = 0;
            for (const auto& row : s.rows)
            {
                const Value& v = row[static_cast<size_t>(nColumn)];
                if (storage == SQLITE_NULL)
                    storage = v.storage;
                longest = std::max(longest, v.text.size());
            }
            if (storage == SQLITE_INTEGER)
                d = {IIAPI_INT_TYPE, II_TRUE, 8, 0, 0, 2, nullptr};
            else if (storage == SQLITE_FLOAT)
                d = {IIAPI_FLT_TYPE, II_TRUE, 8, 0, 0, 2, nullptr};
            else
                d = {
                    IIAPI_VCH_TYPE, II_TRUE, static_cast<II_UINT2>(std::max<size_t>(longest, 1) + 2), 0, 0, 2,
                    nullptr};
        }
        return d;
    }

    // Writes one value as its descriptor says; false when the caller's room is too small.
    bool Write(const IIAPI_DESCRIPTOR& d, const Value& v, IIAPI_DATAVALUE& out)
    {
        // dv_length is the room on entry and the number of bytes on return; a null value copies
        // nothing and returns 0.
        out.dv_null = v.null ? II_TRUE : II_FALSE;
        if (v.null)
        {
            out.dv_length = 0;
            return true;
        }
        std::string bytes;
        switch (d.ds_dataType)
        {
        case IIAPI_INT_TYPE:
        {
            // A value not stored as an integer goes through its text: "3.7" gives 3. The low
            // ds_length bytes are copied, so 258 in 2 bytes is 02 01.
            const long long n = v.storage == SQLITE_INTEGER ? v.integer : std::atoll(v.text.c_str());
            bytes.assign(reinterpret_cast<const char*>(&n), d.ds_length); // little-endian machine
            break;
        }
        case IIAPI_FLT_TYPE:
        {
            const double x = v.storage == SQLITE_TEXT      ? std::atof(v.text.c_str())
                             : v.storage == SQLITE_INTEGER ? double(v.integer)
                                                           : v.real;
            if (d.ds_length == 4)
            {
                const float f = static_cast<float>(x);
                bytes.assign(reinterpret_cast<const char*>(&f), 4);
            }
            else
                bytes.assign(reinterpret_cast<const char*>(&x), 8);
            break;
        }
        case IIAPI_DEC_TYPE:
            bytes = PackDecimal(v.text, d.ds_precision, d.ds_scale, d.ds_length);
            break;
        case IIAPI_CHA_TYPE:
            bytes = v.text.substr(0, d.ds_length);
            bytes.resize(d.ds_length, ' ');
            break;
        case IIAPI_VCH_TYPE:
        {
            // ds_length counts the 2 length bytes in front, hence the - 2; "abc" is held as 03 00
            // and its three letters.
            const std::string text = v.text.substr(0, static_cast<size_t>(d.ds_length - 2));
            const std::uint16_t n = static_cast<std::uint16_t>(text.size());
            bytes.assign(reinterpret_cast<const char*>(&n), 2);
            bytes += text;
            break;
        }
        case IIAPI_DTE_TYPE:
        {
            // The stand-in's own 12 bytes: year (2), month, day, hour, minute, second, time flag.
            int y = 0, mo = 0, da = 0, h = 0, mi = 0, se = 0;
            // n is the number of fields found. "2024-02-29" gives 3 and no time; "2024-02-29
            // 13:05" gives 5, which sets the flag in byte 7 with seconds 0. Bytes 8 to 11 stay
            // zero.
            const int n = std::sscanf(v.text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &da, &h, &mi, &se);
            bytes.assign(12, '\0');
            const std::int16_t year = static_cast<std::int16_t>(y);
            std::memcpy(&bytes[0], &year, 2);
            bytes[2] = static_cast<char>(mo);
            bytes[3] = static_cast<char>(da);
            bytes[4] = static_cast<char>(h);
            bytes[5] = static_cast<char>(mi);
            bytes[6] = static_cast<char>(se);
            bytes[7] = static_cast<char>(n >= 5 ? 1 : 0);
            break;
        }
        default:
            bytes = v.text;
        }
        if (bytes.size() > out.dv_length)
            return false;
        std::memcpy(out.dv_value, bytes.data(), bytes.size());
        out.dv_length = static_cast<II_UINT2>(bytes.size());
        return true;
    }

    static std::string PackDecimal(const std::string& text, int precision, int scale, int length)
    {
        // Digits of the value with exactly 'scale' digits after the point, right-aligned.
        bool negative = false;
        std::string whole, fraction;
        bool point = false;
        for (char c : text)
        {
            if (c == '-')
                negative = true;
            else if (c == '.')
                point = true;
            else if (std::isdigit(static_cast<unsigned char>(c)))
                (point ? fraction : whole) += c;
        }
        // Missing decimals are filled with zeros, surplus ones are cut, not rounded: at scale 2,
        // "1.5" gives "50" and "1.239" gives "23".
        fraction.resize(static_cast<size_t>(scale), '0');
        std::string digits = whole + fraction;
        // Half a byte is the sign's, so 3 bytes hold 5 digits. Surplus digits on the left are
        // dropped.
        const size_t room = static_cast<size_t>(length * 2 - 1);
        if (digits.size() > room)
            digits = digits.substr(digits.size() - room);
        digits.insert(0, room - digits.size(), '0');
        std::string bytes(static_cast<size_t>(length), '\0');
        // Even positions fill the high half of a byte, odd ones the low half; the last low half is
        // left for the sign, C for plus and D for minus. "12.3" with scale 2 in 3 bytes is 01230
        // and the sign: 01 23 0C.
        for (size_t i = 0; i < room; ++i)
        {
            const int digit = digits[i] - '0';
            bytes[i / 2] = static_cast<char>(bytes[i / 2] | (i % 2 == 0 ? digit << 4 : digit));
        }
        bytes[static_cast<size_t>(length - 1)] =
            static_cast<char>(bytes[static_cast<size_t>(length - 1)] | (negative ? 0x0D : 0x0C));
        (void)precision;
        return bytes;
    }
};

StandIn& State()
{
    // Built at the first call, which C++ guards against several threads; its destructor removes
    // the database file at the end of the process.
    static StandIn state;
    return state;
}

// Find alone is not enough, since ended objects stay in the lists; handles tells whether the
// object is still open.
bool Valid(StandIn& s, void* p)
{
    return p != nullptr && s.handles.count(p) != 0;
}

// Reads the whole result into stmt. On an error it completes the block itself through FailSqlite;
// on success it leaves that to IIapi_query, which tells the two apart by gp_errorHandle.
void Run(StandIn& s, Statement& stmt, IIAPI_QUERYPARM* parm)
{
    sqlite3* db = stmt.pConnection->db;
    const std::string upper = Upper(stmt.text);
    if (upper.rfind("SET ", 0) == 0)
        return; // session settings: accepted, nothing to do
    // A scripted statement runs as the SQLite query of its answer (nothing for one without rows).
    const IiapiAnswer* pAnswer = s.script.Answer(stmt.text);
    const std::string sql = pAnswer ? pAnswer->Sql() : stmt.text;
    if (pAnswer && sql.empty())
        return;
    sqlite3_stmt* pStmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &pStmt, nullptr) != SQLITE_OK)
    {
        s.FailSqlite(parm->qy_genParm, db);
        return;
    }
    const int nColumns = sqlite3_column_count(pStmt);
    int rc;
    while ((rc = sqlite3_step(pStmt)) == SQLITE_ROW)
    {
        std::vector<Value> row(static_cast<size_t>(nColumns));
        for (int i = 0; i < nColumns; ++i)
        {
            Value& v = row[static_cast<size_t>(i)];
            // The storage type is read first, as the calls after it may convert the value, and its
            // type is then undefined. The byte count is asked for after the text, so that it
            // counts the text form, embedded zero bytes included.
            v.storage = sqlite3_column_type(pStmt, i);
            v.null = v.storage == SQLITE_NULL;
            v.integer = sqlite3_column_int64(pStmt, i);
            v.real = sqlite3_column_double(pStmt, i);
            const unsigned char* t = sqlite3_column_text(pStmt, i);
            v.text = t ? std::string(reinterpret_cast<const char*>(t),
                                     static_cast<size_t>(sqlite3_column_bytes(pStmt, i)))
                       : "";
        }
        stmt.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
    {
        s.FailSqlite(parm->qy_genParm, db);
        sqlite3_finalize(pStmt);
        return;
    }
    for (int i = 0; i < nColumns; ++i)
    {
        // Done after the last row, because Describe may look at the values, and before the
        // finalize, which ends SQLite's own copies of the names and declared types.
        stmt.names.emplace_back(sqlite3_column_name(pStmt, i));
        stmt.descriptors.push_back(s.Describe(sqlite3_column_decltype(pStmt, i), stmt, i));
    }
    // A loop of its own: while names grows its strings may move, and short texts can lie inside
    // the string object, so pointers taken earlier would be left behind.
    for (size_t i = 0; i < stmt.descriptors.size(); ++i)
        stmt.descriptors[i].ds_columnName = stmt.names[i].data();
    stmt.nChanges = nColumns == 0 ? sqlite3_changes(db) : static_cast<long long>(stmt.rows.size());
    sqlite3_finalize(pStmt);
}
} // namespace

// ---- OpenAPI entry points ---------------------------------------------------------------------

IIAPI_STANDIN_EXPORT void IIapi_initialize(IIAPI_INITPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Log("IIapi_initialize version=" + std::to_string(parm->in_version) +
          " timeout=" + std::to_string(parm->in_timeout));
    if (s.script.Failure("initialize"))
    {
        parm->in_status = IIAPI_ST_FAILURE;
        return;
    }
    parm->in_envHandle = &s.environment;
    parm->in_status = IIAPI_ST_SUCCESS;
}

IIAPI_STANDIN_EXPORT void IIapi_connect(IIAPI_CONNPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    const std::string target = parm->co_target ? parm->co_target : "";
    const std::string user = parm->co_username ? parm->co_username : "";
    const std::string password = parm->co_password ? parm->co_password : "";
    s.Log("IIapi_connect target=" + target + " user=" + user +
          " timeout=" + std::to_string(parm->co_timeout) + " type=" + std::to_string(parm->co_type) +
          (parm->co_connHandle ? " handle" : "") + (parm->co_tranHandle ? " transaction" : ""));
    IIAPI_GENPARM& gen = parm->co_genParm;
    // Completed here and not through Complete, so a refusal on the call itself is not deferred by
    // a pending script.
    if (const IiapiFailure* f = s.script.Failure("connect-at-once"))
    {
        gen.gp_status = IIAPI_ST_ERROR;
        gen.gp_errorHandle = s.NewError(f->code, f->message);
        gen.gp_completed = II_TRUE;
        return;
    }
    if (const IiapiFailure* f = s.script.Failure("connect"))
        return s.Fail(gen, f->code, f->message);
    if (!s.script.Accepts(target, user, password))
        return s.Fail(gen, 786443, "Login failure: invalid username/password.");
    auto c = std::make_unique<Connection>();
    s.Path();
    c->db = s.Open();
    if (!c->db)
        return s.Fail(gen, 1, "the stand-in's database cannot be opened");
    // A locked database answers SQLITE_BUSY, 5, at once, which reaches the caller as error 1005
    // instead of a wait.
    sqlite3_busy_timeout(c->db, 0);
    parm->co_connHandle = c.get();
    s.handles.insert(c.get());
    s.connections.push_back(std::move(c));
    s.Complete(gen, IIAPI_ST_SUCCESS);
}

IIAPI_STANDIN_EXPORT void IIapi_query(IIAPI_QUERYPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    const std::string text = parm->qy_queryText ? parm->qy_queryText : "";
    s.Log("IIapi_query " + text);
    Connection* c = s.Find(s.connections, parm->qy_connHandle);
    if (!c || !Valid(s, c))
        return s.Complete(parm->qy_genParm, IIAPI_ST_INVALID_HANDLE);
    Transaction* t = nullptr;
    // A handle must be an open transaction of this very session. Without one, the query begins a
    // transaction and returns its handle in qy_tranHandle, for the caller to name in further
    // queries and to end by commit or rollback.
    if (parm->qy_tranHandle)
    {
        t = s.Find(s.transactions, parm->qy_tranHandle);
        if (!t || !Valid(s, t) || t->pConnection != c)
            return s.Complete(parm->qy_genParm, IIAPI_ST_INVALID_HANDLE);
    }
    else
    {
        if (c->pTransaction)
            return s.Fail(parm->qy_genParm, 2, "a transaction is open on this session: name its handle");
        auto tran = std::make_unique<Transaction>();
        tran->pConnection = c;
        sqlite3_exec(c->db, "BEGIN", nullptr, nullptr, nullptr);
        t = tran.get();
        c->pTransaction = t;
        s.handles.insert(t);
        s.transactions.push_back(std::move(tran));
    }
    parm->qy_tranHandle = t;
    auto stmt = std::make_unique<Statement>();
    stmt->pConnection = c;
    stmt->text = text;
    // The handles are set before the statement can fail, so after an error the caller still has a
    // statement to close and a transaction to end.
    parm->qy_stmtHandle = stmt.get();
    s.handles.insert(stmt.get());
    // Taken before the move: stmt is empty afterwards, while the object itself stays where it is.
    Statement& st = *stmt;
    s.statements.push_back(std::move(stmt));
    // A caller may reuse its block, and an old handle left here would pass for a failure of Run
    // below.
    parm->qy_genParm.gp_errorHandle = nullptr;
    if (const IiapiFailure* f = s.script.Failure("query", text))
        return s.Fail(parm->qy_genParm, f->code, f->message);
    Run(s, st, parm);
    // After a failure the block has its outcome already; a second Complete would turn the error
    // into a success.
    if (parm->qy_genParm.gp_errorHandle == nullptr)
        s.Complete(parm->qy_genParm, IIAPI_ST_SUCCESS);
}

IIAPI_STANDIN_EXPORT void IIapi_getDescriptor(IIAPI_GETDESCRPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Log("IIapi_getDescriptor");
    Statement* st = s.Find(s.statements, parm->gd_stmtHandle);
    if (!st || !Valid(s, st))
        return s.Complete(parm->gd_genParm, IIAPI_ST_INVALID_HANDLE);
    parm->gd_descriptorCount = static_cast<II_INT2>(st->descriptors.size());
    // Points into the statement, whose descriptors do not change after the query; the array lasts
    // until the reset, even past IIapi_close.
    parm->gd_descriptor = st->descriptors.empty() ? nullptr : st->descriptors.data();
    s.Complete(parm->gd_genParm, IIAPI_ST_SUCCESS);
}

// Copies the next gc_columnCount columns of the current row. The position moves only when all of
// them are copied or a further segment is outstanding, so after a refusal for lack of room the
// same columns can be asked for again.
IIAPI_STANDIN_EXPORT void IIapi_getColumns(IIAPI_GETCOLPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Log("IIapi_getColumns " + std::to_string(parm->gc_columnCount));
    Statement* st = s.Find(s.statements, parm->gc_stmtHandle);
    if (!st || !Valid(s, st))
        return s.Complete(parm->gc_genParm, IIAPI_ST_INVALID_HANDLE);
    parm->gc_rowsReturned = 0;
    parm->gc_moreSegments = II_FALSE;
    const int nColumns = static_cast<int>(st->descriptors.size());
    if (st->bInLong)
    {
        // The next segment of the long value.
        if (parm->gc_columnCount != 1)
            return s.Fail(parm->gc_genParm, 3, "further segments are read one column at a time");
    }
    else if (st->nColumn == 0 && st->nRow >= st->rows.size())
        return s.Complete(parm->gc_genParm, IIAPI_ST_NO_DATA);
    if (parm->gc_columnCount < 1 || st->nColumn + parm->gc_columnCount > nColumns)
        return s.Fail(parm->gc_genParm, 4, "more columns asked for than the row has left");
    // The row the server cannot compute ends the rows with its error.
    if (const IiapiFailure* f = s.script.Failure("row", st->text);
        f && !st->bInLong && st->nColumn == 0 && st->nRow + 1 == static_cast<size_t>(f->row))
    {
        // row counts from 1, nRow from 0: row 3 fails once two rows were read. Moving nRow to the
        // end makes the next call answer IIAPI_ST_NO_DATA. A row number beyond the result never
        // strikes, as the end is noticed first.
        st->nRow = st->rows.size();
        return s.Fail(parm->gc_genParm, f->code, f->message);
    }
    const std::vector<Value>& row = st->rows[st->nRow];
    for (int k = 0; k < parm->gc_columnCount; ++k)
    {
        const int col = st->nColumn + k;
        const IIAPI_DESCRIPTOR& d = st->descriptors[static_cast<size_t>(col)];
        IIAPI_DATAVALUE& out = parm->gc_columnData[k];
        const Value& v = row[static_cast<size_t>(col)];
        if (d.ds_dataType == IIAPI_LVCH_TYPE)
        {
            // A long value can end the call with segments still to come, so nothing may follow it
            // in the same call.
            if (k != parm->gc_columnCount - 1)
                return s.Fail(parm->gc_genParm, 5, "a long column must be the last column asked for");
            out.dv_null = v.null ? II_TRUE : II_FALSE;
            const size_t size = static_cast<size_t>(s.script.SegmentSize());
            // With segments of 2000 bytes a value of 4500 comes as 2000, 2000 and 500, the first
            // two with gc_moreSegments set; one of exactly 2000 comes whole. A null or empty value
            // gives one segment of length 0.
            const std::string piece =
                v.null ? std::string() : v.text.substr(std::min(st->nSegment, v.text.size()), size);
            if (piece.size() + 2 > out.dv_length)
                return s.Fail(parm->gc_genParm, 6, "the segment does not fit the value's room");
            const std::uint16_t n = static_cast<std::uint16_t>(piece.size());
            std::memcpy(out.dv_value, &n, 2);
            std::memcpy(static_cast<char*>(out.dv_value) + 2, piece.data(), piece.size());
            out.dv_length = static_cast<II_UINT2>(piece.size() + 2);
            st->nSegment += piece.size();
            if (!v.null && st->nSegment < v.text.size())
            {
                // The columns before it are done; the next calls read its further segments.
                st->nColumn = col;
                st->bInLong = true;
                parm->gc_moreSegments = II_TRUE;
                parm->gc_rowsReturned = 1;
                return s.Complete(parm->gc_genParm, IIAPI_ST_SUCCESS);
            }
            st->bInLong = false;
            st->nSegment = 0;
        }
        else if (!s.Write(d, v, out))
            return s.Fail(parm->gc_genParm, 7, "the value does not fit the room the caller gave");
    }
    st->nColumn += parm->gc_columnCount;
    if (st->nColumn >= nColumns)
    {
        st->nColumn = 0;
        ++st->nRow;
    }
    parm->gc_rowsReturned = 1;
    // The values are delivered all the same. Each call that gets this far carries the warning with
    // an error handle of its own, while a call that leaves segments outstanding returns before it.
    if (const IiapiFailure* f = s.script.Failure("fetch", st->text))
        return s.Complete(parm->gc_genParm, IIAPI_ST_WARNING, s.NewError(f->code, f->message));
    s.Complete(parm->gc_genParm, IIAPI_ST_SUCCESS);
}

IIAPI_STANDIN_EXPORT void IIapi_getQueryInfo(IIAPI_GETQINFOPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Log("IIapi_getQueryInfo");
    Statement* st = s.Find(s.statements, parm->gq_stmtHandle);
    if (!st || !Valid(s, st))
        return s.Complete(parm->gq_genParm, IIAPI_ST_INVALID_HANDLE);
    parm->gq_rowCount = static_cast<II_LONG>(st->nChanges);
    s.Complete(parm->gq_genParm, IIAPI_ST_SUCCESS);
}

IIAPI_STANDIN_EXPORT void IIapi_close(IIAPI_CLOSEPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Log("IIapi_close");
    Statement* st = s.Find(s.statements, parm->cl_stmtHandle);
    if (!st || !Valid(s, st))
        return s.Complete(parm->cl_genParm, IIAPI_ST_INVALID_HANDLE);
    if (const IiapiFailure* f = s.script.Failure("close", st->text))
        return s.Fail(parm->cl_genParm, f->code, f->message);
    s.handles.erase(st);
    s.Complete(parm->cl_genParm, IIAPI_ST_SUCCESS);
}

namespace
{
// Shared end of commit and rollback, whose callers hold the lock. When SQLite refuses,
// pTransaction and the handle stay as they are, so the caller can still try a rollback after a
// failed commit.
void EndTransaction(IIAPI_GENPARM& gen, void* hTransaction, const char* sql)
{
    StandIn& s = State();
    Transaction* t = s.Find(s.transactions, hTransaction);
    if (!t || !Valid(s, t))
        return s.Complete(gen, IIAPI_ST_INVALID_HANDLE);
    if (sqlite3_exec(t->pConnection->db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return s.FailSqlite(gen, t->pConnection->db);
    t->pConnection->pTransaction = nullptr;
    s.handles.erase(t);
    s.Complete(gen, IIAPI_ST_SUCCESS);
}
} // namespace

IIAPI_STANDIN_EXPORT void IIapi_commit(IIAPI_COMMITPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Log("IIapi_commit");
    EndTransaction(parm->cm_genParm, parm->cm_tranHandle, "COMMIT");
}

IIAPI_STANDIN_EXPORT void IIapi_rollback(IIAPI_ROLLBACKPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Log(std::string("IIapi_rollback") + (parm->rb_savePointHandle ? " savepoint" : ""));
    EndTransaction(parm->rb_genParm, parm->rb_tranHandle, "ROLLBACK");
}

IIAPI_STANDIN_EXPORT void IIapi_abort(IIAPI_ABORTPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Log("IIapi_abort");
    Connection* c = s.Find(s.connections, parm->ab_connHandle);
    if (!c || !Valid(s, c))
        return s.Complete(parm->ab_genParm, IIAPI_ST_INVALID_HANDLE);
    // The transaction goes with its session, and db is set to null below so that Reset does not
    // close it a second time. Statements keep their handles, and their rows, already read, can
    // still be fetched.
    if (c->pTransaction)
    {
        sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
        s.handles.erase(c->pTransaction);
        c->pTransaction = nullptr;
    }
    sqlite3_close(c->db);
    c->db = nullptr;
    s.handles.erase(c);
    s.Complete(parm->ab_genParm, IIAPI_ST_SUCCESS);
}

IIAPI_STANDIN_EXPORT void IIapi_getErrorInfo(IIAPI_GETEINFOPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Log("IIapi_getErrorInfo");
    // Each handle carries one record, so the second call with it answers IIAPI_ST_NO_DATA. The
    // message returned points at the stored text and stays readable until the reset.
    ErrorHandle* h = s.Find(s.errors, parm->ge_errorHandle);
    if (!h)
    {
        parm->ge_status = IIAPI_ST_INVALID_HANDLE;
        return;
    }
    if (h->next >= h->records.size())
    {
        parm->ge_status = IIAPI_ST_NO_DATA;
        return;
    }
    const Record& r = h->records[h->next++];
    parm->ge_type = IIAPI_GE_ERROR;
    std::strcpy(parm->ge_SQLSTATE, "50000");
    parm->ge_errorCode = r.code;
    parm->ge_message = const_cast<char*>(r.message.c_str());
    parm->ge_serverInfoAvail = II_FALSE;
    parm->ge_serverInfo = nullptr;
    parm->ge_status = IIAPI_ST_SUCCESS;
}

IIAPI_STANDIN_EXPORT void IIapi_convertData(IIAPI_CONVERTPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Log("IIapi_convertData " + std::to_string(parm->cv_srcDesc.ds_dataType));
    if (parm->cv_srcDesc.ds_dataType != IIAPI_DTE_TYPE || parm->cv_dstDesc.ds_dataType != IIAPI_CHA_TYPE ||
        parm->cv_srcValue.dv_length < 12)
    {
        parm->cv_status = IIAPI_ST_FAILURE;
        return;
    }
    const unsigned char* b = static_cast<const unsigned char*>(parm->cv_srcValue.dv_value);
    std::int16_t year;
    std::memcpy(&year, b, 2);
    char text[64];
    if (b[7])
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, b[2], b[3], b[4], b[5], b[6]);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, b[2], b[3]);
    std::string out(text);
    // The smaller of the described length and the caller's room. The text is cut or filled with
    // blanks to it: "2024-02-29" in 25 gets 15 blanks.
    const size_t room = std::min<size_t>(parm->cv_dstDesc.ds_length, parm->cv_dstValue.dv_length);
    out.resize(room, ' ');
    std::memcpy(parm->cv_dstValue.dv_value, out.data(), room);
    parm->cv_dstValue.dv_length = static_cast<II_UINT2>(room);
    parm->cv_status = IIAPI_ST_SUCCESS;
}

IIAPI_STANDIN_EXPORT void IIapi_wait(IIAPI_WAITPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Log("IIapi_wait");
    // On a scripted failure pending is kept, so the blocks stay incomplete.
    if (s.script.Failure("wait"))
    {
        parm->wt_status = IIAPI_ST_FAILURE;
        return;
    }
    for (IIAPI_GENPARM* gen : s.pending)
        gen->gp_completed = II_TRUE;
    s.pending.clear();
    parm->wt_status = IIAPI_ST_SUCCESS;
}

IIAPI_STANDIN_EXPORT void IIapi_releaseEnv(IIAPI_RELENVPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    const bool known = parm->re_envHandle == &s.environment;
    s.Log(known ? "IIapi_releaseEnv" : "IIapi_releaseEnv unknown handle");
    parm->re_status = known ? IIAPI_ST_SUCCESS : IIAPI_ST_INVALID_HANDLE;
}

IIAPI_STANDIN_EXPORT void IIapi_terminate(IIAPI_TERMPARM* parm)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Log("IIapi_terminate");
    parm->tm_status = IIAPI_ST_SUCCESS;
}

// ---- Test control -------------------------------------------------------------------------------

IIAPI_STANDIN_EXPORT int iiapistandin_load_script(const char* text)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    // Calls still waiting belong to blocks their callers have given up on.
    s.pending.clear();
    return s.script.Load(text ? text : "", s.error) ? 1 : 0;
}

IIAPI_STANDIN_EXPORT const char* iiapistandin_error(void)
{
    return State().error.c_str();
}

IIAPI_STANDIN_EXPORT const char* iiapistandin_record(void)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    // The copy keeps the returned text unchanged while the library goes on recording, until the
    // next call of this function.
    s.recordCopy = s.record;
    return s.recordCopy.c_str();
}

IIAPI_STANDIN_EXPORT void iiapistandin_clear_record(void)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.record.clear();
}

IIAPI_STANDIN_EXPORT int iiapistandin_sql(const char* sql)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Path();
    // A connection of its own, so the statements run outside any session's transaction; a write
    // fails at once while a session holds the write lock.
    sqlite3* db = s.Open();
    char* pError = nullptr;
    const int rc = db ? sqlite3_exec(db, sql ? sql : "", nullptr, nullptr, &pError) : SQLITE_CANTOPEN;
    s.error = pError ? pError : (rc == SQLITE_OK ? "" : "the database cannot be opened");
    sqlite3_free(pError);
    sqlite3_close(db);
    return rc == SQLITE_OK ? 1 : 0;
}

IIAPI_STANDIN_EXPORT const char* iiapistandin_query(const char* sql)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Path();
    // A fresh connection sees committed data only, not what a session has changed in a transaction
    // still open.
    sqlite3* db = s.Open();
    sqlite3_stmt* pStmt = nullptr;
    if (!db || sqlite3_prepare_v2(db, sql ? sql : "", -1, &pStmt, nullptr) != SQLITE_OK)
    {
        s.error = db ? sqlite3_errmsg(db) : "the database cannot be opened";
        sqlite3_close(db);
        return nullptr;
    }
    s.queryResult.clear();
    while (sqlite3_step(pStmt) == SQLITE_ROW)
    {
        for (int i = 0; i < sqlite3_column_count(pStmt); ++i)
        {
            if (i > 0)
                s.queryResult += '|';
            const unsigned char* t = sqlite3_column_text(pStmt, i);
            // A null is written as \N, which sets it apart from an empty text: the row 1, null, x
            // gives "1|\N|x" and a line end.
            s.queryResult += t ? reinterpret_cast<const char*>(t) : "\\N";
        }
        s.queryResult += '\n';
    }
    sqlite3_finalize(pStmt);
    sqlite3_close(db);
    return s.queryResult.c_str();
}

IIAPI_STANDIN_EXPORT void iiapistandin_reset(void)
{
    StandIn& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.Reset();
}
