// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleDatabaseLinkSql, the statements of the database link form built
// from plain values, without a window or a server: the form's catalogue SELECT (the stored
// passwords are never read) and CREATE [SHARED] [PUBLIC] DATABASE LINK, whose formatted text, the
// one "Show DDL" shows, masks every password. AOracleDatabaseLinkDlg reads its controls into Values
// and hands them here; the tests call it directly. The script of an existing link for Extract is
// DDLGenerator/AOracleDatabaseLinkDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AConnection;

class AOracleDatabaseLinkSql
{
public:
    // The form's SELECT: the link of exactly this owner and name (the oldest when the dictionary
    // holds several); the stored passwords are not read.
    static constexpr const char* kSelect =
        "SELECT u.name,        l.name,        DECODE(u.name, 'PUBLIC', 'Y', 'N'),        l.userid,        "
        "l.host,        DECODE(BITAND(l.flag, 1), 0, '0', '1'),        l.authusr FROM   sys.link$ l, "
        "sys.user$ u "
        "WHERE  l.owner# = u.user# AND    u.name = '%s' AND    l.name = '%s' ORDER BY l.ctime";

    struct Values
    {
        CString name, user, password, authUser, authPassword, connectString;
        BOOL shared = FALSE, isPublic = FALSE, currentUser = FALSE;
    };
    // kSelect for owner and name (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // CREATE [SHARED] [PUBLIC] DATABASE LINK name and its clauses, each followed by the
    // separator; with bMask every password is written "<EnterPassword>". Each part of the name
    // (REMOTE.WORLD) goes through the identifier rule, the connect string is a literal.
    static CString BuildCreateSQL(AConnection* pConnection, const Values& values, BOOL bMask,
                                  const CString& separator);
};
