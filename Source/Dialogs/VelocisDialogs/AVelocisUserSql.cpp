// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis forms: AVelocisUserSql, the user form's load query (see AVelocisUserSql.h).
#include "Dialogs/VelocisDialogs/AVelocisUserSql.h"

CString AVelocisUserSql::BuildSelectSQL(const CString& name)
{
    CString literal = name;
    literal.Replace("'", "''");
    CString sql;
    sql.Format(kSelect, literal.GetString());
    return sql;
}

CString AVelocisUserSql::BuildSelectSQL(const CString&, const CString& name)
{
    return BuildSelectSQL(name);
}
