// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Packages end to end through the running program (offscreen) with the stand-in OCI as
// OracleLibraryPath: Database > Connect to Oracle with the login answered in its dialog, a
// schema's Packages expanded from the work tree, a package expanded into its members, "Body" and
// its folders, a member into its arguments, "Body" into its dependency folders, and under Package
// Bodies a body into "Spec" and its folders, "Spec" into the package's members and folders.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include <string>
#include <vector>

namespace
{
class OraclePackageEndToEndTest : public OracleTreeTest
{
protected:
    // The first child of pNode whose label starts with the text, expanded.
    ATreeElement* ExpandChild(ATreeElement* pNode, const char* pszLabel)
    {
        ATreeElement* pChild = ChildStartingWith(pNode, pszLabel);
        if (pChild)
            Expand(pChild);
        return pChild;
    }
    std::vector<std::string> Classes(ATreeElement* pNode)
    {
        std::vector<std::string> classes;
        for (ATreeElement* pChild : Children(pNode))
            classes.emplace_back(pChild->GetClassName().GetString());
        return classes;
    }
};
} // namespace

TEST_F(OraclePackageEndToEndTest, APackageAndItsBodyExpandIntoMembersArgumentsSpecBodyAndFolders)
{
    Sql("DELETE FROM sys.all_users");
    Sql("INSERT INTO sys.all_users(username) VALUES('APP')");
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', 'EMP_API', "
        "'PACKAGE', 'VALID'), ('APP', 'EMP_API', 'PACKAGE BODY', 'INVALID')");
    // Stored in reverse: the stand-in answers a statement without ORDER BY last row first.
    Sql("INSERT INTO sys.all_arguments(owner, object_name, package_name, overload, argument_name, position, "
        "sequence, in_out, data_type) VALUES"
        " ('APP', 'HIRE', 'EMP_API', NULL, 'P_NAME', 1, 1, 'IN', 'VARCHAR2'),"
        " ('APP', 'SALARY', 'EMP_API', '2', 'P_NAME', 1, 2, 'IN', 'VARCHAR2'),"
        " ('APP', 'SALARY', 'EMP_API', '2', NULL, 0, 1, 'OUT', 'NUMBER'),"
        " ('APP', 'SALARY', 'EMP_API', '1', 'P_ID', 1, 2, 'IN', 'NUMBER'),"
        " ('APP', 'SALARY', 'EMP_API', '1', NULL, 0, 1, 'OUT', 'NUMBER')");

    ATreeElement* pNode = RunConnectCommand(32787, AnswerOracleLogin);
    auto* pRoot = dynamic_cast<ATreeOracleRoot*>(pNode);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pSchemas = ExpandChild(pRoot, "Schemas");
    ASSERT_NE(pSchemas, nullptr);
    ATreeElement* pApp = ExpandChild(pSchemas, "APP");
    ASSERT_NE(pApp, nullptr);
    ATreeElement* pPackages = ExpandChild(pApp, "Packages");
    ASSERT_NE(pPackages, nullptr);
    EXPECT_EQ(Label(pPackages), "Packages [1]");
    ATreeElement* pPackage = ExpandChild(pPackages, "EMP_API");
    ASSERT_NE(pPackage, nullptr);
    EXPECT_EQ(Image(pPackage), 3);
    const std::vector<std::string> packageChildren = {
        "SALARY - 1", "SALARY - 2", "HIRE", "Body", "Grants Received", "Dependent On", "Dependent Objects"};
    EXPECT_EQ(ChildTexts(pPackage), packageChildren);
    EXPECT_EQ(Classes(pPackage),
              (std::vector<std::string>{"ATreeOraclePackageFunction", "ATreeOraclePackageFunction",
                                        "ATreeOraclePackageProcedure", "ATreeOraclePackagePackageBody",
                                        "ATreeOracleGrantMadeRoot", "ATreeOracleDependentOnRoot",
                                        "ATreeOracleDependentObjectsRoot"}));

    // The second overload's arguments.
    ATreeElement* pSalary = ExpandChild(pPackage, "SALARY - 2");
    ASSERT_NE(pSalary, nullptr);
    ATreeElement* pArguments = ExpandChild(pSalary, "Arguments");
    ASSERT_NE(pArguments, nullptr);
    EXPECT_EQ(ChildTexts(pArguments),
              (std::vector<std::string>{"ReturnValue  OUT NUMBER", "P_NAME IN VARCHAR2"}));

    // "Body": the body's two dependency folders.
    ATreeElement* pBodyLink = ExpandChild(pPackage, "Body");
    ASSERT_NE(pBodyLink, nullptr);
    EXPECT_EQ(ChildTexts(pBodyLink), (std::vector<std::string>{"Dependent On", "Dependent Objects"}));

    // The body under its own folder: "Spec" and its folders; "Spec" shows the package's side.
    ATreeElement* pBodies = ExpandChild(pApp, "Package Bodies");
    ASSERT_NE(pBodies, nullptr);
    ATreeElement* pBody = ExpandChild(pBodies, "EMP_API");
    ASSERT_NE(pBody, nullptr);
    EXPECT_EQ(Image(pBody), 8) << "invalid";
    EXPECT_EQ(ChildTexts(pBody), (std::vector<std::string>{"Spec", "Dependent On", "Dependent Objects"}));
    ATreeElement* pSpec = ExpandChild(pBody, "Spec");
    ASSERT_NE(pSpec, nullptr);
    std::vector<std::string> specChildren = packageChildren;
    specChildren.erase(specChildren.begin() + 3);
    EXPECT_EQ(ChildTexts(pSpec), specChildren);
    ATreeElement* pHire = ExpandChild(pSpec, "HIRE");
    ASSERT_NE(pHire, nullptr);
    ATreeElement* pHireArguments = ExpandChild(pHire, "Arguments");
    ASSERT_NE(pHireArguments, nullptr);
    EXPECT_EQ(ChildTexts(pHireArguments), (std::vector<std::string>{"P_NAME IN VARCHAR2"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
