// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: OciDictionaryFixture (see OciDictionaryFixture.h).
#include "OciDictionaryFixture.h"

CString OciDictionaryFixture::Literal(const CString& text)
{
    CString doubled = text;
    doubled.Replace("'", "''");
    return "'" + doubled + "'";
}

void OciDictionaryFixture::Run(const CString& sql)
{
    CString error;
    if (!m_link.Sql(sql, &error))
        m_errors += error + ": " + sql + "\n";
}

void OciDictionaryFixture::AddUser(const CString& name)
{
    const CString user = Literal(name);
    Run("INSERT INTO sys.all_users(username, user_id, created) SELECT " + user +
        ", (SELECT COUNT(*) + 100 FROM sys.all_users), '2026-01-01 00:00:00' WHERE NOT EXISTS (SELECT 1 FROM "
        "sys.all_users WHERE username = " +
        user + ")");
    Run("INSERT INTO sys.\"user$\"(\"user#\", name, \"type#\") SELECT (SELECT COUNT(*) + 100 FROM "
        "sys.\"user$\"), " +
        user + ", 1 WHERE NOT EXISTS (SELECT 1 FROM sys.\"user$\" WHERE name = " + user + ")");
}

void OciDictionaryFixture::AddCommonSchemas()
{
    AddUser("SCOTT");
    AddUser("HR");
    AddObject("SCOTT", "EMP", "TABLE");
    AddObject("SCOTT", "EMP_VIEW", "VIEW");
    AddObject("HR", "EMPLOYEES", "TABLE");
    AddObject("HR", "DEPT_VIEW", "VIEW");
}

void OciDictionaryFixture::AddObject(const CString& owner, const CString& name, const CString& type)
{
    Run("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES (" + Literal(owner) +
        ", " + Literal(name) + ", " + Literal(type) + ", 'VALID')");
}

void OciDictionaryFixture::AddSequence(const CString& owner, const CString& name, const CString& minimum,
                                       const CString& maximum, const CString& increment, const CString& cycle,
                                       const CString& order, const CString& cacheSize,
                                       const CString& lastNumber)
{
    Run("INSERT INTO sys.all_sequences VALUES (" + Literal(owner) + ", " + Literal(name) + ", " + minimum +
        ", " + maximum + ", " + increment + ", " + Literal(cycle) + ", " + Literal(order) + ", " + cacheSize +
        ", " + lastNumber + ")");
    AddObject(owner, name, "SEQUENCE");
}

void OciDictionaryFixture::AddSynonym(const CString& owner, const CString& name, const CString& tableOwner,
                                      const CString& table, const CString& dbLink)
{
    Run("INSERT INTO sys.all_synonyms VALUES (" + Literal(owner) + ", " + Literal(name) + ", " +
        Literal(tableOwner) + ", " + Literal(table) + ", " +
        (dbLink.IsEmpty() ? CString("NULL") : Literal(dbLink)) + ")");
}

void OciDictionaryFixture::AddLink(const CString& owner, const CString& name, const CString& remoteUser,
                                   const CString& host, bool bShared, const CString& authUser,
                                   const CString& ctime)
{
    AddUser(owner);
    Run("INSERT INTO sys.\"link$\"(\"owner#\", name, ctime, host, userid, password, flag, authusr, authpwd) "
        "SELECT \"user#\", " +
        Literal(name) + ", " + Literal(ctime) + ", " + Literal(host) + ", " + Literal(remoteUser) +
        ", 'SECRET', " + (bShared ? "3" : "2") + ", " +
        (authUser.IsEmpty() ? CString("NULL") : Literal(authUser)) +
        ", NULL FROM sys.\"user$\" WHERE name = " + Literal(owner));
    Run("INSERT INTO sys.all_db_links VALUES (" + Literal(owner) + ", " + Literal(name) + ", " +
        Literal(remoteUser) + ", " + Literal(host) + ", " + Literal(ctime) + ")");
}

void OciDictionaryFixture::AddLibrary(const CString& owner, const CString& name, const CString& fileSpec)
{
    Run("INSERT INTO sys.all_libraries VALUES (" + Literal(owner) + ", " + Literal(name) + ", " +
        Literal(fileSpec) + ", 'Y', 'VALID')");
}

void OciDictionaryFixture::AddDirectory(const CString& name, const CString& path)
{
    Run("INSERT INTO sys.all_directories VALUES ('SYS', " + Literal(name) + ", " + Literal(path) + ")");
}

CString OciDictionaryFixture::CannedAnswer(const CString& pattern, const std::vector<CString>& columns,
                                           const std::vector<std::vector<CString>>& rows)
{
    auto joined = [](const std::vector<CString>& fields)
    {
        CString line;
        for (size_t i = 0; i < fields.size(); ++i)
            line += (i ? "|" : "") + fields[i];
        return line;
    };
    CString text = "query " + pattern + "\ncolumns " + joined(columns) + "\n";
    for (const auto& row : rows)
        text += "values " + joined(row) + "\n";
    return text;
}

void OciDictionaryFixture::AddProfile(const CString& name,
                                      const std::vector<std::pair<CString, CString>>& limits)
{
    Run("INSERT INTO sys.\"profname$\"(\"profile#\", name) VALUES ((SELECT COUNT(*) + 1 FROM "
        "sys.\"profname$\"), " +
        Literal(name) + ")");
    for (const auto& [resource, limit] : limits)
        Run("INSERT INTO sys.dba_profiles(profile, resource_name, resource_type, \"limit\") VALUES (" +
            Literal(name) + ", " + Literal(resource) + ", 'KERNEL', " + Literal(limit) + ")");
}

void OciDictionaryFixture::AddRollbackSegment(const CString& name, const CString& owner,
                                              const CString& tablespace, const CString& initial,
                                              const CString& next, const CString& minExtents,
                                              const CString& maxExtents, const CString& status,
                                              const CString& optimal)
{
    Run("INSERT INTO sys.dba_rollback_segs(segment_name, owner, tablespace_name, initial_extent, "
        "next_extent, "
        "min_extents, max_extents, status) VALUES (" +
        Literal(name) + ", " + Literal(owner) + ", " + Literal(tablespace) + ", " + initial + ", " + next +
        ", " + minExtents + ", " + maxExtents + ", " + Literal(status) + ")");
    if (optimal.IsEmpty())
        return;
    Run("INSERT INTO sys.\"v_$rollname\"(usn, name) VALUES ((SELECT COUNT(*) + 1 FROM "
        "sys.\"v_$rollname\"), " +
        Literal(name) + ")");
    Run("INSERT INTO sys.\"v_$rollstat\"(usn, optsize, status) SELECT usn, " + optimal +
        ", 'ONLINE' FROM sys.\"v_$rollname\" WHERE name = " + Literal(name));
}

void OciDictionaryFixture::AddTablespace(const CString& name)
{
    for (const char* table : {"dba_tablespaces", "user_tablespaces"})
        Run(CString("INSERT INTO sys.") + table + "(tablespace_name, status, contents) VALUES (" +
            Literal(name) + ", 'ONLINE', 'PERMANENT')");
}

void OciDictionaryFixture::AddDbaUser(const CString& name, const CString& password, const CString& status,
                                      const CString& lockDate, const CString& defaultTablespace,
                                      const CString& tempTablespace, const CString& profile)
{
    auto orNull = [](const CString& value) { return value.IsEmpty() ? CString("NULL") : Literal(value); };
    Run("INSERT INTO sys.dba_users(username, user_id, password, account_status, lock_date, expiry_date, "
        "default_tablespace, temporary_tablespace, created, profile) VALUES (" +
        Literal(name) + ", (SELECT COUNT(*) + 1 FROM sys.dba_users), " + orNull(password) + ", " +
        Literal(status) + ", " + orNull(lockDate) + ", '2027-06-30 12:00:00', " + orNull(defaultTablespace) +
        ", " + orNull(tempTablespace) + ", '2026-01-02 03:04:05', " + orNull(profile) + ")");
}

void OciDictionaryFixture::AddSessionPrivilege(const CString& privilege)
{
    Run("INSERT INTO sys.session_privs(privilege) VALUES (" + Literal(privilege) + ")");
}

void OciDictionaryFixture::AddSessionRole(const CString& role)
{
    Run("INSERT INTO sys.session_roles(role) VALUES (" + Literal(role) + ")");
}

void OciDictionaryFixture::AddSystemGrant(const CString& grantee, const CString& privilege)
{
    Run("INSERT INTO sys.dba_sys_privs(grantee, privilege, admin_option) VALUES (" + Literal(grantee) + ", " +
        Literal(privilege) + ", 'NO')");
}

void OciDictionaryFixture::AddRoleGrant(const CString& grantee, const CString& role)
{
    Run("INSERT INTO sys.dba_role_privs(grantee, granted_role, admin_option, default_role) VALUES (" +
        Literal(grantee) + ", " + Literal(role) + ", 'NO', 'YES')");
}

void OciDictionaryFixture::AddQuota(const CString& user, const CString& tablespace, const CString& maxBytes)
{
    Run("INSERT INTO sys.dba_ts_quotas(tablespace_name, username, bytes, max_bytes, blocks, max_blocks) "
        "VALUES (" +
        Literal(tablespace) + ", " + Literal(user) + ", 0, " + maxBytes + ", 0, 0)");
}
