// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: OciDictionaryFixture (see OciDictionaryFixture.h).
#include "OciDictionaryFixture.h"

#include <cmath>

// Turns a test's values into INSERT statements against the schema "sys" and sends each through
// Run, which gathers refusals as text instead of stopping the test. Text arguments pass through
// Literal, while numeric arguments are spliced into the SQL as they come. Rows that refer to each
// other are tied by a lookup in the statement itself, so the row looked up has to be written
// first. AddMonitorStatistics must come before AdvanceMonitorStatistics, which only updates rows
// already there. The static Monitor functions hold the results expected from those rows and must
// change together with the inserted numbers and kCounterSteps.
CString OciDictionaryFixture::Literal(const CString& text)
{
    // O'Neil becomes 'O''Neil'. An empty text becomes '', which SQLite keeps apart from NULL, so
    // callers that mean "no value" test for empty themselves and write NULL.
    CString doubled = text;
    doubled.Replace("'", "''");
    return "'" + doubled + "'";
}

// Nothing is returned or thrown, so a method with several statements goes on after a refused one
// and may leave part of its rows behind.
void OciDictionaryFixture::Run(const CString& sql)
{
    CString error;
    if (!m_link.Sql(sql, &error))
        m_errors += error + ": " + sql + "\n";
}

void OciDictionaryFixture::AddUser(const CString& name)
{
    // Each INSERT checks its own table for the name, so a second call adds nothing, and a user
    // present in one table is still added to the other. The number is the row count plus 100: the
    // first user of an empty table gets 100, the next 101. The two tables are counted separately,
    // so their numbers agree only while both hold equally many rows.
    const CString user = Literal(name);
    Run("INSERT INTO sys.all_users(username, user_id, created) SELECT " + user +
        ", (SELECT COUNT(*) + 100 FROM sys.all_users), '2026-01-01 00:00:00' WHERE NOT EXISTS (SELECT 1 FROM "
        "sys.all_users WHERE username = " +
        user + ")");
    // AddLink copies this number into the link's owner column, finding the row by name.
    Run("INSERT INTO sys.\"user$\"(\"user#\", name, \"type#\") SELECT (SELECT COUNT(*) + 100 FROM "
        "sys.\"user$\"), " +
        user + ", 1 WHERE NOT EXISTS (SELECT 1 FROM sys.\"user$\" WHERE name = " + user + ")");
}

void OciDictionaryFixture::AddCommonSchemas()
{
    AddUser("SCOTT");
    AddUser("HR");
    AddObject("SCOTT", "EMP", "TABLE");
    AddObject("SCOTT", "EMP_VIEW", "VIEW");
    AddObject("HR", "EMPLOYEES", "TABLE");
    AddObject("HR", "DEPT_VIEW", "VIEW");
}

// Has no check for an existing row, unlike AddUser, and does not add the owner to the users; a
// test that needs both calls AddUser too.
void OciDictionaryFixture::AddObject(const CString& owner, const CString& name, const CString& type)
{
    Run("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES (" + Literal(owner) +
        ", " + Literal(name) + ", " + Literal(type) + ", 'VALID')");
}

// The numbers arrive as text and go into the SQL unquoted, so a maximum wider than a C++ integer
// can be passed. Each must be a valid SQL number: an empty one leaves two commas in a row, and the
// statement ends up in the errors.
void OciDictionaryFixture::AddSequence(const CString& owner, const CString& name, const CString& minimum,
                                       const CString& maximum, const CString& increment, const CString& cycle,
                                       const CString& order, const CString& cacheSize,
                                       const CString& lastNumber)
{
    // No column list is given, so the values must match the table's columns in number and order.
    Run("INSERT INTO sys.all_sequences VALUES (" + Literal(owner) + ", " + Literal(name) + ", " + minimum +
        ", " + maximum + ", " + increment + ", " + Literal(cycle) + ", " + Literal(order) + ", " + cacheSize +
        ", " + lastNumber + ")");
    // The sequence is listed in all_objects as well, so a query over objects finds it too.
    AddObject(owner, name, "SEQUENCE");
}

void OciDictionaryFixture::AddSynonym(const CString& owner, const CString& name, const CString& tableOwner,
                                      const CString& table, const CString& dbLink)
{
    // A local synonym gets NULL as its link, not an empty string, so that IS NULL conditions hold
    // for it. Unlike AddSequence, this writes no all_objects row.
    Run("INSERT INTO sys.all_synonyms VALUES (" + Literal(owner) + ", " + Literal(name) + ", " +
        Literal(tableOwner) + ", " + Literal(table) + ", " +
        (dbLink.IsEmpty() ? CString("NULL") : Literal(dbLink)) + ")");
}

void OciDictionaryFixture::AddLink(const CString& owner, const CString& name, const CString& remoteUser,
                                   const CString& host, bool bShared, const CString& authUser,
                                   const CString& ctime)
{
    // Must run before the INSERT below, which selects the owner's number from user$. With no such
    // row the SELECT would yield nothing, and the link would be missing without any error being
    // recorded.
    AddUser(owner);
    // The flag is 3 for a shared link and 2 otherwise, so the two differ in the lowest bit alone.
    // An empty authUser is stored as NULL.
    Run("INSERT INTO sys.\"link$\"(\"owner#\", name, ctime, host, userid, password, flag, authusr, authpwd) "
        "SELECT \"user#\", " +
        Literal(name) + ", " + Literal(ctime) + ", " + Literal(host) + ", " + Literal(remoteUser) +
        ", 'SECRET', " + (bShared ? "3" : "2") + ", " +
        (authUser.IsEmpty() ? CString("NULL") : Literal(authUser)) +
        ", NULL FROM sys.\"user$\" WHERE name = " + Literal(owner));
    // The same link as the view shows it: the owner by name instead of by number, and no flag or
    // authentication user.
    Run("INSERT INTO sys.all_db_links VALUES (" + Literal(owner) + ", " + Literal(name) + ", " +
        Literal(remoteUser) + ", " + Literal(host) + ", " + Literal(ctime) + ")");
}

void OciDictionaryFixture::AddLibrary(const CString& owner, const CString& name, const CString& fileSpec)
{
    Run("INSERT INTO sys.all_libraries VALUES (" + Literal(owner) + ", " + Literal(name) + ", " +
        Literal(fileSpec) + ", 'Y', 'VALID')");
}

void OciDictionaryFixture::AddDirectory(const CString& name, const CString& path)
{
    Run("INSERT INTO sys.all_directories VALUES ('SYS', " + Literal(name) + ", " + Literal(path) + ")");
}

// Touches no table; the text is meant for OciScript::Parse. The order of lines matters there:
// "query" opens the answer, "columns" fixes the field count, and each "values" line is checked
// against it. Columns A and B with one row 1, x give "columns A|B" and "values 1|x". A field must
// not contain '|' or a line break, since either would split it.
CString OciDictionaryFixture::CannedAnswer(const CString& pattern, const std::vector<CString>& columns,
                                           const std::vector<std::vector<CString>>& rows)
{
    auto joined = [](const std::vector<CString>& fields)
    {
        CString line;
        for (size_t i = 0; i < fields.size(); ++i)
            line += (i ? "|" : "") + fields[i];
        return line;
    };
    CString text = "query " + pattern + "\ncolumns " + joined(columns) + "\n";
    for (const auto& row : rows)
        text += "values " + joined(row) + "\n";
    return text;
}

void OciDictionaryFixture::AddProfile(const CString& name,
                                      const std::vector<std::pair<CString, CString>>& limits)
{
    // The profile number is the row count plus one, so the first profile gets 1. Names with '#'
    // stand in double quotes because SQLite does not accept that character in a bare identifier.
    Run("INSERT INTO sys.\"profname$\"(\"profile#\", name) VALUES ((SELECT COUNT(*) + 1 FROM "
        "sys.\"profname$\"), " +
        Literal(name) + ")");
    // An empty list leaves a profile without limits. The column "limit" is quoted because LIMIT is
    // an SQL keyword.
    for (const auto& [resource, limit] : limits)
        Run("INSERT INTO sys.dba_profiles(profile, resource_name, resource_type, \"limit\") VALUES (" +
            Literal(name) + ", " + Literal(resource) + ", 'KERNEL', " + Literal(limit) + ")");
}

void OciDictionaryFixture::AddRollbackSegment(const CString& name, const CString& owner,
                                              const CString& tablespace, const CString& initial,
                                              const CString& next, const CString& minExtents,
                                              const CString& maxExtents, const CString& status,
                                              const CString& optimal)
{
    // The four extent values are spliced in as numbers and must not be empty; the other arguments
    // are quoted as text.
    Run("INSERT INTO sys.dba_rollback_segs(segment_name, owner, tablespace_name, initial_extent, "
        "next_extent, "
        "min_extents, max_extents, status) VALUES (" +
        Literal(name) + ", " + Literal(owner) + ", " + Literal(tablespace) + ", " + initial + ", " + next +
        ", " + minExtents + ", " + maxExtents + ", " + Literal(status) + ")");
    // Without an optimal size the segment stays out of both v$ views, so a join with them finds no
    // row for it.
    if (optimal.IsEmpty())
        return;
    // Has to precede the v_$rollstat row, which takes its usn from here by name; that shared
    // number is what joins the two views. The status there is 'ONLINE' whatever status was passed
    // for dba_rollback_segs.
    Run("INSERT INTO sys.\"v_$rollname\"(usn, name) VALUES ((SELECT COUNT(*) + 1 FROM "
        "sys.\"v_$rollname\"), " +
        Literal(name) + ")");
    Run("INSERT INTO sys.\"v_$rollstat\"(usn, optsize, status) SELECT usn, " + optimal +
        ", 'ONLINE' FROM sys.\"v_$rollname\" WHERE name = " + Literal(name));
}

void OciDictionaryFixture::AddTablespace(const CString& name)
{
    // Both tables take the same three columns, so one statement text serves them. The longer
    // overload writes dba_tablespaces only and leaves user_tablespaces alone.
    for (const char* table : {"dba_tablespaces", "user_tablespaces"})
        Run(CString("INSERT INTO sys.") + table + "(tablespace_name, status, contents) VALUES (" +
            Literal(name) + ", 'ONLINE', 'PERMANENT')");
}

void OciDictionaryFixture::AddDbaUser(const CString& name, const CString& password, const CString& status,
                                      const CString& lockDate, const CString& defaultTablespace,
                                      const CString& tempTablespace, const CString& profile)
{
    // For the optional fields an empty argument means NULL. The name and the status do not go
    // through it, so an empty status is stored as an empty string.
    auto orNull = [](const CString& value) { return value.IsEmpty() ? CString("NULL") : Literal(value); };
    // The user number is counted within dba_users from 1 and is unrelated to the numbers AddUser
    // gives. The expiry and creation dates are fixed, so tests can compare them literally. No
    // all_users or user$ row is added.
    Run("INSERT INTO sys.dba_users(username, user_id, password, account_status, lock_date, expiry_date, "
        "default_tablespace, temporary_tablespace, created, profile) VALUES (" +
        Literal(name) + ", (SELECT COUNT(*) + 1 FROM sys.dba_users), " + orNull(password) + ", " +
        Literal(status) + ", " + orNull(lockDate) + ", '2027-06-30 12:00:00', " + orNull(defaultTablespace) +
        ", " + orNull(tempTablespace) + ", '2026-01-02 03:04:05', " + orNull(profile) + ")");
}

void OciDictionaryFixture::AddSessionPrivilege(const CString& privilege)
{
    Run("INSERT INTO sys.session_privs(privilege) VALUES (" + Literal(privilege) + ")");
}

void OciDictionaryFixture::AddSessionRole(const CString& role)
{
    Run("INSERT INTO sys.session_roles(role) VALUES (" + Literal(role) + ")");
}

void OciDictionaryFixture::AddSystemGrant(const CString& grantee, const CString& privilege)
{
    Run("INSERT INTO sys.dba_sys_privs(grantee, privilege, admin_option) VALUES (" + Literal(grantee) + ", " +
        Literal(privilege) + ", 'NO')");
}

void OciDictionaryFixture::AddRoleGrant(const CString& grantee, const CString& role)
{
    Run("INSERT INTO sys.dba_role_privs(grantee, granted_role, admin_option, default_role) VALUES (" +
        Literal(grantee) + ", " + Literal(role) + ", 'NO', 'YES')");
}

void OciDictionaryFixture::AddQuota(const CString& user, const CString& tablespace, const CString& maxBytes)
{
    // The limit is spliced in as a number, which lets "-1" through as a negative value. The used
    // bytes and both block counts are 0.
    Run("INSERT INTO sys.dba_ts_quotas(tablespace_name, username, bytes, max_bytes, blocks, max_blocks) "
        "VALUES (" +
        Literal(tablespace) + ", " + Literal(user) + ", 0, " + maxBytes + ", 0, 0)");
}

void OciDictionaryFixture::AddTablespace(const CString& name, int nInitialKb, int nNextKb, int nMinExtents,
                                         const CString& maxExtents, int nPctIncrease, int nMinExtentKb,
                                         const CString& status, const CString& contents,
                                         const CString& logging, const CString& extentManagement,
                                         const CString& allocation)
{
    CString values;
    // The order follows the six numeric columns of the INSERT, from initial_extent to min_extlen.
    // Kilobytes become bytes in int arithmetic, 64 giving 65536, so a size may be at most 2097151
    // KB; one more reaches 2 to the 31st and overflows. maxExtents is text, but lands in the SQL
    // as a bare number.
    values.Format("%d, %d, %d, %s, %d, %d", nInitialKb * 1024, nNextKb * 1024, nMinExtents,
                  maxExtents.GetString(), nPctIncrease, nMinExtentKb * 1024);
    Run("INSERT INTO sys.dba_tablespaces(tablespace_name, initial_extent, next_extent, min_extents, "
        "max_extents, "
        "pct_increase, min_extlen, status, contents, logging, extent_management, allocation_type, "
        "plugged_in) "
        "VALUES (" +
        Literal(name) + ", " + values + ", " + Literal(status) + ", " + Literal(contents) + ", " +
        Literal(logging) + ", " + Literal(extentManagement) + ", " + Literal(allocation) + ", 'NO')");
}

void OciDictionaryFixture::AddDatafile(const CString& tablespace, const CString& fileName, int nFileId,
                                       int nSizeKb, int nMaxKb, int nIncrement, const CString& autoextensible,
                                       const CString& status, int nFreeKb)
{
    CString values;
    // The sizes are scaled from kilobytes to bytes under the same int limit as in AddTablespace;
    // nIncrement is written unscaled.
    values.Format("%d, %d, %d, %d", nFileId, nSizeKb * 1024, nMaxKb * 1024, nIncrement);
    Run("INSERT INTO sys.dba_data_files(tablespace_name, file_name, file_id, bytes, maxbytes, increment_by, "
        "autoextensible, status) VALUES (" +
        Literal(tablespace) + ", " + Literal(fileName) + ", " + values + ", " + Literal(autoextensible) +
        ", 'AVAILABLE')");
    CString number;
    number.Format("%d", nFileId);
    // The status argument goes here, while dba_data_files gets 'AVAILABLE' in each case. The file
    // number and name are the same in both, so queries can join them either way.
    Run("INSERT INTO sys.v_$datafile(\"file#\", status, name) VALUES (" + number + ", " + Literal(status) +
        ", " + Literal(fileName) + ")");
    // A file with no free space gets no row at all rather than a row with 0 bytes, so a sum over
    // its free space is NULL unless the query handles that.
    if (nFreeKb > 0)
    {
        CString free;
        free.Format("%d, %d", nFileId, nFreeKb * 1024);
        Run("INSERT INTO sys.dba_free_space(tablespace_name, file_id, bytes) VALUES (" + Literal(tablespace) +
            ", " + free + ")");
    }
}

// ---- The database monitor's statistics ----

namespace
{
// The counters and what one step adds to them (a step is 1 + advance number % 4 of these).
struct CounterStep
{
    const char* table;
    const char* column;
    // Pasted after WHERE as it stands, so each entry brings its own quotes.
    const char* where;
    int nStep;
};
// Each entry changes one column, so an event whose waits and time both grow has two entries. An
// entry that matches no row changes nothing and reports no error, so the names must equal those
// inserted by AddMonitorStatistics. The sums must also agree with MonitorCounterSteps: the file
// reads 20 and 10 make the 30 there.
const CounterStep kCounterSteps[] = {
    {"v_$sysstat", "value", "name = 'db block changes'", 150},
    {"v_$sysstat", "value", "name = 'db block gets'", 300},
    {"v_$sysstat", "value", "name = 'consistent gets'", 900},
    {"v_$sysstat", "value", "name = 'redo writes'", 30},
    {"v_$sysstat", "value", "name = 'user commits'", 15},
    {"v_$sysstat", "value", "name = 'user rollbacks'", 3},
    {"v_$sysstat", "value", "name = 'physical reads'", 60},
    {"v_$sysstat", "value", "name = 'no work - consistent read gets'", 600},
    {"v_$filestat", "phyrds", "\"file#\" = 1", 20},
    {"v_$filestat", "phyrds", "\"file#\" = 2", 10},
    {"v_$filestat", "phywrts", "\"file#\" = 1", 8},
    {"v_$filestat", "phywrts", "\"file#\" = 2", 4},
    {"v_$system_event", "total_waits", "event = 'control file sequential read'", 2},
    {"v_$system_event", "total_waits", "event = 'control file parallel write'", 1},
    {"v_$system_event", "total_waits", "event = 'latch free'", 3},
    {"v_$system_event", "total_waits", "event = 'db file sequential read'", 20},
    {"v_$system_event", "time_waited", "event = 'db file sequential read'", 8},
    {"v_$system_event", "time_waited", "event = 'db file scattered read'", 5},
    {"v_$system_event", "time_waited", "event = 'direct path read'", 2},
    {"v_$system_event", "time_waited", "event = 'SQL*Net message to client'", 1},
    {"v_$system_event", "time_waited", "event = 'SQL*Net message from client'", 100},
    {"v_$system_event", "time_waited", "event = 'file open'", 1},
    {"v_$system_event", "time_waited", "event = 'log file parallel write'", 6},
    {"v_$sqlarea", "parse_calls", "hash_value = 1", 5},
    {"v_$sqlarea", "parse_calls", "hash_value = 2", 2},
    {"v_$sqlarea", "executions", "hash_value = 1", 25},
    {"v_$sqlarea", "executions", "hash_value = 2", 10},
};
} // namespace

void OciDictionaryFixture::AddMonitorStatistics()
{
    Run("INSERT INTO sys.v_$sysstat(\"statistic#\", name, class, value) VALUES (1, 'db block changes', 8, "
        "1000), "
        "(2, 'db block gets', 8, 5000), (3, 'consistent gets', 8, 20000), (4, 'redo writes', 2, 300), "
        "(5, 'user commits', 1, 100), (6, 'user rollbacks', 1, 5), (7, 'physical reads', 8, 2000), "
        "(8, 'table scans (long tables)', 64, 10), (9, 'table scans (short tables)', 64, 90), "
        "(10, 'no work - consistent read gets', 8, 15000)");
    // Nine sessions, of which three are background processes without a user name and five are
    // active, the background ones included. These are the 9, 5 and 3 in MonitorStartValues.
    Run("INSERT INTO sys.v_$session(sid, username, type, status) VALUES (1, NULL, 'BACKGROUND', 'ACTIVE'), "
        "(2, NULL, 'BACKGROUND', 'ACTIVE'), (3, NULL, 'BACKGROUND', 'ACTIVE'), (10, 'SCOTT', 'USER', "
        "'ACTIVE'), "
        "(11, 'HR', 'USER', 'ACTIVE'), (12, 'SCOTT', 'USER', 'INACTIVE'), (13, 'SCOTT', 'USER', 'INACTIVE'), "
        "(14, 'HR', 'USER', 'INACTIVE'), (15, 'APP', 'USER', 'INACTIVE')");
    // The sizes are whole or half mebibytes so that the expected values are exact: 8388608 bytes
    // are 8. The six shared pool rows add up to the 39 in MonitorStartValues.
    Run("INSERT INTO sys.v_$sgastat(pool, name, bytes) VALUES ('java pool', 'free memory', 8388608), "
        "('large pool', 'free memory', 4194304), ('shared pool', 'sql area', 12582912), "
        "('shared pool', 'sessions', 2097152), ('shared pool', 'free memory', 10485760), "
        "('shared pool', 'library cache', 8388608), ('shared pool', 'dictionary cache', 4194304), "
        "('shared pool', 'miscellaneous', 3145728), (NULL, 'db_block_buffers', 33554432), "
        "(NULL, 'log_buffer', 1048576), (NULL, 'fixed_sga', 524288)");
    // Takes the file numbers 1 and 2; a test that also calls AddDatafile should pass other numbers
    // to keep them distinct.
    Run("INSERT INTO sys.v_$datafile(\"file#\", status, name) VALUES (1, 'SYSTEM', "
        "'/u01/oradata/ORCL/system01.dbf'), "
        "(2, 'ONLINE', '/u01/oradata/ORCL/users01.dbf')");
    // File 9 has no row in v_$datafile, and its 5000 are not part of the expected totals: 400 +
    // 600 gives 1000 reads, 100 + 200 gives 300 writes.
    Run("INSERT INTO sys.v_$filestat(\"file#\", phyrds, phywrts) VALUES (1, 400, 100), (2, 600, 200), (9, "
        "5000, 5000)");
    // The expected wait times are ten times time_waited, for example 200 becomes 2000, and the two
    // SQL*Net events count together: (10 + 5000) * 10 = 50100.
    Run("INSERT INTO sys.v_$system_event(event, total_waits, time_waited) VALUES "
        "('control file sequential read', 50, 5), ('control file parallel write', 30, 3), "
        "('db file sequential read', 500, 200), ('db file scattered read', 200, 150), "
        "('direct path read', 40, 30), ('SQL*Net message to client', 1000, 10), "
        "('SQL*Net message from client', 1000, 5000), ('file open', 20, 4), "
        "('log file parallel write', 300, 90), ('latch free', 70, 35)");
    // Pin hits of 14400 over 15000 pins give the expected 96 percent.
    Run("INSERT INTO sys.v_$librarycache(namespace, pins, pinhits, reloads) VALUES ('SQL AREA', 10000, 9500, "
        "20), "
        "('TABLE/PROCEDURE', 5000, 4900, 10)");
    Run("INSERT INTO sys.v_$sqlarea(sql_text, executions, parse_calls, hash_value) VALUES "
        "('SELECT * FROM emp', 500, 100, 1), ('SELECT * FROM dept', 300, 60, 2)");
    // The row with 0 gets is a case where a per-row ratio would divide by zero. Over both rows the
    // misses are 100 of 5000, the expected 2 percent.
    Run("INSERT INTO sys.v_$rowcache(\"cache#\", parameter, gets, getmisses) VALUES (1, 'dc_objects', 5000, "
        "100), "
        "(2, 'dc_sequences', 0, 0)");
    Run("INSERT INTO sys.v_$latch(\"latch#\", name, gets, misses) VALUES (1, 'cache buffers chains', 100000, "
        "50), "
        "(2, 'dummy', 0, 0)");
}

void OciDictionaryFixture::AdvanceMonitorStatistics()
{
    // The counter is raised before the remainder is taken, so successive advances use the factors
    // 2, 3, 4, 1 and then 2 again. MonitorPassValues relies on the first being 2.
    const int nFactor = 1 + ++m_nMonitorAdvances % 4;
    CString sql;
    for (const CounterStep& step : kCounterSteps)
    {
        CString update;
        // On the first advance 'db block gets' grows by 300 * 2, from 5000 to 5600.
        update.Format("UPDATE sys.%s SET %s = %s + %d WHERE %s;", step.table, step.column, step.column,
                      step.nStep * nFactor, step.where);
        sql += update;
    }
    // The updates go out as one text, so a refusal is recorded once, with the whole batch behind
    // it.
    Run(sql);
}

const std::vector<double>& OciDictionaryFixture::MonitorStartValues()
{
    static const std::vector<double> values = {
        1000,  5000, 20000, // logical I/O
        9,     5,    3,     // sessions
        8,     4,    39,
        32,    1,    0.5, // SGA pools
        90,    10,        // indexed, non-indexed
        12,    2,    10,
        8,     4,    3,   // shared pool
        1000,  300,  300, // file reads and writes, redo writes
        80,    70,   2000,
        1500,  300,  50100,
        40,    900,                         // waits
        92,    96,   15000.0 / 15030 * 100, // hit ratios
        160,   800,  100,
        5, // calls
        2.7,   2,    0.05,
        0.998, // miss rates
    };
    return values;
}

// A 0 marks a size or ratio and makes MonitorPassValues show the start value instead. Wait times
// carry the same factor of ten as the start values: (1 + 100) * 10 = 1010 for the two SQL*Net
// events. Both lists must keep the same length and order.
const std::vector<double>& OciDictionaryFixture::MonitorCounterSteps()
{
    static const std::vector<double> steps = {
        150, 300, 900, 0, 0,  0,  0,  0,    0,  0,  0, 0, 0, 0, 0,  0,  0, 0, 0, 0, 30,
        12,  30,  3,   3, 80, 50, 20, 1010, 10, 60, 0, 0, 0, 7, 35, 15, 3, 0, 0, 0, 0,
    };
    return steps;
}

std::vector<double> OciDictionaryFixture::MonitorPassValues(int nPass, int nDivisor)
{
    const std::vector<double>& start = MonitorStartValues();
    const std::vector<double>& steps = MonitorCounterSteps();
    std::vector<double> values(start.size());
    // The 2 is the factor of the first advance, so the formula holds for passes 0 and 1 only. With
    // nDivisor 3 the first series shows 0, then 2 * 150 / 3 = 100. nDivisor must not be 0.
    for (size_t i = 0; i < start.size(); ++i)
        values[i] = steps[i] != 0 ? nPass * 2 * steps[i] / nDivisor : start[i];
    static const std::vector<std::vector<size_t>> chains = {
        {6, 7, 8, 9, 10, 11}, {12, 13}, {14, 15, 16, 17, 18, 19}, {23, 24, 25, 26, 27, 28, 29, 30}};
    // Runs from the last but one series upwards, so each adds a neighbour that is already a total;
    // the other direction would add single values only. For 12 and 13, 90 and 10 become 100 and
    // 10. Testing k before lowering it keeps the unsigned index from wrapping.
    for (const std::vector<size_t>& chain : chains)
        for (size_t k = chain.size() - 1; k-- > 0;)
            values[chain[k]] += values[chain[k + 1]];
    // Set after the summing, and neither index belongs to a chain, so no NaN spreads. A NaN is
    // unequal even to itself, so a comparison has to use isnan.
    if (nPass > 0)
        values[31] = values[38] = std::nan("");
    return values;
}
