// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: the forum test database (see ForumTestDatabase.h).
#include "ForumTestDatabase.h"

#include "DBUtilities/AUtil.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "Registry/ARegistryKey.h"

namespace
{
const char* const kUserTable =
    "CREATE TABLE `user` (userid INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, usergroupid SMALLINT NOT "
    "NULL "
    "DEFAULT 2, username VARCHAR(50) NOT NULL DEFAULT '', password VARCHAR(100) NOT NULL DEFAULT '', email "
    "VARCHAR(50) NOT NULL DEFAULT '', styleid SMALLINT NOT NULL DEFAULT 0, parentemail VARCHAR(50) NOT NULL "
    "DEFAULT "
    "'', coppauser SMALLINT NOT NULL DEFAULT 0, homepage VARCHAR(100) NOT NULL DEFAULT '', icq VARCHAR(20) "
    "NOT NULL "
    "DEFAULT '', aim VARCHAR(20) NOT NULL DEFAULT '', yahoo VARCHAR(20) NOT NULL DEFAULT '', signature "
    "MEDIUMTEXT, "
    "adminemail SMALLINT NOT NULL DEFAULT 0, invisible SMALLINT NOT NULL DEFAULT 0, usertitle VARCHAR(250) "
    "NOT NULL "
    "DEFAULT '', customtitle VARCHAR(250) NOT NULL DEFAULT '', joindate INT UNSIGNED NOT NULL DEFAULT 0, "
    "cookieuser "
    "INT UNSIGNED NOT NULL DEFAULT 0, daysprune SMALLINT NOT NULL DEFAULT 0, lastvisit INT NOT NULL DEFAULT "
    "0, "
    "lastactivity INT UNSIGNED NOT NULL DEFAULT 0, lastpost INT UNSIGNED NOT NULL DEFAULT 0, posts SMALLINT "
    "UNSIGNED "
    "NOT NULL DEFAULT 0, timezoneoffset VARCHAR(4) NOT NULL DEFAULT '', emailnotification SMALLINT NOT NULL "
    "DEFAULT "
    "0, buddylist MEDIUMTEXT, ignorelist MEDIUMTEXT, pmfolders MEDIUMTEXT, receivepm SMALLINT NOT NULL "
    "DEFAULT 0, "
    "emailonpm SMALLINT NOT NULL DEFAULT 0, pmpopup SMALLINT NOT NULL DEFAULT 0, avatarid SMALLINT NOT NULL "
    "DEFAULT "
    "0, options SMALLINT NOT NULL DEFAULT 15, birthday DATE NOT NULL DEFAULT '0000-00-00', maxposts SMALLINT "
    "NOT "
    "NULL DEFAULT -1, startofweek SMALLINT NOT NULL DEFAULT 1, ipaddress VARCHAR(20) NOT NULL DEFAULT '', "
    "referrerid INT UNSIGNED NOT NULL DEFAULT 0, nosessionhash SMALLINT NOT NULL DEFAULT 0, UNIQUE KEY "
    "(username))";
const char* const kThreadTable =
    "CREATE TABLE thread (threadid INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(100) NOT "
    "NULL "
    "DEFAULT '', lastpost INT UNSIGNED NOT NULL DEFAULT 0, forumid SMALLINT UNSIGNED NOT NULL DEFAULT 0, "
    "pollid INT "
    "UNSIGNED NOT NULL DEFAULT 0, open TINYINT NOT NULL DEFAULT 0, replycount INT UNSIGNED NOT NULL DEFAULT "
    "0, "
    "postusername VARCHAR(50) NOT NULL DEFAULT '', postuserid INT UNSIGNED NOT NULL DEFAULT 0, lastposter "
    "VARCHAR(50) NOT NULL DEFAULT '', dateline INT UNSIGNED NOT NULL DEFAULT 0, views INT UNSIGNED NOT NULL "
    "DEFAULT 0, iconid SMALLINT NOT NULL DEFAULT 0, notes VARCHAR(250) NOT NULL DEFAULT '', visible "
    "SMALLINT NOT NULL DEFAULT 0, sticky SMALLINT NOT NULL DEFAULT 0, votenum SMALLINT UNSIGNED NOT NULL "
    "DEFAULT "
    "0, votetotal SMALLINT UNSIGNED NOT NULL DEFAULT 0, attach SMALLINT UNSIGNED NOT NULL DEFAULT 0)";
const char* const kPostTable =
    "CREATE TABLE post (postid INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, threadid INT UNSIGNED NOT "
    "NULL "
    "DEFAULT 0, username VARCHAR(50) NOT NULL DEFAULT '', userid INT UNSIGNED NOT NULL DEFAULT 0, title "
    "VARCHAR(100) NOT NULL DEFAULT '', dateline INT UNSIGNED NOT NULL DEFAULT 0, attachmentid SMALLINT "
    "UNSIGNED "
    "NOT NULL DEFAULT 0, pagetext MEDIUMTEXT, allowsmilie SMALLINT NOT NULL DEFAULT 0, showsignature "
    "SMALLINT NOT "
    "NULL DEFAULT 0, ipaddress VARCHAR(16) NOT NULL DEFAULT '', iconid SMALLINT NOT NULL DEFAULT 0, "
    "visible SMALLINT NOT NULL DEFAULT 0, edituserid INT UNSIGNED NOT NULL DEFAULT 0, editdate INT UNSIGNED "
    "NOT "
    "NULL DEFAULT 0)";
const char* const kForumTable = "CREATE TABLE forum (forumid SMALLINT UNSIGNED NOT NULL AUTO_INCREMENT "
                                "PRIMARY KEY, title CHAR(100) NOT NULL "
                                "DEFAULT '', lastpost INT NOT NULL DEFAULT 0, replycount INT UNSIGNED NOT "
                                "NULL DEFAULT 0, lastposter CHAR(50) "
                                "NOT NULL DEFAULT '', lastactivethread CHAR(100) NOT NULL DEFAULT '', "
                                "threadcount MEDIUMINT UNSIGNED NOT NULL "
                                "DEFAULT 0)";
const char* const kUserfieldTable =
    "CREATE TABLE userfield (userid INT UNSIGNED NOT NULL PRIMARY KEY, field2 CHAR(250) NOT NULL DEFAULT '')";
const char* const kSessionTable = "CREATE TABLE session (userid INT UNSIGNED NOT NULL DEFAULT 0)";
} // namespace

ForumTestDatabase::ForumTestDatabase()
{
    if (!m_db.IsValid())
        return;
    m_user = m_db.Unique("forum");
    const std::string account = "'" + m_user + "'@'127.0.0.1'";
    const std::string now = "UNIX_TIMESTAMP()";
    const std::string daysAgo = "UNIX_TIMESTAMP() - 86400 * ";
    const bool bOk =
        Run(kUserTable) && Run(kThreadTable) && Run(kPostTable) && Run(kForumTable) && Run(kUserfieldTable) &&
        Run(kSessionTable) &&
        Run("INSERT INTO forum (forumid, title, threadcount) VALUES (13, 'Chit Chat', 5), (3, 'News', 1)") &&
        Run("INSERT INTO `user` (username, password, joindate, posts, usertitle) VALUES ('alice', "
            "MD5('wonder'), " +
            daysAgo + "100, 12, 'Member'), ('bob', 'builder', " + daysAgo +
            "50, 3, 'Junior Member'), ('carol', " + "'singer', " + daysAgo + "1, 0, 'Junior Member')") &&
        Run("INSERT INTO thread (title, lastpost, forumid, open, replycount, postusername, postuserid, "
            "lastposter, "
            "dateline, views, iconid, visible, sticky) VALUES "
            "('" +
            std::string("Tom &amp; Jerry &lt;3") + "', " + now + " - 7200, 13, 1, 2, 'alice', 1, 'bob', " +
            daysAgo +
            "3, 5, 1, 1, 0), "
            "('Three days old', " +
            daysAgo + "3, 13, 1, 0, 'bob', 2, 'bob', " + daysAgo +
            "3, 1, 15, 1, 0), "
            "('Twenty days old', " +
            daysAgo + "20, 13, 1, 4, 'carol', 3, 'alice', " + daysAgo +
            "25, 9, 4, 1, 0), "
            "('Two hundred days old', " +
            daysAgo + "200, 13, 1, 1, 'alice', 1, 'carol', " + daysAgo +
            "300, 2, 7, "
            "1, 0), "
            "('A thousand days old', " +
            daysAgo + "1000, 13, 1, 0, 'bob', 2, 'bob', " + daysAgo +
            "1000, 0, 0, 1, "
            "0), "
            "('Pinned rules', " +
            now + " - 3600, 13, 1, 0, 'alice', 1, 'alice', " + now +
            " - 3600, 0, 2, 1, 1), "
            "('Hidden draft', " +
            now + " - 3600, 13, 1, 0, 'bob', 2, 'bob', " + now +
            " - 3600, 0, 3, 0, 0), "
            "('Release notes', " +
            now + " - 3600, 3, 1, 0, 'alice', 1, 'alice', " + now + " - 3600, 0, 0, 1, 0)") &&
        Run("INSERT INTO post (threadid, username, userid, title, dateline, pagetext, allowsmilie, visible) "
            "VALUES "
            "(1, 'alice', 1, 'Tom & Jerry', " +
            daysAgo +
            "3, '[B]Who[/B] wins? :)', 1, 1), "
            "(1, 'bob', 2, '', " +
            now +
            " - 7200, '[I]Jerry[/I], of course ;) [U]always[/U]', 1, 1), "
            "(2, 'bob', 2, '', " +
            daysAgo + "3, 'Old news :(', 1, 1)") &&
        Run("INSERT INTO userfield VALUES (1, 'Tallinn'), (2, ''), (3, 'Tartu')") &&
        Run("INSERT INTO session VALUES (1)") && m_db.CreateAccount(m_user, "127.0.0.1") &&
        Run("SET PASSWORD FOR " + account + " = PASSWORD('f0rum''pw')") &&
        Run("GRANT SELECT, INSERT, UPDATE ON `" + m_db.Name() + "`.* TO " + account);
    if (!bOk && m_error.empty())
        m_error = m_db.Error();
}

bool ForumTestDatabase::Run(const std::string& sql)
{
    if (m_db.Exec(sql))
        return true;
    m_error = sql.substr(0, 60) + ": " + m_db.Error();
    return false;
}

void ForumTestDatabase::Configure(const std::string& host, const std::string& port) const
{
    ARegistryKey key;
    if (!key.Create(HKEY_LOCAL_MACHINE, AForumChildFrame::kSettingsKey, KEY_WRITE))
        return;
    key.WriteString("Host", host == "-" ? m_db.Host().c_str() : host.c_str());
    key.WriteString("Port", port.empty() ? m_db.Port().c_str() : port.c_str());
    key.WriteString("Database", m_db.Name().c_str());
    key.WriteString("User", m_user.c_str());
    key.WriteString("Password", AUtil().ScrambleText(m_password.c_str()));
}

bool ForumTestDatabase::CreateOtherForum(const std::string& name, const std::string& user,
                                         const std::string& joindateSql)
{
    return m_db.CreateDatabase(name) &&
           Run(std::string(kUserTable).replace(13, 6, "`" + name + "`.`user`")) &&
           Run("INSERT INTO `" + name + "`.`user` (username, joindate) VALUES ('" + user + "', " +
               joindateSql + ")") &&
           Run("GRANT SELECT ON `" + name + "`.* TO '" + m_user + "'@'127.0.0.1'");
}
