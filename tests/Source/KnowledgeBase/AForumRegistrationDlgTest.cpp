// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the forum login and registration dialog on the forum test database, reached through
// "Register into forums": the list's column texts for connected and refused profiles and for
// right, wrong, unchecked and missing accounts, the edits following the selected forum's status,
// login with user and password alone (also for a name with a quote), legacy plain and MD5 rows
// turned into hashes at their first login, two rows of one name, the registration's checks and
// the row it writes, and the knowledge-base login from the remembered account.
#include "KnowledgeBase/AForumRegistrationDlg.h"

#include "ForumProgramTest.h"

#include "DBUtilities/AUtil.h"
#include "Kernel/AMySqlConnection.h"
#include "KnowledgeBase/AKnowledgeBaseEntry.h"
#include "Registry/ARegistry.h"

#include "core/CObList.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace
{
class AForumRegistrationDlgTest : public ForumProgramTest
{
protected:
    void SetUp() override
    {
        ForumProgramTest::SetUp();
        ASSERT_TRUE(OpenForum());
        m_pProfile = static_cast<AKnowledgeBaseEntry*>(m_pFrame->GetForumProfiles().GetHead());
        ASSERT_TRUE(m_pProfile->GetConnection() && m_pProfile->GetConnection()->isConnected());
    }
    // The stored password of the user; "" when the user has no row.
    std::string StoredPassword(const std::string& user)
    {
        return Query("SELECT password FROM `user` WHERE username = '" + user + "'");
    }
    // The user's row holds a hash that the password verifies and another password does not.
    bool HoldsHashOf(const char* pszUser, const char* pszPassword)
    {
        std::string user = pszUser;
        for (size_t at = user.find('\''); at != std::string::npos; at = user.find('\'', at + 2))
            user.insert(at, 1, '\'');
        if (StoredPassword(user).rfind("$argon2id$", 0) != 0)
            return false;
        CString right;
        CString wrong;
        return AForumRegistrationDlg::CountAccounts(m_pProfile->GetConnection(), m_pProfile->GetDatabase(),
                                                    pszUser, pszPassword, FALSE, right) &&
               AForumRegistrationDlg::CountAccounts(m_pProfile->GetConnection(), m_pProfile->GetDatabase(),
                                                    pszUser, "not it", FALSE, wrong) &&
               right == "1" && wrong == "0";
    }
    static std::string Cell(AForumRegistrationDlg& dialog, int nRow, int nColumn)
    {
        char text[101] = {};
        dialog.GetForumList().GetItemText(nRow, nColumn, text, sizeof(text));
        return text;
    }
    static bool Enabled(AForumRegistrationDlg& dialog, UINT nID)
    {
        return dialog.GetDlgItem(nID)->IsWindowEnabled() != FALSE;
    }
    // Logs in at the first row; the status line's text.
    std::string LogIn(const char* pszUser, const char* pszPassword)
    {
        std::string status;
        Register(
            [&](AForumRegistrationDlg& dialog)
            {
                SelectForumRow(dialog, 0);
                status = TypeAndPressOk(dialog, pszUser, pszPassword);
            });
        return status;
    }
    CString RememberedUser() { return AUtil().GetKnowledgeBaseUser(m_pProfile); }

    AKnowledgeBaseEntry* m_pProfile = nullptr;
};
} // namespace

TEST_F(AForumRegistrationDlgTest, TheListShowsEachProfileWithItsStatusAndAccountAndTheEditsFollowTheStatus)
{
    // Four profiles: the forum's with a right account, one on the same server with a wrong one,
    // one whose connection was refused with a remembered account, one never registered.
    CObList& profiles = m_pFrame->GetForumProfiles();
    auto* pWrong = new AKnowledgeBaseEntry("Second", m_pProfile->GetDatabase(), m_pProfile->GetConnection());
    auto* pRefused = new AKnowledgeBaseEntry("Refused", m_pProfile->GetDatabase(), nullptr);
    auto* pFresh = new AKnowledgeBaseEntry("Fresh", m_pProfile->GetDatabase(), m_pProfile->GetConnection());
    profiles.AddTail(pWrong);
    profiles.AddTail(pRefused);
    profiles.AddTail(pFresh);
    ASSERT_TRUE(AForumRegistrationDlg::RememberAccount("TarvikSQL", "alice", "wonder"));
    ASSERT_TRUE(AForumRegistrationDlg::RememberAccount("Second", "bob", "wrong"));
    ASSERT_TRUE(AForumRegistrationDlg::RememberAccount("Refused", "", "x"));

    Register(
        [&](AForumRegistrationDlg& dialog)
        {
            EXPECT_EQ(dialog.GetStatus(), "Please select a forum in the forum listbox.");
            for (UINT nID : {AForumRegistrationDlg::kUserNameId, AForumRegistrationDlg::kPasswordId,
                             AForumRegistrationDlg::kEmailId, AForumRegistrationDlg::kConfirmId})
                EXPECT_FALSE(Enabled(dialog, nID)) << nID;
            EXPECT_EQ(dialog.GetForumList().GetItemCount(), AForumRegistrationDlg::kListRows);
            const struct
            {
                const char* forum;
                const char* status;
                const char* registered;
                const char* user;
            } kRows[] = {{"TarvikSQL", "active", "registered", "alice"},
                         {"Second", "active", "registered but wrong user or password", "bob"},
                         {"Refused", "inactive", "registered - but not checked", "unknown"},
                         {"Fresh", "active", "not registered", "unknown"},
                         {"", "", "", ""}};
            for (int r = 0; r < 5; ++r)
            {
                EXPECT_EQ(Cell(dialog, r, 0), kRows[r].forum) << r;
                EXPECT_EQ(Cell(dialog, r, 1), kRows[r].status) << r;
                EXPECT_EQ(Cell(dialog, r, 2), kRows[r].registered) << r;
                EXPECT_EQ(Cell(dialog, r, 3), kRows[r].user) << r;
            }
            EXPECT_EQ(Cell(dialog, AForumRegistrationDlg::kListRows - 1, 0), "");

            // OK without a forum: whatever the fields hold.
            EXPECT_EQ(TypeAndPressOk(dialog, "alice", "wonder", "a@b.c", "wonder"),
                      "Please select a forum in the forum listbox.");
            SelectForumRow(dialog, 2);
            EXPECT_FALSE(Enabled(dialog, AForumRegistrationDlg::kUserNameId)) << "an inactive forum";
            EXPECT_FALSE(Enabled(dialog, AForumRegistrationDlg::kConfirmId));
            SelectForumRow(dialog, 3);
            EXPECT_TRUE(Enabled(dialog, AForumRegistrationDlg::kUserNameId)) << "an active forum";
            EXPECT_TRUE(Enabled(dialog, AForumRegistrationDlg::kEmailId));
            // A login at "Fresh" lists it as registered at once.
            EXPECT_EQ(TypeAndPressOk(dialog, "carol", "singer"), "User found and registered at Fresh");
            EXPECT_EQ(Cell(dialog, 3, 2), "registered");
            EXPECT_EQ(Cell(dialog, 3, 3), "carol");
        });
    EXPECT_EQ(m_nRegistrationDialogs, 1);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AForumRegistrationDlgTest, UserAndPasswordAloneLogInAndLegacyRowsBecomeHashes)
{
    // bob's row holds the plain password, alice's its MD5 digest.
    ASSERT_TRUE(m_forum.Db().Exec("INSERT INTO `user` (username, password) VALUES ('o''brien', 'shamrock')"));
    const std::string md5 = Query("SELECT MD5('wonder')");
    EXPECT_EQ(LogIn("alice", md5.c_str()), "User or password not found at TarvikSQL")
        << "the digest is no password";
    EXPECT_EQ(LogIn("alice", "wrong"), "User or password not found at TarvikSQL");
    EXPECT_STREQ(RememberedUser(), "");
    EXPECT_EQ(StoredPassword("alice"), md5) << "a failed login rewrites nothing";

    const struct
    {
        const char* user;
        const char* password;
    } kAccounts[] = {{"alice", "wonder"}, {"bob", "builder"}, {"o'brien", "shamrock"}};
    for (const auto& account : kAccounts)
    {
        EXPECT_EQ(LogIn(account.user, account.password), "User found and registered at TarvikSQL")
            << account.user;
        EXPECT_STREQ(RememberedUser(), account.user);
        EXPECT_TRUE(HoldsHashOf(account.user, account.password)) << account.user << " is a hash now";
        // The hash logs in, the old forms no more.
        EXPECT_EQ(LogIn(account.user, account.password), "User found and registered at TarvikSQL")
            << account.user;
    }
    EXPECT_EQ(LogIn("alice", md5.c_str()), "User or password not found at TarvikSQL");
    // A quote in the name changes nothing in the statement.
    EXPECT_EQ(LogIn("x' OR '1'='1", "x' OR '1'='1"), "User or password not found at TarvikSQL");

    // The remembered account logs in without the dialog; a wrong one opens it.
    const int nDialogs = m_nRegistrationDialogs;
    EXPECT_TRUE(AUtil().LoginKnowledgeBase(&m_pFrame->GetForumProfiles()));
    EXPECT_EQ(m_nRegistrationDialogs, nDialogs);
    ASSERT_TRUE(AForumRegistrationDlg::RememberAccount("TarvikSQL", "alice", "wrong"));
    EXPECT_FALSE(AUtil().LoginKnowledgeBase(&m_pFrame->GetForumProfiles()));
    EXPECT_EQ(m_nRegistrationDialogs, nDialogs + 1);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AForumRegistrationDlgTest, TwoRowsOfOneNameAreNoValidAccount)
{
    ASSERT_TRUE(m_forum.Db().Exec("ALTER TABLE `user` DROP INDEX username"));
    ASSERT_TRUE(m_forum.Db().Exec("INSERT INTO `user` (username, password) VALUES ('bob', 'builder')"));
    EXPECT_EQ(LogIn("bob", "builder"), "User or password not found at TarvikSQL");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM `user` WHERE password = 'builder'"), "2") << "nothing rewritten";
}

TEST_F(AForumRegistrationDlgTest, RegistrationChecksItsFieldsAndWritesOneHashedUserRow)
{
    const std::string users = Query("SELECT COUNT(*) FROM `user`");
    const long long before = std::time(nullptr) - 600;
    Register(
        [&](AForumRegistrationDlg& dialog)
        {
            SelectForumRow(dialog, 0);
            const struct
            {
                const char *user, *password, *email, *confirm, *status;
            } kRefused[] = {
                {"dave", "pw", "dave@example.org", "", "The password has not been confirmed correctly"},
                {"dave", "pw", "dave@example.org", "PW", "The password has not been confirmed correctly"},
                {"dave", "pw", "", "pw", "Please enter a valid e-mail address"},
                {"", "pw", "", "", "Please enter a valid e-mail address"},
                {"alice", "pw", "a@example.org", "pw",
                 "User alice already exists. Please try another one ..."},
            };
            for (const auto& c : kRefused)
                EXPECT_EQ(TypeAndPressOk(dialog, c.user, c.password, c.email, c.confirm), c.status)
                    << c.status;
            EXPECT_EQ(Query("SELECT COUNT(*) FROM `user`"), users);

            EXPECT_EQ(TypeAndPressOk(dialog, "d'ave", "s3cret'", "dave@example.org", "s3cret'"),
                      "You are now registered at TarvikSQL.");
            EXPECT_EQ(Cell(dialog, 0, 2), "registered");
            EXPECT_EQ(Cell(dialog, 0, 3), "d'ave");
        });
    EXPECT_EQ(Query("SELECT COUNT(*) FROM `user` WHERE username = 'd''ave'"), "1");
    EXPECT_TRUE(HoldsHashOf("d'ave", "s3cret'"));
    EXPECT_EQ(
        Query("SELECT CONCAT_WS('|', usergroupid, email, styleid, parentemail, coppauser, homepage, icq, "
              "aim, yahoo, signature, adminemail, invisible, usertitle, customtitle, daysprune, lastvisit, "
              "posts, timezoneoffset, emailnotification, buddylist, ignorelist, pmfolders, receivepm, "
              "emailonpm, pmpopup, avatarid, options, birthday, maxposts, startofweek, ipaddress, "
              "referrerid, nosessionhash) FROM `user` WHERE username = 'd''ave'"),
        "2|dave@example.org|1||0||||||1|1|TarvikSQL User||1|-1|0|0|1||||1|0|0|0|15|0000-00-00|-1|1||0|0");
    const std::string times =
        Query("SELECT CONCAT_WS('|', joindate, cookieuser, lastactivity, lastpost) FROM "
              "`user` WHERE username = 'd''ave'");
    for (size_t at = 0, next; at < times.size(); at = next + 1)
    {
        next = times.find('|', at);
        if (next == std::string::npos)
            next = times.size();
        EXPECT_GT(std::atoll(times.substr(at, next - at).c_str()), before) << times;
    }
    EXPECT_GT(std::atoll(Query("SELECT userid FROM `user` WHERE username = 'd''ave'").c_str()), 3)
        << "the server's id";
    EXPECT_STREQ(RememberedUser(), "d'ave");
    // The remembered account now logs in without a dialog.
    EXPECT_TRUE(AUtil().LoginKnowledgeBase(&m_pFrame->GetForumProfiles()));
    EXPECT_EQ(m_nRegistrationDialogs, 1);
    EXPECT_TRUE(m_boxes.empty());
}
