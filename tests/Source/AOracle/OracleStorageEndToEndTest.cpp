// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Storage and accounts end to end, through the running program (offscreen) with the stand-in OCI
// as OracleLibraryPath: Database > Connect to Oracle with the login answered in its dialog, then
// from the work tree Tablespaces, a tablespace, its Data Files (sizes and status pictures) and its
// Dependent Objects (its users, tables and indexes); "Set object offline" chosen from the
// tablespace's menu and confirmed; Profiles, a profile and its Users.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "OciDictionaryFixture.h"

#include "ui/MessageBoxTestHooks.h"

#include <algorithm>

namespace
{
class OracleStorageEndToEndTest : public OracleTreeTest
{
};

using Shown = std::vector<std::pair<std::string, int>>;
} // namespace

TEST_F(OracleStorageEndToEndTest, TablespaceFilesAndDependentsAndAProfilesUsersFromTheWorkTree)
{
    OciDictionaryFixture dictionary(standIn);
    dictionary.AddTablespace("USERS", 64, 64, 1, "2147483645", 0, 64, "ONLINE", "PERMANENT", "LOGGING",
                             "LOCAL", "SYSTEM");
    dictionary.AddDatafile("USERS", "/u01/oradata/users01.dbf", 4, 51200, 0, 0, "NO", "ONLINE", 0);
    dictionary.AddDatafile("USERS", "/u01/oradata/users02.dbf", 5, 10240, 0, 0, "NO", "RECOVER", 0);
    dictionary.AddDbaUser("APP", "", "OPEN", "", "USERS", "USERS", "CLERKS");
    dictionary.AddProfile("CLERKS", {{"IDLE_TIME", "30"}});
    ASSERT_TRUE(dictionary.Errors().IsEmpty()) << dictionary.Errors();
    Sql("INSERT INTO sys.dba_tables(owner, table_name, tablespace_name) VALUES ('APP', 'EMP', 'USERS');"
        " INSERT INTO sys.dba_indexes(owner, index_name, index_type, tablespace_name) VALUES"
        " ('APP', 'PK_EMP', 'NORMAL', 'USERS')");

    auto* pRoot = dynamic_cast<ATreeOracleRoot*>(RunConnectCommand(32787, AnswerOracleLogin));
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pTablespaces = Open(pRoot, "Tablespaces");
    ASSERT_NE(pTablespaces, nullptr);
    ATreeElement* pUsers = Open(pTablespaces, "USERS");
    ASSERT_NE(pUsers, nullptr);
    EXPECT_EQ(Labels(pUsers), (std::vector<std::string>{"Dependent Objects [3]", "Data Files [2]"}));

    ATreeElement* pFiles = Open(pUsers, "Data Files");
    ASSERT_NE(pFiles, nullptr);
    // In the server's order, which the stand-in gives last row first.
    Shown files = Folders(pFiles);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files,
              (Shown{{"/u01/oradata/users01.dbf (50 MB)", 65}, {"/u01/oradata/users02.dbf (10 MB)", 163}}));
    ATreeElement* pDependents = Open(pUsers, "Dependent Objects");
    ASSERT_NE(pDependents, nullptr);
    Shown dependents = Folders(pDependents);
    std::sort(dependents.begin(), dependents.end());
    EXPECT_EQ(dependents, (Shown{{"APP", 73}, {"APP.EMP", 9}, {"APP.PK_EMP", 11}}));

    // Set object offline from the tablespace's menu, confirmed: the report, the picture unchanged.
    std::vector<std::string> questions;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            return IDYES;
        });
    standIn.ClearRecord();
    RightClick(pUsers, [](HMENU) -> UINT { return 8758; });
    AfxSetMessageBoxHook({});
    EXPECT_EQ(questions,
              (std::vector<std::string>{"Are you sure you want to set the active object offline ?"}));
    const std::vector<CString> statements = standIn.Statements();
    EXPECT_NE(std::find(statements.begin(), statements.end(), CString("ALTER TABLESPACE USERS OFFLINE")),
              statements.end());
    EXPECT_NE(Output().Find("Object USERS has been set to offline"), -1) << Output();
    EXPECT_EQ(Image(pUsers), 64);

    ATreeElement* pProfiles = Open(pRoot, "Profiles");
    ASSERT_NE(pProfiles, nullptr);
    ATreeElement* pClerks = Open(pProfiles, "CLERKS");
    ASSERT_NE(pClerks, nullptr);
    ATreeElement* pProfileUsers = Open(pClerks, "Users");
    ASSERT_NE(pProfileUsers, nullptr);
    EXPECT_EQ(Label(pProfileUsers), "Users [1]");
    EXPECT_EQ(Folders(pProfileUsers), (Shown{{"APP", 73}}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
