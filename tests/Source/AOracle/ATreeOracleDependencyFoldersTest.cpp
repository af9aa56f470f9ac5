// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The dependency and grant folders and the grant node, against the stand-in OCI in the started
// program: the statements of "Dependent On" (the object id read before each count and list, an
// id that is no number sending nothing), of "Dependent Objects" (with and without the object
// type, each row's validity read beside the list), the node each object type makes in both
// folders and the placeholders of other types, the pictures of the dependents from their
// validity; the grants folder's mode (also for a login typed in lower case), the grant labels and
// pictures in both modes, and the grant nodes' project round trip.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "AOracle/ATreeOracleDependentObjectsRoot.h"
#include "AOracle/ATreeOracleDependentOnRoot.h"
#include "AOracle/ATreeOracleGrantMade.h"
#include "AOracle/ATreeOracleGrantMadeRoot.h"
#include "Kernel/AOracleConnection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The tests compare statements as whole strings, so the runs of blanks count as well. This is the
// lookup for a folder without an object type; with one, a further condition on object_type
// follows.
constexpr char kIdOfEmp[] =
    "SELECT object_id FROM   all_objects WHERE  owner = 'APP' AND    object_name = 'EMP'";
// The id stands in the text as a bare number, not as a bind variable. 4711 is therefore tied to
// the id the tests give to APP.EMP, and changing one means changing the other.
constexpr char kDependentOnList[] =
    "SELECT /*+ ORDERED */        r.owner REFERENCED_OWNER,        r.object_name REFERENCED_NAME,        "
    "r.object_type REFERENCED_TYPE FROM   public_dependency d,        all_objects r WHERE  d.object_id = "
    "4711 "
    "AND    r.object_id = d.referenced_object_id";
// It has the same tables and the same conditions as the list, so the number in the folder's label
// agrees with the rows an expand brings.
constexpr char kDependentOnCount[] =
    "SELECT COUNT(1) FROM   public_dependency d,        all_objects r WHERE  "
    "d.object_id = 4711 AND    r.object_id = d.referenced_object_id";
// Owner, name and type are bound here, so the text is the same for every dependent. The expected
// records simply repeat this constant once for each listed row.
constexpr char kValidity[] =
    "SELECT status FROM   all_objects WHERE  owner = :1 AND    object_name = :2 AND    object_type = :3";

class OracleDependencyFoldersTest : public OracleSchemaNodeTest
{
protected:
    void SetUp() override
    {
        OracleSchemaNodeTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // code would go on to use pRoot and pSchema although they may not be set.
        if (HasFatalFailure())
            return;
        // So that showing a node below expands nothing.
        Expand(pRoot);
        // The tests compare the complete statement record, so a schema node that loaded its own
        // children in between would make them fail.
        pSchema->SetChildrenLoaded(TRUE);
    }
    // A folder of the class on the owner's object, under the schema node.
    template <class T>
    T* AddFolder(const CString& name, const CString* pType = nullptr, const CString& owner = "APP")
    {
        // The class takes addresses, and a null pType means that there is no object type. Owner
        // and name are often temporaries made from literals by the call, so these addresses hold
        // only until the caller's statement ends.
        return Insert(new T(&owner, &name, pType), pSchema);
    }
    ATreeOracleGrantMadeRoot* AddGrants(const CString& owner, const CString& name)
    {
        return Insert(new ATreeOracleGrantMadeRoot(&owner, &name), pSchema);
    }
    // An object of all_objects (the texts as SQL literals' insides).
    void AddObject(const char* pszOwner, const char* pszName, const char* pszType, const char* pszId,
                   const char* pszStatus = "VALID")
    {
        // The leading CString makes each + a string concatenation. The texts go in as they are, so
        // a quote has to arrive doubled: "O''NEIL" is stored as O'NEIL. The id is written without
        // quotes and must be a number.
        Sql(CString(
                "INSERT INTO sys.all_objects(owner, object_name, object_type, object_id, status) VALUES ('") +
            pszOwner + "', '" + pszName + "', '" + pszType + "', " + pszId + ", '" + pszStatus + "')");
    }
    // A row of all_dependencies: owner.name of the type depends on APP.EMP (of the referenced type).
    void AddDependent(const char* pszOwner, const char* pszName, const char* pszType,
                      const char* pszReferencedType = "TABLE")
    {
        // The first three columns are the object that depends, the last three the one it depends
        // on. The latter is fixed to APP.EMP, so a "Dependent Objects" folder on EMP finds each
        // row added here, unless it asks for another referenced type.
        Sql(CString("INSERT INTO sys.all_dependencies(owner, name, type, referenced_owner, referenced_name, "
                    "referenced_type) VALUES ('") +
            pszOwner + "', '" + pszName + "', '" + pszType + "', 'APP', 'EMP', '" + pszReferencedType + "')");
    }
    // The arguments begin with the object, while the columns begin with the grantor. For example
    // ("SCOTT", "EMP", "ADMIN", "BOB", "UPDATE", "YES") records that ADMIN gave BOB the UPDATE
    // privilege on SCOTT.EMP and that BOB may pass it on.
    void AddGrant(const char* pszOwner, const char* pszTable, const char* pszGrantor, const char* pszGrantee,
                  const char* pszPrivilege, const char* pszGrantable)
    {
        Sql(CString("INSERT INTO sys.all_tab_privs(grantor, grantee, table_schema, table_name, privilege, "
                    "grantable) VALUES ('") +
            pszGrantor + "', '" + pszGrantee + "', '" + pszOwner + "', '" + pszTable + "', '" + pszPrivilege +
            "', '" + pszGrantable + "')");
    }
};
} // namespace

// ---- Dependent On ----

TEST_F(OracleDependencyFoldersTest, DependentOnReadsTheObjectIdBeforeEachCountAndEachList)
{
    AddObject("APP", "EMP", "TABLE", "4711");
    AddObject("APP", "DEPT", "TABLE", "10");
    AddObject("APP", "EMP_SEQ", "SEQUENCE", "11");
    // The first number is the object that depends, the second the one it needs: EMP (4711) depends
    // on DEPT (10) and on EMP_SEQ (11), which gives the count of 2.
    Sql("INSERT INTO sys.public_dependency(object_id, referenced_object_id) VALUES (4711, 10), (4711, 11)");
    // Emptied after the setup, so that the comparison below covers just what the insertion of the
    // folder sends.
    standIn.ClearRecord();
    auto* pFolder = AddFolder<ATreeOracleDependentOnRoot>("EMP");
    ASSERT_NE(pFolder, nullptr);
    // Inserting the folder is enough to count; no expand is needed. The id is looked up first
    // because the count statement is built from it.
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{kIdOfEmp, kDependentOnCount}));
    EXPECT_EQ(Label(pFolder), "Dependent On [2]");
    EXPECT_EQ(pFolder->GetIconId(), 165);
    EXPECT_EQ(Image(pFolder), 21);
    EXPECT_EQ(pFolder->GetElementType(), 148);

    standIn.ClearRecord();
    Expand(pFolder);
    // The id is read again although the count has just used it: the folder does not rely on an id
    // from an earlier statement.
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{kIdOfEmp, kDependentOnList}));
    // In the server's order (the stand-in hands out the rows of a query without ORDER BY last first).
    EXPECT_EQ(Labels(pFolder), (std::vector<std::string>{"APP.EMP_SEQ", "APP.DEPT"}));

    // Refreshed: the children read again and the folder recounted, each after its own id.
    standIn.ClearRecord();
    pFolder->RefreshNode();
    EXPECT_EQ(standIn.Statements(),
              (std::vector<CString>{kIdOfEmp, kDependentOnList, kIdOfEmp, kDependentOnCount}));
    EXPECT_EQ(Labels(pFolder), (std::vector<std::string>{"APP.EMP_SEQ", "APP.DEPT"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleDependencyFoldersTest, DependentOnLooksTheIdUpByTheObjectTypeWhenItHasOne)
{
    // A package and its body share the name; a quote in the owner stays inside its literal.
    AddObject("O''NEIL", "PKG", "PACKAGE", "20");
    // Both rows have the same owner and name and differ only in type and id. Only id 21 gets a
    // dependency row, so a lookup that ended at the package's 20 would count 0 instead of 1.
    AddObject("O''NEIL", "PKG", "PACKAGE BODY", "21");
    AddObject("APP", "DEPT", "TABLE", "10");
    Sql("INSERT INTO sys.public_dependency(object_id, referenced_object_id) VALUES (21, 10)");
    const CString type = "PACKAGE BODY";
    standIn.ClearRecord();
    // The owner is given plain here, with one quote, because the folder doubles quotes itself when
    // it builds the literal. AddObject above needed them doubled by the caller.
    auto* pFolder = AddFolder<ATreeOracleDependentOnRoot>("PKG", &type, "O'NEIL");
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(pFolder->GetObjectType(), "PACKAGE BODY");
    EXPECT_EQ(standIn.Statements(),
              (std::vector<CString>{
                  "SELECT object_id FROM   all_objects WHERE  owner = 'O''NEIL' AND    object_name = "
                  "'PKG' AND    object_type = 'PACKAGE BODY'",
                  "SELECT COUNT(1) FROM   public_dependency d,        all_objects r WHERE  "
                  "d.object_id = 21 AND    r.object_id = d.referenced_object_id"}));
    EXPECT_EQ(Label(pFolder), "Dependent On [1]");
    // An empty type is no type: nothing stored, the lookup without it.
    const CString none;
    // This node is only constructed and never inserted into the tree, so it can live on the stack.
    // The two stored parameters left are the owner and the name.
    ATreeOracleDependentOnRoot folder(&none, &none, &none);
    EXPECT_EQ(folder.GetStoredParameters().GetSize(), 2);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleDependencyFoldersTest, DependentOnSendsNothingForAnObjectWithoutANumericId)
{
    struct Case
    {
        const char* pszName;
        const char* pszSetup; // null: the object is not in all_objects
    };
    // An id is written into the statement unquoted: only digits may go there.
    const Case cases[] = {
        {"MISSING", nullptr},
        {"ODD", "INSERT INTO sys.all_objects(owner, object_name, object_type, object_id) VALUES "
                "('APP', 'ODD', 'TABLE', '1 OR 1=1')"},
        {"EMPTY", "INSERT INTO sys.all_objects(owner, object_name, object_type, object_id) VALUES "
                  "('APP', 'EMPTY', 'TABLE', NULL)"},
    };
    // Each case runs twice, first with counting on insertion and then without, because the lookup
    // happens at the insertion in the first run and at the expand in the second.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        if (c.pszSetup)
            Sql(c.pszSetup);
        const CString lookup =
            CString("SELECT object_id FROM   all_objects WHERE  owner = 'APP' AND    object_name = '") +
            c.pszName + "'";
        // Set again in each round, since the second half of the previous round left it at "0".
        // With "1" the folder counts as soon as it is inserted.
        Settings().m_sCheckChild = "1";
        standIn.ClearRecord();
        auto* pFolder = AddFolder<ATreeOracleDependentOnRoot>(c.pszName);
        ASSERT_NE(pFolder, nullptr);
        // The record ends with the lookup: no count follows, because without a numeric id there is
        // no statement to build. The label then stays without a number in brackets.
        EXPECT_EQ(standIn.Statements(), (std::vector<CString>{lookup}));
        EXPECT_EQ(Label(pFolder), "Dependent On");
        EXPECT_FALSE(pFolder->HasDummyElement()) << "count 0: nothing to expand";
        // Taken out so that the second run inserts its folder under a schema node that does not
        // hold this one any more.
        WorkBar()->RemoveElement(pFolder, TRUE, FALSE);

        // Not counted: expandable, and the expand lists nothing.
        Settings().m_sCheckChild = "0";
        standIn.ClearRecord();
        pFolder = AddFolder<ATreeOracleDependentOnRoot>(c.pszName);
        ASSERT_NE(pFolder, nullptr);
        EXPECT_TRUE(standIn.Statements().empty());
        // Nothing has been counted, so the folder cannot know that it is empty. It keeps the dummy
        // child that makes it expandable until an expand asks the server.
        EXPECT_TRUE(pFolder->HasDummyElement());
        Expand(pFolder);
        EXPECT_EQ(standIn.Statements(), (std::vector<CString>{lookup}));
        EXPECT_TRUE(ChildTexts(pFolder).empty());
        // An expand that finds no rows still marks the children as loaded.
        EXPECT_TRUE(pFolder->GetChildrenLoaded());
        WorkBar()->RemoveElement(pFolder, TRUE, FALSE);
    }
    // "12a" begins with digits, so this holds only if the whole text is checked and not just a
    // leading number. An empty text means that there is no statement to send.
    EXPECT_EQ(ATreeOracleDependentOnRoot::Statement("12a", FALSE), "");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// ---- Dependent Objects ----

TEST_F(OracleDependencyFoldersTest, DependentObjectsCountAndListWithAndWithoutTheObjectType)
{
    // The two rows differ in the type of the EMP they refer to, TABLE and PACKAGE, while both
    // dependents are tables themselves. A folder without a type finds both, one for PACKAGE finds
    // PKG_USER alone.
    AddDependent("APP", "EMP_V", "TABLE");
    AddDependent("APP", "PKG_USER", "TABLE", "PACKAGE");
    // These rows serve the validity lookup, which asks all_objects for the status of each
    // dependent.
    AddObject("APP", "EMP_V", "TABLE", "1");
    AddObject("APP", "PKG_USER", "TABLE", "2");
    struct Case
    {
        const char* pszType; // null: none
        const char* pszCount;
        const char* pszList;
        const char* pszChild;
    };
    // The list texts differ in more than the type condition: the typed one has a tab before
    // d.type, and in its ORDER BY the blank stands after the dot. Each is therefore written out in
    // full.
    const Case cases[] = {
        {nullptr,
         "SELECT COUNT(1) FROM   sys.all_dependencies WHERE  referenced_owner = 'APP' AND    referenced_name "
         " = "
         "'EMP' AND    referenced_name != 'NULLE' AND    referenced_type != 'NON-EXISTENT'",
         "SELECT d.owner,        d.name,        d.type FROM   sys.all_dependencies d WHERE  "
         "d.referenced_owner = "
         "'APP' AND    d.referenced_name  = 'EMP' AND    d.referenced_name != 'NULLE' AND    "
         "d.referenced_type != "
         "'NON-EXISTENT' ORDER BY d.owner, d.name",
         nullptr},
        {"PACKAGE",
         "SELECT COUNT(1) FROM   sys.all_dependencies WHERE  referenced_owner = 'APP' AND    referenced_name "
         " = "
         "'EMP' AND    referenced_type  = 'PACKAGE' AND    referenced_name != 'NULLE' AND    referenced_type "
         "!= "
         "'NON-EXISTENT'",
         "SELECT d.owner,        d.name, \t    d.type FROM   sys.all_dependencies d WHERE  "
         "d.referenced_owner = "
         "'APP' AND    d.referenced_name  = 'EMP' AND    d.referenced_type  = 'PACKAGE' AND    "
         "d.referenced_name "
         "!= 'NULLE' AND    d.referenced_type != 'NON-EXISTENT' ORDER BY d.owner,d. name",
         "APP.PKG_USER"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszType ? c.pszType : "no type");
        // A named string, because the folder is given its address. In the case without a type it
        // stays empty and a null pointer is passed instead.
        const CString type = c.pszType ? c.pszType : "";
        standIn.ClearRecord();
        auto* pFolder = AddFolder<ATreeOracleDependentObjectsRoot>("EMP", c.pszType ? &type : nullptr);
        ASSERT_NE(pFolder, nullptr);
        EXPECT_EQ(standIn.Statements(), (std::vector<CString>{c.pszCount}));
        EXPECT_EQ(Label(pFolder), c.pszType ? "Dependent Objects [1]" : "Dependent Objects [2]");
        EXPECT_EQ(pFolder->GetIconId(), 166);
        EXPECT_EQ(Image(pFolder), 22);
        EXPECT_EQ(pFolder->GetElementType(), 150);
        standIn.ClearRecord();
        Expand(pFolder);
        // The list, then each row's validity, bound, by owner, name and type.
        std::vector<CString> sent = {c.pszList, kValidity};
        // One validity statement goes out per listed row: two rows without a type make three
        // statements with the list, the single row for PACKAGE makes two.
        if (!c.pszType)
            sent.push_back(kValidity);
        EXPECT_EQ(standIn.Statements(), sent);
        const std::vector<std::string> labels = c.pszType
                                                    ? std::vector<std::string>{c.pszChild}
                                                    : std::vector<std::string>{"APP.EMP_V", "APP.PKG_USER"};
        EXPECT_EQ(Labels(pFolder), labels);
        WorkBar()->RemoveElement(pFolder, TRUE, FALSE);
    }
    // Names are literals with their quotes doubled.
    EXPECT_EQ(ATreeOracleDependentObjectsRoot::Statement("O'NEIL", "A'B", "", TRUE),
              "SELECT COUNT(1) FROM   sys.all_dependencies WHERE  referenced_owner = 'O''NEIL' AND    "
              "referenced_name  = 'A''B' AND    referenced_name != 'NULLE' AND    referenced_type != "
              "'NON-EXISTENT'");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleDependencyFoldersTest, DependentsShowTheirValidityInTheirPictures)
{
    // Several types have one picture for a valid object and another for the rest: a view shows 13
    // or 45, a trigger 10 or 48. Types without such a pair show the same picture whatever their
    // status.
    struct Case
    {
        const char* pszName;
        const char* pszType;
        const char* pszStatus; // null: the object is not in all_objects
        int nImage;
        bool bValid;
    };
    // In name order, as the list gives them.
    const Case cases[] = {
        {"A_VIEW", "VIEW", "VALID", 13, true},
        {"B_VIEW", "VIEW", "INVALID", 45, false},
        {"C_PROC", "PROCEDURE", "INVALID", 5, false},
        {"D_FUNC", "FUNCTION", "VALID", 2, true},
        {"E_PKG", "PACKAGE", "INVALID", 7, false},
        {"F_BODY", "PACKAGE BODY", "INVALID", 8, false},
        {"G_TRG", "TRIGGER", "INVALID", 48, false},
        {"H_TRG", "TRIGGER", "VALID", 10, true},
        {"I_TBODY", "TYPE BODY", "INVALID", 59, false},
        {"J_GONE", "VIEW", nullptr, 45, false},      // no status to read: invalid
        {"K_LOWER", "VIEW", "valid", 45, false},     // exactly "VALID" only
        {"L_TABLE", "TABLE", "INVALID", 9, false},   // no valid picture: the table's own
        {"M_SEQ", "SEQUENCE", "INVALID", 14, false}, // nor for a sequence
    };
    // The children are later compared with the cases by index, and the list is sorted by name. The
    // names therefore begin with rising letters, A to M, and a new case has to keep to that order.
    for (const Case& c : cases)
    {
        AddDependent("APP", c.pszName, c.pszType);
        // J_GONE gets a dependency row but no object row, so its validity lookup finds nothing.
        // The others may all share the id 1, because that lookup goes by owner, name and type.
        if (c.pszStatus)
            AddObject("APP", c.pszName, c.pszType, "1", c.pszStatus);
    }
    auto* pFolder = AddFolder<ATreeOracleDependentObjectsRoot>("EMP");
    ASSERT_NE(pFolder, nullptr);
    Expand(pFolder);
    const std::vector<ATreeElement*> children = Children(pFolder);
    // An ASSERT, because the loop below uses the children's index on the cases and would read past
    // their end if there were more children.
    ASSERT_EQ(children.size(), std::size(cases));
    for (size_t i = 0; i < children.size(); ++i)
    {
        SCOPED_TRACE(cases[i].pszName);
        EXPECT_EQ(Label(children[i]), CString("APP.") + cases[i].pszName);
        EXPECT_EQ(Image(children[i]), cases[i].nImage);
        // 9 and 14 are the pictures of the table and the sequence. For these two rows only the
        // picture is compared, not the valid flag.
        if (cases[i].nImage != 9 && cases[i].nImage != 14)
        {
            EXPECT_EQ(children[i]->IsValidFlag() != 0, cases[i].bValid);
        }
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// ---- The node of each object type ----

TEST_F(OracleDependencyFoldersTest, EachObjectTypeMakesItsNodeAndOtherTypesAPlaceholder)
{
    struct Case
    {
        const char* pszType;
        const char* pszOnClass;      // under "Dependent On"; null: a placeholder
        const char* pszObjectsClass; // under "Dependent Objects"; null: a placeholder
    };
    // TYPE BODY is the one type the folders treat differently: "Dependent Objects" makes a node
    // for it, "Dependent On" a placeholder.
    const Case cases[] = {
        {"TABLE", "ATreeOracleTable", "ATreeOracleTable"},
        {"TRIGGER", "ATreeOracleTrigger", "ATreeOracleTrigger"},
        {"VIEW", "ATreeOracleView", "ATreeOracleView"},
        {"PACKAGE", "ATreeOraclePackage", "ATreeOraclePackage"},
        {"PACKAGE BODY", "ATreeOraclePackageBody", "ATreeOraclePackageBody"},
        {"PROCEDURE", "ATreeOracleProcedure", "ATreeOracleProcedure"},
        {"FUNCTION", "ATreeOracleFunction", "ATreeOracleFunction"},
        {"SEQUENCE", "ATreeOracleSequence", "ATreeOracleSequence"},
        {"SYNONYM", "ATreeOracleSynonym", "ATreeOracleSynonym"},
        {"TYPE", "ATreeOracleType", "ATreeOracleType"},
        {"TYPE BODY", nullptr, "ATreeOracleTypeBody"},
        {"INDEX", "ATreeOracleIndex", "ATreeOracleIndex"},
        {"CLUSTER", "ATreeOracleCluster", "ATreeOracleCluster"},
        {"LIBRARY", nullptr, nullptr},
        {"OPERATOR", nullptr, nullptr},
        {"table", nullptr, nullptr}, // compared exactly
    };
    AddObject("APP", "EMP", "TABLE", "4711");
    // The number serves as the object's id and as part of its name, so a name leads back to its
    // case: X100 is the TABLE, X101 the TRIGGER, X113 the LIBRARY.
    int nId = 100;
    for (const Case& c : cases)
    {
        // Owned by SYS: the label names the owner, whoever it is.
        const std::string name = "X" + std::to_string(nId);
        AddObject("SYS", name.c_str(), c.pszType, std::to_string(nId).c_str());
        // EMP depends on the object here, and a few lines below the object depends on EMP. That
        // way the same objects turn up in both folders and one table of cases can check both.
        Sql(CString("INSERT INTO sys.public_dependency(object_id, referenced_object_id) VALUES (4711, ") +
            std::to_string(nId).c_str() + ")");
        AddDependent("SYS", name.c_str(), c.pszType);
        ++nId;
    }
    auto* pOn = AddFolder<ATreeOracleDependentOnRoot>("EMP");
    auto* pObjects = AddFolder<ATreeOracleDependentObjectsRoot>("EMP");
    ASSERT_NE(pOn, nullptr);
    ASSERT_NE(pObjects, nullptr);
    Expand(pOn);
    Expand(pObjects);
    // Dependent On in the server's order (last first here), Dependent Objects in name order.
    std::vector<std::string> onTexts = ChildTexts(pOn), objectsTexts = ChildTexts(pObjects);
    // Placeholders count as well, so both folders must show as many rows as there are cases. The
    // index arithmetic below relies on it.
    ASSERT_EQ(onTexts.size(), std::size(cases));
    ASSERT_EQ(objectsTexts.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.pszType);
        const std::string label = "SYS.X" + std::to_string(100 + i);
        // The rows of this folder come in reverse: with 16 cases, case 0 is row 15 and case 15 is
        // row 0.
        const std::string& onText = onTexts[std::size(cases) - 1 - i];
        if (c.pszOnClass)
        {
            EXPECT_EQ(onText, label);
            ATreeElement* pChild = Child(pOn, label);
            ASSERT_NE(pChild, nullptr);
            EXPECT_EQ(pChild->GetClassName(), c.pszOnClass);
            EXPECT_EQ(pChild->GetSchema(), "SYS");
            // Skips the four characters of "SYS.", so that "SYS.X100" is compared as "X100": the
            // node keeps owner and name apart although its label joins them.
            EXPECT_EQ(pChild->GetObjectName(), CString(label.c_str() + 4));
        }
        else
            EXPECT_EQ(onText, std::string("Error loading tree element ") + c.pszType + " = " + label);
        // The placeholder texts of the two folders differ. "Dependent On" names type and object,
        // as in "Error loading tree element LIBRARY = SYS.X113"; "Dependent Objects" below stops
        // after the fixed words.
        if (c.pszObjectsClass)
        {
            EXPECT_EQ(objectsTexts[i], label);
            ATreeElement* pChild = Child(pObjects, label);
            ASSERT_NE(pChild, nullptr);
            EXPECT_EQ(pChild->GetClassName(), c.pszObjectsClass);
        }
        else
            EXPECT_EQ(objectsTexts[i], "Error loading tree element ");
    }
    // A trigger keeps its owner as its second name.
    ATreeElement* pTrigger = Child(pObjects, "SYS.X101");
    // X101 is the second case (100 + 1), so this check depends on TRIGGER keeping its place in the
    // table.
    ASSERT_NE(pTrigger, nullptr);
    EXPECT_EQ(pTrigger->GetExtraName(), "SYS");
    // Refreshed: the placeholders go with the children and come again.
    pObjects->RefreshNode();
    EXPECT_EQ(ChildTexts(pObjects), objectsTexts);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleDependencyFoldersTest, FoldersOfferNothingOfTheirOwnAndEnableDebuggerProfilerAndRefresh)
{
    // EMP is stored as a TABLE while the folders below ask for a PACKAGE, so the id lookup matches
    // no row. The checks in this test need no children.
    AddObject("APP", "EMP", "TABLE", "4711");
    const CString type = "PACKAGE";
    // The order matters: the lists of commands below belong to the folders by index, and the last
    // check takes the first entry to be the "Dependent On" folder.
    std::vector<ATreeElement*> folders = {AddFolder<ATreeOracleDependentOnRoot>("EMP", &type),
                                          AddFolder<ATreeOracleDependentObjectsRoot>("EMP", &type),
                                          AddGrants("APP", "EMP")};
    const std::vector<std::vector<UINT>> focus = {
        {32910, 32909, 32848}, {32910, 32909, 32848}, {32910, 32909}};
    for (size_t i = 0; i < folders.size(); ++i)
    {
        ATreeElement* pFolder = folders[i];
        ASSERT_NE(pFolder, nullptr);
        SCOPED_TRACE(pFolder->GetClassName().GetString());
        EXPECT_TRUE(pFolder->IsRootElement());
        EXPECT_EQ(pFolder->GetMultiSelectCommands(), 1024);
        EXPECT_TRUE(RowEntries(RightClickMenu(pFolder)).empty());
        // The commands are asked for with the folder focused, so the focus has to move before each
        // round of checks.
        Focus(pFolder);
        // Each command must be enabled exactly when the folder's list holds it. Of these eight,
        // 32910 and 32909 are on for all three folders and the other six are off.
        for (UINT nCommand : {32843u, 32844u, 32845u, 32846u, 32856u, 32773u, 32910u, 32909u})
            EXPECT_EQ(Main()->IsCommandEnabled(nCommand) != 0,
                      std::find(focus[i].begin(), focus[i].end(), nCommand) != focus[i].end())
                << nCommand;
        EXPECT_TRUE(Main()->IsCommandEnabled(32848));
        // The clone keeps owner, name and the object type.
        ATreeElement* pClone = pFolder->Clone(WorkBar()->GetProjectElement(), pFolder->GetConnection());
        // A null clone would be dereferenced by the next line, hence the ASSERT.
        ASSERT_NE(pClone, nullptr);
        WorkBar()->AddElement(pClone, pClone->GetTreeItem());
        EXPECT_EQ(pClone->GetClassName(), pFolder->GetClassName());
        // This comparison notices a clone that lost its object type, since a folder without a type
        // stores one parameter fewer.
        EXPECT_EQ(pClone->GetStoredParameters().GetSize(), pFolder->GetStoredParameters().GetSize());
        EXPECT_EQ(pClone->GetObjectName(), "EMP");
    }
    EXPECT_EQ(dynamic_cast<ATreeOracleDependentOnRoot*>(folders[0])->GetObjectType(), "PACKAGE");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// ---- Grants ----

TEST(OracleGrantModeTest, TheUserSeesTheGrantsMadeOnItsOwnObjectsAndSysAndInternalAreOne)
{
    struct Case
    {
        const char* pszUser;
        const char* pszOwner;
        bool bMade;
    };
    // The comparison is exact in case: "scott" does not own what SCOTT owns, nor "sys" what SYS
    // owns. The caller must therefore pass the user name as the server has it. SYS and INTERNAL
    // match in either order, but neither matches another owner.
    const Case cases[] = {
        {"SCOTT", "SCOTT", true},       {"SCOTT", "APP", false},   {"scott", "SCOTT", false},
        {"SYS", "SYS", true},           {"SYS", "INTERNAL", true}, {"INTERNAL", "SYS", true},
        {"INTERNAL", "INTERNAL", true}, {"sys", "SYS", false},     {"SYS", "APP", false},
    };
    // The BOOL is turned into a bool with != 0, so that it compares with bMade by truth and not by
    // number.
    for (const Case& c : cases)
        EXPECT_EQ(ATreeOracleGrantMadeRoot::IsMadeMode(c.pszUser, c.pszOwner) != 0, c.bMade)
            << c.pszUser << " / " << c.pszOwner;
    // Without an Oracle connection the login text stands.
    EXPECT_EQ(ATreeOracleGrantMadeRoot::ConnectedUser(nullptr, "scott"), "scott");
}

TEST_F(OracleDependencyFoldersTest, GrantsFolderOfALowerCaseLoginShowsItsOwnGrantsAsMade)
{
    // The login typed "scott"; the server's user is SCOTT.
    auto* pOracle = dynamic_cast<AOracleConnection*>(pRoot->GetConnection());
    // The cast yields null for a connection of another class, and the checks below use the
    // pointer.
    ASSERT_NE(pOracle, nullptr);
    EXPECT_EQ(pRoot->GetConnectionInfo1(), "scott");
    EXPECT_EQ(pOracle->GetSchema(), "SCOTT");
    EXPECT_EQ(ATreeOracleGrantMadeRoot::ConnectedUser(pOracle, "scott"), "SCOTT");
    // Each of the two tables gets one grant made by its owner and one made by ADMIN, so both forms
    // of the label occur in both modes.
    AddGrant("SCOTT", "EMP", "SCOTT", "BOB", "SELECT", "NO");
    AddGrant("SCOTT", "EMP", "ADMIN", "BOB", "UPDATE", "YES");
    AddGrant("APP", "EMP", "APP", "SCOTT", "SELECT", "NO");
    AddGrant("APP", "EMP", "ADMIN", "SCOTT", "DELETE", "YES");

    struct Case
    {
        const char* pszOwner;
        const char* pszLabel;
        int nIconId;
        int nImage;
        std::vector<std::string> grants; // in the server's order (last first here)
    };
    // A grant made by the owner itself has a label that begins with a blank; another grantor is
    // named first, as in "ADMIN made Grant  UPDATE". The grantee appears only under "Grants Made",
    // as "to BOB".
    const Case cases[] = {
        {"SCOTT",
         "Grants Made [2]",
         230,
         49,
         {"ADMIN made Grant  UPDATE to BOB - Grantable: YES", " SELECT to BOB - Grantable: NO"}},
        {"APP",
         "Grants Received [2]",
         164,
         20,
         {"ADMIN made Grant  DELETE - Grantable: YES", " SELECT - Grantable: NO"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszOwner);
        standIn.ClearRecord();
        ATreeOracleGrantMadeRoot* pFolder = AddGrants(c.pszOwner, "EMP");
        ASSERT_NE(pFolder, nullptr);
        // The statement is the same in both modes and sets no condition on the grantee. The mode
        // changes the texts and pictures, not the rows that are read.
        EXPECT_EQ(standIn.Statements(),
                  (std::vector<CString>{
                      CString("SELECT COUNT(1) FROM   sys.all_tab_privs WHERE  table_schema = '") +
                      c.pszOwner + "' AND    table_name = 'EMP'"}));
        EXPECT_EQ(Label(pFolder), c.pszLabel);
        EXPECT_EQ(pFolder->GetIconId(), c.nIconId);
        EXPECT_EQ(Image(pFolder), c.nImage);
        EXPECT_EQ(pFolder->GetElementType(), 149);
        standIn.ClearRecord();
        Expand(pFolder);
        EXPECT_EQ(standIn.Statements(),
                  (std::vector<CString>{CString("SELECT grantor, grantee, privilege, grantable FROM   "
                                                "sys.all_tab_privs WHERE  table_schema = '") +
                                        c.pszOwner + "' AND    table_name = 'EMP'"}));
        EXPECT_EQ(Labels(pFolder), c.grants);
        for (ATreeElement* pChild : Children(pFolder))
        {
            auto* pGrant = dynamic_cast<ATreeOracleGrantMade*>(pChild);
            ASSERT_NE(pGrant, nullptr);
            EXPECT_EQ(pGrant->GetElementType(), 152);
            EXPECT_EQ(pGrant->GetSchema(), c.pszOwner);
            EXPECT_EQ(pGrant->GetObjectName(), "");
            // The case has no field of its own for the mode; picture 49 marks "Grants Made".
            // IsGrantee is true in that mode, which is the opposite of what its name may suggest.
            EXPECT_EQ(pGrant->IsGrantee() != 0, c.nImage == 49);
            // The mode is stored with the node as the text "TRUE" or "FALSE" in parameter 1.
            EXPECT_EQ(pGrant->GetStoredStringParameter(1), c.nImage == 49 ? "TRUE" : "FALSE");
            EXPECT_EQ(pGrant->GetIconId(), c.nIconId);
            EXPECT_EQ(Image(pGrant), c.nImage);
            EXPECT_FALSE(pGrant->HasDummyElement()) << "a leaf";
        }
    }
    EXPECT_EQ(ATreeElement::GrantLabel("APP", "APP", "BOB", "SELECT", "NO", TRUE),
              " SELECT to BOB - Grantable: NO");
    EXPECT_EQ(ATreeElement::GrantLabel("APP", "X", "BOB", "SELECT", "NO", FALSE),
              "X made Grant  SELECT - Grantable: NO");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleDependencyFoldersTest, GrantNodesKeepTheirModeAndPicturesThroughAProject)
{
    // One grant per table, so that each folder has exactly one child and two grant nodes are
    // expected after reopening the project.
    AddGrant("SCOTT", "EMP", "ADMIN", "BOB", "UPDATE", "YES");
    AddGrant("APP", "EMP", "ADMIN", "SCOTT", "DELETE", "YES");
    ATreeOracleSchema* pScott = AddSchemaNode(pRoot, "SCOTT");
    ASSERT_NE(pScott, nullptr);
    pScott->SetChildrenLoaded(TRUE);
    // Named strings, because the constructor takes their addresses.
    const CString scott = "SCOTT", app = "APP", emp = "EMP";
    ATreeOracleGrantMadeRoot* pMade = Insert(new ATreeOracleGrantMadeRoot(&scott, &emp), pScott);
    ATreeOracleGrantMadeRoot* pReceived = AddGrants(app, emp);
    ASSERT_NE(pMade, nullptr);
    ASSERT_NE(pReceived, nullptr);
    Expand(pMade);
    Expand(pReceived);
    ASSERT_EQ(Children(pMade).size(), 1u);
    ASSERT_EQ(Children(pReceived).size(), 1u);

    // The folder pointers above belong to the tree before the restart and are not used from here
    // on; the nodes are looked up again.
    const std::string project = SaveAndRestart("oracle-grants");
    ASSERT_FALSE(project.empty());
    ASSERT_EQ(WorkBar()->OpenProject(project.c_str()), 1) << FirstBox();
    std::vector<ATreeOracleGrantMade*> grants;
    // Walks the linked list of the work bar's elements, whatever their class, and keeps those that
    // the cast shows to be grant nodes.
    for (AElementEntry* pEntry = WorkBar()->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
        if (auto* pGrant = dynamic_cast<ATreeOracleGrantMade*>(pEntry->m_pElement))
            grants.push_back(pGrant);
    ASSERT_EQ(grants.size(), 2u);
    for (ATreeOracleGrantMade* pGrant : grants)
    {
        // The mode is taken from the owner, not from the position, so the check does not depend on
        // the order of the elements.
        const bool bMade = pGrant->GetSchema() == "SCOTT";
        SCOPED_TRACE(pGrant->GetSchema().GetString());
        EXPECT_EQ(pGrant->IsGrantee() != 0, bMade);
        EXPECT_EQ(pGrant->GetIconId(), bMade ? 230 : 164);
        EXPECT_EQ(Image(pGrant), bMade ? 49 : 20);
        EXPECT_EQ(Label(pGrant), bMade ? "ADMIN made Grant  UPDATE to BOB - Grantable: YES"
                                       : "ADMIN made Grant  DELETE - Grantable: YES");
        ATreeElement* pFolder = pGrant->GetParentElement();
        ASSERT_NE(pFolder, nullptr);
        // A folder's label can end in a count, such as "Grants Made [2]", so only the bare name is
        // compared.
        EXPECT_EQ(Bare(Label(pFolder).GetString()), bMade ? "Grants Made" : "Grants Received");
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
