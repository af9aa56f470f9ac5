// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the table constraint node and its column and reference nodes, against the stand-in OCI
// in the started program: the drop, enable and disable statements of each kind with their
// messages and pictures, a refused statement, the facts of the four classes, the expansion into
// columns, "Ref by" and "Ref" nodes and theirs, the failures of that expansion, the forms of
// each kind, extract, and clone and project round trip keeping the table name.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "AOracle/ATreeOracleTableConstraint.h"
#include "AOracle/ATreeOracleTableFolders.h"
#include "DDLGenerator/AExtractList.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
class OracleConstraintTest : public OracleSchemaNodeTest
{
protected:
    // A constraint of APP's table as its folder makes it: labelled, holding its table.
    ATreeOracleTableConstraint* AddConstraint(const CString& label, const CString& type,
                                              const CString& table = "EMP", const CString& status = "ENABLED",
                                              ATreeElement* pParent = nullptr)
    {
        const CString owner = "APP";
        auto* pNode = new ATreeOracleTableConstraint(&owner, &table, &type, &status);
        pNode->SetName(label);
        pNode->SetConstraintTable(table);
        return Insert(pNode, pParent ? pParent : pSchema);
    }
    // DEPT with PK_DEPT on DEPTNO, EMP with FK_EMP_DEPT on DEPTNO referencing it (CASCADE), the
    // unique key UK_EMP on (ENAME, JOB), put in out of position order, and the check CK_SAL.
    void AddKeys()
    {
        Sql("INSERT INTO sys.all_constraints(owner, constraint_name, constraint_type, table_name, r_owner,"
            " r_constraint_name, delete_rule, status) VALUES"
            " ('APP', 'PK_DEPT', 'P', 'DEPT', NULL, NULL, NULL, 'ENABLED'),"
            " ('APP', 'FK_EMP_DEPT', 'R', 'EMP', 'APP', 'PK_DEPT', 'CASCADE', 'ENABLED'),"
            " ('APP', 'UK_EMP', 'U', 'EMP', NULL, NULL, NULL, 'ENABLED'),"
            " ('APP', 'CK_SAL', 'C', 'EMP', NULL, NULL, NULL, 'ENABLED')");
        Sql("INSERT INTO sys.all_cons_columns(owner, constraint_name, table_name, column_name, position) "
            "VALUES"
            " ('APP', 'PK_DEPT', 'DEPT', 'DEPTNO', 1), ('APP', 'FK_EMP_DEPT', 'EMP', 'DEPTNO', 1),"
            " ('APP', 'UK_EMP', 'EMP', 'JOB', 2), ('APP', 'UK_EMP', 'EMP', 'ENAME', 1),"
            " ('APP', 'CK_SAL', 'EMP', 'SAL', 1)");
    }
    // The output written while fn runs.
    template <class F> std::string Written(F fn)
    {
        const CString before = Output();
        fn();
        return Output().Mid(before.GetLength()).GetString();
    }
    std::vector<std::string> Sent()
    {
        std::vector<std::string> sent;
        for (const CString& statement : standIn.Statements())
            sent.emplace_back(statement.GetString());
        return sent;
    }
};

// The drop, enable and disable of each kind.
struct ActionCase
{
    const char* pszLabel;
    const char* pszType;
    const char* pszTable;
    char cAction; // 'D' drop, 'E' enable, 'X' disable
    const char* pszStatement;
    const char* pszMessage;
    int nImage; // afterwards (-1: dropped)
};

const ActionCase kActions[] = {
    // Two blanks after TABLE; the primary key names no constraint.
    {"PK_DEPT", "P", "DEPT", 'D', "ALTER TABLE  APP.DEPT DROP PRIMARY KEY",
     "Primarykey APP.PK_DEPT has been dropped", -1},
    {"PK_DEPT", "P", "DEPT", 'X', "ALTER TABLE  APP.DEPT DISABLE PRIMARY KEY",
     "Primarykey APP.PK_DEPT has been disabled", 31},
    {"PK_DEPT", "P", "DEPT", 'E', "ALTER TABLE  APP.DEPT ENABLE PRIMARY KEY",
     "Primarykey APP.PK_DEPT has been enabled", 27},
    // The unique key names its columns in position order, without blanks.
    {"UK_EMP", "U", "EMP", 'D', "ALTER TABLE  APP.EMP DROP UNIQUE (ENAME,JOB)",
     "Uniquekey APP.UK_EMP has been dropped", -1},
    {"UK_EMP", "U", "EMP", 'X', "ALTER TABLE  APP.EMP DISABLE UNIQUE (ENAME,JOB)",
     "Uniquekey APP.UK_EMP has been disabled", 33},
    {"UK_EMP", "U", "EMP", 'E', "ALTER TABLE  APP.EMP ENABLE UNIQUE (ENAME,JOB)",
     "Uniquekey APP.UK_EMP has been enabled", 29},
    {"UK_NONE", "U", "EMP", 'D', "ALTER TABLE  APP.EMP DROP UNIQUE ()",
     "Uniquekey APP.UK_NONE has been dropped", -1},
    // The label up to its first blank is the name; the foreign key's drop ends with a blank.
    {"FK_EMP_DEPT - cascade", "R", "EMP", 'D', "ALTER TABLE  APP.EMP DROP CONSTRAINT FK_EMP_DEPT ",
     "Foreignkey APP.FK_EMP_DEPT has been dropped", -1},
    {"FK_EMP_DEPT - cascade", "R", "EMP", 'X', "ALTER TABLE  APP.EMP DISABLE CONSTRAINT FK_EMP_DEPT",
     "Foreignkey APP.FK_EMP_DEPT has been disabled", 32},
    {"FK_EMP_DEPT - cascade", "R", "EMP", 'E', "ALTER TABLE  APP.EMP ENABLE CONSTRAINT FK_EMP_DEPT",
     "Foreignkey APP.FK_EMP_DEPT has been enabled", 28},
    {"CK_SAL", "C", "EMP", 'D', "ALTER TABLE  APP.EMP DROP CONSTRAINT CK_SAL",
     "Checkconstraint APP.CK_SAL has been dropped", -1},
    {"CK_SAL", "C", "EMP", 'X', "ALTER TABLE  APP.EMP DISABLE CONSTRAINT CK_SAL",
     "Checkconstraint APP.CK_SAL has been disabled", 30},
    {"CK_SAL", "C", "EMP", 'E', "ALTER TABLE  APP.EMP ENABLE CONSTRAINT CK_SAL",
     "Checkconstraint APP.CK_SAL has been enabled", 26},
    // Another kind (a view's read-only constraint) is dropped, enabled and disabled as a check
    // constraint: a drop without a statement would take the node away and leave the constraint.
    {"RO_EMP", "O", "EMP", 'D', "ALTER TABLE  APP.EMP DROP CONSTRAINT RO_EMP",
     "Checkconstraint APP.RO_EMP has been dropped", -1},
    {"RO_EMP", "O", "EMP", 'X', "ALTER TABLE  APP.EMP DISABLE CONSTRAINT RO_EMP",
     "Checkconstraint APP.RO_EMP has been disabled", 30},
    // Names the server would fold go in double quotes; the message shows them as stored.
    {"ck_low", "C", "Emp", 'D', "ALTER TABLE  APP.\"Emp\" DROP CONSTRAINT \"ck_low\"",
     "Checkconstraint APP.ck_low has been dropped", -1},
    {"uk_low", "U", "EMP", 'D', "ALTER TABLE  APP.EMP DROP UNIQUE (\"sal\")",
     "Uniquekey APP.uk_low has been dropped", -1},
};
} // namespace

TEST_F(OracleConstraintTest, EachKindDropsEnablesAndDisablesWithItsStatementMessageAndPicture)
{
    AddKeys();
    Sql("INSERT INTO sys.all_cons_columns(owner, constraint_name, table_name, column_name, position) VALUES"
        " ('APP', 'uk_low', 'EMP', 'sal', 1)");
    for (const ActionCase& c : kActions)
    {
        SCOPED_TRACE(std::string(c.pszLabel) + " " + c.cAction);
        ATreeOracleTableConstraint* pNode = AddConstraint(c.pszLabel, c.pszType, c.pszTable);
        ASSERT_NE(pNode, nullptr);
        standIn.ClearRecord();
        BOOL bDropped = FALSE;
        const std::string written = Written(
            [&]
            {
                if (c.cAction == 'D')
                    bDropped = pNode->OnDropObject();
                else if (c.cAction == 'E')
                {
                    pNode->SetValidImage(FALSE);
                    pNode->OnEnableObject();
                }
                else
                    pNode->OnDisableObject();
            });
        const std::vector<std::string> sent = Sent();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), c.pszStatement);
        EXPECT_NE(written.find(c.pszMessage), std::string::npos) << written;
        if (c.cAction == 'D')
            EXPECT_TRUE(bDropped);
        else
        {
            EXPECT_EQ(Image(pNode), c.nImage);
            EXPECT_EQ(pNode->IsValidFlag(), c.cAction == 'E');
            EXPECT_EQ(pNode->GetStatus(), c.cAction == 'E' ? "ENABLED" : "DISABLED");
        }
        WorkBar()->RemoveElement(pNode, TRUE, FALSE);
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleConstraintTest, ARefusedStatementWritesTheServersTextAndKeepsNodeAndPicture)
{
    ATreeOracleTableConstraint* pNode = AddConstraint("FK_EMP_DEPT - cascade", "R");
    ASSERT_NE(pNode, nullptr);
    Script(
        "statement ALTER TABLE*\nerror 2443 ORA-02443: Cannot drop constraint  - nonexistent constraint\n");
    std::string written = Written([&] { EXPECT_FALSE(pNode->OnDropObject()); });
    EXPECT_NE(written.find("ORA-02443"), std::string::npos) << written;
    EXPECT_EQ(written.find("dropped"), std::string::npos) << written;
    EXPECT_NE(WorkBar()->FindElement(pNode), nullptr);
    written = Written([&] { pNode->OnDisableObject(); });
    EXPECT_NE(written.find("ORA-02443"), std::string::npos) << written;
    EXPECT_EQ(Image(pNode), 28);
    EXPECT_EQ(pNode->GetStatus(), "ENABLED");

    // A unique key whose columns cannot be read names none, and the server refuses it.
    ATreeOracleTableConstraint* pUnique = AddConstraint("UK_EMP", "U");
    ASSERT_NE(pUnique, nullptr);
    Script("query SELECT column_name FROM*\nerror 942 ORA-00942: table or view does not exist\n"
           "statement ALTER TABLE APP.EMP DROP UNIQUE\nerror 906 ORA-00906: missing left parenthesis\n");
    EXPECT_EQ(pUnique->GetColumnList(), "");
    standIn.ClearRecord();
    EXPECT_FALSE(pUnique->OnDropObject());
    EXPECT_EQ(Sent().back(), "ALTER TABLE  APP.EMP DROP UNIQUE ");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleConstraintTest, TheFourClassesKeepTheirFactsMenuAndFocus)
{
    ATreeOracleTableConstraint* pNode = AddConstraint("FK_EMP_DEPT - cascade", "R");
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->GetElementType(), 142);
    EXPECT_EQ(pNode->GetMultiSelectCommands(), 1073);
    EXPECT_EQ(pNode->GetObjectName(), "FK_EMP_DEPT");
    EXPECT_EQ(pNode->GetIconId(), 182);
    EXPECT_EQ(RowEntries(RightClickMenu(pNode)),
              (std::vector<std::string>{"32846 E&xtract objects", "32938 &Enable constraint",
                                        "32939 &Disable constraint", "32843 &Insert a new constraint\tAlt+i",
                                        "32844 &Alter constraint\tAlt+a", "32845 &Drop constraint\tAlt+d"}));
    Focus(pNode);
    EXPECT_EQ(Flags({32938, 32939, 32843, 32844, 32845, 32846, 32856}),
              (std::vector<std::string>{"32938 on", "32939 on", "32843 on", "32844 on", "32845 on",
                                        "32846 on", "32856 off"}));

    // The column and reference nodes: type, pictures, mask, child check, no commands of their own.
    const CString schema = "APP", owner = "HR", name = "PK_DEPT", column = "DEPTNO";
    struct Case
    {
        ATreeElement* pNode;
        const char* pszLabel;
        int nType, nIcon, nImage, nChildCheck;
        const char* pszObjectName; // in the tree
    };
    const Case cases[] = {
        {new ATreeOracleTableConstraintColumn(&schema), "DEPTNO", 143, 162, 18, 0, ""},
        {new ATreeOracleTableConstraintReferenceBy(&schema, &owner, &name), "Ref by: HR.EMP (PK_DEPT)", 151,
         231, 50, 1, "Ref by: HR.EMP (PK_DEPT)"},
        {new ATreeOracleTableConstraintReference(&schema, &column, &owner, &name), "Ref: HR.DEPT (PK_DEPT)",
         144, 227, 46, 1, "Ref: HR.DEPT (PK_DEPT)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszLabel);
        c.pNode->SetName(c.pszLabel);
        ATreeElement* pChild = Insert(c.pNode, pNode);
        ASSERT_NE(pChild, nullptr);
        EXPECT_EQ(pChild->GetElementType(), c.nType);
        EXPECT_EQ(pChild->GetIconId(), c.nIcon);
        EXPECT_EQ(Image(pChild), c.nImage);
        EXPECT_EQ(pChild->GetMultiSelectCommands(), 1024);
        EXPECT_EQ(pChild->checkChild(), c.nChildCheck);
        EXPECT_EQ(pChild->HasDummyElement(), c.nChildCheck != 0);
        EXPECT_EQ(pChild->GetSchema(), "APP");
        EXPECT_EQ(pChild->GetObjectName(), c.pszObjectName);
        EXPECT_TRUE(RowEntries(RightClickMenu(pChild)).empty());
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleConstraintTest, KeysExpandIntoTheirColumnsAndReferencesEachWithItsColumns)
{
    AddKeys();
    // A primary key: its column, then the foreign key that references it.
    ATreeOracleTableConstraint* pPrimary = AddConstraint("PK_DEPT", "P", "DEPT");
    ASSERT_NE(pPrimary, nullptr);
    standIn.ClearRecord();
    Expand(pPrimary);
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{
                  "SELECT column_name FROM   sys.all_cons_columns WHERE  owner           = 'APP' AND    "
                  "constraint_name = 'PK_DEPT' ORDER BY position",
                  "SELECT owner,        table_name,        constraint_name FROM   all_constraints WHERE  "
                  "r_owner = 'APP' AND    r_constraint_name = 'PK_DEPT'"}));
    EXPECT_EQ(Labels(pPrimary), (std::vector<std::string>{"DEPTNO", "Ref by: APP.EMP (FK_EMP_DEPT)"}));
    EXPECT_EQ(Classes(pPrimary), (std::vector<std::string>{"ATreeOracleTableConstraintColumn",
                                                           "ATreeOracleTableConstraintReferenceBy"}));
    EXPECT_TRUE(pPrimary->GetChildrenLoaded());
    auto* pReferenceBy = dynamic_cast<ATreeOracleTableConstraintReferenceBy*>(Children(pPrimary)[1]);
    ASSERT_NE(pReferenceBy, nullptr);
    EXPECT_EQ(pReferenceBy->GetConstraintOwner(), "APP");
    EXPECT_EQ(pReferenceBy->GetConstraintName(), "FK_EMP_DEPT");
    standIn.ClearRecord();
    Expand(pReferenceBy);
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"SELECT column_name FROM   sys.all_cons_columns WHERE  owner      "
                                        "     = 'APP' AND    constraint_name = 'FK_EMP_DEPT' "}));
    EXPECT_EQ(Labels(pReferenceBy), (std::vector<std::string>{"DEPTNO"}));

    // A foreign key: its column, then the key it references.
    ATreeOracleTableConstraint* pForeign = AddConstraint("FK_EMP_DEPT - cascade", "R");
    ASSERT_NE(pForeign, nullptr);
    Expand(pForeign);
    EXPECT_EQ(Labels(pForeign), (std::vector<std::string>{"DEPTNO", "Ref: APP.DEPT (PK_DEPT)"}));
    auto* pReference = dynamic_cast<ATreeOracleTableConstraintReference*>(Children(pForeign)[1]);
    ASSERT_NE(pReference, nullptr);
    EXPECT_EQ(pReference->GetStoredStringParameter(1), "DEPTNO") << "the last column listed";
    EXPECT_EQ(pReference->GetObjectName(), "Ref: APP.DEPT (PK_DEPT)");
    Expand(pReference);
    EXPECT_EQ(Labels(pReference), (std::vector<std::string>{"DEPTNO"}));

    // The unique key lists its columns by position and no references; the check constraint
    // shows no expand button, but lists its column once CheckChild is off.
    ATreeOracleTableConstraint* pUnique = AddConstraint("UK_EMP", "U");
    ASSERT_NE(pUnique, nullptr);
    Expand(pUnique);
    EXPECT_EQ(Labels(pUnique), (std::vector<std::string>{"ENAME", "JOB"}));
    ATreeOracleTableConstraint* pCheck = AddConstraint("CK_SAL", "C");
    ASSERT_NE(pCheck, nullptr);
    EXPECT_EQ(pCheck->checkChild(), 0);
    EXPECT_FALSE(pCheck->HasDummyElement());
    Settings().m_sCheckChild = "0";
    ATreeOracleTableConstraint* pUnchecked = AddConstraint("CK_SAL", "C");
    ASSERT_NE(pUnchecked, nullptr);
    EXPECT_TRUE(pUnchecked->HasDummyElement());
    Expand(pUnchecked);
    EXPECT_EQ(Labels(pUnchecked), (std::vector<std::string>{"SAL"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleConstraintTest, AForeignKeyToAnotherSchemaShowsItsKeyAndListsItsColumnsWithItsOwnSchema)
{
    Sql("INSERT INTO sys.all_constraints(owner, constraint_name, constraint_type, table_name, r_owner,"
        " r_constraint_name, status) VALUES ('HR', 'PK_DEPT', 'P', 'DEPT', NULL, NULL, 'ENABLED'),"
        " ('APP', 'FK_HR', 'R', 'EMP', 'HR', 'PK_DEPT', 'ENABLED')");
    Sql("INSERT INTO sys.all_cons_columns(owner, constraint_name, table_name, column_name, position) VALUES"
        " ('HR', 'PK_DEPT', 'DEPT', 'ID', 1), ('APP', 'FK_HR', 'EMP', 'DEPT_ID', 1)");
    ATreeOracleTableConstraint* pForeign = AddConstraint("FK_HR", "R");
    ASSERT_NE(pForeign, nullptr);
    Expand(pForeign);
    ASSERT_EQ(Labels(pForeign), (std::vector<std::string>{"DEPT_ID", "Ref: HR.DEPT (PK_DEPT)"}));
    ATreeElement* pReference = Children(pForeign)[1];
    standIn.ClearRecord();
    Expand(pReference);
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"SELECT column_name FROM   sys.all_cons_columns WHERE  owner      "
                                        "     = 'HR' AND    constraint_name = 'PK_DEPT'"}));
    ASSERT_EQ(Labels(pReference), (std::vector<std::string>{"ID"}));
    EXPECT_EQ(Children(pReference)[0]->GetSchema(), "APP");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleConstraintTest, AnExpansionThatCannotReadEndsAsEveryListingDoes)
{
    AddKeys();
    // The referenced key gone: its columns only, and the node counts as loaded.
    Sql("DELETE FROM sys.all_constraints WHERE constraint_name = 'PK_DEPT'");
    ATreeOracleTableConstraint* pForeign = AddConstraint("FK_EMP_DEPT - cascade", "R");
    ASSERT_NE(pForeign, nullptr);
    Expand(pForeign);
    EXPECT_EQ(Labels(pForeign), (std::vector<std::string>{"DEPTNO"}));
    EXPECT_TRUE(pForeign->GetChildrenLoaded());
    EXPECT_TRUE(boxes.empty()) << FirstBox();

    // The referenced key's row refused: the server's text in the error box and in the placeholder,
    // nothing of the expansion left, the node not loaded.
    Script("query SELECT owner,*constraint_name = 'PK_DEPT'\nerror 942 ORA-00942: table or view does not "
           "exist\n");
    ATreeOracleTableConstraint* pRefused = AddConstraint("FK_EMP_DEPT - cascade", "R");
    ASSERT_NE(pRefused, nullptr);
    Expand(pRefused);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("ORA-00942"), std::string::npos) << boxes[0];
    EXPECT_TRUE(Children(pRefused).empty());
    const std::vector<std::string> texts = ChildTexts(pRefused);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("ORA-00942"), std::string::npos) << texts[0];
    EXPECT_FALSE(pRefused->GetChildrenLoaded());

    // The columns refused: no box (the trace only).
    boxes.clear();
    Script("query SELECT column_name FROM*\nerror 942 ORA-00942: table or view does not exist\n");
    ATreeOracleTableConstraint* pPrimary = AddConstraint("PK_EMP", "P");
    ASSERT_NE(pPrimary, nullptr);
    Expand(pPrimary);
    EXPECT_TRUE(Children(pPrimary).empty());
    EXPECT_FALSE(pPrimary->GetChildrenLoaded());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleConstraintTest, NewAlterAndADoubleClickOpenTheFormOfTheKind)
{
    Settings().m_sExpandOnDoubleClick = "0";
    struct Case
    {
        const char* pszType;
        int nTemplate; // 0: no form
    };
    for (const Case& c : {Case{"P", 46}, Case{"U", 48}, Case{"R", 49}, Case{"C", 50}, Case{"O", 0}})
    {
        SCOPED_TRACE(c.pszType);
        ATreeOracleTableConstraint* pNode = AddConstraint("K", c.pszType);
        ASSERT_NE(pNode, nullptr);
        ObservedForms forms;
        pNode->OnNewObject();
        EXPECT_FALSE(m_pApp->GetAlterMode());
        pNode->OnAlterObject();
        EXPECT_TRUE(m_pApp->GetAlterMode());
        m_pApp->SetAlterMode(FALSE);
        pNode->OnDblclk();
        EXPECT_TRUE(m_pApp->GetAlterMode());
        EXPECT_TRUE(Children(pNode).empty()) << "not expanded";
        const std::vector<FormOpening> expected =
            c.nTemplate ? std::vector<FormOpening>{{c.nTemplate, pNode, FALSE, FALSE},
                                                   {c.nTemplate, pNode, FALSE, TRUE},
                                                   {c.nTemplate, pNode, FALSE, TRUE}}
                        : std::vector<FormOpening>{};
        EXPECT_EQ(forms.Openings(), expected);
    }
    // Extract adds nothing.
    AExtractList* pList = m_pApp->GetExtractList();
    pList->RemoveAll();
    EXPECT_TRUE(AddConstraint("K", "P")->OnExtractObject());
    EXPECT_EQ(pList->GetCount(), 0);
}

TEST_F(OracleConstraintTest, ADisabledConstraintComesDisabledAndClonesAndProjectsKeepTheTable)
{
    Expand(pRoot);
    pRoot->SetChildrenLoaded(TRUE);
    pSchema->SetChildrenLoaded(TRUE);
    ATreeOracleTableConstraint* pNode = AddConstraint("UK_EMP", "U", "EMP", "DISABLED");
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(Image(pNode), 33);
    EXPECT_FALSE(pNode->IsValidFlag());

    // A clone names the table in its statements and is disabled too.
    ATreeOracleTableConstraint* pForeign = AddConstraint("FK_EMP_DEPT - cascade", "R");
    ASSERT_NE(pForeign, nullptr);
    pForeign->OnDisableObject();
    ATreeElement* pClone = pForeign->Clone(WorkBar()->GetProjectElement(), pForeign->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_EQ(pClone->GetTableName(), "EMP");
    EXPECT_EQ(pClone->GetObjectName(), "FK_EMP_DEPT");
    EXPECT_EQ(Image(pClone), 32);
    standIn.ClearRecord();
    pClone->OnEnableObject();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ALTER TABLE  APP.EMP ENABLE CONSTRAINT FK_EMP_DEPT"}));

    // Read back from a project: the table, the name and the disabled picture.
    const std::string project = SaveAndRestart("oracle-constraint");
    ASSERT_FALSE(project.empty());
    ASSERT_EQ(WorkBar()->OpenProject(project.c_str()), 1) << FirstBox();
    ATreeOracleTableConstraint* pRead = nullptr;
    for (AElementEntry* pEntry = WorkBar()->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
        if (auto* pConstraint = dynamic_cast<ATreeOracleTableConstraint*>(pEntry->m_pElement);
            pConstraint && pConstraint->GetObjectName() == "UK_EMP")
            pRead = pConstraint;
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetTableName(), "EMP");
    EXPECT_EQ(Image(pRead), 33);
    EXPECT_NE(pRead->GetConnection(), nullptr);
    standIn.ClearRecord();
    pRead->OnEnableObject();
    const std::vector<std::string> sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "ALTER TABLE  APP.EMP ENABLE UNIQUE ()");
    EXPECT_EQ(Image(pRead), 29);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
