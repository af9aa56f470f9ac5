// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer, private to the MySQL classes: the MariaDB Connector/C entry points that the
// connection resolves by name from the library it loaded at run time. The program never links the
// client; this header uses the client's public header for the function types only.
#pragma once

#include <mariadb/mysql.h>

struct AMySqlClient
{
    // The functions every MySQL connection needs, in the order they are resolved.
    decltype(&::mysql_real_connect) real_connect = nullptr;
    decltype(&::mysql_init) init = nullptr;
    decltype(&::mysql_close) close = nullptr;
    decltype(&::mysql_errno) err_no = nullptr;
    decltype(&::mysql_error) error = nullptr;
    decltype(&::mysql_fetch_row) fetch_row = nullptr;
    decltype(&::mysql_num_fields) num_fields = nullptr;
    decltype(&::mysql_query) query = nullptr;
    decltype(&::mysql_fetch_field_direct) fetch_field_direct = nullptr;
    decltype(&::mysql_field_count) field_count = nullptr;
    decltype(&::mysql_use_result) use_result = nullptr;
    decltype(&::mysql_store_result) store_result = nullptr;
    decltype(&::mysql_free_result) free_result = nullptr;
    decltype(&::mysql_affected_rows) affected_rows = nullptr;
    decltype(&::mysql_insert_id) insert_id = nullptr;
    decltype(&::mysql_list_tables) list_tables = nullptr;
    decltype(&::mysql_select_db) select_db = nullptr;
    // Text travels as UTF-8 (the character set is chosen before connecting), and a statement's
    // result columns can be described without running it (prepared statements).
    decltype(&::mysql_options) options = nullptr;
    decltype(&::mysql_stmt_init) stmt_init = nullptr;
    decltype(&::mysql_stmt_prepare) stmt_prepare = nullptr;
    decltype(&::mysql_stmt_result_metadata) stmt_result_metadata = nullptr;
    decltype(&::mysql_stmt_close) stmt_close = nullptr;
    // Optional (null when the library lacks it): the session's thread id, which a cancel names
    // in KILL QUERY on a second session.
    decltype(&::mysql_thread_id) thread_id = nullptr;
};
