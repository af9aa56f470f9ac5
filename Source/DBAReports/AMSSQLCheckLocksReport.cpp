// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMSSQLCheckLocksReport (see AMSSQLCheckLocksReport.h).
#include "DBAReports/AMSSQLCheckLocksReport.h"

#include "Kernel/AMSSQLCursor.h"

namespace
{
// Sets up a toolbox report that pairs granted locks with the requests waiting for them. The
// constructor hands the fixed statement, the name and a new SQL Server cursor to the base, then
// lists the objects the report requires. No logic runs over the rows here: the pairing and the
// order come from the SQL alone.
constexpr UINT kName = 1515; // "Check locks"
} // namespace

// Two selects joined by union all, so their columns must match in number and order. The first
// takes granted locks for which a waiting request exists on the same database, object, index, type
// and resource text, with WaitTime fixed at 0. The second takes waiting requests and finds their
// session by spid and by a waitresource text rebuilt per lock type: a TAB lock on object 1234 in
// database 5 gives 'TAB: 5:1234 []'. Types other than RID, KEY, PAG and TAB make the case null and
// match nothing. Sorting by Object, then WaitTime puts the zero-wait blocking rows first within an
// object.
const char AMSSQLCheckLocksReport::kStatement[] =
    "select 'Blocking:' As LockStatus, cast (mo.req_spid as smallint) As spid, mo.rsc_dbid As dbid, "
    "mo.rsc_objid As ObjId, mo.rsc_indid As IndId, substring (vo.name, 1, 4) As Type, "
    "substring (mo.rsc_text, 1, 16) as Resource, substring (uo.name, 1, 8) As Mode, "
    "substring (xo.name, 1, 5) As Status, 0 As WaitTime, substring( object_name(mo.rsc_objid), 1, 24) As "
    "Object from master.dbo.syslockinfo mo, master.dbo.spt_values vo, master.dbo.spt_values xo, "
    "master.dbo.spt_values uo where mo.rsc_type = vo.number and vo.type = 'LR' and mo.req_status = "
    "xo.number and xo.type = 'LS' and mo.req_mode + 1 = uo.number and uo.type = 'L' and substring "
    "(xo.name, 1, 5) = 'Grant' and exists (select 1 from master.dbo.syslockinfo mi, "
    "master.dbo.spt_values vi, master.dbo.spt_values xi, master.dbo.spt_values ui where mi.rsc_type = "
    "vi.number and vi.type = 'LR' and mi.req_status = xi.number and xi.type = 'LS' and mi.req_mode + 1 = "
    "ui.number and ui.type = 'L' and mi.rsc_dbid = mo.rsc_dbid and mi.rsc_objid = mo.rsc_objid and "
    "mi.rsc_indid = mo.rsc_indid and substring (vi.name, 1, 4) = substring (vo.name, 1, 4) and substring "
    "(mi.rsc_text, 1, 16) = substring (mo.rsc_text, 1, 16) and substring (xi.name, 1, 5) = 'Wait' ) "
    "union all select 'Waiting:' As LockStatus, cast (m.req_spid as smallint) As spid, m.rsc_dbid As "
    "dbid, m.rsc_objid As ObjId, m.rsc_indid As IndId, substring (v.name, 1, 4) As Type, substring "
    "(rsc_text, 1, 16) as Resource, substring (u.name, 1, 8) As Mode, substring (x.name, 1, 5) As "
    "Status, sp.waittime as WaitTime, substring( object_name(m.rsc_objid), 1, 24) As Object from "
    "master.dbo.syslockinfo m, master.dbo.spt_values v, master.dbo.spt_values x, master.dbo.spt_values u, "
    "master.dbo.sysprocesses sp where m.rsc_type = v.number and v.type = 'LR' and m.req_status = x.number "
    "and x.type = 'LS' and m.req_mode + 1 = u.number and u.type = 'L' and substring (x.name, 1, 5) = "
    "'Wait' and cast( sp.spid as smallint ) = cast( m.req_spid as smallint ) and sp.waitresource = case "
    "substring( v.name, 1, 3) when 'RID' then substring ( v.name, 1, 3) + ': ' + cast( m.rsc_dbid as "
    "varchar(2) ) + ':' + substring (m.rsc_text, 1, 16) when 'KEY' then substring ( v.name, 1, 3) + ': ' "
    "+ cast( m.rsc_dbid as varchar(2) ) + ':' + cast( m.rsc_objid as varchar(30) ) + ':' + cast( "
    "m.rsc_indid as varchar(2) ) + ' ' + substring (m.rsc_text, 1, 16) when 'PAG' then substring ( "
    "v.name, 1, 3) + ': ' + cast( m.rsc_dbid as varchar(2) ) + ':' + substring (m.rsc_text, 1, 16) when "
    "'TAB' then substring ( v.name, 1, 3) + ': ' + cast( m.rsc_dbid as varchar(2) ) + ':' + cast( "
    "m.rsc_objid as varchar(30) ) + ' []' end order by Object, WaitTime";

AMSSQLCheckLocksReport::AMSSQLCheckLocksReport()
{
    // The base takes over the new cursor and deletes it with the report, so the destructor here
    // has nothing to release.
    SetUpToolboxReport(kStatement, kName, new AMSSQLCursor());
    AddRequiredObject("master..sysprocesses");
    AddRequiredObject("master..syslocks");
    AddRequiredObject("sysobjects");
    AddRequiredObject("master..sysdatabases");
}

AMSSQLCheckLocksReport::~AMSSQLCheckLocksReport() = default;
