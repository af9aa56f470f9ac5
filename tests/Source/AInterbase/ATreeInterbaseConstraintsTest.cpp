// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the InterBase constraint and dependency folders on the embedded Firebird, in the
// started program, over the database of tests/data/interbase-tree.sql (and the demo database):
// the primary key with its columns in key order, its node and the foreign keys that refer to it;
// unique and foreign keys with their index's columns and the key referred to; checks as leaves;
// the objects that depend on an object and that it depends on, as nodes of their own classes;
// a foreign key kept in a project and cloned; a listing whose later statement fails; the
// statements sent.
#include "AInterbase/ATreeInterbaseConstraintFolders.h"
#include "InterbaseTreeTest.h"

#include "AProgramConnectionServices.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "CTarvikAppTestHooks.h"
#include "Services/AElementEntry.h"
#include "DBUtilities/AUtilTestHooks.h"
#include "Kernel/AInterbaseConnection.h"

#include "support/TestSupport.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using Labels_t = std::vector<std::string>;

// The labels sorted (the server's order of rows that the tree does not sort).
Labels_t Sorted(Labels_t labels)
{
    std::sort(labels.begin(), labels.end());
    return labels;
}

class InterbaseConstraintsTest : public InterbaseTreeTest
{
protected:
    // The root connected and expanded, and its table of that name.
    ATreeElement* Table(const std::string& name)
    {
        m_pRoot = ConnectRoot();
        if (m_pRoot == nullptr)
            return nullptr;
        Expand(m_pRoot);
        return Open(Open(m_pRoot, "Tables"), name);
    }
    // The images of a node's children, in order.
    std::vector<int> Images(ATreeElement* pNode)
    {
        std::vector<int> images;
        for (ATreeElement* pChild : Children(pNode))
            images.push_back(Image(pChild));
        return images;
    }
    std::string Where()
    {
        auto* pConnection = dynamic_cast<AInterbaseConnection*>(m_pRoot->GetConnection());
        CString where = *pConnection->GetDatabase() + " - " + *pConnection->GetUser();
        where.MakeUpper();
        return where.GetString();
    }

    ATreeInterbaseRoot* m_pRoot = nullptr;
};

// Records every statement the tree's runner makes a cursor for; the real cursor runs it.
std::mutex g_statementsLock;
std::vector<std::string> g_statements;
ACursor* RecordingFactory(AConnection*, CString* pStatement, int)
{
    std::lock_guard<std::mutex> lock(g_statementsLock);
    g_statements.emplace_back(pStatement ? pStatement->GetString() : "");
    return nullptr;
}

// A cursor whose statement fails at the server.
class FailingCursor : public ACursor
{
public:
    int describeSelect(AConnection*, CString*) override { return 0; }
    int execute(int) override { return 1; }
    int fetch() override { return 1; }
    CString* GetErrorCode() override { return &m_code; }
    CString* GetErrorText() override { return &m_text; }

private:
    CString m_code = "-902";
    CString m_text = "scripted failure of the referenced key";
};
ACursor* FailingReferences(AConnection*, CString* pStatement, int)
{
    if (pStatement && pStatement->Find("rf.rdb$const_name_uq = rc1.rdb$constraint_name") >= 0)
        return new FailingCursor();
    return nullptr;
}
} // namespace

TEST_F(InterbaseConstraintsTest, ATableHasFiveFoldersAndItsConstraintsFour)
{
    ATreeElement* pShipment = Table("SHIPMENT");
    ASSERT_NE(pShipment, nullptr) << (boxes.empty() ? "" : boxes[0]);
    EXPECT_EQ(Labels(pShipment), (Labels_t{"Columns [3]", "Indexes [2]", "Constraints",
                                           "Dependent Objects [1]", "Dependent On"}));
    EXPECT_EQ(Images(pShipment), (std::vector<int>{96, 98, 120, 118, 127}));
    ATreeElement* pConstraints = Open(pShipment, "Constraints");
    // The key's index is named after its constraint; no padding in the label.
    EXPECT_EQ(Labels(pConstraints), (Labels_t{"Primary Key - PK_SHIPMENT [1]", "Unique Constraints",
                                              "Foreign Key Constraints [1]", "Check Constraints"}));
    EXPECT_EQ(Images(pConstraints), (std::vector<int>{119, 122, 123, 121}));
    // Expanding again makes nothing twice.
    Expand(pShipment);
    EXPECT_EQ(Children(pShipment).size(), 5u);
    EXPECT_TRUE(boxes.empty()) << boxes[0];
}

TEST_F(InterbaseConstraintsTest, APrimaryKeyListsKeyColumnsKeyAndReferences)
{
    ATreeElement* pShipment = Table("SHIPMENT");
    ASSERT_NE(pShipment, nullptr) << (boxes.empty() ? "" : boxes[0]);
    ATreeElement* pKey = Open(Open(pShipment, "Constraints"), "Primary Key - PK_SHIPMENT");
    ASSERT_NE(pKey, nullptr);
    const Labels_t labels = Labels(pKey);
    ASSERT_EQ(labels.size(), 5u);
    // The key's order, not the columns' (PART_NO comes first in the table).
    EXPECT_EQ(Labels_t(labels.begin(), labels.begin() + 3),
              (Labels_t{"SHIP_NO integer NOT NULL", "PART_NO integer NOT NULL", "PK_SHIPMENT"}));
    EXPECT_EQ(Sorted(Labels_t(labels.begin() + 3, labels.end())),
              (Labels_t{"Ref by: SHIP_LINE (FK_LINE_SHIPMENT)", "Ref by: SHIP_NOTE (FK_NOTE_SHIPMENT)"}));
    EXPECT_EQ(Images(pKey), (std::vector<int>{96, 96, 126, 125, 125}));
    EXPECT_FALSE(Find(pKey, "PK_SHIPMENT")->HasDummyElement());
    // A referring foreign key lists its own table's columns.
    ATreeElement* pLine = Open(pKey, "Ref by: SHIP_LINE (FK_LINE_SHIPMENT)");
    EXPECT_EQ(Labels(pLine), (Labels_t{"SHIP_NO integer NOT NULL", "PART_NO integer NOT NULL"}));
    // Refresh lists the same once.
    pKey->RefreshNode();
    EXPECT_EQ(Labels(pKey).size(), 5u);
    EXPECT_TRUE(boxes.empty()) << boxes[0];
}

TEST_F(InterbaseConstraintsTest, ATableWithoutAKeyShowsNoneAndCountsNothing)
{
    ATreeElement* pQuoted = Table("O'REILLY");
    ASSERT_NE(pQuoted, nullptr) << (boxes.empty() ? "" : boxes[0]);
    ATreeElement* pConstraints = Open(pQuoted, "Constraints");
    ATreeElement* pKey = Find(pConstraints, "Primary Key - <none>");
    ASSERT_NE(pKey, nullptr) << Labels(pConstraints)[0];
    EXPECT_EQ(Label(pKey), "Primary Key - <none>");
    EXPECT_FALSE(pKey->HasDummyElement());
    // Expanded all the same (as without the child check): no column, the key node "<none>".
    pKey->RefreshNode();
    EXPECT_EQ(Labels(pKey), (Labels_t{"<none>"}));
    EXPECT_TRUE(boxes.empty()) << boxes[0];
}

TEST_F(InterbaseConstraintsTest, UniqueAndForeignKeysListIndexColumnsAndReference)
{
    ATreeElement* pCarrier = Table("CARRIER");
    ASSERT_NE(pCarrier, nullptr) << (boxes.empty() ? "" : boxes[0]);
    ATreeElement* pUnique = Open(Open(pCarrier, "Constraints"), "Unique Constraints");
    EXPECT_EQ(Label(pUnique), "Unique Constraints [2]");
    EXPECT_EQ(Sorted(Labels(pUnique)),
              (Labels_t{"UQ_CARRIER_CODE - UQ_CARRIER_CODE", "UQ_CARRIER_NAME - UQ_CARRIER_NAME"}));
    ATreeElement* pCode = Open(pUnique, "UQ_CARRIER_CODE - UQ_CARRIER_CODE");
    EXPECT_EQ(Image(pCode), 122);
    EXPECT_EQ(Labels(pCode), (Labels_t{"CODE char(3) NOT NULL"}));

    // A foreign key to a unique key: its column, then the key it refers to, which lists its own.
    ATreeElement* pShipment = Open(Open(m_pRoot, "Tables"), "SHIPMENT");
    ATreeElement* pForeign = Open(Open(Open(pShipment, "Constraints"), "Foreign Key Constraints"),
                                  "FK_SHIPMENT_CARRIER - FK_SHIPMENT_CARRIER");
    ASSERT_NE(pForeign, nullptr);
    EXPECT_EQ(Labels(pForeign), (Labels_t{"CARRIER_CODE char(3)", "Ref: CARRIER (UQ_CARRIER_CODE)"}));
    EXPECT_EQ(Images(pForeign), (std::vector<int>{96, 124}));
    EXPECT_EQ(Labels(Open(pForeign, "Ref: CARRIER (UQ_CARRIER_CODE)")), (Labels_t{"CODE char(3) NOT NULL"}));

    // Two columns in key order, and the primary key referred to.
    ATreeElement* pLine = Open(Open(m_pRoot, "Tables"), "SHIP_LINE");
    ATreeElement* pLineKey = Open(Open(Open(pLine, "Constraints"), "Foreign Key Constraints"),
                                  "FK_LINE_SHIPMENT - FK_LINE_SHIPMENT");
    ASSERT_NE(pLineKey, nullptr);
    EXPECT_EQ(Labels(pLineKey), (Labels_t{"SHIP_NO integer NOT NULL", "PART_NO integer NOT NULL",
                                          "Ref: SHIPMENT (PK_SHIPMENT)"}));
    EXPECT_EQ(Labels(Open(pLineKey, "Ref: SHIPMENT (PK_SHIPMENT)")),
              (Labels_t{"SHIP_NO integer NOT NULL", "PART_NO integer NOT NULL"}));

    // The check folder lists what it counts, as leaves; a check's clone names its connection.
    ATreeElement* pChecks = Open(Open(pLine, "Constraints"), "Check Constraints");
    EXPECT_EQ(Label(pChecks), "Check Constraints [2]");
    EXPECT_EQ(Sorted(Labels(pChecks)), (Labels_t{"CK_LINE_NO", "CK_LINE_PART"}));
    for (ATreeElement* pCheck : Children(pChecks))
        EXPECT_FALSE(pCheck->HasDummyElement());
    ATreeElement* pClone =
        Find(pChecks, "CK_LINE_NO")->Clone(WorkBar()->GetProjectElement(), m_pRoot->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_EQ(Label(pClone), "CK_LINE_NO - " + Where());
    EXPECT_TRUE(boxes.empty()) << boxes[0];
}

TEST_F(InterbaseConstraintsTest, DependencyFoldersListTheirKindsAndCountTheRest)
{
    ATreeElement* pSales = Table("SALES");
    ASSERT_NE(pSales, nullptr) << (boxes.empty() ? "" : boxes[0]);
    ATreeElement* pDependents = Open(pSales, "Dependent Objects");
    EXPECT_EQ(Sorted(Labels(pDependents)), (Labels_t{"SALES_BI", "V_SALES"}));
    EXPECT_EQ(ImageOf(pDependents, "SALES_BI"), 107);
    EXPECT_EQ(ImageOf(pDependents, "V_SALES"), 105);
    // A check constraint's triggers depend on their table, with the system picture.
    ATreeElement* pProductDependents = Open(Open(Open(m_pRoot, "Tables"), "PRODUCT"), "Dependent Objects");
    ASSERT_FALSE(Children(pProductDependents).empty());
    for (ATreeElement* pTrigger : Children(pProductDependents))
    {
        EXPECT_EQ(std::string(Label(pTrigger).GetString()).rfind("CHECK_", 0), 0u)
            << Label(pTrigger).GetString();
        EXPECT_EQ(Image(pTrigger), 87);
    }

    // A procedure depends on a table and an exception, each a node that expands again.
    ATreeElement* pProcedures = Open(m_pRoot, "Procedures");
    ATreeElement* pShipOn = Open(Open(pProcedures, "SHIP"), "Dependent On");
    EXPECT_EQ(Label(pShipOn), "Dependent On [2]");
    EXPECT_EQ(Sorted(Labels(pShipOn)), (Labels_t{"E_NO_STOCK", "SHIPMENT"}));
    EXPECT_EQ(ImageOf(pShipOn, "SHIPMENT"), 93);
    EXPECT_EQ(ImageOf(pShipOn, "E_NO_STOCK"), 128);
    ATreeElement* pFoundTable = Open(pShipOn, "SHIPMENT");
    EXPECT_EQ(Children(pFoundTable).size(), 5u);
    // A generator is a kind without a node: counted, not listed.
    ATreeElement* pNextOn = Open(Open(pProcedures, "NEXT_SALE"), "Dependent On");
    EXPECT_EQ(Label(pNextOn), "Dependent On [1]");
    EXPECT_TRUE(Children(pNextOn).empty());

    // A domain's dependents are the tables with a column of it.
    ATreeElement* pMoney = Open(Open(m_pRoot, "Domains"), "D_MONEY");
    ATreeElement* pMoneyDependents = Open(pMoney, "Dependent Objects");
    EXPECT_EQ(Label(pMoneyDependents), "Dependent Objects [2]");
    EXPECT_EQ(Sorted(Labels(pMoneyDependents)), (Labels_t{"PRODUCT", "SHIP_LINE"}));
    EXPECT_EQ(ImageOf(pMoneyDependents, "PRODUCT"), 93);
    // A view on a view.
    ATreeElement* pBigOn = Open(Open(Open(m_pRoot, "Views"), "V_BIG_SALES"), "Dependent On");
    EXPECT_EQ(Labels(pBigOn), (Labels_t{"V_SALES"}));
    EXPECT_TRUE(boxes.empty()) << boxes[0];
}

TEST_F(InterbaseConstraintsTest, SavedAndClonedForeignKeysList)
{
    ATreeElement* pLine = Table("SHIP_LINE");
    ASSERT_NE(pLine, nullptr) << (boxes.empty() ? "" : boxes[0]);
    const std::string foreignLabel = "FK_LINE_SHIPMENT - FK_LINE_SHIPMENT";
    ATreeElement* pForeign = Open(Open(Open(pLine, "Constraints"), "Foreign Key Constraints"), foreignLabel);
    ASSERT_NE(pForeign, nullptr);
    const Labels_t columns = Labels(pForeign);
    ASSERT_EQ(columns.size(), 3u);

    // The program ends the orderly way and starts again.
    const std::string project = SaveAndRestart("ib-constraints-project");
    ASSERT_FALSE(project.empty());
    ASSERT_EQ(WorkBar()->OpenProject(project.c_str()), 1) << (boxes.empty() ? "" : boxes[0]);
    ATreeElement* pReopened = nullptr;
    for (AElementEntry* pEntry = WorkBar()->GetElementList(); pEntry && !pReopened; pEntry = pEntry->m_pNext)
        if (dynamic_cast<ATreeInterbaseForeignConstraint*>(pEntry->m_pElement) &&
            !pEntry->m_pElement->IsClone() && pEntry->m_pElement->GetParentElement() &&
            pEntry->m_pElement->GetParentElement()->GetElementType() == 529)
            pReopened = pEntry->m_pElement;
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(dynamic_cast<ATreeInterbaseForeignConstraint*>(pReopened)->GetIndexName(), "FK_LINE_SHIPMENT");
    EXPECT_EQ(Labels(pReopened), columns);
    // Read anew (F5 on the selected node) from its stored index.
    Tree()->SelectItem(pReopened->GetTreeItem());
    pReopened->RefreshNode();
    EXPECT_EQ(Labels(pReopened), columns);

    // Its clone lists the same (the clone's label is too long for a project file: not saved).
    auto* pConnection = dynamic_cast<AInterbaseConnection*>(pReopened->GetConnection());
    ASSERT_NE(pConnection, nullptr);
    CString whereText = *pConnection->GetDatabase() + " - " + *pConnection->GetUser();
    whereText.MakeUpper();
    const std::string where = whereText.GetString();
    ATreeElement* pClone = pReopened->Clone(WorkBar()->GetProjectElement(), pReopened->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_EQ(Label(pClone), foreignLabel + " - " + where);
    Expand(pClone);
    EXPECT_EQ(Labels(pClone), columns);
    // A node of an older project, without its index, finds it through its constraint.
    const CString schema, constraint = "FK_LINE_SHIPMENT";
    auto* pWithoutIndex =
        Insert(new ATreeInterbaseForeignConstraint(&schema, &constraint), pReopened->GetParentElement());
    ASSERT_NE(pWithoutIndex, nullptr);
    EXPECT_TRUE(pWithoutIndex->HasDummyElement());
    Expand(pWithoutIndex);
    EXPECT_EQ(Labels(pWithoutIndex), columns);

    EXPECT_TRUE(boxes.empty()) << boxes[0];
}

TEST_F(InterbaseConstraintsTest, AFailingLaterStatementLeavesNoHalfList)
{
    ATreeElement* pLine = Table("SHIP_LINE");
    ASSERT_NE(pLine, nullptr) << (boxes.empty() ? "" : boxes[0]);
    ATreeElement* pForeignFolder = Open(Open(pLine, "Constraints"), "Foreign Key Constraints");
    ATreeElement* pForeign = Find(pForeignFolder, "FK_LINE_SHIPMENT - FK_LINE_SHIPMENT");
    ASSERT_NE(pForeign, nullptr);
    AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(FailingReferences);
    Expand(pForeign);
    AUtilSetCursorFactoryForTest(previous);
    // The columns the first statement gave went with the failure; the placeholder names it.
    EXPECT_EQ(ChildTexts(pForeign),
              (Labels_t{"Error loading tree element scripted failure of the referenced key"}));
    EXPECT_FALSE(pForeign->GetChildrenLoaded());
    // The next expansion lists the whole again.

    {
        std::lock_guard<std::mutex> lock(g_statementsLock);
        g_statements.clear();
    }
    previous = AUtilSetCursorFactoryForTest(RecordingFactory);
    Tree()->Expand(pForeign->GetTreeItem(), TVE_COLLAPSE);
    Expand(pForeign);
    ATreeElement* pKey =
        Open(Open(Open(Open(m_pRoot, "Tables"), "SHIPMENT"), "Constraints"), "Primary Key - PK_SHIPMENT");
    AUtilSetCursorFactoryForTest(previous);
    EXPECT_EQ(Labels(pForeign).size(), 3u);
    ASSERT_NE(pKey, nullptr);
    std::lock_guard<std::mutex> lock(g_statementsLock);
    auto sent = [&](const std::string& statement)
    { return std::find(g_statements.begin(), g_statements.end(), statement) != g_statements.end(); };
    for (const char* pszStatement :
         {"SELECT rdb$field_name FROM   rdb$index_segments WHERE  rdb$index_name = 'FK_LINE_SHIPMENT' ORDER "
          "BY "
          "rdb$field_position",
          "SELECT rc1.rdb$relation_name, \t   rc1.rdb$constraint_name FROM   rdb$relation_constraints rc, \t "
          "  "
          "rdb$ref_constraints rf, \t   rdb$relation_constraints rc1 WHERE  rc.rdb$constraint_type = "
          "'FOREIGN KEY' "
          "AND    rc.rdb$index_name = 'FK_LINE_SHIPMENT' AND    rc.rdb$constraint_name = "
          "rf.rdb$constraint_name AND "
          "   rf.rdb$const_name_uq = rc1.rdb$constraint_name",
          "SELECT rdb$index_name FROM   RDB$RELATION_CONSTRAINTS WHERE  rdb$constraint_type = 'PRIMARY KEY' "
          "AND    "
          "rdb$relation_name = 'SHIPMENT'",
          "SELECT RDB$FIELD_NAME FROM   RDB$INDEX_SEGMENTS WHERE  rdb$index_name = 'PK_SHIPMENT' ORDER BY "
          "rdb$field_position",
          "SELECT rc1.rdb$relation_name,        rf.rdb$constraint_name,        rc1.rdb$index_name FROM   "
          "rdb$relation_constraints rc, \t    rdb$ref_constraints rf,        rdb$relation_constraints rc1 "
          "WHERE  "
          "rc.rdb$constraint_type = 'PRIMARY KEY' AND    rc.rdb$relation_name = 'SHIPMENT' AND    "
          "rc.rdb$constraint_name = rf.rdb$const_name_uq AND    rf.rdb$constraint_name = "
          "rc1.rdb$constraint_name",
          "SELECT COUNT(1) FROM   RDB$RELATION_CONSTRAINTS WHERE  rdb$constraint_type = 'PRIMARY KEY' AND    "
          "rdb$relation_name = 'SHIPMENT'"})
        EXPECT_TRUE(sent(pszStatement)) << pszStatement;
}

TEST_F(InterbaseConstraintsTest, NewOnAConstraintFolderOpensNoForm)
{
    ATreeElement* pShipment = Table("SHIPMENT");
    ASSERT_NE(pShipment, nullptr) << (boxes.empty() ? "" : boxes[0]);
    ATreeElement* pChecks = Find(Open(pShipment, "Constraints"), "Check Constraints");
    ASSERT_NE(pChecks, nullptr);
    std::vector<int> opened;
    SetFormOpenHookForTest(
        [&](int nTemplate)
        {
            opened.push_back(nTemplate);
            return TRUE;
        });
    m_pApp->SetAlterMode(TRUE);
    pChecks->OnNewObject();
    SetFormOpenHookForTest({});
    EXPECT_EQ(m_pApp->GetFormElement(), pChecks);
    EXPECT_FALSE(m_pApp->GetAlterMode());
    EXPECT_TRUE(opened.empty());
}

namespace
{
// The tree over the demo database the README's first run connects to.
class InterbaseDemoTreeTest : public InterbaseTreeTest
{
protected:
    std::string FixtureScript() override { return TARVIK_SOURCE_DIR "/share/demo/tarvik-demo.sql"; }
};
} // namespace

TEST_F(InterbaseDemoTreeTest, OrderLineKeysAndRevenueDependencies)
{
    ATreeInterbaseRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    Expand(pRoot);
    ATreeElement* pConstraints = Open(Open(Open(pRoot, "Tables"), "ORDER_LINE"), "Constraints");
    ASSERT_NE(pConstraints, nullptr);
    ATreeElement* pKey = nullptr;
    for (ATreeElement* pFolder : Children(pConstraints))
        if (std::string(Label(pFolder).GetString()).rfind("Primary Key - ", 0) == 0)
            pKey = pFolder;
    ASSERT_NE(pKey, nullptr);
    Expand(pKey);
    const Labels_t keyLabels = Labels(pKey);
    ASSERT_GE(keyLabels.size(), 3u);
    EXPECT_EQ(Labels_t(keyLabels.begin(), keyLabels.begin() + 2),
              (Labels_t{"ORDER_NO integer NOT NULL", "LINE_NO smallint NOT NULL"}));
    ATreeElement* pForeign = Open(pConstraints, "Foreign Key Constraints");
    EXPECT_EQ(Label(pForeign), "Foreign Key Constraints [2]");
    EXPECT_EQ(Children(pForeign).size(), 2u);

    ATreeElement* pRevenueOn = Open(Open(Open(pRoot, "Procedures"), "CUSTOMER_REVENUE"), "Dependent On");
    EXPECT_EQ(Sorted(Labels(pRevenueOn)), (Labels_t{"ORDER_TOTAL", "SALES_ORDER"}));
    EXPECT_TRUE(boxes.empty()) << boxes[0];
}
