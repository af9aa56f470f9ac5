// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the index node and its column leaves against the stand-in OCI in the started program,
// beyond their class facts: the column labels of each kind of column, the columns in key order
// with the per-column statements, an index expression shown as the server writes it, a column
// statement failing midway (nothing of the listing stays, the next expand tries again), a failed
// expression lookup, the type read for a node without one, the drop with a quoted name, extract
// and the index form.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "AOracle/ATreeOracleIndex.h"
#include "AOracle/ATreeOracleTableFolders.h"

#include <string>
#include <vector>

namespace
{
class OracleIndexTest : public OracleSchemaNodeTest
{
protected:
    // APP's index of the given type (none: no type given) under the schema node.
    ATreeOracleIndex* AddIndex(const CString& name, const CString* pType)
    {
        const CString owner = "APP";
        auto* pIndex = new ATreeOracleIndex(&owner, &name, pType);
        pIndex->SetName(name);
        return Insert(pIndex, pSchema);
    }
    // The table APP.EMP with its columns, and the index EMP_IX on the given ones (name and
    // position), inserted in the order given.
    void AddEmpIndex(const std::vector<std::pair<const char*, int>>& columns)
    {
        Sql("INSERT INTO sys.all_tab_columns(owner, table_name, column_name, data_type, data_length, "
            "data_precision, data_scale, nullable) VALUES"
            " ('APP', 'EMP', 'ENAME', 'VARCHAR2', 30, NULL, NULL, 'N'),"
            " ('APP', 'EMP', 'SAL', 'NUMBER', 22, 10, 2, 'Y'),"
            " ('APP', 'EMP', 'HIREDATE', 'DATE', 7, NULL, NULL, 'Y')");
        for (const auto& [pszColumn, nPosition] : columns)
            Sql(CString("INSERT INTO sys.all_ind_columns(index_owner, index_name, table_owner, table_name, "
                        "column_name, column_position) VALUES ('APP', 'EMP_IX', 'APP', 'EMP', '") +
                pszColumn + "', " + std::to_string(nPosition).c_str() + ")");
    }
    static CString ListStatement()
    {
        return "SELECT column_name, \t    column_position, \t    table_owner, \t    table_name FROM   "
               "sys.all_ind_columns WHERE  index_owner = 'APP' AND    index_name  = 'EMP_IX' ORDER BY "
               "column_position";
    }
    static CString ColumnStatement(const char* pszColumn)
    {
        return CString("SELECT data_type, \t    data_length, \t    data_precision, \t    data_scale, \t    "
                       "nullable FROM   sys.all_tab_columns WHERE  owner = 'APP' AND    table_name = 'EMP' "
                       "AND    column_name = '") +
               pszColumn + "'";
    }
};

struct LabelCase
{
    const char* pszId;
    const char* apszValues[6]; // column, data type, length, precision, scale, nullable
    const char* pszLabel;
};
} // namespace

TEST(ATreeOracleIndexLabelTest, ColumnLabelsShowTypeSizeAndNullability)
{
    const LabelCase cases[] = {
        {"varchar2 not null", {"ENAME", "VARCHAR2", "30", "", "", "N"}, "ENAME varchar2(30) not null"},
        {"number with scale", {"SAL", "NUMBER", "22", "10", "2", "Y"}, "SAL number(10,2) "},
        {"number of scale 0", {"QTY", "NUMBER", "22", "10", "0", "Y"}, "QTY number(10) "},
        {"number without precision", {"ID", "NUMBER", "22", "", "", "Y"}, "ID number "},
        {"date", {"HIREDATE", "DATE", "7", "", "", "Y"}, "HIREDATE date "},
        {"long", {"NOTES", "LONG", "0", "", "", "N"}, "NOTES long not null"},
        {"length 0", {"DOC", "BLOB", "0", "", "", "Y"}, "DOC blob "},
        {"char", {"FLAG", "CHAR", "1", "", "", "N"}, "FLAG char(1) not null"},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(ATreeOracleIndex::ColumnLabel(c.apszValues[0], c.apszValues[1], c.apszValues[2],
                                                c.apszValues[3], c.apszValues[4], c.apszValues[5]),
                  c.pszLabel)
            << c.pszId;
}

TEST_F(OracleIndexTest, ExpandsIntoItsColumnsInKeyOrderWithAnExpressionAsTheServerWritesIt)
{
    // Inserted out of key order: the stand-in hands rows without an order in reverse insertion
    // order, so only the ORDER BY gives the key order.
    AddEmpIndex({{"HIREDATE", 3}, {"SYS_NC00005$", 2}, {"ENAME", 1}, {"SAL", 4}});
    Sql("INSERT INTO sys.all_ind_expressions(index_owner, index_name, table_owner, table_name, "
        "column_expression, column_position) VALUES ('APP', 'EMP_IX', 'APP', 'EMP', "
        "'UPPER(\"ENAME\")||''%s%''', 2)");
    const CString type = "NORMAL";
    ATreeOracleIndex* pIndex = AddIndex("EMP_IX", &type);
    ASSERT_NE(pIndex, nullptr);
    EXPECT_EQ(pIndex->checkChild(), 1);
    EXPECT_TRUE(pIndex->HasDummyElement());

    standIn.ClearRecord();
    Expand(pIndex);
    EXPECT_EQ(ChildTexts(pIndex),
              (std::vector<std::string>{"ENAME varchar2(30) not null", "UPPER(\"ENAME\")||'%s%'",
                                        "HIREDATE date ", "SAL number(10,2) "}));
    EXPECT_EQ(standIn.Statements(),
              (std::vector<CString>{
                  ListStatement(), ColumnStatement("ENAME"), ColumnStatement("SYS_NC00005$"),
                  "SELECT column_expression FROM   SYS.ALL_IND_EXPRESSIONS WHERE  index_owner = 'APP' AND    "
                  "index_name  = 'EMP_IX' AND    table_owner = 'APP' AND    table_name = 'EMP' AND    "
                  "column_position = 2",
                  ColumnStatement("HIREDATE"), ColumnStatement("SAL")}));
    for (ATreeElement* pChild : Children(pIndex))
    {
        EXPECT_EQ(pChild->GetClassName(), "ATreeOracleIndexColumn");
        EXPECT_EQ(pChild->GetSchema(), "APP");
        EXPECT_EQ(pChild->GetObjectName(), "");
        EXPECT_EQ(Image(pChild), 18);
        EXPECT_FALSE(pChild->HasDummyElement()) << "a leaf";
    }
    EXPECT_TRUE(pIndex->GetChildrenLoaded());
    standIn.ClearRecord();
    pIndex->OnExpanding();
    EXPECT_TRUE(standIn.Statements().empty()) << "made once";
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleIndexTest, AColumnStatementFailingMidwayLeavesNoColumnsAndTheNextExpandTriesAgain)
{
    AddEmpIndex({{"SAL", 2}, {"ENAME", 1}, {"HIREDATE", 3}});
    const CString type = "NORMAL";
    ATreeOracleIndex* pIndex = AddIndex("EMP_IX", &type);
    ASSERT_NE(pIndex, nullptr);
    Script("query SELECT data_type*column_name = 'SAL'\nonce\nerror 1013 ORA-01013: user requested cancel of "
           "current operation\n");
    Expand(pIndex);
    EXPECT_EQ(ChildTexts(pIndex),
              (std::vector<std::string>{
                  "Error loading tree element ORA-01013: user requested cancel of current operation"}));
    EXPECT_FALSE(pIndex->GetChildrenLoaded());
    EXPECT_TRUE(Children(pIndex).empty()) << "no column node stays registered";

    // The item stays open on the placeholder: the next expanding is the node's own.
    pIndex->OnExpanding();
    EXPECT_EQ(ChildTexts(pIndex), (std::vector<std::string>{"ENAME varchar2(30) not null",
                                                            "SAL number(10,2) ", "HIREDATE date "}));
    EXPECT_TRUE(pIndex->GetChildrenLoaded());

    // The list itself refused.
    Script(
        "query SELECT column_name*sys.all_ind_columns*\nerror 942 ORA-00942: table or view does not exist\n");
    pIndex->RefreshNode();
    EXPECT_EQ(ChildTexts(pIndex), (std::vector<std::string>{
                                      "Error loading tree element ORA-00942: table or view does not exist"}));
    EXPECT_FALSE(pIndex->GetChildrenLoaded());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleIndexTest, AFailedExpressionLookupKeepsTheColumnName)
{
    AddEmpIndex({{"SYS_NC00005$", 1}});
    Script("query SELECT column_expression*\nerror 942 ORA-00942: table or view does not exist\n");
    const CString type = "FUNCTION-BASED NORMAL";
    ATreeOracleIndex* pIndex = AddIndex("EMP_IX", &type);
    ASSERT_NE(pIndex, nullptr);
    EXPECT_EQ(Image(pIndex), 81);
    Expand(pIndex);
    EXPECT_EQ(ChildTexts(pIndex), (std::vector<std::string>{"SYS_NC00005$"}));
    EXPECT_TRUE(pIndex->GetChildrenLoaded());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleIndexTest, ANodeWithoutATypeReadsItOnItsConnectionUnlessAProjectIsRead)
{
    Sql("INSERT INTO sys.dba_indexes(owner, index_name, index_type) VALUES ('APP', 'C_IX', 'CLUSTER'), "
        "('APP', 'N_IX', 'NORMAL')");
    const CString typeQuery =
        "SELECT index_type FROM   sys.dba_indexes WHERE  owner = 'APP' AND    index_name = 'C_IX'";
    standIn.ClearRecord();
    ATreeOracleIndex* pCluster = AddIndex("C_IX", nullptr);
    ASSERT_NE(pCluster, nullptr);
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{typeQuery}));
    EXPECT_EQ(pCluster->GetIndexType(), "CLUSTER");
    EXPECT_EQ(Image(pCluster), 80);
    EXPECT_EQ(pCluster->GetIconId(), 318);
    ATreeOracleIndex* pNormal = AddIndex("N_IX", nullptr);
    ASSERT_NE(pNormal, nullptr);
    EXPECT_EQ(Image(pNormal), 11);
    EXPECT_EQ(pNormal->GetIconId(), 155);

    // A clone takes the type it read.
    ATreeElement* pClone = pCluster->Clone(WorkBar()->GetProjectElement(), pCluster->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_EQ(dynamic_cast<ATreeOracleIndex*>(pClone)->GetIndexType(), "CLUSTER");
    EXPECT_EQ(Image(pClone), 80);

    // A login that may not read sys.dba_indexes: the third pair.
    Script(
        "query SELECT index_type FROM sys.dba_indexes*\nerror 942 ORA-00942: table or view does not exist\n");
    ATreeOracleIndex* pUnread = AddIndex("C_IX", nullptr);
    ASSERT_NE(pUnread, nullptr);
    EXPECT_EQ(pUnread->GetIndexType(), "");
    EXPECT_EQ(Image(pUnread), 81);
    EXPECT_EQ(pUnread->GetIconId(), 319);
    Script("");

    // While a project is read no statement runs; without a connection neither.
    WorkBar()->SetLoadingProject(TRUE);
    standIn.ClearRecord();
    ATreeOracleIndex* pLoading = AddIndex("C_IX", nullptr);
    WorkBar()->SetLoadingProject(FALSE);
    ASSERT_NE(pLoading, nullptr);
    EXPECT_EQ(Image(pLoading), 81);
    const CString owner = "APP", name = "C_IX";
    auto* pUnconnected = new ATreeOracleIndex(&owner, &name);
    pUnconnected->SetName(name);
    ASSERT_NE(Insert(pUnconnected, WorkBar()->GetProjectElement()), nullptr);
    EXPECT_EQ(Image(pUnconnected), 81);
    EXPECT_TRUE(standIn.Statements().empty());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleIndexTest, DropQuotesANameThatNeedsItExtractAndTheFormOpenOnTheNode)
{
    const CString type = "NORMAL";
    ATreeOracleIndex* pIndex = AddIndex("IX", &type);
    ASSERT_NE(pIndex, nullptr);
    standIn.ClearRecord();
    EXPECT_TRUE(pIndex->OnDropObject());
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{"DROP INDEX APP.IX"}));
    EXPECT_NE(Output().Find("Index APP.IX has been dropped"), -1) << Output();

    ATreeOracleIndex* pMixed = AddIndex("MyIx", &type);
    ASSERT_NE(pMixed, nullptr);
    standIn.ClearRecord();
    EXPECT_TRUE(pMixed->OnDropObject());
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{"DROP INDEX APP.\"MyIx\""}));
    EXPECT_NE(Output().Find("Index APP.MyIx has been dropped"), -1) << Output();

    EXPECT_EQ(Extracted(pIndex), std::vector<std::string>{"107 APP.IX"});

    ObservedForms forms;
    Settings().m_sExpandOnDoubleClick = "0";
    pIndex->OnDblclk();
    pIndex->OnAlterObject();
    pIndex->OnNewObject();
    EXPECT_EQ(forms.Openings(),
              (std::vector<FormOpening>{
                  {13, pIndex, FALSE, TRUE}, {13, pIndex, FALSE, TRUE}, {13, pIndex, FALSE, FALSE}}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
