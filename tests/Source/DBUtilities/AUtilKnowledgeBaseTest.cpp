// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the knowledge-base login on the run's MariaDB server: a forum database of the test's
// own with a `user` table holding plain and MD5 passwords, the remembered credentials in the
// registry, the login and registration dialog when none match (it ends only with Cancel, so the
// account it remembered logs in the next time), and the remembered user name before and after.
#include "DBUtilities/AUtil.h"

#include "AMySqlTestFixture.h"
#include "KnowledgeBase/AForumRegistrationDlg.h"
#include "KnowledgeBase/AKnowledgeBaseEntry.h"
#include "Registry/ARegistryKey.h"

#include "core/CObList.h"
#include "ui/CResourceManager.h"
#include "ui/CWnd.h"
#include "ui/UiTestHooks.h"

#include <string>

namespace
{
class AUtilKnowledgeBaseTest : public AMySqlTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitUiForTests());
        CResourceManager::Instance().RemoveAllFolders();
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR));
        AMySqlTest::SetUp();
        Exec("CREATE TABLE `user` (userid INT AUTO_INCREMENT PRIMARY KEY, username VARCHAR(64), password "
             "VARCHAR(128))");
        Exec("INSERT INTO `user` (username, password) VALUES ('o''brien', 'shamrock'), ('md5user', "
             "MD5('secret')), ('alice', 'wonder')");
        entry = new AKnowledgeBaseEntry(database, database, connection.get());
        entries.AddTail(entry);
        AfxSetModalLoopHook(
            [this](CWnd* pWnd)
            {
                ++dialogs;
                if (dialogAnswer == IDCANCEL)
                {
                    pWnd->SendMessage(WM_COMMAND, IDCANCEL);
                    return;
                }
                // The user logs in at the forum, and closes the dialog.
                static_cast<AForumRegistrationDlg*>(pWnd)->GetForumList().SelectRows(0, 0);
                pWnd->GetDlgItem(AForumRegistrationDlg::kUserNameId)->SetWindowText("alice");
                pWnd->GetDlgItem(AForumRegistrationDlg::kPasswordId)->SetWindowText("wonder");
                pWnd->SendMessage(WM_COMMAND, IDOK);
                status = static_cast<AForumRegistrationDlg*>(pWnd)->GetStatus();
                pWnd->SendMessage(WM_COMMAND, IDCANCEL);
            });
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        delete entry;
        AMySqlTest::TearDown();
        CResourceManager::Instance().RemoveAllFolders();
    }
    void Remember(const char* user, const char* password)
    {
        ARegistryKey key;
        ASSERT_TRUE(key.Create(HKEY_LOCAL_MACHINE, AUtil::GetKnowledgeBaseKey(database), KEY_WRITE));
        ASSERT_TRUE(key.WriteString("Username", user));
        ASSERT_TRUE(key.WriteString("Password", AUtil().ScrambleText(password)));
    }

    AKnowledgeBaseEntry* entry = nullptr;
    CObList entries;
    int dialogs = 0;
    int dialogAnswer = IDCANCEL;
    CString status;
};
} // namespace

TEST_F(AUtilKnowledgeBaseTest, RememberedNameWithAQuoteLogsInWithItsOwnPasswordOnly)
{
    Remember("o'brien", "shamrock");
    EXPECT_TRUE(AUtil().LoginKnowledgeBase(&entries));
    EXPECT_EQ(dialogs, 0);

    // The quote does not change the statement: no other row, no error.
    Remember("x' OR '1'='1", "x' OR '1'='1");
    EXPECT_FALSE(AUtil().LoginKnowledgeBase(&entries));
    EXPECT_EQ(dialogs, 1);
    Remember("o'brien", "wrong");
    EXPECT_FALSE(AUtil().LoginKnowledgeBase(&entries));
    EXPECT_EQ(dialogs, 2);
}

TEST_F(AUtilKnowledgeBaseTest, StoredMd5DigestOfThePasswordLogsInAndBecomesAHash)
{
    Remember("md5user", "secret");
    EXPECT_TRUE(AUtil().LoginKnowledgeBase(&entries));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(std::string(Query("SELECT LEFT(password, 10) FROM `user` WHERE username = 'md5user'")),
              "$argon2id$");
    EXPECT_TRUE(AUtil().LoginKnowledgeBase(&entries)) << "the hash logs in";
    // The digest itself is not the password.
    Exec("UPDATE `user` SET password = 'plain' WHERE username = 'md5user'");
    Remember("md5user", std::string(Query("SELECT MD5('plain')")).c_str());
    EXPECT_FALSE(AUtil().LoginKnowledgeBase(&entries));
}

TEST_F(AUtilKnowledgeBaseTest, WithoutCredentialsTheLoginDialogAsksAndIsRemembered)
{
    EXPECT_STREQ(AUtil().GetKnowledgeBaseUser(entry), "");
    EXPECT_FALSE(AUtil().LoginKnowledgeBase(&entries)); // Cancel
    EXPECT_EQ(dialogs, 1);
    EXPECT_STREQ(AUtil().GetKnowledgeBaseUser(entry), "");

    dialogAnswer = IDOK;
    EXPECT_FALSE(AUtil().LoginKnowledgeBase(&entries)) << "the dialog never ends with OK";
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(status, "User found and registered at " + database);
    EXPECT_STREQ(AUtil().GetKnowledgeBaseUser(entry), "alice");
    // The password is kept in the stored form, and the next login needs no dialog.
    ARegistryKey key;
    ASSERT_TRUE(key.Open(HKEY_LOCAL_MACHINE, AUtil::GetKnowledgeBaseKey(database), KEY_READ));
    CString stored;
    ASSERT_TRUE(key.ReadString("Password", stored));
    EXPECT_STRNE(stored, "wonder");
    EXPECT_STREQ(AUtil().UnscrambleText(stored), "wonder");
    EXPECT_TRUE(AUtil().LoginKnowledgeBase(&entries));
    EXPECT_EQ(dialogs, 2);
}

TEST_F(AUtilKnowledgeBaseTest, EntriesWithoutAnOpenConnectionAreSkippedAndAnEmptyListFails)
{
    CObList none;
    EXPECT_FALSE(AUtil().LoginKnowledgeBase(&none));
    EXPECT_FALSE(AUtil().LoginKnowledgeBase(nullptr));
    EXPECT_EQ(dialogs, 0);

    Remember("alice", "wonder");
    AKnowledgeBaseEntry closed("closed", database, nullptr);
    CObList both;
    both.AddTail(&closed);
    both.AddTail(entry);
    EXPECT_TRUE(AUtil().LoginKnowledgeBase(&both));
    EXPECT_EQ(dialogs, 0);
}
