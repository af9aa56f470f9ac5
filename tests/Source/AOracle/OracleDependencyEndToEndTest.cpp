// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The dependency and grant folders end to end through the running program (offscreen) with the
// stand-in OCI as OracleLibraryPath: Database > Connect to Oracle with the login "scott" answered
// in its dialog, the tree opened from the root through Schemas and SCOTT to a table, whose
// "Dependent On" (a type and a library, the library a placeholder) and "Dependent Objects" (a
// valid view and an invalid trigger) are expanded from the work tree; then a view's grants
// folder, which the lower-case login sees as its own: "Grants Made", with both grant labels and
// their pictures.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
class OracleDependencyEndToEndTest : public OracleTreeTest
{
};
} // namespace

TEST_F(OracleDependencyEndToEndTest, ATablesDependenciesAndAViewsGrantsAsTheTreeShowsThem)
{
    Sql("DELETE FROM sys.all_users");
    Sql("INSERT INTO sys.all_users(username) VALUES('SCOTT')");
    Sql("INSERT INTO sys.all_tables(owner, table_name) VALUES ('SCOTT', 'EMP')");
    Sql("INSERT INTO sys.all_views(owner, view_name, text) VALUES ('SCOTT', 'EMP_V', 'SELECT * FROM emp')");
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, object_id, status) VALUES"
        " ('SCOTT', 'EMP', 'TABLE', 500, 'VALID'), ('SCOTT', 'EMP_V', 'VIEW', 501, 'VALID'),"
        " ('SCOTT', 'EMP_TRG', 'TRIGGER', 502, 'INVALID'), ('SCOTT', 'ADDR_T', 'TYPE', 503, 'VALID'),"
        " ('SYS', 'EXT_LIB', 'LIBRARY', 504, 'VALID')");
    Sql("INSERT INTO sys.public_dependency(object_id, referenced_object_id) VALUES (500, 503), (500, 504)");
    Sql("INSERT INTO sys.all_dependencies(owner, name, type, referenced_owner, referenced_name, "
        "referenced_type)"
        " VALUES ('SCOTT', 'EMP_V', 'VIEW', 'SCOTT', 'EMP', 'TABLE'),"
        " ('SCOTT', 'EMP_TRG', 'TRIGGER', 'SCOTT', 'EMP', 'TABLE')");
    Sql("INSERT INTO sys.all_tab_privs(grantor, grantee, table_schema, table_name, privilege, grantable) "
        "VALUES"
        " ('SCOTT', 'BOB', 'SCOTT', 'EMP_V', 'SELECT', 'NO'), ('ADMIN', 'ALICE', 'SCOTT', 'EMP_V', 'SELECT', "
        "'YES')");

    ATreeElement* pScott = ConnectAndOpenSchema("SCOTT");
    ASSERT_NE(pScott, nullptr);
    ATreeElement* pEmp = Open(Open(pScott, "Tables"), "EMP");
    ASSERT_NE(pEmp, nullptr);

    ATreeElement* pOn = Find(pEmp, "Dependent On");
    ASSERT_NE(pOn, nullptr);
    EXPECT_EQ(Label(pOn), "Dependent On [2]");
    EXPECT_EQ(Image(pOn), 21);
    Expand(pOn);
    // In the server's order; the library has no node of its own.
    EXPECT_EQ(ChildTexts(pOn),
              (std::vector<std::string>{"Error loading tree element LIBRARY = SYS.EXT_LIB", "SCOTT.ADDR_T"}));
    EXPECT_EQ(Folders(pOn), (std::vector<std::pair<std::string, int>>{{"SCOTT.ADDR_T", 34}}));

    ATreeElement* pObjects = Find(pEmp, "Dependent Objects");
    ASSERT_NE(pObjects, nullptr);
    EXPECT_EQ(Label(pObjects), "Dependent Objects [2]");
    EXPECT_EQ(Image(pObjects), 22);
    Expand(pObjects);
    // The invalid trigger with its invalid picture, the view with its valid one.
    EXPECT_EQ(Folders(pObjects),
              (std::vector<std::pair<std::string, int>>{{"SCOTT.EMP_TRG", 48}, {"SCOTT.EMP_V", 13}}));

    ATreeElement* pView = Open(Open(pScott, "Views"), "EMP_V");
    ASSERT_NE(pView, nullptr);
    ATreeElement* pGrants = Find(pView, "Grants Made");
    ASSERT_NE(pGrants, nullptr) << "the login scott owns SCOTT's objects";
    EXPECT_EQ(Label(pGrants), "Grants Made [2]");
    EXPECT_EQ(Image(pGrants), 49);
    Expand(pGrants);
    EXPECT_EQ(Folders(pGrants), (std::vector<std::pair<std::string, int>>{
                                    {"ADMIN made Grant  SELECT to ALICE - Grantable: YES", 49},
                                    {" SELECT to BOB - Grantable: NO", 49}}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
