// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: OciDictionaryFixture, the rows a test puts into the stand-in's data
// dictionary through its OciStandInLink: users (all_users and user$), objects, sequences,
// synonyms, database links (link$ with its owner's user$ row and all_db_links), libraries,
// directories, profiles, rollback segments and the instance statistics of the database monitor,
// each value written as a literal with its apostrophes doubled;
// and the script lines of a canned answer for a query SQLite cannot run. A statement the stand-in refuses is
// kept with SQLite's text in Errors(), which a test checks once after filling.
#pragma once

#include "OciStandInLink.h"

#include <string>
#include <utility>
#include <vector>

class OciDictionaryFixture
{
public:
    explicit OciDictionaryFixture(OciStandInLink& link) : m_link(link) {}

    // A user in all_users and, with the next user number, in user$ (once per name).
    void AddUser(const CString& name);
    // Users and objects most form tests share: SCOTT and HR with a table and a view each.
    void AddCommonSchemas();
    void AddObject(const CString& owner, const CString& name, const CString& type);
    void AddSequence(const CString& owner, const CString& name, const CString& minimum,
                     const CString& maximum, const CString& increment, const CString& cycle,
                     const CString& order, const CString& cacheSize, const CString& lastNumber);
    void AddSynonym(const CString& owner, const CString& name, const CString& tableOwner,
                    const CString& table, const CString& dbLink = CString());
    // A link of the owner (user$ gets the owner when it lacks it) created at ctime
    // ("YYYY-MM-DD HH:MI:SS"); shared sets bit 1 of its flag.
    void AddLink(const CString& owner, const CString& name, const CString& remoteUser, const CString& host,
                 bool bShared, const CString& authUser, const CString& ctime);
    void AddLibrary(const CString& owner, const CString& name, const CString& fileSpec);
    void AddDirectory(const CString& name, const CString& path);
    // An online tablespace in dba_tablespaces and user_tablespaces.
    void AddTablespace(const CString& name);
    // A user of dba_users (dates "YYYY-MM-DD HH:MI:SS" or empty for none).
    void AddDbaUser(const CString& name, const CString& password, const CString& status,
                    const CString& lockDate, const CString& defaultTablespace, const CString& tempTablespace,
                    const CString& profile);
    // What the session may grant (session_privs, session_roles) and what a grantee holds
    // (dba_sys_privs, dba_role_privs); a quota of dba_ts_quotas in bytes (-1 unlimited).
    void AddSessionPrivilege(const CString& privilege);
    void AddSessionRole(const CString& role);
    void AddSystemGrant(const CString& grantee, const CString& privilege);
    void AddRoleGrant(const CString& grantee, const CString& role);
    void AddQuota(const CString& user, const CString& tablespace, const CString& maxBytes);
    // A profile in profname$ and one dba_profiles row per resource (name, limit).
    void AddProfile(const CString& name, const std::vector<std::pair<CString, CString>>& limits);
    // A rollback segment of dba_rollback_segs (sizes in bytes); with an optimal size in bytes it
    // is in v$rollname and v$rollstat too, as an online segment is.
    void AddRollbackSegment(const CString& name, const CString& owner, const CString& tablespace,
                            const CString& initial, const CString& next, const CString& minExtents,
                            const CString& maxExtents, const CString& status,
                            const CString& optimal = CString());
    // A tablespace in dba_tablespaces, sizes in kilobytes (written in bytes).
    void AddTablespace(const CString& name, int nInitialKb, int nNextKb, int nMinExtents,
                       const CString& maxExtents, int nPctIncrease, int nMinExtentKb, const CString& status,
                       const CString& contents, const CString& logging, const CString& extentManagement,
                       const CString& allocation);
    // A data file of a tablespace in dba_data_files (sizes in kilobytes), its v$datafile status and
    // its free space in dba_free_space.
    void AddDatafile(const CString& tablespace, const CString& fileName, int nFileId, int nSizeKb, int nMaxKb,
                     int nIncrement, const CString& autoextensible, const CString& status, int nFreeKb);

    // The instance statistics the database monitor samples, in v$sysstat, v$session, v$sgastat,
    // v$filestat (with the data files in v$datafile), v$system_event, v$librarycache, v$sqlarea,
    // v$rowcache and v$latch. The sizes and ratios stay; AdvanceMonitorStatistics adds to the
    // counters (block changes and gets, reads and writes, waits, calls) one step times
    // 1 + (advance number % 4), so their rates change from pass to pass. The values each monitor
    // statement reads before the first advance are in MonitorStartValues.
    void AddMonitorStatistics();
    void AdvanceMonitorStatistics();
    int GetMonitorAdvances() const { return m_nMonitorAdvances; }
    // What each of the monitor's 42 statements reads right after AddMonitorStatistics, and what
    // a counter statement's value grows by per step (0 for the others), in the monitor's order.
    static const std::vector<double>& MonitorStartValues();
    static const std::vector<double>& MonitorCounterSteps();
    // What the monitor's 42 series show after its first pass (nPass 0) and after its second
    // (nPass 1), with one advance between them, per-second values divided by nDivisor: a counter
    // 0, then its doubled step per second; a size or ratio its start value; the stacked chains
    // (6-11, 12-13, 14-19, 23-30) summed from the last series down. The two ratios of counters
    // (31 and 38) are NaN for the second pass.
    static std::vector<double> MonitorPassValues(int nPass, int nDivisor);

    // The lines of a canned query answer (OciScript.h: "query", "columns", "values").
    static CString CannedAnswer(const CString& pattern, const std::vector<CString>& columns,
                                const std::vector<std::vector<CString>>& rows);

    static CString Literal(const CString& text);
    // Each refused statement with SQLite's text, a line each; empty when all ran.
    const CString& Errors() const { return m_errors; }

private:
    void Run(const CString& sql);

    OciStandInLink& m_link;
    CString m_errors;
    int m_nMonitorAdvances = 0;
};
