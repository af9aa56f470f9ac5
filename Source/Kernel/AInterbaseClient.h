// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer, private to the InterBase classes: the Firebird client entry points that the
// connection resolves by name from the library it loaded at run time. The program never links the
// client; this header uses the client's public header for its types and constants only.
#pragma once

#include <ibase.h>

struct AInterbaseClient
{
    decltype(&::isc_attach_database) attach_database = nullptr;
    decltype(&::isc_detach_database) detach_database = nullptr;
    decltype(&::isc_start_multiple) start_multiple = nullptr;
    decltype(&::isc_commit_transaction) commit_transaction = nullptr;
    decltype(&::isc_rollback_transaction) rollback_transaction = nullptr;
    decltype(&::fb_interpret) interpret = nullptr;
    decltype(&::isc_vax_integer) vax_integer = nullptr;
    decltype(&::isc_dsql_allocate_statement) dsql_allocate_statement = nullptr;
    decltype(&::isc_dsql_prepare) dsql_prepare = nullptr;
    decltype(&::isc_dsql_describe) dsql_describe = nullptr;
    decltype(&::isc_dsql_describe_bind) dsql_describe_bind = nullptr;
    decltype(&::isc_dsql_execute) dsql_execute = nullptr;
    decltype(&::isc_dsql_execute_immediate) dsql_execute_immediate = nullptr;
    decltype(&::isc_dsql_fetch) dsql_fetch = nullptr;
    decltype(&::isc_dsql_free_statement) dsql_free_statement = nullptr;
    decltype(&::isc_dsql_set_cursor_name) dsql_set_cursor_name = nullptr;
    decltype(&::isc_dsql_sql_info) dsql_sql_info = nullptr;
    decltype(&::isc_decode_timestamp) decode_timestamp = nullptr;
    decltype(&::isc_decode_sql_date) decode_sql_date = nullptr;
    decltype(&::isc_decode_sql_time) decode_sql_time = nullptr;
    // Optional (null when the library lacks it): breaks off the request running on an attachment.
    decltype(&::fb_cancel_operation) cancel_operation = nullptr;
    // Optional: ends the client's work in the process (attachments and the embedded engine's
    // threads); the library serves no attachment after it.
    decltype(&::fb_shutdown) shutdown = nullptr;
    // Optional: registers a function the client asks before (and while) it shuts down.
    decltype(&::fb_shutdown_callback) shutdown_callback = nullptr;
};
