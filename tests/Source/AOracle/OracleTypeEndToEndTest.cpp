// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object types end to end through the running program (offscreen) with the stand-in OCI as
// OracleLibraryPath: Database > Connect to Oracle with the login answered in its dialog, a
// schema's Types expanded from the work tree, a type expanded into its six folders, its Methods
// into the methods with their expand buttons as their parameters and results count, a method into
// its result and parameters; a double click on the type with ExpandOnDoubleClick "0" opens a
// stored-unit editor holding its header with the owner on the first line.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "SqlEditor/AChildStoredUnitFrame.h"

#include "ui/CMDIChildWnd.h"

#include <string>

namespace
{
class OracleTypeEndToEndTest : public OracleTreeTest
{
};
} // namespace

TEST_F(OracleTypeEndToEndTest, ATypeShowsItsFoldersMethodsAndArgumentsAndOpensItsSource)
{
    Sql("DELETE FROM sys.all_users");
    Sql("INSERT INTO sys.all_users(username) VALUES('APP')");
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', 'PERSON_T', "
        "'TYPE', 'VALID'), ('APP', 'PERSON_T', 'TYPE BODY', 'VALID')");
    Sql("INSERT INTO sys.all_source(owner, name, type, line, text) VALUES ('APP', 'PERSON_T', 'TYPE', 2, "
        "'  MEMBER FUNCTION get_name RETURN VARCHAR2);'), ('APP', 'PERSON_T', 'TYPE', 1, 'TYPE   PERSON_T AS "
        "OBJECT (name VARCHAR2(30),\n')");
    Sql("INSERT INTO sys.all_type_attrs(owner, type_name, attr_name, attr_type_name, length) VALUES ('APP', "
        "'PERSON_T', 'NAME', 'VARCHAR2', 30)");
    Sql("INSERT INTO sys.all_type_methods(owner, type_name, method_name, method_no, method_type, results) "
        "VALUES "
        "('APP', 'PERSON_T', 'GET_NAME', 1, 'PUBLIC', 1), ('APP', 'PERSON_T', 'SET_NAME', 2, 'PUBLIC', 0), "
        "('APP', 'PERSON_T', 'TOUCH', 3, 'PUBLIC', 0)");
    Sql("INSERT INTO sys.all_method_params(owner, type_name, method_name, method_no, param_name, param_mode, "
        "param_type_name) VALUES ('APP', 'PERSON_T', 'SET_NAME', 2, 'SELF', 'IN OUT', 'PERSON_T'), ('APP', "
        "'PERSON_T', 'SET_NAME', 2, 'P_NAME', 'IN', 'VARCHAR2'), ('APP', 'PERSON_T', 'SET_NAME', 2, 'P_OLD', "
        "'OUT', 'VARCHAR2'), ('APP', 'PERSON_T', 'TOUCH', 3, 'SELF', 'IN OUT', 'PERSON_T')");
    Sql("INSERT INTO sys.all_method_results(owner, type_name, method_name, method_no, result_type_name) "
        "VALUES "
        "('APP', 'PERSON_T', 'GET_NAME', 1, 'VARCHAR2')");

    ATreeElement* pNode = RunConnectCommand(32787, AnswerOracleLogin);
    auto* pRoot = dynamic_cast<ATreeOracleRoot*>(pNode);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pSchemas = Open(pRoot, "Schemas");
    ASSERT_NE(pSchemas, nullptr);
    ATreeElement* pApp = Open(pSchemas, "APP");
    ASSERT_NE(pApp, nullptr);
    ATreeElement* pTypes = Open(pApp, "Types");
    ASSERT_NE(pTypes, nullptr);
    EXPECT_EQ(Label(pTypes), "Types [1]");
    ATreeElement* pType = Open(pTypes, "PERSON_T");
    ASSERT_NE(pType, nullptr);
    EXPECT_EQ(Image(pType), 34);

    // Its six folders, in order.
    std::vector<std::string> folders;
    for (const std::string& label : Labels(pType))
        folders.push_back(Bare(label));
    EXPECT_EQ(folders, (std::vector<std::string>{"Attributes", "Methods", "Body", "Grants Received",
                                                 "Dependent On", "Dependent Objects"}));
    EXPECT_EQ(Labels(Open(pType, "Attributes")), std::vector<std::string>{"NAME varchar2(30)"});

    // The methods, with an expand button exactly where there are parameters or a result.
    ATreeElement* pMethods = Open(pType, "Methods");
    ASSERT_NE(pMethods, nullptr);
    EXPECT_EQ(Labels(pMethods),
              (std::vector<std::string>{"GET_NAME(public)", "SET_NAME(public)", "TOUCH(public)"}));
    std::vector<std::pair<std::string, bool>> buttons;
    for (ATreeElement* pMethod : Children(pMethods))
        buttons.emplace_back(Label(pMethod).GetString(), pMethod->HasDummyElement() != 0);
    EXPECT_EQ(buttons,
              (std::vector<std::pair<std::string, bool>>{
                  {"GET_NAME(public)", true}, {"SET_NAME(public)", true}, {"TOUCH(public)", false}}));
    EXPECT_EQ(Image(Find(pMethods, "GET_NAME(public)")), 2);
    EXPECT_EQ(Image(Find(pMethods, "SET_NAME(public)")), 1);

    // A method: its result first, then OUT before IN; SELF left out.
    EXPECT_EQ(Labels(Open(pMethods, "GET_NAME(public)")),
              std::vector<std::string>{"ReturnValue OUT VARCHAR2"});
    ATreeElement* pSetName = Open(pMethods, "SET_NAME(public)");
    ASSERT_NE(pSetName, nullptr);
    EXPECT_EQ(Labels(pSetName), (std::vector<std::string>{"P_OLD OUT VARCHAR2", "P_NAME IN VARCHAR2"}));

    // A double click on the type opens its header.
    Settings().m_sExpandOnDoubleClick = "0";
    CMDIChildWnd* pBefore = Main()->MDIGetActive();
    DoubleClick(pType);
    AfxPumpTestEvents(10);
    CMDIChildWnd* pChild = Main()->MDIGetActive();
    ASSERT_NE(pChild, pBefore) << FirstBox();
    EXPECT_NE(dynamic_cast<AChildStoredUnitFrame*>(pChild), nullptr);
    EXPECT_EQ(EditorLines(pChild),
              (std::vector<std::string>{"TYPE APP.PERSON_T AS OBJECT (name VARCHAR2(30),",
                                        "  MEMBER FUNCTION get_name RETURN VARCHAR2);"}));
    pChild->SendMessage(WM_CLOSE);
    AfxPumpTestEvents(10);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
