// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the knowledge-base login on the run's MariaDB server: a forum database of the test's
// own with a `user` table holding plain and MD5 passwords, the remembered credentials in the
// registry, the login dialog when none match, and the remembered user name before and after.
#include "DBUtilities/AUtil.h"

#include "AMySqlTestFixture.h"
#include "KnowledgeBase/AForumLoginDlg.h"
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
        Exec("CREATE TABLE `user` (username VARCHAR(64), password VARCHAR(64))");
        Exec("INSERT INTO `user` VALUES ('o''brien', 'shamrock'), ('md5user', MD5('secret')), ('alice', "
             "'wonder')");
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
                pWnd->GetDlgItem(AForumLoginDlg::kUserNameId)->SetWindowText("alice");
                pWnd->GetDlgItem(AForumLoginDlg::kPasswordId)->SetWindowText("wonder");
                pWnd->SendMessage(WM_COMMAND, IDOK);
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

TEST_F(AUtilKnowledgeBaseTest, StoredMd5DigestOfThePasswordLogsIn)
{
    Remember("md5user", "secret");
    EXPECT_TRUE(AUtil().LoginKnowledgeBase(&entries));
    EXPECT_EQ(dialogs, 0);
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
    EXPECT_TRUE(AUtil().LoginKnowledgeBase(&entries));
    EXPECT_EQ(dialogs, 2);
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
