// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: the views of the stand-in's data dictionary (see OciDictionary.h). The
// declared types give a result column its Oracle type code (OciDatabase::TypeCode): VARCHAR2 and
// CHAR text, NUMBER numbers, DATE dates, LONG long text.
#include "OciDictionary.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
struct View
{
    // Without schema and without quotes, since Create adds both. SQLite compares identifiers
    // without regard to case, even quoted ones, so the lower-case spelling here also serves a
    // query that writes ALL_TABLES.
    const char* name;
    // The definitions as they would stand between the brackets of CREATE TABLE, separated by
    // commas. QuotedColumns splits at every comma, so a type must not hold one: NUMBER(10,2) would
    // be cut in two, while VARCHAR2(30) is fine. The order matters too, because SELECT * and an
    // INSERT without a column list follow it.
    const char* columns;
};

// Column lists shared by views of the same shape.
#define ORA_TABLE_COLUMNS                                                                                    \
    "owner VARCHAR2(30), table_name VARCHAR2(30), tablespace_name VARCHAR2(30), cluster_name VARCHAR2(30),"  \
    " iot_name VARCHAR2(30), pct_free NUMBER, pct_used NUMBER, ini_trans NUMBER, max_trans NUMBER,"          \
    " initial_extent NUMBER, next_extent NUMBER, min_extents NUMBER, max_extents NUMBER,"                    \
    " pct_increase NUMBER, freelists NUMBER, freelist_groups NUMBER, logging VARCHAR2(3),"                   \
    " backed_up VARCHAR2(1), num_rows NUMBER, blocks NUMBER, empty_blocks NUMBER, avg_space NUMBER,"         \
    " chain_cnt NUMBER, avg_row_len NUMBER, avg_space_freelist_blocks NUMBER, num_freelist_blocks NUMBER,"   \
    " degree VARCHAR2(10), instances VARCHAR2(10), cache VARCHAR2(5), table_lock VARCHAR2(8),"               \
    " sample_size NUMBER, last_analyzed DATE, partitioned VARCHAR2(3), iot_type VARCHAR2(12),"               \
    " temporary VARCHAR2(1), secondary VARCHAR2(1), nested VARCHAR2(3), buffer_pool VARCHAR2(7),"            \
    " row_movement VARCHAR2(8), global_stats VARCHAR2(3), user_stats VARCHAR2(3), duration VARCHAR2(15),"    \
    " skip_corrupt VARCHAR2(8), monitoring VARCHAR2(3), cluster_owner VARCHAR2(30),"                         \
    " dependencies VARCHAR2(8), compression VARCHAR2(8)"
// Shared by all_indexes and dba_indexes, so a change here alters both. It holds two owners, that
// of the index (owner) and that of the indexed table (table_owner), because the two may differ;
// all_ind_columns and all_ind_expressions call the first one index_owner instead, so a join has to
// pair owner with index_owner.
#define ORA_INDEX_COLUMNS                                                                                    \
    "owner VARCHAR2(30), index_name VARCHAR2(30), index_type VARCHAR2(27), table_owner VARCHAR2(30),"        \
    " table_name VARCHAR2(30), table_type VARCHAR2(11), uniqueness VARCHAR2(9), compression VARCHAR2(8),"    \
    " prefix_length NUMBER, tablespace_name VARCHAR2(30), ini_trans NUMBER, max_trans NUMBER,"               \
    " initial_extent NUMBER, next_extent NUMBER, min_extents NUMBER, max_extents NUMBER,"                    \
    " pct_increase NUMBER, pct_threshold NUMBER, include_column NUMBER, freelists NUMBER,"                   \
    " freelist_groups NUMBER, pct_free NUMBER, logging VARCHAR2(3), blevel NUMBER, leaf_blocks NUMBER,"      \
    " distinct_keys NUMBER, avg_leaf_blocks_per_key NUMBER, avg_data_blocks_per_key NUMBER,"                 \
    " clustering_factor NUMBER, status VARCHAR2(8), num_rows NUMBER, sample_size NUMBER,"                    \
    " last_analyzed DATE, degree VARCHAR2(40), instances VARCHAR2(40), partitioned VARCHAR2(3),"             \
    " temporary VARCHAR2(1), generated VARCHAR2(1), secondary VARCHAR2(1), buffer_pool VARCHAR2(7),"         \
    " user_stats VARCHAR2(3), duration VARCHAR2(15), pct_direct_access NUMBER, ityp_owner VARCHAR2(30),"     \
    " ityp_name VARCHAR2(30), parameters VARCHAR2(1000), global_stats VARCHAR2(3),"                          \
    " domidx_status VARCHAR2(12), domidx_opstatus VARCHAR2(6), funcidx_status VARCHAR2(8),"                  \
    " join_index VARCHAR2(3)"
// Shared by all_clusters and dba_clusters. The column named function goes into the DDL unquoted:
// it is no SQLite keyword, so QuotedColumns has no case for it.
#define ORA_CLUSTER_COLUMNS                                                                                  \
    "owner VARCHAR2(30), cluster_name VARCHAR2(30), tablespace_name VARCHAR2(30), pct_free NUMBER,"          \
    " pct_used NUMBER, key_size NUMBER, ini_trans NUMBER, max_trans NUMBER, initial_extent NUMBER,"          \
    " next_extent NUMBER, min_extents NUMBER, max_extents NUMBER, pct_increase NUMBER, freelists NUMBER,"    \
    " freelist_groups NUMBER, avg_blocks_per_key NUMBER, cluster_type VARCHAR2(5), function VARCHAR2(15),"   \
    " hashkeys NUMBER, degree VARCHAR2(10), instances VARCHAR2(10), cache VARCHAR2(5),"                      \
    " buffer_pool VARCHAR2(7), single_table VARCHAR2(5), dependencies VARCHAR2(8)"
// Shared by user_jobs and dba_jobs. The last, this and next run each have a DATE column and a
// separate text column of eight characters, such as last_date and last_sec. These are plain table
// columns, so neither is worked out from the other: a row that should show both must be inserted
// with both.
#define ORA_JOB_COLUMNS                                                                                      \
    "job NUMBER, log_user VARCHAR2(30), priv_user VARCHAR2(30), schema_user VARCHAR2(30), last_date DATE,"   \
    " last_sec VARCHAR2(8), this_date DATE, this_sec VARCHAR2(8), next_date DATE, next_sec VARCHAR2(8),"     \
    " total_time NUMBER, broken VARCHAR2(1), interval VARCHAR2(200), failures NUMBER, what VARCHAR2(4000),"  \
    " nls_env VARCHAR2(4000), misc_env RAW(32), instance NUMBER"
// Shared by dba_tablespaces and user_tablespaces. The tablespace name comes first and there is no
// owner column; the relations for files, free space, segments and quotas carry the same
// tablespace_name, which is what a query joins them on.
#define ORA_TABLESPACE_COLUMNS                                                                               \
    "tablespace_name VARCHAR2(30), block_size NUMBER, initial_extent NUMBER, next_extent NUMBER,"            \
    " min_extents NUMBER, max_extents NUMBER, pct_increase NUMBER, min_extlen NUMBER, status VARCHAR2(9),"   \
    " contents VARCHAR2(9), logging VARCHAR2(9), force_logging VARCHAR2(3), extent_management VARCHAR2(10)," \
    " allocation_type VARCHAR2(9), plugged_in VARCHAR2(3), segment_space_management VARCHAR2(6)"
// Shared by dba_data_files and dba_temp_files, which therefore can be read with the same select
// list or put together with UNION ALL. Bytes and blocks are stored independently, and nothing
// checks that they agree with the block_size of the tablespace.
#define ORA_FILE_COLUMNS                                                                                     \
    "file_name VARCHAR2(513), file_id NUMBER, tablespace_name VARCHAR2(30), bytes NUMBER, blocks NUMBER,"    \
    " status VARCHAR2(9), relative_fno NUMBER, autoextensible VARCHAR2(3), maxbytes NUMBER,"                 \
    " maxblocks NUMBER, increment_by NUMBER, user_bytes NUMBER, user_blocks NUMBER"
// Shared by dba_free_space and user_free_space. A row describes one free piece of a file, so the
// free space of a tablespace is the sum of bytes over its rows, and a tablespace without rows
// gives no group at all in a grouped query.
#define ORA_FREE_SPACE_COLUMNS                                                                               \
    "tablespace_name VARCHAR2(30), file_id NUMBER, block_id NUMBER, bytes NUMBER, blocks NUMBER,"            \
    " relative_fno NUMBER"
// Used by user_ts_quotas alone. The list of dba_ts_quotas is written out in full because its
// username stands second, between tablespace_name and bytes, where text appended to this macro
// could not put it.
#define ORA_QUOTA_COLUMNS                                                                                    \
    "tablespace_name VARCHAR2(30), bytes NUMBER, max_bytes NUMBER, blocks NUMBER, max_blocks NUMBER"

// The shared lists are macros rather than constants because the compiler joins neighbouring string
// literals: all_object_tables is ORA_TABLE_COLUMNS followed by a literal that starts with a comma.
// For this a macro must end without a comma. Each name may stand here just once, as a second
// CREATE TABLE of the same name fails and Create then aborts the process. A name starting with v_$
// also takes the matching v$ name, so that one must not be listed as well.
const View kViews[] = {
    {"dual", "dummy VARCHAR2(1)"},

    // Users, objects and their source
    {"all_users", "username VARCHAR2(30), user_id NUMBER, created DATE"},
    {"all_objects",
     "owner VARCHAR2(30), object_name VARCHAR2(128), subobject_name VARCHAR2(30), object_id NUMBER,"
     " data_object_id NUMBER, object_type VARCHAR2(19), created DATE, last_ddl_time DATE,"
     " timestamp VARCHAR2(19), status VARCHAR2(7), temporary VARCHAR2(1), generated VARCHAR2(1),"
     " secondary VARCHAR2(1)"},
    {"all_errors", "owner VARCHAR2(30), name VARCHAR2(30), type VARCHAR2(12), sequence NUMBER, line NUMBER,"
                   " position NUMBER, text VARCHAR2(4000)"},
    {"all_source",
     "owner VARCHAR2(30), name VARCHAR2(30), type VARCHAR2(12), line NUMBER, text VARCHAR2(4000)"},
    {"all_dependencies",
     "owner VARCHAR2(30), name VARCHAR2(30), type VARCHAR2(17), referenced_owner VARCHAR2(30),"
     " referenced_name VARCHAR2(64), referenced_type VARCHAR2(17), referenced_link_name VARCHAR2(128),"
     " dependency_type VARCHAR2(4)"},
    {"public_dependency", "object_id NUMBER, referenced_object_id NUMBER"},
    {"all_tab_privs",
     "grantor VARCHAR2(30), grantee VARCHAR2(30), table_schema VARCHAR2(30), table_name VARCHAR2(30),"
     " privilege VARCHAR2(40), grantable VARCHAR2(3), hierarchy VARCHAR2(3)"},

    // Tables, columns and constraints
    {"all_tables", ORA_TABLE_COLUMNS},
    {"dba_tables", ORA_TABLE_COLUMNS},
    {"all_object_tables", ORA_TABLE_COLUMNS
     ", object_id_type VARCHAR2(16), table_type_owner VARCHAR2(30), table_type VARCHAR2(30)"},
    {"all_tab_columns",
     "owner VARCHAR2(30), table_name VARCHAR2(30), column_name VARCHAR2(30), data_type VARCHAR2(106),"
     " data_type_mod VARCHAR2(3), data_type_owner VARCHAR2(30), data_length NUMBER, data_precision NUMBER,"
     " data_scale NUMBER, nullable VARCHAR2(1), column_id NUMBER, default_length NUMBER, data_default LONG,"
     " num_distinct NUMBER, low_value RAW(32), high_value RAW(32), density NUMBER, num_nulls NUMBER,"
     " num_buckets NUMBER, last_analyzed DATE, sample_size NUMBER, character_set_name VARCHAR2(44),"
     " char_col_decl_length NUMBER, global_stats VARCHAR2(3), user_stats VARCHAR2(3), avg_col_len NUMBER,"
     " char_length NUMBER, char_used VARCHAR2(1)"},
    {"all_unused_col_tabs", "owner VARCHAR2(30), table_name VARCHAR2(30), count NUMBER"},
    {"all_tab_comments",
     "owner VARCHAR2(30), table_name VARCHAR2(30), table_type VARCHAR2(11), comments VARCHAR2(4000)"},
    {"all_col_comments",
     "owner VARCHAR2(30), table_name VARCHAR2(30), column_name VARCHAR2(30), comments VARCHAR2(4000)"},
    {"user_updatable_columns",
     "owner VARCHAR2(30), table_name VARCHAR2(30), column_name VARCHAR2(30), updatable VARCHAR2(3),"
     " insertable VARCHAR2(3), deletable VARCHAR2(3)"},
    {"all_constraints",
     "owner VARCHAR2(30), constraint_name VARCHAR2(30), constraint_type VARCHAR2(1), table_name VARCHAR2(30),"
     " search_condition LONG, r_owner VARCHAR2(30), r_constraint_name VARCHAR2(30), delete_rule VARCHAR2(9),"
     " status VARCHAR2(8), deferrable VARCHAR2(14), deferred VARCHAR2(9), validated VARCHAR2(13),"
     " generated VARCHAR2(14), bad VARCHAR2(3), rely VARCHAR2(4), last_change DATE, index_owner VARCHAR2(30),"
     " index_name VARCHAR2(30), invalid VARCHAR2(7), view_related VARCHAR2(14)"},
    {"all_cons_columns",
     "owner VARCHAR2(30), constraint_name VARCHAR2(30), table_name VARCHAR2(30), column_name VARCHAR2(4000),"
     " position NUMBER"},

    // Views, indexes, clusters, triggers, sequences, synonyms and links
    {"all_views",
     "owner VARCHAR2(30), view_name VARCHAR2(30), text_length NUMBER, text LONG, type_text_length NUMBER,"
     " type_text VARCHAR2(4000), oid_text_length NUMBER, oid_text VARCHAR2(4000), view_type_owner "
     "VARCHAR2(30),"
     " view_type VARCHAR2(30), superview_name VARCHAR2(30)"},
    {"all_indexes", ORA_INDEX_COLUMNS},
    {"dba_indexes", ORA_INDEX_COLUMNS},
    {"all_ind_columns",
     "index_owner VARCHAR2(30), index_name VARCHAR2(30), table_owner VARCHAR2(30), table_name VARCHAR2(30),"
     " column_name VARCHAR2(4000), column_position NUMBER, column_length NUMBER, char_length NUMBER,"
     " descend VARCHAR2(4)"},
    {"all_ind_expressions",
     "index_owner VARCHAR2(30), index_name VARCHAR2(30), table_owner VARCHAR2(30), table_name VARCHAR2(30),"
     " column_expression LONG, column_position NUMBER"},
    {"all_clusters", ORA_CLUSTER_COLUMNS},
    {"dba_clusters", ORA_CLUSTER_COLUMNS},
    {"all_cluster_hash_expressions", "owner VARCHAR2(30), cluster_name VARCHAR2(30), hash_expression LONG"},
    {"all_triggers",
     "owner VARCHAR2(30), trigger_name VARCHAR2(30), trigger_type VARCHAR2(16), triggering_event "
     "VARCHAR2(227),"
     " table_owner VARCHAR2(30), base_object_type VARCHAR2(16), table_name VARCHAR2(30),"
     " column_name VARCHAR2(4000), referencing_names VARCHAR2(128), when_clause VARCHAR2(4000),"
     " status VARCHAR2(8), description VARCHAR2(4000), action_type VARCHAR2(11), trigger_body LONG"},
    {"all_sequences",
     "sequence_owner VARCHAR2(30), sequence_name VARCHAR2(30), min_value NUMBER, max_value NUMBER,"
     " increment_by NUMBER, cycle_flag VARCHAR2(1), order_flag VARCHAR2(1), cache_size NUMBER,"
     " last_number NUMBER"},
    {"all_synonyms",
     "owner VARCHAR2(30), synonym_name VARCHAR2(30), table_owner VARCHAR2(30), table_name VARCHAR2(30),"
     " db_link VARCHAR2(128)"},
    {"all_db_links",
     "owner VARCHAR2(30), db_link VARCHAR2(128), username VARCHAR2(30), host VARCHAR2(2000), created DATE"},
    // The dictionary tables of the links and their owners (the database link form reads them).
    {"link$", "owner# NUMBER, name VARCHAR2(128), ctime DATE, host VARCHAR2(2000), userid VARCHAR2(30),"
              " password VARCHAR2(30), flag NUMBER, authusr VARCHAR2(30), authpwd VARCHAR2(30)"},
    {"user$", "user# NUMBER, name VARCHAR2(30), type# NUMBER"},

    // Stored code, types and their members
    {"all_arguments",
     "owner VARCHAR2(30), object_name VARCHAR2(30), package_name VARCHAR2(30), object_id NUMBER,"
     " overload VARCHAR2(40), argument_name VARCHAR2(30), position NUMBER, sequence NUMBER, data_level "
     "NUMBER,"
     " data_type VARCHAR2(30), default_value LONG, default_length NUMBER, in_out VARCHAR2(9),"
     " data_length NUMBER, data_precision NUMBER, data_scale NUMBER, radix NUMBER,"
     " character_set_name VARCHAR2(44), type_owner VARCHAR2(30), type_name VARCHAR2(30),"
     " type_subname VARCHAR2(30), type_link VARCHAR2(128), pls_type VARCHAR2(30), char_length NUMBER,"
     " char_used VARCHAR2(1)"},
    {"all_coll_types",
     "owner VARCHAR2(30), type_name VARCHAR2(30), coll_type VARCHAR2(30), upper_bound NUMBER,"
     " elem_type_mod VARCHAR2(7), elem_type_owner VARCHAR2(30), elem_type_name VARCHAR2(30), length NUMBER,"
     " precision NUMBER, scale NUMBER, character_set_name VARCHAR2(44), elem_storage VARCHAR2(7),"
     " nulls_stored VARCHAR2(3)"},
    {"all_type_methods",
     "owner VARCHAR2(30), type_name VARCHAR2(30), method_name VARCHAR2(30), method_no NUMBER,"
     " method_type VARCHAR2(6), parameters NUMBER, results NUMBER, final VARCHAR2(3),"
     " instantiable VARCHAR2(3), overriding VARCHAR2(3), inherited VARCHAR2(3)"},
    {"all_type_attrs",
     "owner VARCHAR2(30), type_name VARCHAR2(30), attr_name VARCHAR2(30), attr_type_mod VARCHAR2(7),"
     " attr_type_owner VARCHAR2(30), attr_type_name VARCHAR2(30), length NUMBER, precision NUMBER,"
     " scale NUMBER, character_set_name VARCHAR2(44), attr_no NUMBER, inherited VARCHAR2(3)"},
    {"all_method_params",
     "owner VARCHAR2(30), type_name VARCHAR2(30), method_name VARCHAR2(30), method_no NUMBER,"
     " param_name VARCHAR2(30), param_no NUMBER, param_mode VARCHAR2(6), param_type_mod VARCHAR2(7),"
     " param_type_owner VARCHAR2(30), param_type_name VARCHAR2(30), character_set_name VARCHAR2(44)"},
    {"all_method_results",
     "owner VARCHAR2(30), type_name VARCHAR2(30), method_name VARCHAR2(30), method_no NUMBER,"
     " result_type_mod VARCHAR2(7), result_type_owner VARCHAR2(30), result_type_name VARCHAR2(30),"
     " character_set_name VARCHAR2(44)"},
    {"all_operators", "owner VARCHAR2(30), operator_name VARCHAR2(30), number_of_binds NUMBER"},
    {"all_libraries",
     "owner VARCHAR2(30), library_name VARCHAR2(30), file_spec VARCHAR2(2000), dynamic VARCHAR2(1),"
     " status VARCHAR2(7)"},
    {"all_directories", "owner VARCHAR2(30), directory_name VARCHAR2(30), directory_path VARCHAR2(4000)"},

    // Jobs
    {"user_jobs", ORA_JOB_COLUMNS},
    {"dba_jobs", ORA_JOB_COLUMNS},

    // The session's rights and limits
    {"session_privs", "privilege VARCHAR2(40)"},
    {"session_roles", "role VARCHAR2(30)"},
    {"user_resource_limits", "resource_name VARCHAR2(32), limit VARCHAR2(40)"},
    {"user_ts_quotas", ORA_QUOTA_COLUMNS},
    {"dba_ts_quotas",
     "tablespace_name VARCHAR2(30), username VARCHAR2(30), bytes NUMBER, max_bytes NUMBER, blocks NUMBER,"
     " max_blocks NUMBER"},

    // Users, roles and profiles
    {"dba_users",
     "username VARCHAR2(30), user_id NUMBER, password VARCHAR2(30), account_status VARCHAR2(32),"
     " lock_date DATE, expiry_date DATE, default_tablespace VARCHAR2(30), temporary_tablespace VARCHAR2(30),"
     " created DATE, profile VARCHAR2(30), initial_rsrc_consumer_group VARCHAR2(30),"
     " external_name VARCHAR2(4000)"},
    {"profname$", "profile# NUMBER, name VARCHAR2(30)"},
    {"dba_profiles",
     "profile VARCHAR2(30), resource_name VARCHAR2(32), resource_type VARCHAR2(8), limit VARCHAR2(40)"},
    {"dba_roles", "role VARCHAR2(30), password_required VARCHAR2(8)"},
    {"dba_role_privs",
     "grantee VARCHAR2(30), granted_role VARCHAR2(30), admin_option VARCHAR2(3), default_role VARCHAR2(3)"},
    {"dba_sys_privs", "grantee VARCHAR2(30), privilege VARCHAR2(40), admin_option VARCHAR2(3)"},

    // Storage
    {"dba_tablespaces", ORA_TABLESPACE_COLUMNS},
    {"user_tablespaces", ORA_TABLESPACE_COLUMNS},
    {"dba_data_files", ORA_FILE_COLUMNS},
    {"dba_temp_files", ORA_FILE_COLUMNS},
    {"dba_free_space", ORA_FREE_SPACE_COLUMNS},
    {"user_free_space", ORA_FREE_SPACE_COLUMNS},
    {"dba_rollback_segs",
     "segment_name VARCHAR2(30), owner VARCHAR2(6), tablespace_name VARCHAR2(30), segment_id NUMBER,"
     " file_id NUMBER, block_id NUMBER, initial_extent NUMBER, next_extent NUMBER, min_extents NUMBER,"
     " max_extents NUMBER, pct_increase NUMBER, status VARCHAR2(16), instance_num VARCHAR2(40),"
     " relative_fno NUMBER"},
    {"dba_segments",
     "owner VARCHAR2(30), segment_name VARCHAR2(81), partition_name VARCHAR2(30), segment_type VARCHAR2(18),"
     " tablespace_name VARCHAR2(30), header_file NUMBER, header_block NUMBER, bytes NUMBER, blocks NUMBER,"
     " extents NUMBER, initial_extent NUMBER, next_extent NUMBER, min_extents NUMBER, max_extents NUMBER,"
     " pct_increase NUMBER, freelists NUMBER, freelist_groups NUMBER, relative_fno NUMBER,"
     " buffer_pool VARCHAR2(7)"},
    {"dba_extents",
     "owner VARCHAR2(30), segment_name VARCHAR2(81), partition_name VARCHAR2(30), segment_type VARCHAR2(18),"
     " tablespace_name VARCHAR2(30), extent_id NUMBER, file_id NUMBER, block_id NUMBER, bytes NUMBER,"
     " blocks NUMBER, relative_fno NUMBER"},

    // The instance
    {"v_$session",
     "saddr RAW(4), sid NUMBER, serial# NUMBER, audsid NUMBER, paddr RAW(4), user# NUMBER,"
     " username VARCHAR2(30), command NUMBER, ownerid NUMBER, taddr VARCHAR2(8), lockwait VARCHAR2(8),"
     " status VARCHAR2(8), server VARCHAR2(9), schema# NUMBER, schemaname VARCHAR2(30), osuser VARCHAR2(30),"
     " process VARCHAR2(12), machine VARCHAR2(64), terminal VARCHAR2(16), program VARCHAR2(48),"
     " type VARCHAR2(10), sql_address RAW(4), sql_hash_value NUMBER, prev_sql_addr RAW(4),"
     " prev_hash_value NUMBER, module VARCHAR2(48), module_hash NUMBER, action VARCHAR2(32),"
     " action_hash NUMBER, client_info VARCHAR2(64), fixed_table_sequence NUMBER, row_wait_obj# NUMBER,"
     " row_wait_file# NUMBER, row_wait_block# NUMBER, row_wait_row# NUMBER, logon_time DATE,"
     " last_call_et NUMBER, pdml_enabled VARCHAR2(3), failover_type VARCHAR2(13),"
     " failover_method VARCHAR2(10), failed_over VARCHAR2(3), resource_consumer_group VARCHAR2(32),"
     " pdml_status VARCHAR2(8), pddl_status VARCHAR2(8), pq_status VARCHAR2(8)"},
    // A session's statistics and cursors
    {"v_$sesstat", "sid NUMBER, statistic# NUMBER, value NUMBER"},
    {"v_$statname", "statistic# NUMBER, name VARCHAR2(64), class NUMBER"},
    {"gv_$statname", "inst_id NUMBER, statistic# NUMBER, name VARCHAR2(64), class NUMBER"},
    {"v_$open_cursor", "saddr RAW(4), sid NUMBER, user_name VARCHAR2(30), address RAW(4), hash_value NUMBER,"
                       " sql_text VARCHAR2(60)"},
    {"gv_$sqlarea", "inst_id NUMBER, sql_text VARCHAR2(1000), address RAW(4), hash_value NUMBER"},
    {"v_$sqltext",
     "address RAW(4), hash_value NUMBER, command_type NUMBER, piece NUMBER, sql_text VARCHAR2(64)"},
    {"v_$parameter", "num NUMBER, name VARCHAR2(80), type NUMBER, value VARCHAR2(512), isdefault VARCHAR2(9),"
                     " isses_modifiable VARCHAR2(5), issys_modifiable VARCHAR2(9), ismodified VARCHAR2(10),"
                     " isadjusted VARCHAR2(5), description VARCHAR2(64), update_comment VARCHAR2(255)"},
    {"v_$instance",
     "instance_number NUMBER, instance_name VARCHAR2(16), host_name VARCHAR2(64), version VARCHAR2(17),"
     " startup_time DATE, status VARCHAR2(12), parallel VARCHAR2(3), thread# NUMBER, archiver VARCHAR2(7),"
     " log_switch_wait VARCHAR2(11), logins VARCHAR2(10), shutdown_pending VARCHAR2(3),"
     " database_status VARCHAR2(17), instance_role VARCHAR2(18), active_state VARCHAR2(9)"},
    {"v_$version", "banner VARCHAR2(64)"},
    {"v_$database",
     "dbid NUMBER, name VARCHAR2(9), created DATE, resetlogs_change# NUMBER, resetlogs_time DATE,"
     " log_mode VARCHAR2(12), checkpoint_change# NUMBER, open_mode VARCHAR2(10)"},
    {"v_$lock",
     "addr RAW(4), kaddr RAW(4), sid NUMBER, type VARCHAR2(2), id1 NUMBER, id2 NUMBER, lmode NUMBER,"
     " request NUMBER, ctime NUMBER, block NUMBER"},
    {"v_$datafile",
     "file# NUMBER, creation_change# NUMBER, creation_time DATE, ts# NUMBER, rfile# NUMBER,"
     " status VARCHAR2(7), enabled VARCHAR2(10), checkpoint_change# NUMBER, checkpoint_time DATE,"
     " unrecoverable_change# NUMBER, unrecoverable_time DATE, last_change# NUMBER, last_time DATE,"
     " offline_change# NUMBER, online_change# NUMBER, online_time DATE, bytes NUMBER, blocks NUMBER,"
     " create_bytes NUMBER, block_size NUMBER, name VARCHAR2(513), plugged_in NUMBER, block1_offset NUMBER,"
     " aux_name VARCHAR2(513)"},
    {"v_$rollname", "usn NUMBER, name VARCHAR2(30)"},
    // The statistics the database monitor samples
    {"v_$sysstat", "statistic# NUMBER, name VARCHAR2(64), class NUMBER, value NUMBER"},
    {"v_$sgastat", "pool VARCHAR2(11), name VARCHAR2(26), bytes NUMBER"},
    {"v_$filestat",
     "file# NUMBER, phyrds NUMBER, phywrts NUMBER, phyblkrd NUMBER, phyblkwrt NUMBER, readtim NUMBER,"
     " writetim NUMBER"},
    {"v_$system_event", "event VARCHAR2(64), total_waits NUMBER, total_timeouts NUMBER, time_waited NUMBER, "
                        "average_wait NUMBER"},
    {"v_$librarycache",
     "namespace VARCHAR2(15), gets NUMBER, gethits NUMBER, gethitratio NUMBER, pins NUMBER, pinhits NUMBER,"
     " pinhitratio NUMBER, reloads NUMBER, invalidations NUMBER"},
    {"v_$sqlarea",
     "sql_text VARCHAR2(1000), sharable_mem NUMBER, sorts NUMBER, executions NUMBER, loads NUMBER,"
     " parse_calls NUMBER, disk_reads NUMBER, buffer_gets NUMBER, rows_processed NUMBER, address RAW(4),"
     " hash_value NUMBER"},
    {"v_$rowcache",
     "cache# NUMBER, type VARCHAR2(11), subordinate# NUMBER, parameter VARCHAR2(32), count NUMBER,"
     " usage NUMBER, fixed NUMBER, gets NUMBER, getmisses NUMBER, scans NUMBER, scanmisses NUMBER"},
    {"v_$latch", "addr RAW(4), latch# NUMBER, level# NUMBER, name VARCHAR2(64), gets NUMBER, misses NUMBER, "
                 "sleeps NUMBER,"
                 " immediate_gets NUMBER, immediate_misses NUMBER"},
    {"v_$rollstat",
     "usn NUMBER, extents NUMBER, rssize NUMBER, writes NUMBER, xacts NUMBER, gets NUMBER, waits NUMBER,"
     " optsize NUMBER, hwmsize NUMBER, shrinks NUMBER, wraps NUMBER, extends NUMBER, aveshrink NUMBER,"
     " aveactive NUMBER, status VARCHAR2(15), curext NUMBER, curblk NUMBER"},
};

// A column name holding '#', and the SQLite keywords "limit" and "deferrable", are quoted, as the
// translation quotes them in every query.
std::string QuotedColumns(const char* columns)
{
    // Collects the rewritten list. Everything but the quoted names is carried over as it stands,
    // types and blanks included.
    std::string out;
    // A std::string copy, because the search and cutting below need find and substr. The pointer
    // must not be null.
    const std::string text(columns);
    // Position of the first character not yet handled. It is 0 in the first round alone, which the
    // separator further down relies on.
    size_t start = 0;
    // An empty list skips the loop and gives an empty result. After the last column start is one
    // past the end of the text, so the test has to be less-than; a test for inequality with the
    // size would run on.
    while (start < text.size())
    {
        // The next comma ends the column. Brackets are not looked at, which is why no type in the
        // list may contain a comma.
        size_t end = text.find(',', start);
        // The last column has no comma after it, so it runs to the end of the text.
        if (end == std::string::npos)
            end = text.size();
        // One definition without its comma. All but the first usually begin with the blank that
        // followed the comma, as in " serial# NUMBER".
        std::string column = text.substr(start, end - start);
        // Skips the leading blanks to the start of the name. There has to be something other than
        // blanks between two commas: otherwise first would be npos and the substr that cuts out
        // the name would throw std::out_of_range.
        const size_t first = column.find_first_not_of(' ');
        // The name ends at the first blank after it, and the rest is the type. For " serial#
        // NUMBER" first is 1 and blank is 8, so the name takes 7 characters.
        const size_t blank = column.find(' ', first);
        // A column given without a type has no blank after its name; blank is then npos, the
        // length becomes very large and substr stops at the end of the text, so the whole rest
        // counts as the name.
        const std::string name = column.substr(first, blank - first);
        // An unquoted '#' is no valid token in SQLite, so CREATE TABLE would fail on serial# or
        // file#. The two keywords are compared as whole names and in lower case: limit in
        // dba_profiles is quoted, while a longer name that merely contains the word, or LIMIT in
        // capitals, is left alone. A new column named after another reserved word of SQLite needs
        // its own case here, and the same quoting in the translated queries.
        if (name.find('#') != std::string::npos || name == "limit" || name == "deferrable")
            column.replace(first, name.size(), "\"" + name + "\"");
        // The comma that the split removed is put back before every column but the first. The
        // column still has its leading blank, so the spacing of the source text is kept.
        out += (start > 0 ? "," : "") + column;
        // Steps over the comma. For "sid NUMBER, serial# NUMBER", 26 characters long, the first
        // comma is at 10 and start becomes 11; the second round finds no comma, sets end to 26 and
        // start to 27, and the loop ends.
        start = end + 1;
    }
    // For the list of user$ this gives "user#" NUMBER, name VARCHAR2(30), "type#" NUMBER: the two
    // names with '#' are in double quotes and name is unchanged.
    return out;
}
} // namespace

// Builds the whole dictionary in the sys schema of the given connection. A database must already
// be attached under the name sys, and it must not hold these tables yet, since the statements have
// no IF NOT EXISTS: in both cases the first CREATE TABLE fails and the process ends. There is no
// return value, so a caller that gets control back knows that every table and v$ view was made.
// Apart from dual, the tables are left empty.
void OciDictionary::Create(sqlite3* pDb)
{
    // Runs one statement that must succeed. Both the tables and the v$ views go through it, so a
    // mistake in a column list shows up when the dictionary is built, with the SQL that caused it,
    // and not later as an odd query result.
    auto run = [pDb](const std::string& sql)
    {
        // Starts as null because sqlite3_exec does not set a message for every failure, for
        // instance when it rejects the connection itself; the output then falls back to "failed".
        char* error = nullptr;
        // No row callback is passed, as a CREATE statement returns no rows. On success SQLite
        // leaves the message null, so there is nothing to free on that path.
        if (sqlite3_exec(pDb, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        {
            // A view the stand-in cannot make would fail every test that reads it: stop at once.
            std::fprintf(stderr, "ocistandin: %s: %s\n", sql.c_str(), error ? error : "failed");
            // Does not return and runs no destructors, so the loop below never goes on with a
            // dictionary that is only partly built.
            std::abort();
        }
    };
    // Follows the order of the list, and each v_$ table is directly followed by its view. The
    // prefix must stand at position 0: v_$session gives v$session, as substr(3) drops the three
    // characters v_$, whereas gv_$sqlarea starts with g and gets no second name. The view names
    // its table without a schema, which SQLite resolves within the view's own schema, here sys.
    for (const View& view : kViews)
    {
        // A std::string, so that it can be joined with the literals below and offers rfind and
        // substr for the prefix.
        const std::string name(view.name);
        // For public_dependency the statement is CREATE TABLE sys."public_dependency"(object_id
        // NUMBER, referenced_object_id NUMBER). SQLite takes Oracle's type names as they are and
        // keeps them as the declared types; it does not enforce the lengths, so a text longer than
        // 30 characters fits into a VARCHAR2(30) column.
        run("CREATE TABLE sys.\"" + name + "\"(" + QuotedColumns(view.columns) + ")");
        // The public synonym of a v_$ view: V$SESSION for sys.v_$session (a query on it fails
        // with 942 once a test drops the view).
        if (name.rfind("v_$", 0) == 0)
            run("CREATE VIEW sys.\"v$" + name.substr(3) + "\" AS SELECT * FROM \"" + name + "\"");
    }
    // Has to come after the loop, which makes the table. dual must hold exactly one row, because a
    // query such as SELECT 1 FROM dual returns as many rows as the table has: none if it were
    // empty, two if the row were inserted twice.
    sqlite3_exec(pDb, "INSERT INTO sys.dual VALUES('X')", nullptr, nullptr, nullptr);
}
