// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the lock monitor tests, the benchmark and the screenshot: the locks of an Oracle
// instance in the stand-in OCI. v$lock and v$session rows for the statements SQLite runs (the
// waiter test, the waiting sessions, the kill's serial#), all_objects for the object lookup, and
// canned answers for the two lock statements with Oracle's (+) outer joins: the lock list and the
// requested locks of each waiting session.
#pragma once

#include "OciDictionaryFixture.h"
#include "OciStandInLink.h"

#include "core/CString.h"

#include <vector>

struct LockMonitorFixture
{
    struct Lock
    {
        int nSid;
        const char* pszUser;
        const char* pszType;
        long long nId1;
        int nId2;
        int nHeld;      // lmode
        int nRequested; // request
        int nObjectId;  // 0: none
    };

    // The mode names of the lock statements' DECODE.
    static CString ModeName(int nMode)
    {
        static const char* const names[] = {
            "None", "Null", "Row Share", "Row Exclusive", "Share", "Share Row Exclusive", "Exclusive"};
        CString text;
        if (nMode >= 0 && nMode <= 6)
            return names[nMode];
        text.Format("%d", nMode);
        return text;
    }
    // The fifteen columns of a lock row as the lock statements give it.
    static std::vector<CString> Row(const Lock& lock)
    {
        CString sid, id1, id2, object = "\\N"; // NULL
        sid.Format("%d", lock.nSid);
        id1.Format("%lld", lock.nId1);
        id2.Format("%d", lock.nId2);
        if (lock.nObjectId)
            object.Format("%d", lock.nObjectId);
        return {lock.pszUser,
                "oracle",
                sid,
                "ACTIVE",
                lock.pszType,
                ModeName(lock.nHeld),
                ModeName(lock.nRequested),
                " ",
                " ",
                " ",
                id1,
                id2,
                "sqlplus@host1",
                "host1",
                object};
    }
    static std::vector<CString> Columns()
    {
        return {"USERNAME",     "OSUSER",         "SID",         "STATUS",       "LOCK_TYPE",
                "MODE_HELD",    "MODE_REQUESTED", "OBJECT_NAME", "OBJECT_OWNER", "OBJECT_TYPE",
                "RESOURCE_ID1", "RESOURCE_ID2",   "PROGRAM",     "MACHINE",      "OBJECT_ID"};
    }
    // The v$lock and v$session rows of the locks (one session row per SID) as SQL.
    static CString DictionarySql(const std::vector<Lock>& locks)
    {
        CString sql, values, sessions;
        std::vector<int> seen;
        for (const Lock& lock : locks)
        {
            CString row;
            row.Format("%s(%d, '%s', %lld, %d, %d, %d)", values.IsEmpty() ? "" : ", ", lock.nSid,
                       lock.pszType, lock.nId1, lock.nId2, lock.nHeld, lock.nRequested);
            values += row;
            bool bSeen = false;
            for (int nSid : seen)
                bSeen = bSeen || nSid == lock.nSid;
            if (!bSeen)
            {
                seen.push_back(lock.nSid);
                CString session;
                session.Format("%s(%d, %d, '%s', 'ACTIVE')", sessions.IsEmpty() ? "" : ", ", lock.nSid,
                               lock.nSid * 10, lock.pszUser);
                sessions += session;
            }
        }
        sql = "INSERT INTO sys.\"v_$lock\"(sid, type, id1, id2, lmode, request) VALUES" + values + ";" +
              "INSERT INTO sys.\"v_$session\"(sid, \"serial#\", username, status) VALUES" + sessions + ";";
        return sql;
    }
    // The script lines: the canned lock list (in the statement's order) and the requested locks of
    // every session that waits.
    static CString ScriptLines(const std::vector<Lock>& locks)
    {
        std::vector<std::vector<CString>> rows;
        for (const Lock& lock : locks)
            rows.push_back(Row(lock));
        CString lines = OciDictionaryFixture::CannedAnswer(
            "SELECT DECODE(s.username*WHERE l.sid = s.sid AND s.process = g.process(+)*", Columns(), rows);
        std::vector<int> waiters;
        for (const Lock& lock : locks)
        {
            if (lock.nRequested == 0)
                continue;
            bool bSeen = false;
            for (int nSid : waiters)
                bSeen = bSeen || nSid == lock.nSid;
            if (bSeen)
                continue;
            waiters.push_back(lock.nSid);
            std::vector<std::vector<CString>> requested;
            for (const Lock& other : locks)
                if (other.nSid == lock.nSid && other.nRequested != 0)
                    requested.push_back(Row(other));
            CString pattern;
            pattern.Format("SELECT DECODE(s.username*WHERE l.sid = s.sid AND l.sid = %d AND DECODE*",
                           lock.nSid);
            lines += OciDictionaryFixture::CannedAnswer(pattern, Columns(), requested);
        }
        return lines;
    }
};
