// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleReportCatalogue, the Oracle reports' table (see its header).
#include "DBAReports/AOracleReportCatalogue.h"

#include "DBAReports/ADBAReport.h"
#include "Kernel/AOracleCursor.h"

namespace
{
// The statements stand on one line each, words separated by single blanks.
const AOracleReportCatalogue::Entry kEntries[AOracleReportCatalogue::kReportCount] = {
    {"AOracleSessionOverviewReport",
     1568, // "Session overview"
     R"sql(SELECT * FROM v$session)sql",
     {"v$session"}},
    {"AOracleActiveUserReport",
     1463, // "Active User list"
     R"sql(SELECT V$DATABASE.NAME NAME, PHYSICAL_READS PHYREADS, ROUND(((V$SESS_IO.BLOCK_GETS+V$SESS_IO.CONSISTENT_GETS-V$SESS_IO.PHYSICAL_READS)/ (DECODE(V$SESS_IO.BLOCK_GETS+V$SESS_IO.CONSISTENT_GETS,0,1,V$SESS_IO.BLOCK_GETS+V$SESS_IO.CONSISTENT_GETS))*100), 2) HIT, V$SESSION.SID SID, V$SESSION.SERIAL# SERIAL#, SPID PID, V$SESSION.USERNAME USERNAME, OSUSER, LOGON_TIME, SQL_ADDRESS, AUDIT_ACTIONS.NAME COMMAND, START_TIME, V$SESSION.STATUS STATUS, SQL_HASH_VALUE, V$SESSION.PROGRAM, MACHINE, V$SESSION.TERMINAL, V$PROCESS.PROGRAM, V$PROCESS.USERNAME PROCESS_TYPE, BLOCK_GETS, CONSISTENT_GETS, BLOCK_CHANGES, CONSISTENT_CHANGES, PREV_HASH_VALUE, MODULE FROM V$DATABASE, V$SESSION, V$PROCESS, V$SESS_IO, V$TRANSACTION, AUDIT_ACTIONS WHERE V$SESSION.COMMAND = AUDIT_ACTIONS.ACTION(+) AND V$SESSION.SADDR = V$TRANSACTION.SES_ADDR(+) AND V$SESS_IO.SID=V$SESSION.SID AND V$SESSION.PADDR = V$PROCESS.ADDR(+) AND TYPE = 'USER' AND V$SESSION.USERNAME Is Not NULL AND V$SESSION.STATUS IN('ACTIVE','KILLED') ORDER BY V$SESSION.STATUS, 11, V$SESSION.USERNAME)sql",
     {"v$database", "v$session", "v$process", "v$sess_io", "v$transaction", "audit_actions"}},
    {"AOracleAuditConnectionsReport",
     1466, // "Audit connections"
     R"sql(SELECT B.NAME, TO_CHAR(TIMESTAMP,'DD-MON-YYYY') DATE#, COUNT(*) CONNECTIONS FROM DBA_AUDIT_TRAIL A, V$DATABASE B WHERE ACTION_NAME Like 'LOG%' AND TRUNC(timestamp)>=trunc(sysdate-7) AND TRUNC(TIMESTAMP) <> TRUNC(SYSDATE) GROUP BY B.NAME, TO_CHAR(TIMESTAMP,'DD-MON-YYYY') HAVING COUNT(*) >20)sql",
     {"dba_audit_trail", "v$database"}},
    {"AOracleAuditSessionIOReport",
     1465, // "Audit session read and write"
     R"sql(SELECT username, TO_CHAR(timestamp,'dd-Mon: hh24:mi') start_time, TO_CHAR(logoff_time,'hh24:mi') end_time, logoff_lread, logoff_pread, logoff_lwrite FROM dba_audit_session WHERE logoff_time IS NOT NULL ORDER BY logoff_lread, logoff_pread)sql",
     {"dba_audit_session"}},
    {"AOracleRunningQueriesReport",
     1467, // "Currently running queries"
     R"sql(SELECT substr(SID,1,5) SID, substr(V$SESSION.USERNAME,1,15) USERNAME, SQL_TEXT, SUBSTR(OSUSER,1,8) OSUSER, STATUS FROM V$SESSION, V$PROCESS, V$SQLTEXT WHERE V$SESSION.PADDR = V$PROCESS.ADDR AND V$SESSION.SQL_HASH_VALUE=V$SQLTEXT.HASH_VALUE AND V$SESSION.SQL_ADDRESS=V$SQLTEXT.ADDRESS AND TYPE = 'USER' AND V$SESSION.USERNAME Is Not NULL AND STATUS IN('ACTIVE','KILLED') ORDER BY sid, V$SQLTEXT.piece DESC)sql",
     {"v$session", "v$process", "v$sqltext"}},
    {"AOracleHeavyCpuReport",
     1468, // "Heavy CPU usage"
     R"sql(SELECT sess.username, v.sid, substr(s.name,1,30) as Statistic, v.value FROM v$statname s , v$sesstat v , v$session sess WHERE s.name = 'CPU used by this session' and v.statistic#=s.statistic# and v.value > 0 and sess.sid = v.sid ORDER BY 4 desc)sql",
     {"v$statname", "v$sesstat", "v$session"}},
    {"AOracleEventWaitsReport",
     1469, // "Event waits per session"
     R"sql(select * from sys.v$session_wait)sql",
     {"sys.v$session_wait"}},
    {"AOracleIdleTimeReport",
     1470, // "Idle time per session"
     R"sql(SELECT sid, to_char((sysdate - ((hsecs - value)/(100*60*60*24))), 'dd-mon-yy hh:mi:ss') Last_non_idle_time, to_char(sysdate, 'dd-mon-yy hh:mi:ss') Current_time, ROUND((hsecs - value)/(100), 2) idle_time_in_seconds, ROUND((hsecs - value)/(100*60),2) idle_time_in_minutes FROM v$timer, v$sesstat WHERE statistic# = (SELECT statistic# FROM v$statname WHERE name = 'process last non-idle time'))sql",
     {"v$timer", "v$sesstat"}},
    {"AOracleSessionObjectsReport",
     1471, // "Object per session"
     R"sql(SELECT a.sid, a.username, b.owner, b.object, b.type FROM v$session a, v$access b WHERE a.sid = b.sid)sql",
     {"v$session", "v$access"}},
    {"AOracleLogicalReadsReport",
     1472, // "Top 10 logical reads"
     R"sql(SELECT DISTINCT c.osuser, c.username, c.sid, b.name AS OPERATION, a.value AS EXECUTIONS FROM v$sesstat a, v$statname b, v$session c WHERE a.statistic# = b.statistic# AND a.sid = c.sid AND NVL(a.value,0) > 0 AND c.username NOT IN ('SYS','SYSTEM') AND b.name = 'session logical reads' AND c.type <> 'BACKGROUND' AND ROWNUM <= 10 ORDER BY a.value DESC)sql",
     {"v$sesstat", "v$statname", "v$session"}},
    {"AOraclePhysicalReadsReport",
     1560, // "Top 10 physical reads"
     R"sql(SELECT DISTINCT c.osuser,c.username,c.sid, b.name, a.value FROM v$sesstat a, v$statname b, v$session c WHERE b.statistic# = a.statistic# AND b.name = 'physical reads' AND a.sid = c.sid AND c.type <> 'BACKGROUND' AND rownum <= 10 AND NVL(a.value,0) > 0 ORDER BY a.value DESC)sql",
     {"v$sesstat", "v$statname", "v$session"}},
    {"AOraclePhysicalWritesReport",
     1561, // "Top 10 physical writes"
     R"sql(SELECT DISTINCT c.osuser,c.username,c.sid, b.name, a.value FROM v$sesstat a, v$statname b, v$session c WHERE a.statistic# = b.statistic# AND a.sid = c.sid AND nvl(a.value,0) > 0 AND b.name = 'physical writes' AND c.type <> 'BACKGROUND' AND rownum <= 10 ORDER BY a.value DESC)sql",
     {"v$sesstat", "v$statname", "v$session"}},
    {"AOracleDeadLocksReport",
     1464, // "Dead locks"
     R"sql(SELECT NVL(s.username,'Internal') username, NVL(s.terminal,'None') terminal, l.sid || ',' || s.serial# string, u1.name || '.' || SUBSTR(t1.name,1,20) tab, DECODE(l.lmode,1,'no lock',2,'row share',3,'row exclusive',4,'share', 5,'share row exclusive',6,'exclusive',null) lmode, DECODE(l.request,1,'no lock',2,'row share',3,'row exclusive', 4,'share', 5,'share row exclusive',6,'exclusive',null) request FROM v$lock l, v$session s, sys.user$ u1, sys.obj$ t1 WHERE l.sid = s.sid AND t1.obj# = DECODE(l.id2,0,l.id1,l.id2) AND u1.user# = t1.owner# AND s.type != 'BACKGROUND' ORDER BY 1,2,5)sql",
     {"v$lock", "v$session", "sys.user$", "sys.obj$"}},
    {"AOracleBlockingLocksReport",
     1509, // "Blocking locks"
     R"sql(SELECT * FROM sys.dba_lock)sql",
     {"sys.dba_lock"}},
    {"AOracleInternalLocksReport",
     1510, // "Internal locks"
     R"sql(SELECT * FROM sys.dba_lock_internal)sql",
     {"sys.dba_lock_internal"}},
    {"AOracleBufferPoolReport",
     1553, // "Bufferpool contention"
     R"sql(SELECT b.name poolnme, set_count, buffers, sleeps, gets, (sleeps/gets) latchratio, (sleeps/gets)*100 latchpool, decode(greatest((sleeps/gets)*100,1),1,'No Contention Exists < 1%', 'Buffer Contention Exists, Increase LRU Latches') status FROM v$latch_children a, v$buffer_pool b WHERE a.name = 'cache buffers lru chain' AND a.child# = b.id)sql",
     {"v$latch_children", "v$buffer_pool"}},
    {"AOracleObjectCacheReport",
     1554, // "Object cached"
     R"sql(SELECT type, owner||'.'||name AS OBJECT_NAME, kept AS PINNED FROM v$db_object_cache WHERE type IN ('PACKAGE', 'PACKAGE BODY', 'PROCEDURE', 'TRIGGER', 'FUNCTION', 'JAVA CLASS', 'JAVA DATA', 'JAVA RESOURCE', 'JAVA SOURCE') ORDER BY type, owner, name)sql",
     {"v$db_object_cache"}},
    {"AOracleDictionaryCacheReport",
     1555, // "Dictionary cache"
     R"sql(SELECT unique parameter "Cache Entry", gets "Gets", getmisses "Misses", ROUND(getmisses/(gets+getmisses)*100, 2) "Percentage Miss" FROM v$rowcache WHERE gets+getmisses <> 0)sql",
     {"v$rowcache"}},
    {"AOracleEnqueueLockReport",
     1556, // "Enqueue lock"
     R"sql(SELECT s.sid, username, program, module, action, logon_time FROM v$session s, v$enqueue_lock l WHERE l.sid = s.sid AND l.type = 'CF' AND l.id1 = 0 AND l.id2 = 2)sql",
     {"v$session", "v$enqueue_lock"}},
    {"AOracleFullTableScansReport",
     1557, // "Full table scans"
     R"sql(SELECT ss.username, se.sid, sn.name, SUM(se.value) AS count FROM v$sesstat se, (select statistic#, name from v$statname sn where name like '%table scans (short tables)%' OR name like '%table scans (long tables)%' OR name like '%table scan rows gotten%') sn, v$session ss WHERE se.statistic# = sn.statistic# AND se.sid = ss.sid AND ss.username IS NOT NULL GROUP BY ss.username, se.sid, sn.name)sql",
     {"v$sesstat", "v$session", "v$statname"}},
    {"AOracleParseCallsReport",
     1565, // "Parse calls last SQL statements"
     R"sql(SELECT parse_calls, executions, sql_text FROM v$sqlarea WHERE parse_calls > 100 AND executions < 2*parse_calls)sql",
     {"v$sqlarea"}},
    {"AOracleSgaStatisticsReport",
     1566, // "SGA statistics"
     R"sql(SELECT a.name, a.bytes, ROUND(a.bytes/(1024*1024)*100, 2) Percent FROM sys.v_$sgastat a ORDER BY bytes DESC)sql",
     {"sys.v_$sgastat"}},
    {"AOracleSortEfficiencyReport",
     1567, // "Sort efficiency"
     R"sql(SELECT ROUND((SUM(DECODE(name, 'sorts (memory)', value, 0)) / (SUM(DECODE(name, 'sorts (memory)', value, 0)) + SUM(DECODE(name, 'sorts (disk)', value, 0)))) * 100,2) AS efficiency_in_percent FROM v$sysstat)sql",
     {"v$sysstat"}},
    {"AOracleSortAreaReport",
     1569, // "Sort area executions"
     R"sql(SELECT username, sql_text, sorts, disk_reads READS, buffer_gets GETS FROM v$sqlarea s, sys.dba_users u WHERE s.parsing_user_id = u.user_id AND users_executing > 0 ORDER BY 1)sql",
     {"v$sqlarea", "sys.dba_users"}},
    {"AOracleIOWeightsReport",
     1570, // "IO Weights"
     R"sql(SELECT i.name filename, x.phyrds + x.phywrts "total_io", ROUND(100*(x.phyrds+x.phywrts)/m.max_total,2) weight FROM v$filestat x, ts$ ts, v$datafile i,file$ f, (SELECT MAX(x.phyrds +x.phywrts) max_total FROM v$filestat x, ts$ ts, v$datafile i,file$ f WHERE i.file#=f.file# AND ts.ts#=f.ts# AND x.file#=f.file#) m WHERE i.file#=f.file# AND ts.ts#=f.ts# AND x.file#=f.file# ORDER BY 1,2)sql",
     {"v$datafile", "file$", "v$filestat", "ts$"}},
    {"AOracleTablespaceOverviewReport",
     1530, // "Tablespace overview"
     R"sql(SELECT * FROM sys.user_tablespaces)sql",
     {"sys.user_tablespaces"}},
    {"AOracleSpaceReport",
     1532, // "Space"
     R"sql(SELECT x.tablespace_name, ROUND(availspace/(1024*1024), 2) AS "AVAILSPACE in MB", ROUND(freespace/(1024*1024), 2) AS "FREESPACE in MB", ROUND(freespace/availspace*100, 2) AS "PERCENTAGE OF FREESPACE", ROUND((availspace-freespace)/(1024*1024), 2) AS "USED SPACE in MB"FROM (select x.tablespace_name, sum(x.bytes) freespace from sys.dba_free_space x group by x.tablespace_name) x, (select tablespace_name,sum(bytes) availspace from sys.dba_data_files group by tablespace_name) y WHERE y.tablespace_name = x.tablespace_name)sql",
     {"sys.dba_free_space", "sys.dba_data_files"}},
    {"AOracleIOConsumptionReport",
     1682, // "IO Consumption"
     R"sql(SELECT t.name tablespace, f.name file_name, GREATEST(s.phyrds, 0) stat_reads, GREATEST(s.phyblkrd, 0) stat_breads, GREATEST(s.phywrts, 0) stat_writes, GREATEST(s.phyblkwrt, 0) stat_bwrites FROM v$tablespace t, v$datafile f, v$filestat s WHERE t.ts# = f.ts# AND f.file# = s.file# ORDER BY s.phyrds desc, s.phywrts DESC)sql",
     {"v$tablespace", "v$datafile", "v$filestat"}},
    {"AOracleSystemObjectsReport",
     1848, // "System objects not SYSTEM"
     R"sql(SELECT * FROM sys.dba_segments WHERE owner NOT IN ('PUBLIC', 'SYS', 'SYSTEM') AND tablespace_name = 'SYSTEM')sql",
     {"sys.dba_segments"}},
    {"AOracleCurrentActivityReport",
     1599, // "Current activity list"
     R"sql(SELECT n.usn as "Rollback segment number", n.name "Rollback segment name", s.username "Username", s.osuser "OS User", rs.extents "Rollbackextents", rs.wraps, rs.rssize "Size (Bytes)" FROM v$rollname n, v$rollstat rs, v$session s, v$transaction t WHERE t.addr = s.taddr(+) AND rs.usn(+) = n.usn AND t.xidusn(+) = n.usn AND rs.status = 'ONLINE' ORDER BY n.usn)sql",
     {"v$rollname", "v$rollstat", "v$session", "v$transaction"}},
    {"AOracleUncommittedRecordsReport",
     1623, // "Uncommitted records"
     R"sql(SELECT c.segment_id as "Rollback segment number", c.segment_name "Rollback segment name", SUBSTR(a.os_user_name,1,8) "OS User", SUBSTR(a.oracle_username,1,8) "DB User", SUBSTR(b.owner,1,8) "Schema", SUBSTR(b.object_name,1,20) "Object Name", SUBSTR(b.object_type,1,10) "Type", SUBSTR(c.segment_name,1,5) "RBS", e.sid, SUBSTR(d.used_urec,1,12) "# of Records" FROM v$locked_object a, dba_objects b, dba_rollback_segs c, v$transaction d, v$session e WHERE a.object_id = b.object_id AND a.xidusn = c.segment_id AND a.xidusn = d.xidusn AND a.xidslot = d.xidslot AND d.addr = e.taddr ORDER BY SUBSTR(d.used_urec,1,12) DESC)sql",
     {"v$locked_object", "dba_objects", "dba_rollback_segs", "v$transaction", "v$session"}},
    {"AOracleDictionaryOverviewReport",
     1611, // "Datadictionary overview"
     R"sql(SELECT v.view_name, c.comments FROM sys.all_views v, sys.all_tab_comments c WHERE v.view_name LIKE 'ALL%' AND v.owner = c.owner AND v.view_name = c.table_name ORDER BY v.view_name)sql",
     {"sys.all_views", "sys.all_tab_comments"}},
    {"AOracleTablespaceObjectsReport",
     1590, // "Objects in tablespace"
     R"sql(SELECT segment_name, owner, segment_type, sum(bytes)/1048576 mbytes FROM dba_segments WHERE tablespace_name = ':1' GROUP BY segment_name, owner, segment_type ORDER BY segment_name, owner, segment_type)sql",
     {"dba_segments"}},
    {"AOracleColumnListReport",
     1612, // "Column list"
     R"sql(SELECT co.column_name, co.comments FROM sys.all_tab_columns c, sys.all_col_comments co WHERE c.table_name = ':1' AND c.owner = co.owner AND c.table_name = co.table_name AND c.column_name = co.column_name ORDER BY c.column_id)sql",
     {"sys.all_tab_columns", "sys.all_col_comments"}},
};
} // namespace

// Looks a report up by position: the numeric value of nReport is the index into kEntries. The
// class name that opens each row is not compared with anything here, so the order of the Report
// constants has to follow the order of the rows. A row inserted in the middle without its constant
// at the same place gives all later reports the statement and caption of a neighbour. The array is
// sized by kReportCount, so a surplus row does not compile, while a missing one leaves an empty
// row at the end.
const AOracleReportCatalogue::Entry& AOracleReportCatalogue::Get(Report nReport)
{
    // The whole range test is the condition of the ?: because && and the comparisons bind tighter.
    // A value below zero or from kReportCount up gives row 0, "Session overview", instead of
    // reading outside the array. For example, 12 passes both tests and gives the "Dead locks" row
    // with caption 1464, while -1 fails the first test and kReportCount itself the second, so both
    // end at row 0. The caller gets no sign of the fallback. The reference points into the
    // constant table and stays valid after the call.
    return kEntries[nReport >= 0 && nReport < kReportCount ? nReport : 0];
}

// Gives a report what its table row holds: statement, caption number and required objects, plus a
// new Oracle cursor. The Oracle report constructors call it on themselves, so pReport must not be
// null, and it points to an object whose ADBAReport part is complete while the derived constructor
// is still running. What differs from a plain list is added by those constructors after the call,
// such as the pane kind, the sub-pane and the column. No connection is passed or set here, unlike
// in AMySqlProcessOverviewReport, which calls SetConnection itself.
void AOracleReportCatalogue::SetUp(ADBAReport* pReport, Report nReport)
{
    // Bound by reference, so the row is not copied and reports made from the same row read the
    // same constant data. Because Get never fails, there is no error path here: a bad nReport sets
    // the report up completely, but as "Session overview".
    const Entry& entry = Get(nReport);
    // The statement goes over exactly as it stands in the table. Two rows, "Objects in tablespace"
    // and "Column list", still hold the mark ':1' at this point, and nothing here fills it in or
    // flags it; AOracleColumnListReport calls SetParameterFlag(TRUE) itself after SetUp. The mark
    // stands inside quotes, where Oracle reads it as ordinary text and not as a bind variable, so
    // the value has to be put into the text before the statement runs. Each call makes a cursor of
    // its own, so two reports never share one through this function, which neither keeps the
    // pointer nor deletes it.
    pReport->SetUpToolboxReport(entry.pszStatement, entry.nName, new AOracleCursor());
    // Hands over the names one by one in table order, spelled as in the row, with the schema
    // prefix where the row has one. "Dead locks", for example, leads to four calls: v$lock,
    // v$session, sys.user$ and sys.obj$. The list is written by hand beside the statement and is
    // not worked out from the SQL, so a change to the tables or views a statement reads needs the
    // same change in its list. Nothing here looks for duplicates: a second SetUp on the same
    // report would pass its names again.
    for (const char* pszName : entry.requiredObjects)
        pReport->AddRequiredObject(pszName);
}
