// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis forms: AVelocisUserSql, the statement of the Velocis user form built from plain values,
// without a window or a server: its load query. The form builds no statement of its own; the
// tests call this directly.
#pragma once

#include "core/CString.h"

class AVelocisUserSql
{
public:
    // The load query; the user's name fills the "%s".
    static constexpr const char* kSelect = "SELECT name FROM   sysuser WHERE  name = '%s'";

    // The load query of a user: its name between quotes, each quote in it doubled.
    static CString BuildSelectSQL(const CString& name);
    // The same for the form's row: a user belongs to no schema, which is not used.
    static CString BuildSelectSQL(const CString& schema, const CString& name);
};
