// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle tree's packages, against the stand-in OCI in the started program, beyond
// the classes' facts: the package's member list (its statement, the members' labels, classes and
// package, the children's order and the dependency folders' object types), a failing member list,
// the members' argument folders (also of a member read from a project), the package body with
// its "Spec" and the package with its "Body", the source of package and body in their editors,
// a new unit, the drops, and the package call wizard.
#include "OracleTreeHelpers.h"
#include "OracleStoredCodeTest.h"

#include "AOracle/ATreeOracleArgumentRoot.h"
#include "AOracle/ATreeOracleStoredCode.h"
#include "AOracle/ATreeOracleCodeFolders.h"
#include "AOracle/ATreeOraclePackageFunction.h"
#include "AOracle/ATreeOraclePackageProcedure.h"
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard2.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard4.h"
#include "Dialogs/OracleDialogs/AOracleSourceDlg.h"
#include "Wizard/WizardDlg.h"

#include "ui/CListBox.h"
#include "ui/CMDIChildWnd.h"

#include <string>
#include <vector>

namespace
{
class OraclePackageTest : public OracleStoredCodeTest
{
protected:
    // The members of PKG_A: the function CALC with the overloads 1 and 2, the procedure INIT
    // without arguments and the procedure SET_X with two; beside them a member of another package
    // and a standalone function. The stand-in hands rows without ORDER BY back last inserted
    // first, so the members come as CALC 1, CALC 2, INIT, SET_X.
    void AddMembers()
    {
        // The member query is meant to find one row for a member, so the rows differ in position
        // and sequence: CALC matches by its return row (0, 1), INIT by (1, 0) and SET_X by P_X (1,
        // 1). P_A and P_B (1, 2) and P_Y (2, 2) fall through the filter. Changing a sequence here
        // can drop a member or list it twice.
        Sql("INSERT INTO sys.all_arguments(owner, object_name, package_name, overload, argument_name, "
            "position, sequence, in_out, data_type) VALUES"
            " ('APP', 'SET_X', 'PKG_A', NULL, 'P_Y', 2, 2, 'IN', 'DATE'),"
            " ('APP', 'SET_X', 'PKG_A', NULL, 'P_X', 1, 1, 'IN', 'NUMBER'),"
            " ('APP', 'INIT', 'PKG_A', NULL, NULL, 1, 0, 'IN', NULL),"
            " ('APP', 'CALC', 'PKG_A', '2', 'P_B', 1, 2, 'IN', 'VARCHAR2'),"
            " ('APP', 'CALC', 'PKG_A', '2', NULL, 0, 1, 'OUT', 'NUMBER'),"
            " ('APP', 'CALC', 'PKG_A', '1', 'P_A', 1, 2, 'IN', 'NUMBER'),"
            " ('APP', 'CALC', 'PKG_A', '1', NULL, 0, 1, 'OUT', 'NUMBER'),"
            " ('APP', 'OTHER', 'PKG_B', NULL, 'P_Z', 1, 1, 'IN', 'NUMBER'),"
            " ('APP', 'LONE', NULL, NULL, NULL, 0, 1, 'OUT', 'NUMBER')");
    }
    // A package body (bBody) or a package of APP under the schema, named as its folder names it.
    ATreeOracleElement* AddUnit(bool bBody, const CString& name)
    {
        // The class given to AddNode decides the kind of node; the common base type returned lets
        // a table of cases run packages and bodies through the same steps.
        if (bBody)
            return AddNode<ATreeOraclePackageBody>(name);
        return AddNode<ATreeOraclePackage>(name);
    }
    // What a member is: "<label> <class> <package> <overload>".
    static std::string Member(ATreeElement* pNode)
    {
        // Both strings stay empty for a node that is neither a package function nor a package
        // procedure. An empty overload leaves a trailing blank in the result, which the expected
        // strings have to carry too.
        CString package, overload;
        if (auto* pFunction = dynamic_cast<ATreeOraclePackageFunction*>(pNode))
            package = pFunction->GetPackageName(), overload = pFunction->GetOverload();
        else if (auto* pProcedure = dynamic_cast<ATreeOraclePackageProcedure*>(pNode))
            package = pProcedure->GetPackageName(), overload = pProcedure->GetOverload();
        // Starting from a std::string makes the whole chain a string concatenation; two bare
        // character pointers could not be added.
        return std::string(pNode->GetName()) + " " + pNode->GetClassName().GetString() + " " +
               package.GetString() + " " + overload.GetString();
    }
    // A dependency folder as "<class> <object type or -none->".
    static std::string Folder(ATreeElement* pNode)
    {
        // The object type is the third stored parameter, so the size is tested before index 2 is
        // read. A folder with fewer parameters gives "-none-", while one that stored an empty type
        // would give its class name and a blank; the two cases stay distinguishable.
        CStringArray& parameters = pNode->GetStoredParameters();
        return std::string(pNode->GetClassName()) + " " +
               (parameters.GetSize() > 2 ? parameters[2].GetString() : "-none-");
    }
    // The children of a node from the first that is not a member, as Folder shows them.
    std::vector<std::string> Folders(ATreeElement* pNode)
    {
        // Collects the non-member children wherever they stand, so the result says nothing about
        // their place among the members. Tests that care about the place check a child by its
        // index.
        std::vector<std::string> folders;
        for (ATreeElement* pChild : Children(pNode))
            if (dynamic_cast<ATreeOraclePackageFunction*>(pChild) == nullptr &&
                dynamic_cast<ATreeOraclePackageProcedure*>(pChild) == nullptr)
                folders.push_back(Folder(pChild));
        return folders;
    }
    // Counterpart of Folders: the children that are package functions or procedures, in tree order
    // and written by Member. Both use the same two casts, so a child lands in exactly one of the
    // two lists.
    std::vector<std::string> Members(ATreeElement* pNode)
    {
        std::vector<std::string> members;
        for (ATreeElement* pChild : Children(pNode))
            if (dynamic_cast<ATreeOraclePackageFunction*>(pChild) ||
                dynamic_cast<ATreeOraclePackageProcedure*>(pChild))
                members.push_back(Member(pChild));
        return members;
    }
};

// The expected members of PKG_A, shared by the package and the "Spec" tests. An overloaded member
// has its number in the label as well as at the end; INIT and SET_X have no overload and so end in
// a blank.
const std::vector<std::string> kPackageMembers = {
    "CALC - 1 ATreeOraclePackageFunction PKG_A 1", "CALC - 2 ATreeOraclePackageFunction PKG_A 2",
    "INIT ATreeOraclePackageProcedure PKG_A ", "SET_X ATreeOraclePackageProcedure PKG_A "};
// The folders that a package and a "Spec" node have in common. The grants folder stores no object
// type; the dependency folders name PACKAGE, also when they hang under a body's "Spec".
const std::vector<std::string> kHeaderFolders = {"ATreeOracleGrantMadeRoot -none-",
                                                 "ATreeOracleDependentOnRoot PACKAGE",
                                                 "ATreeOracleDependentObjectsRoot PACKAGE"};
} // namespace

// ---- The package's children ----

TEST_F(OraclePackageTest, APackageListsItsMembersByPositionAndOverloadThenBodyGrantsAndDependencies)
{
    AddMembers();
    ATreeOraclePackage* pPackage = AddNode<ATreeOraclePackage>("PKG_A");
    ASSERT_NE(pPackage, nullptr);
    // Clears what seeding and adding the node recorded, so that the comparison below sees the
    // expansion alone.
    standIn.ClearRecord();
    Expand(pPackage);
    // The text is compared character by character, runs of blanks included, so reformatting the
    // query in the node's code fails here. The condition on position and sequence reduces a
    // member's argument rows to one: of the CALC 1 rows (0, 1) and (1, 2), the first alone passes.
    EXPECT_EQ(
        OwnStatements(),
        (std::vector<CString>{"SELECT owner,        object_name,        position,        overload  FROM   "
                              "all_arguments WHERE  owner = 'APP' AND    package_name = 'PKG_A' AND    "
                              "((position = 0 AND sequence = 1) OR         (position = 1 AND sequence IN "
                              "(0, 1)))"}));
    EXPECT_EQ(Members(pPackage), kPackageMembers);
    // A package puts its "Body" node ahead of the folders shared with "Spec".
    std::vector<std::string> folders = {"ATreeOraclePackagePackageBody -none-"};
    folders.insert(folders.end(), kHeaderFolders.begin(), kHeaderFolders.end());
    EXPECT_EQ(Folders(pPackage), folders);
    const std::vector<ATreeElement*> children = Children(pPackage);
    // Four members, "Body" and three folders make 8. Stopping here on another count keeps the
    // indexed reads below within the vector.
    ASSERT_EQ(children.size(), 8u);
    // Index 4 is the first child after the four members. Its label is fixed, while its object name
    // remains that of the package.
    EXPECT_EQ(Label(children[4]), "Body");
    EXPECT_EQ(children[4]->GetObjectName(), "PKG_A");
    // Index 0 is a function and index 2 a procedure, so the two checks touch both member classes.
    EXPECT_EQ(children[0]->GetIconId(), 141);
    EXPECT_EQ(Image(children[2]), 1);

    // Expanded again: nothing runs, nothing is added.
    standIn.ClearRecord();
    // OnExpanding is called directly on a node whose children are already loaded; it has to return
    // without a query and leave the 8 children as they are.
    pPackage->OnExpanding();
    EXPECT_TRUE(standIn.Statements().empty());
    EXPECT_EQ(Children(pPackage).size(), 8u);

    // "Body": what the body depends on, and what depends on any object of the package's name.
    standIn.ClearRecord();
    Expand(children[4]);
    // "Body" builds its folders from what the node already knows and reads nothing from the
    // database.
    EXPECT_TRUE(OwnStatements().empty());
    EXPECT_EQ(Folders(children[4]), (std::vector<std::string>{"ATreeOracleDependentOnRoot PACKAGE BODY",
                                                              "ATreeOracleDependentObjectsRoot -none-"}));
    // Refresh re-creates the two.
    children[4]->RefreshNode();
    // Two and not four: the refresh has to remove the old folders before it adds the new ones.
    EXPECT_EQ(Folders(children[4]).size(), 2u);

    // A package without members: "Body" and the three folders.
    ATreeOraclePackage* pEmpty = AddNode<ATreeOraclePackage>("EMPTY");
    ASSERT_NE(pEmpty, nullptr);
    Expand(pEmpty);
    EXPECT_TRUE(Members(pEmpty).empty());
    EXPECT_EQ(Folders(pEmpty), folders);
    // Checked last, so a message box from any step above fails the test and its text is printed.
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OraclePackageTest, EachMemberListsTheArgumentsOfItsOwnOverloadAlsoWhenReadFromAProject)
{
    AddMembers();
    ATreeOraclePackage* pPackage = AddNode<ATreeOraclePackage>("PKG_A");
    ASSERT_NE(pPackage, nullptr);
    Expand(pPackage);
    // Indices 0 to 3 are CALC 1, CALC 2, INIT and SET_X. The folders follow them in the same
    // vector, which is why at least 4 children are asked for and not exactly 4.
    const std::vector<ATreeElement*> members = Children(pPackage);
    ASSERT_GE(members.size(), 4u);
    struct Case
    {
        size_t nMember;
        std::vector<std::string> arguments;
    };
    // CALC 1 and CALC 2 share owner, package and name, so the overload alone decides between P_A
    // and P_B. The row at position 0 appears as ReturnValue. INIT does have a row, but without an
    // argument name, and it yields no child.
    const Case cases[] = {
        {0, {"ReturnValue  OUT NUMBER", "P_A IN NUMBER"}},
        {1, {"ReturnValue  OUT NUMBER", "P_B IN VARCHAR2"}},
        {2, {}},
        {3, {"P_X IN NUMBER", "P_Y IN DATE"}},
    };
    for (const Case& c : cases)
    {
        ATreeElement* pMember = members[c.nMember];
        Expand(pMember);
        const std::vector<ATreeElement*> folders = Children(pMember);
        ASSERT_EQ(folders.size(), 1u) << Member(pMember);
        auto* pArguments = dynamic_cast<ATreeOracleArgumentRoot*>(folders[0]);
        ASSERT_NE(pArguments, nullptr);
        EXPECT_EQ(pArguments->GetPackageName(), "PKG_A");
        Expand(pArguments);
        EXPECT_EQ(ChildTexts(pArguments), c.arguments) << Member(pMember);
        // Expanded once more: no second folder.
        pMember->OnExpanding();
        EXPECT_EQ(Children(pMember).size(), 1u);
    }

    // The package name and the overload are stored (2 also when empty), so a member read from a
    // project or cloned lists its own arguments; without parameter 3 it has none.
    EXPECT_EQ(members[2]->GetStoredParameters().GetSize(), 4);
    EXPECT_EQ(members[2]->GetStoredParameters()[2], "");
    struct Saved
    {
        std::vector<const char*> parameters;
        std::vector<std::string> arguments;
    };
    // The order is owner, object name, overload, package. The first case has to reach P_B of
    // overload 2 and not P_A of overload 1; the second stops after the object name.
    const Saved saved[] = {
        {{"APP", "CALC", "2", "PKG_A"}, {"ReturnValue  OUT NUMBER", "P_B IN VARCHAR2"}},
        {{"APP", "CALC"}, {}},
    };
    for (const Saved& s : saved)
    {
        CRuntimeClass* pClass = nullptr;
        // The class is found by its name as text and created without arguments, so a new node
        // knows nothing of its member until InitializeClass hands it the parameters. That has to
        // happen before the node is expanded.
        ASSERT_TRUE(AClassRegistrar::LookupNodeClass("ATreeOraclePackageFunction", pClass));
        auto* pRead = dynamic_cast<ATreeOraclePackageFunction*>(pClass->CreateObject());
        ASSERT_NE(pRead, nullptr);
        CStringArray parameters;
        for (const char* pszParameter : s.parameters)
            parameters.Add(pszParameter);
        pRead->InitializeClass(&parameters);
        // The label differs from the member's name on purpose of the check: arguments of CALC
        // under a node called READ can only come from the stored parameters.
        pRead->SetName("READ");
        ASSERT_NE(Insert(pRead, pSchema), nullptr);
        // The clone is given the root's connection and is added to the work bar before it is
        // expanded. Holding it to the same expectation as the node it came from shows that the
        // parameters were carried over.
        ATreeElement* pClone = pRead->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
        ASSERT_NE(pClone, nullptr);
        WorkBar()->AddElement(pClone, pClone->GetTreeItem());
        // The cast gives both entries of the braced list one type; with two different pointer
        // types the list could not be deduced.
        for (ATreeElement* pNode : {static_cast<ATreeElement*>(pRead), pClone})
        {
            Expand(pNode);
            // The argument folder is there even for the member without a package; it is the
            // folder's own list that stays empty.
            ASSERT_EQ(Children(pNode).size(), 1u);
            Expand(Children(pNode)[0]);
            EXPECT_EQ(ChildTexts(Children(pNode)[0]), s.arguments) << s.parameters.size();
        }
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OraclePackageTest, AFailingMemberListShowsItsBoxUnderThePackageAndOnlyTracesUnderSpec)
{
    ATreeOraclePackage* pPackage = AddNode<ATreeOraclePackage>("PKG_A");
    ATreeOraclePackageBody* pBody = AddNode<ATreeOraclePackageBody>("PKG_A");
    ASSERT_NE(pPackage, nullptr);
    ASSERT_NE(pBody, nullptr);
    // The "Spec" node exists only once the body is expanded, so this comes before the script that
    // makes the member query fail.
    Expand(pBody);
    ATreeElement* pSpec = Children(pBody).at(0);
    ASSERT_EQ(Label(pSpec), "Spec");
    // The pattern covers both member queries, since the package's and the "Spec" node's statement
    // begin with the same words and differ only further on.
    Script("query SELECT owner,*\nerror 942 ORA-00942: table or view does not exist\n");
    for (ATreeElement* pNode : {static_cast<ATreeElement*>(pPackage), pSpec})
    {
        const bool bBox = pNode == pPackage;
        // Emptied for each node, so the box shown for the package is not counted against "Spec".
        boxes.clear();
        Expand(pNode);
        ASSERT_EQ(boxes.size(), bBox ? 1u : 0u) << FirstBox();
        if (bBox)
        {
            EXPECT_NE(boxes[0].find("ORA-00942"), std::string::npos) << boxes[0];
        }
        // The flag has to stay false after a failure. If it were set, the next expansion would
        // take the node for loaded and leave it empty.
        EXPECT_FALSE(pNode->GetChildrenLoaded()) << Label(pNode);
        EXPECT_TRUE(Members(pNode).empty());
        EXPECT_TRUE(Folders(pNode).empty()) << "not even the folders";
    }
    // The next expanding tries again.
    Script("");
    // The rows are added after the script is cleared, so the retry finds the four members, and the
    // same package node has to recover without being created anew.
    AddMembers();
    pPackage->OnExpanding();
    EXPECT_TRUE(pPackage->GetChildrenLoaded());
    EXPECT_EQ(Members(pPackage), kPackageMembers);
}

// ---- The package body and its "Spec" ----

TEST_F(OraclePackageTest, ABodyShowsSpecAndItsDependenciesAndSpecListsTheMembersWithTheirOverload)
{
    AddMembers();
    ATreeOraclePackageBody* pBody = AddNode<ATreeOraclePackageBody>("PKG_A");
    ASSERT_NE(pBody, nullptr);
    standIn.ClearRecord();
    Expand(pBody);
    // Expanding the body alone runs no member query, although PKG_A has members; that waits until
    // "Spec" is expanded.
    EXPECT_TRUE(OwnStatements().empty());
    // Here both dependency folders carry PACKAGE BODY. The "Body" node below a package differs in
    // the second one, which has no object type there.
    EXPECT_EQ(Folders(pBody), (std::vector<std::string>{"ATreeOraclePackageBodyPackage -none-",
                                                        "ATreeOracleDependentOnRoot PACKAGE BODY",
                                                        "ATreeOracleDependentObjectsRoot PACKAGE BODY"}));
    ATreeElement* pSpec = Children(pBody).at(0);
    EXPECT_EQ(Label(pSpec), "Spec");
    EXPECT_EQ(pSpec->GetObjectName(), "PKG_A");
    EXPECT_EQ(Image(pSpec), 3);

    standIn.ClearRecord();
    Expand(pSpec);
    // The same filter as the package's query, but with the alias a and other spacing, so the two
    // expected texts cannot be shared.
    EXPECT_EQ(
        OwnStatements(),
        (std::vector<CString>{"SELECT owner,        object_name,        position,        overload FROM   "
                              "all_arguments a WHERE  a.owner = 'APP' AND    a.package_name = 'PKG_A' "
                              "AND    ((a.position = 0 AND a.sequence = 1) OR         (a.position = 1 "
                              "AND a.sequence IN (0, 1)))"}));
    // Labelled and built as the package's, so each overload finds its own arguments.
    EXPECT_EQ(Members(pSpec), kPackageMembers);
    // "Spec" has no "Body" child, unlike a package node, so the shared folders are the whole list.
    EXPECT_EQ(Folders(pSpec), kHeaderFolders);
    // Index 1 is CALC - 2. Losing the overload on the way through "Spec" would show here as P_A or
    // as a mixture of both argument lists.
    ATreeElement* pSecond = Children(pSpec).at(1);
    Expand(pSecond);
    Expand(Children(pSecond).at(0));
    EXPECT_EQ(ChildTexts(Children(pSecond).at(0)),
              (std::vector<std::string>{"ReturnValue  OUT NUMBER", "P_B IN VARCHAR2"}));

    // Refresh reads the members anew.
    standIn.ClearRecord();
    pSpec->RefreshNode();
    // One statement means the refresh queried once; the unchanged member list after it means the
    // old members were replaced and not added to.
    EXPECT_EQ(OwnStatements().size(), 1u);
    EXPECT_EQ(Members(pSpec), kPackageMembers);

    // A package header without members: only the three folders.
    ATreeOraclePackageBody* pOther = AddNode<ATreeOraclePackageBody>("NONE");
    Expand(pOther);
    ATreeElement* pEmptySpec = Children(pOther).at(0);
    Expand(pEmptySpec);
    EXPECT_EQ(Folders(pEmptySpec), kHeaderFolders);
    EXPECT_EQ(Children(pEmptySpec).size(), 3u);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// ---- Source, new unit, drop and extract ----

TEST_F(OraclePackageTest, PackageAndBodyLoadTheirSourceInLineOrderWithTheOwnerOnTheFirstLine)
{
    LineEnds(false);
    // The package's lines end in a line feed except for the last, the body's have none. The query
    // cuts a trailing character 10, so both forms have to come out with a single line end per
    // line.
    AddSource("EMP_API", "PACKAGE", {"PACKAGE   emp_api IS\n", "  PROCEDURE hire;\n", "END;"});
    AddSource("EMP_API", "PACKAGE BODY",
              {"package body emp_api is", "  PROCEDURE hire IS BEGIN NULL; END;", "end;"});
    struct Case
    {
        bool bBody;
        const char* pszType;
        int nTemplate;
        const char* pszSource;
    };
    // Traced for the package: "PACKAGE   emp_api IS" becomes "PACKAGE APP.emp_api IS", with the
    // three blanks reduced to one and the owner put before the name. The case of keyword and name
    // stays as stored, as the lower-case body shows.
    const Case cases[] = {
        {false, "PACKAGE", 4, "PACKAGE APP.emp_api IS\n  PROCEDURE hire;\nEND;\n"},
        {true, "PACKAGE BODY", 5,
         "package body APP.emp_api is\n  PROCEDURE hire IS BEGIN NULL; END;\nend;\n"},
    };
    for (const Case& c : cases)
    {
        ATreeOracleElement* pUnit = AddUnit(c.bBody, "EMP_API");
        ASSERT_NE(pUnit, nullptr);
        standIn.ClearRecord();
        ObservedForms forms;
        pUnit->OnAlterObject();
        const CString type = c.pszType;
        // Statements is compared here and not OwnStatements, so the two reads have to be all that
        // was recorded. Both filter on the same owner, name and type; the type is what keeps the
        // package and the body of one name apart.
        EXPECT_EQ(
            standIn.Statements(),
            (std::vector<CString>{
                "SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), "
                "text) as plsqltext FROM   sys.all_source WHERE  owner = 'APP' AND    name = 'EMP_API' AND "
                "   type = '" +
                    type + "' ORDER BY line",
                "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = 'APP' AND    name = 'EMP_API' AND    "
                "type = '" +
                    type + "'"}));
        EXPECT_EQ(pUnit->GetSourceText(), c.pszSource);
        EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{c.nTemplate, pUnit, FALSE, FALSE}}));
    }

    // No lines: the editor's box and no window.
    for (const Case& c : cases)
    {
        ATreeOracleElement* pUnit = AddUnit(c.bBody, "GONE");
        ASSERT_NE(pUnit, nullptr);
        boxes.clear();
        // The active child window is remembered because an editor that opened would take its
        // place; the same pointer afterwards means that none did.
        CMDIChildWnd* pBefore = Main()->MDIGetActive();
        ObservedForms forms(true);
        pUnit->OnAlterObject();
        // Ends the test when there is no box, since reading boxes[0] from an empty vector is
        // undefined.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], c.bBody ? "Unable to retrieve source for Package Body : [APP.GONE]"
                                    : "Unable to retrieve source for Package : [APP.GONE]");
        EXPECT_EQ(Main()->MDIGetActive(), pBefore);
    }
}

TEST_F(OraclePackageTest, NewOpensTheKindsEditorAndDropAndExtractWorkOnTheirHalf)
{
    struct Case
    {
        bool bBody;
        const char* pszName;
        int nKind;
        int nTemplate;
        const char* pszStatement;
        const char* pszMessage;
    };
    // PKG_A goes into the statement bare, while MyPkg needs quotes because Oracle folds unquoted
    // names to upper case. The message shows the name without quotes in both cases.
    const Case cases[] = {
        {false, "PKG_A", 114, 4, "DROP PACKAGE APP.PKG_A", "Package APP.PKG_A has been dropped"},
        {false, "MyPkg", 114, 4, "DROP PACKAGE APP.\"MyPkg\"", "Package APP.MyPkg has been dropped"},
        {true, "PKG_A", 115, 5, "DROP PACKAGE BODY APP.PKG_A", "Package body APP.PKG_A has been dropped"},
    };
    for (const Case& c : cases)
    {
        ATreeOracleElement* pUnit = AddUnit(c.bBody, c.pszName);
        ASSERT_NE(pUnit, nullptr);
        // New: the kind preselected, the kind's editor on the dialog's text (named with the
        // selected node's schema).
        Tree()->SelectItem(pUnit->GetTreeItem());
        // Zero is no expected kind, so a dialog that never appears fails the comparison below
        // instead of passing unnoticed.
        int nKind = 0;
        // OnNewObject does not return while its modal dialog is open, so the answers are given
        // from this hook. The kind is read before OK is clicked, while the dialog still stands as
        // it was opened.
        Drive(
            [&](CWnd* pWnd)
            {
                if (auto* pDialog = dynamic_cast<AOracleSourceDlg*>(pWnd))
                {
                    nKind = pDialog->GetUnitType();
                    pDialog->SetDlgItemText(AOracleSourceDlg::kNameId, "NEW1");
                    Click(pDialog, IDOK);
                }
            });
        {
            ObservedForms forms;
            pUnit->OnNewObject();
            // The hook refers to nKind of this round, so it is taken away before that variable
            // goes out of scope and before later steps open dialogs of their own.
            AfxSetModalLoopHook({});
            EXPECT_EQ(nKind, c.nKind);
            EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{c.nTemplate, pUnit, FALSE, FALSE}}));
            // Find returning 0 means the text begins with the statement's kind and the qualified
            // new name. The text sits on the selected node, although it belongs to the new unit.
            EXPECT_EQ(pUnit->GetSourceText().Find(c.bBody ? "PACKAGE BODY APP.NEW1" : "PACKAGE APP.NEW1"), 0)
                << pUnit->GetSourceText();
        }

        ExpectExtractAndDrop(pUnit, c.nKind, c.pszStatement, c.pszMessage);
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// ---- The package call wizard ----

TEST_F(OraclePackageTest, ThePackageWizardStartsWithTheEntryPointAndAsksForValuesOnlyWithInArguments)
{
    AddMembers();
    // RESULT has an OUT argument and nothing else. NOTHING has a row marked IN but without an
    // argument name, and such a row must not bring up the page for values. NOTHING is inserted
    // last and is therefore listed first.
    Sql("INSERT INTO sys.all_arguments(owner, object_name, package_name, argument_name, position, sequence, "
        "in_out, data_type) VALUES ('APP', 'RESULT', 'OUT_ONLY', 'P_OUT', 1, 1, 'OUT', 'NUMBER'),"
        " ('APP', 'NOTHING', 'OUT_ONLY', NULL, 1, 0, 'IN', NULL)");
    struct Case
    {
        bool bBody;
        const char* pszPackage;
        int nKind;
        std::vector<std::string> captions;
        std::vector<std::string> entryPoints;
    };
    // Without the values page the later steps move up: "Specify parameters" is step 3 for PKG_A
    // and step 2 for OUT_ONLY. CALC is listed twice, once per overload, and package and body
    // expect the same pages.
    const Case cases[] = {
        {false,
         "PKG_A",
         114,
         {"Step 1\tSelect entry point", "Step 2\tDefine values", "Step 3\tSpecify parameters",
          "Step 4\tEditor options"},
         {"CALC", "CALC", "INIT", "SET_X"}},
        {true,
         "PKG_A",
         115,
         {"Step 1\tSelect entry point", "Step 2\tDefine values", "Step 3\tSpecify parameters",
          "Step 4\tEditor options"},
         {"CALC", "CALC", "INIT", "SET_X"}},
        {false,
         "OUT_ONLY",
         114,
         {"Step 1\tSelect entry point", "Step 2\tSpecify parameters", "Step 3\tEditor options"},
         {"NOTHING", "RESULT"}},
        {true,
         "OUT_ONLY",
         115,
         {"Step 1\tSelect entry point", "Step 2\tSpecify parameters", "Step 3\tEditor options"},
         {"NOTHING", "RESULT"}},
    };
    for (const Case& c : cases)
    {
        ATreeOracleElement* pUnit = AddUnit(c.bBody, c.pszPackage);
        ASSERT_NE(pUnit, nullptr);
        // The entry-point page lists the members of the work tree's current node.
        Tree()->SelectItem(pUnit->GetTreeItem());
        std::string title;
        std::vector<std::string> captions, entryPoints;
        bool bEntryPointFirst = false;
        Drive(
            [&](CWnd* pWnd)
            {
                auto* pWizard = dynamic_cast<WizardDlg*>(pWnd);
                if (pWizard == nullptr)
                    return;
                // Titles and members are read before the first click, while the wizard is still on
                // its first page.
                ReadWizard(pWizard, title, captions);
                CDialog* pFirst = pWizard->GetPage(0);
                bEntryPointFirst = dynamic_cast<AOracleProcWizard4*>(pFirst) != nullptr;
                auto* pList = static_cast<CListBox*>(pFirst->GetDlgItem(AOracleProcWizard4::kMembersId));
                // The null test stands in the loop condition, so a missing list box leaves
                // entryPoints empty and the comparison after the wizard reports it.
                for (int i = 0; pList && i < pList->GetCount(); ++i)
                {
                    CString member;
                    pList->GetText(i, member);
                    entryPoints.emplace_back(member.GetString());
                }
                // To the end, opening the block in an editor.
                for (int nPage = 0; nPage < pWizard->GetPageCount(); ++nPage)
                {
                    // The options page is recognised by its type because its index varies, 3 with
                    // the values page and 2 without. One OK per page walks through them all, and
                    // the last one finishes the wizard.
                    if (CDialog* pPage = pWizard->GetPage(pWizard->GetCurrentPage());
                        dynamic_cast<AOracleProcWizard2*>(pPage))
                        Click(pPage, AOracleProcWizard2::kOpenInEditorId);
                    Click(pWizard, IDOK);
                }
            });
        CMDIChildWnd* pBefore = Main()->MDIGetActive();
        const std::vector<std::string> shown = Boxes([&] { pUnit->OnExecute(); });
        // The hook holds references to the locals of this round and has to go before they do.
        AfxSetModalLoopHook({});
        EXPECT_EQ(title, std::string("Package Wizard for APP.") + c.pszPackage);
        EXPECT_EQ(captions, c.captions) << c.pszPackage << " " << c.nKind;
        EXPECT_TRUE(bEntryPointFirst);
        EXPECT_EQ(entryPoints, c.entryPoints);
        // The block calls the first member (preselected) through its package.
        CMDIChildWnd* pAfter = Main()->MDIGetActive();
        // A different active window is the sign that an editor opened; without one there would be
        // no lines to read below.
        ASSERT_NE(pAfter, pBefore) << c.pszPackage;
        std::string text;
        for (const std::string& line : EditorLines(pAfter))
            text += line + "\n";
        CString member = c.entryPoints.front().c_str();
        // MakeLower changes the string in place, hence the copies of both names. For the first
        // case the search text is " app.pkg_a.calc", for the third " app.out_only.nothing"; the
        // leading blank makes sure the owner starts a word.
        const std::string call = std::string(" app.") + CString(c.pszPackage).MakeLower().GetString() + "." +
                                 member.MakeLower().GetString();
        EXPECT_NE(text.find(call), std::string::npos) << text;
        EXPECT_TRUE(shown.empty()) << shown.front();
    }
    // Cancel: no block.
    ATreeOraclePackage* pPackage = AddNode<ATreeOraclePackage>("PKG_A");
    Tree()->SelectItem(pPackage->GetTreeItem());
    // This hook clicks nothing, so no page is confirmed, and the unchanged active window shows
    // that leaving the wizard that way opens no editor.
    Drive([](CWnd*) {});
    CMDIChildWnd* pBefore = Main()->MDIGetActive();
    pPackage->OnExecute();
    AfxSetModalLoopHook({});
    EXPECT_EQ(Main()->MDIGetActive(), pBefore);
}
