// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer helpers: AOracleUtil's instance parameters in the instance form's four
// groups, tablespace lists, data-file status, a key constraint's storage clause, the session's
// date format and the removal of line comments from a statement.
#include "DBUtilities/AOracleUtil.h"

#include "DBUtilities/AOracleStorageData.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Connection/AConnectionServices.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"
#include "Registry/APreferenceStore.h"

#include <algorithm>
#include <iterator>

namespace
{
// Width of the blank-filled strings handed to describeSelect as fetch targets. What is read into
// them may carry padding, so GetInstanceParameters and GetDatafileStatus trim it before use.
constexpr int kBufferSize = 4096;
constexpr int kTablespaceImage = 64;

// A name may stand in more than one group: "processes" is here and in kSpecificParameters, so it
// is returned for both categories. The order inside a list has no effect, because the rows come
// back in the order of the query's ORDER BY.
constexpr const char* kBasicParameters[] = {
    "audit_trail",
    "db_block_buffers",
    "db_file_multiblock_read_count",
    "db_files",
    "dml_locks",
    "log_archive_start",
    "log_buffer",
    "log_checkpoint_interval",
    "log_checkpoint_timeout",
    "open_cursors",
    "optimizer_mode",
    "processes",
    "shared_pool_size",
    "sort_area_size",
    "sql_trace",
    "timed_statistics",
};

constexpr const char* kSpecificParameters[] = {
    "background_dump_dest",
    "compatible",
    "control_files",
    "core_dump_dest",
    "db_block_size",
    "db_domain",
    "db_name",
    "global_names",
    "instance_number",
    "license_max_sessions",
    "license_max_users",
    "license_sessions_warning",
    "log_archive_dest",
    "log_archive_format",
    "max_dump_file_size",
    "mts_dispatchers",
    "mts_listener_address",
    "mts_max_dispatchers",
    "mts_max_servers",
    "mts_servers",
    "mts_service",
    "os_authent_prefix",
    "os_roles",
    "processes",
    "remote_login_passwordfile",
    "remote_os_authent",
    "remote_os_roles",
    "rollback_segments",
    "user_dump_dest",
};

// Each entry must match the server's parameter name letter for letter, case included, which is why
// O7_DICTIONARY_ACCESSIBILITY stands in capitals among lower-case names. A misspelt entry raises
// no error; its parameter just never appears.
constexpr const char* kComplexParameters[] = {
    "active_instance_count",
    "always_anti_join",
    "always_semi_join",
    "aq_tm_processes",
    "background_core_dump",
    "backup_tape_io_slaves",
    "bitmap_merge_area_size",
    "blank_trimming",
    "buffer_pool_keep",
    "buffer_pool_recycle",
    "commit_point_strength",
    "control_file_record_keep_time",
    "create_bitmap_area_size",
    "cursor_sharing",
    "cursor_space_for_time",
    "db_block_checking",
    "db_block_checksum",
    "db_block_max_dirty_target",
    "db_file_direct_io_count",
    "db_file_name_convert",
    "dblink_encrypt_login",
    "dbwr_io_slaves",
    "db_writer_processes",
    "disk_asynch_io",
    "distributed_transactions",
    "event",
    "fast_start_io_target",
    "fast_start_parallel_rollback",
    "fixed_date",
    "gc_defer_time",
    "gc_files_to_locks",
    "gc_rollback_locks",
    "hash_join_enabled",
    "hash_multiblock_io_count",
    "hi_shared_memory_address",
    "hs_autoregister",
    "instance_groups",
    "instance_name",
    "java_max_sessionspace_size",
    "java_pool_size",
    "java_soft_sessionspace_limit",
    "job_queue_interval",
    "job_queue_processes",
    "large_pool_size",
    "lm_locks",
    "lm_ress",
    "local_listener",
    "lock_name_space",
    "lock_sga",
    "log_archive_dest_state_1",
    "log_archive_dest_state_2",
    "log_archive_dest_state_3",
    "log_archive_dest_state_4",
    "log_archive_dest_state_5",
    "log_archive_dest_1",
    "log_archive_dest_2",
    "log_archive_dest_3",
    "log_archive_dest_4",
    "log_archive_dest_5",
    "log_archive_duplex_dest",
    "log_archive_max_processes",
    "log_archive_min_succeed_dest",
    "log_archive_trace",
    "log_checkpoints_to_alert",
    "log_file_name_convert",
    "max_commit_propagation_delay",
    "max_enabled_roles",
    "max_rollback_segments",
    "mts_circuits",
    "mts_multiple_listeners",
    "mts_sessions",
    "nls_calendar",
    "nls_comp",
    "nls_currency",
    "nls_date_format",
    "nls_date_language",
    "nls_dual_currency",
    "nls_iso_currency",
    "nls_language",
    "nls_numeric_characters",
    "nls_sort",
    "nls_territory",
    "nls_time_format",
    "nls_timestamp_format",
    "nls_timestamp_tz_format",
    "nls_time_tz_format",
    "object_cache_max_size_percent",
    "object_cache_optimal_size",
    "open_links",
    "open_links_per_instance",
    "ops_interconnects",
    "optimizer_features_enable",
    "optimizer_index_caching",
    "optimizer_index_cost_adj",
    "optimizer_max_permutations",
    "optimizer_percent_parallel",
    "oracle_trace_collection_name",
    "oracle_trace_collection_path",
    "oracle_trace_collection_size",
    "oracle_trace_enable",
    "oracle_trace_facility_name",
    "oracle_trace_facility_path",
    "O7_DICTIONARY_ACCESSIBILITY",
    "parallel_adaptive_multi_user",
    "parallel_automatic_tuning",
    "parallel_broadcast_enabled",
    "parallel_execution_message_size",
    "parallel_instance_group",
    "parallel_max_servers",
    "parallel_min_percent",
    "parallel_min_servers",
    "parallel_server",
    "parallel_server_instances",
    "parallel_threads_per_cpu",
    "partition_view_enabled",
    "plsql_v2_compatibility",
    "pre_page_sga",
    "query_rewrite_enable",
    "query_rewrite_integrity",
    "rdbms_server_dn",
    "read_only_open_delayed",
    "recovery_parallelism",
    "remote_dependencies_mode",
    "replication_dependency_tracking",
    "resource_limit",
    "resource_manager_plan",
    "row_locking",
    "serializable",
    "serial_reuse",
    "service_names",
    "session_cached_cursors",
    "session_max_open_files",
    "shadow_core_dump",
    "shared_memory_address",
    "shared_pool_reserved_size",
    "sort_multiblock_read_count",
    "sql_version",
    "sql92_security",
    "standby_archive_dest",
    "star_transformation_enabled",
    "tape_asynch_io",
    "text_enable",
    "thread",
    "timed_os_statistics",
    "tracefile_identifier",
    "transaction_auditing",
    "transactions_per_rollback_segment",
    "use_indirect_data_buffers",
    "utl_file_dir",
};

constexpr const char* kInheritedParameters[] = {
    "cpu_count", "db_block_lru_latches",    "enqueue_resources", "gc_releasable_locks", "hash_area_size",
    "sessions",  "sort_area_retained_size", "transactions",
};

// Pairs a list with its length, so that arrays of different sizes can sit in one table and be
// searched by the same code.
struct ParameterGroup
{
    const char* const* ppNames;
    size_t nCount;
};
// The position in this table is the nCategory that GetInstanceParameters takes: 0 basic, 1
// specific, 2 complex, 3 inherited. Reordering the rows changes what callers get for the numbers
// they already pass.
const ParameterGroup kParameterGroups[] = {
    {kBasicParameters, std::size(kBasicParameters)},
    {kSpecificParameters, std::size(kSpecificParameters)},
    {kComplexParameters, std::size(kComplexParameters)},
    {kInheritedParameters, std::size(kInheritedParameters)},
};

bool InGroup(const ParameterGroup& group, const CString& name)
{
    // A CString on the left makes == compare the characters; two bare char pointers would compare
    // addresses.
    return std::any_of(group.ppNames, group.ppNames + group.nCount,
                       [&](const char* pszName) { return name == pszName; });
}

// Both statements return the same single column in the same order and differ only in the view. The
// dba_ view needs rights an ordinary user lacks, while user_tablespaces can be read by everyone.
const char kDbaTablespaces[] = "SELECT tablespace_name FROM   sys.dba_tablespaces ORDER BY tablespace_name";
const char kUserTablespaces[] = "SELECT tablespace_name FROM   sys.user_tablespaces ORDER BY tablespace_name";

bool IsDbaUser(const CString& user)
{
    // Compares exactly, so the name must arrive in capitals: "system" is not taken for a DBA.
    // Another account with DBA rights also counts as an ordinary user here and gets the user view.
    return user == "SYS" || user == "SYSTEM";
}
// The size suffix the server takes for a unit as the storage page shows it: "KB" is written "K",
// "MB" "M" ("64KB" would be refused).
CString SizeUnitLetter(const CString& unit)
{
    // An empty unit yields an empty letter, and the number then stands alone, which the server
    // reads as bytes.
    CString letter = unit.Left(1);
    letter.MakeUpper();
    return letter;
}
} // namespace

// Reads the whole parameter view and filters by group on the client. Matches are appended without
// clearing the arrays, and either array may be null. FALSE means that describing or executing
// failed, with nothing added.
BOOL AOracleUtil::GetInstanceParameters(AOracleConnection* pConnection, int nCategory, CStringArray* pNames,
                                        CStringArray* pValues)
{
    CString statement("SELECT name, value FROM sys.v_$parameter ORDER BY name");
    // The two strings are tied to the select list by the order of the describeSelect calls, name
    // first and value second, so that order must follow the columns of the statement.
    CString name(' ', kBufferSize), value(' ', kBufferSize);
    AOracleCursor cursor(pConnection, &statement, FALSE);
    if (cursor.describeSelect(pConnection, &name) != 0 || cursor.describeSelect(pConnection, &value) != 0 ||
        cursor.execute(0) != 0)
    {
        cursor.close();
        return FALSE;
    }
    // An unknown category leaves the group null: the rows are still read, none is added, and the
    // result is TRUE.
    const ParameterGroup* pGroup = nCategory >= 0 && nCategory < static_cast<int>(std::size(kParameterGroups))
                                       ? &kParameterGroups[nCategory]
                                       : nullptr;
    while (cursor.fetch() == 0)
    {
        // Works on copies, because name and value are the cursor's targets for the next row and
        // trimming them directly would change their length.
        CString rowName = name, rowValue = value;
        rowName.Trim();
        rowValue.Trim();
        if (pGroup && InGroup(*pGroup, rowName))
        {
            // Both adds belong to the same row, so with two arrays that start out equally long,
            // pValues[i] is the value of pNames[i].
            if (pNames)
                pNames->Add(rowName);
            if (pValues)
                pValues->Add(rowValue);
        }
    }
    cursor.close();
    return TRUE;
}

CString AOracleUtil::GetTablespaceSelect(const CString* pUser)
{
    // A user passed in decides alone. The active tree node is consulted only for a null pointer,
    // and without a frame or an active node the choice falls to the view that any user may read.
    if (pUser)
        return IsDbaUser(*pUser) ? kDbaTablespaces : kUserTablespaces;
    AMainFrameServices* pFrame = TarvikMainFrame();
    AMainFrameServices::ActiveNode node;
    if (pFrame && pFrame->GetActiveNode(node) && IsDbaUser(node.strConnectionInfo1))
        return kDbaTablespaces;
    return kUserTablespaces;
}

CStringArray AOracleUtil::GetTablespaces(AOracleConnection* pConnection, const CString* pUser,
                                         OracleIconListBox* pList)
{
    CStringArray names;
    // Unlike GetTablespaceSelect, a null user here means the user view straight away; the active
    // node is not asked.
    const CString statement = pUser && IsDbaUser(*pUser) ? kDbaTablespaces : kUserTablespaces;
    // The "none" entry goes in before the query runs and only into the control. The list therefore
    // gets one entry more than the returned array, and still offers that choice when no name is
    // read.
    if (pList)
        pList->AddItem(kTablespaceImage, OracleIconListBox::GetNoneText());
    ReadNames(pConnection, statement, &names);
    for (INT_PTR i = 0; pList && i < names.GetSize(); ++i)
        pList->AddItem(kTablespaceImage, names[i]);
    return names;
}

CString AOracleUtil::GetDatafileStatus(AOracleConnection* pConnection, const CString& fileName)
{
    // The name ends up inside a quoted literal, so an apostrophe in a path has to be doubled or it
    // would close the literal early.
    const CString quoted = QuoteLiteral(fileName);
    CString statement;
    // The file name is the only link used between the two views: dba_data_files finds the file and
    // v_$datafile supplies its status.
    statement.Format(
        "SELECT v.status FROM   sys.dba_data_files d, sys.v_$datafile v WHERE  d.file_name = '%s' "
        "AND d.file_name = v.name",
        quoted.GetString());
    CString status(' ', kBufferSize);
    AOracleCursor cursor(pConnection, &statement, FALSE);
    cursor.describeSelect(pConnection, &status);
    // A failed statement is shown to the user and gives an empty string. A file without a row also
    // gives an empty string but shows nothing, so the result alone does not tell the two apart.
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return CString();
    }
    if (cursor.fetch() != 0)
        status.Empty();
    cursor.close();
    status.Trim();
    return status;
}

// Writes only the settings whose changed flag is set and leaves the others to the server's
// defaults. With just the initial extent changed to 64 "KB" and no line breaks, the result is
// "USING INDEX  STORAGE (  INITIAL 64K ) ". Null data, or data not in use, gives an empty string.
CString AOracleUtil::GetStorageClause(const AOracleStorageData* pData, BOOL bLineBreaks)
{
    if (pData == nullptr || !pData->bInUse)
        return CString();
    const CString line = bLineBreaks ? AUtil().GetLineEnd() : CString(" ");
    const CString indent = bLineBreaks ? CString("\t\t") : CString(" ");
    const AOracleStorageData& d = *pData;
    CString clause("USING INDEX ");
    // The server refuses an empty STORAGE (), so the parentheses are opened only when one of these
    // flags is set; each of them guarantees an item inside.
    if (d.bInitialChanged || d.bInitialUnitChanged || d.bNextChanged || d.bNextUnitChanged ||
        d.bMinExtentsChanged || d.bMaxExtentsChanged || d.bPctIncreaseChanged)
    {
        clause += line + "STORAGE (";
        // Puts every item on a line of its own, or after blanks when line breaks are off. It
        // appends to clause directly, so the order of the calls is the order in the statement.
        auto item = [&](const CString& text) { clause += line + indent + text; };
        // Number and unit form one item, so a change to either writes both: 64 switched from KB to
        // MB gives INITIAL 64M.
        if (d.bInitialChanged || d.bInitialUnitChanged)
            item("INITIAL " + d.initial + SizeUnitLetter(d.initialUnit));
        if (d.bNextChanged || d.bNextUnitChanged)
            item("NEXT " + d.next + SizeUnitLetter(d.nextUnit));
        if (d.bMinExtentsChanged)
            item("MINEXTENTS " + d.minExtents);
        // The number 2147483645 and the bUnlimited flag both come out as the keyword UNLIMITED;
        // any other number, such as 121, is written as it stands.
        if (d.bMaxExtentsChanged || d.bUnlimitedChanged)
            item("MAXEXTENTS " +
                 (d.maxExtents == "2147483645" || d.bUnlimited ? CString("UNLIMITED") : d.maxExtents));
        if (d.bPctIncreaseChanged)
            item("PCTINCREASE " + d.pctIncrease);
        clause += line + ")";
    }
    // PCTFREE, INITRANS, MAXTRANS and TABLESPACE are clauses of the index itself and not storage
    // items, so they must follow the closing parenthesis.
    if (d.bPctFreeChanged)
        clause += line + "PCTFREE " + d.pctFree;
    if (d.bIniTransChanged)
        clause += line + "INITRANS " + d.iniTrans;
    if (d.bMaxTransChanged)
        clause += line + "MAXTRANS " + d.maxTrans;
    if (d.bTablespaceChanged)
        clause += line + "TABLESPACE " + d.tablespace;
    // Ends with a separator so that further text can be appended directly. With no change flagged,
    // the result is still USING INDEX and this separator.
    clause += line;
    return clause;
}

// ALTER SESSION lasts only as long as the session, so every new connection needs this call again.
// TRUE means the server accepted the statement.
BOOL AOracleUtil::SetSessionDateFormat(AOracleConnection* pConnection)
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    const CString format = pStore ? pStore->GetSettings().m_sOracleDateFormat : CString();
    // The format goes between double quotes: one of its own would end it early and let the rest
    // of the preference become part of the statement.
    if (format.Find('"') >= 0)
    {
        AConnectionServices::Trace(
            "AOracleUtil::SetSessionDateFormat -> the date format holds a double quote; not set");
        return FALSE;
    }
    CString statement;
    // A preference of DD.MM.YYYY gives ALTER SESSION SET NLS_DATE_FORMAT = "DD.MM.YYYY".
    statement.Format("ALTER SESSION SET NLS_DATE_FORMAT = %c%s%c", '"', format.GetString(), '"');
    AOracleCursor cursor(pConnection, &statement, FALSE);
    const BOOL bResult = cursor.execute(0) == 0;
    cursor.close();
    return bResult;
}

CString AOracleUtil::RemoveLineComments(const CString& statement)
{
    CString text = statement;
    // Two dashes inside a string literal or a quoted identifier are text, as in 'a--b', so both
    // kinds of quote are tracked, and each is ignored inside the other. A doubled apostrophe, as
    // in 'it''s', flips the flag twice and leaves the state right.
    bool bSingle = false, bDouble = false;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const char c = text[i];
        if (c == '\'' && !bDouble)
            bSingle = !bSingle;
        else if (c == '"' && !bSingle)
            bDouble = !bDouble;
        else if (c == '-' && !bSingle && !bDouble && i + 1 < text.GetLength() && text[i + 1] == '-')
        {
            const int nFeed = text.Find('\n', i + 2);
            if (nFeed < 0)
                break;
            // The line feed goes away with the comment, so a line break is put back; otherwise the
            // next line would join this one and later line numbers would shift. "a -- x\nb"
            // becomes "a", blanks, a break, "b" and a closing break. The text changes during the
            // scan, which is why the loop reads its length afresh each time.
            text = text.Left(i) + "             \r\n" + text.Mid(nFeed + 1) + "\r\n";
        }
    }
    return text;
}
