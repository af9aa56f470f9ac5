// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Triggers and indexes end to end through the running program (offscreen) with the stand-in OCI
// as OracleLibraryPath: Database > Connect to Oracle with the login answered in its dialog, a
// schema's Triggers expanded from the work tree, the trigger double-clicked with
// ExpandOnDoubleClick "0" (the trigger form opens on the node holding the trigger's whole body),
// Disable trigger chosen from its context menu with the question answered Yes (the statement, the
// output bar's message, the picture of a disabled trigger), and an index expanded into the labels
// of its columns. A new trigger of a table created through its window from the table's Triggers
// folder.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "AOracle/ATreeOracleTrigger.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"

#include "Frames/ATabFrm.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "ui/CMDIChildWnd.h"

#include <algorithm>
#include <string>

namespace
{
class OracleTriggerIndexEndToEndTest : public OracleTreeTest
{
};
} // namespace

TEST_F(OracleTriggerIndexEndToEndTest, OpenATriggerWithItsBodyDisableItAndExpandAnIndex)
{
    Sql("DELETE FROM sys.all_users");
    Sql("INSERT INTO sys.all_users(username) VALUES('APP')");
    std::string body = "BEGIN\n";
    while (body.size() < 6000)
        body += "  :NEW.changed := SYSDATE;\n";
    body += "END;";
    Sql(CString(
            "INSERT INTO sys.all_triggers(owner, trigger_name, trigger_type, triggering_event, table_owner, "
            "table_name, status, trigger_body) VALUES ('APP', 'EMP_TRG', 'BEFORE EACH ROW', 'UPDATE', 'APP', "
            "'EMP', 'ENABLED', '") +
        body.c_str() + "')");
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', 'EMP_TRG', "
        "'TRIGGER', 'VALID'), ('APP', 'EMP', 'TABLE', 'VALID'), ('APP', 'EMP_IX', 'INDEX', 'VALID')");
    Sql("INSERT INTO sys.all_indexes(owner, index_name, uniqueness, table_owner, table_name, index_type) "
        "VALUES "
        "('APP', 'EMP_IX', 'UNIQUE', 'APP', 'EMP', 'NORMAL')");
    Sql("INSERT INTO sys.dba_indexes SELECT * FROM sys.all_indexes");
    Sql("INSERT INTO sys.all_tab_columns(owner, table_name, column_name, data_type, data_length, "
        "data_precision, "
        "data_scale, nullable) VALUES ('APP', 'EMP', 'EMPNO', 'NUMBER', 22, 4, 0, 'N'),"
        " ('APP', 'EMP', 'ENAME', 'VARCHAR2', 10, NULL, NULL, 'Y')");
    Sql("INSERT INTO sys.all_ind_columns(index_owner, index_name, table_owner, table_name, column_name, "
        "column_position) VALUES ('APP', 'EMP_IX', 'APP', 'EMP', 'ENAME', 2), ('APP', 'EMP_IX', 'APP', "
        "'EMP', "
        "'EMPNO', 1)");

    ATreeElement* pApp = ConnectAndOpenSchema("APP");
    ASSERT_NE(pApp, nullptr);
    ATreeElement* pTriggers = ChildStartingWith(pApp, "Triggers");
    ASSERT_NE(pTriggers, nullptr);
    Expand(pTriggers);
    auto* pTrigger = dynamic_cast<ATreeOracleTrigger*>(ChildStartingWith(pTriggers, "EMP_TRG"));
    ASSERT_NE(pTrigger, nullptr);
    EXPECT_EQ(Image(pTrigger), 10);

    // Double-click with ExpandOnDoubleClick "0": the trigger form on the node with the whole body.
    Settings().m_sExpandOnDoubleClick = "0";
    CMDIChildWnd* pBefore = Main()->MDIGetActive();
    DoubleClick(pTrigger);
    AfxPumpTestEvents(10);
    CMDIChildWnd* pChild = Main()->MDIGetActive();
    ASSERT_NE(pChild, pBefore) << FirstBox();
    auto* pForm = dynamic_cast<AOracleTriggerDlg*>(pChild->GetActiveView());
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(std::string(pTrigger->GetSourceText().GetString()), body);
    EXPECT_EQ(pForm->GetTreeElement(), pTrigger);
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(std::string(pForm->GetBody().GetString()), body) << "the form loads the whole body";
    pChild->SendMessage(WM_CLOSE);

    // Disable trigger from its context menu, the question answered Yes.
    std::vector<std::string> questions;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            questions.emplace_back(lpszText);
            return IDYES;
        });
    standIn.ClearRecord();
    RightClick(pTrigger, [](HMENU) -> UINT { return 32939; });
    AfxPumpTestEvents(10);
    AfxSetMessageBoxHook({});
    EXPECT_EQ(questions, (std::vector<std::string>{"Are you sure you want to disable the active object ?"}));
    const std::vector<CString> sent = standIn.Statements();
    EXPECT_NE(std::find(sent.begin(), sent.end(), CString("ALTER TRIGGER APP.EMP_TRG DISABLE")), sent.end());
    EXPECT_NE(Output().Find("Trigger APP.EMP_TRG has been disabled."), -1) << Output();
    EXPECT_EQ(pTrigger->GetStatus(), "DISABLED");
    EXPECT_EQ(Image(pTrigger), 90);

    // An index expands into its columns' labels, in key order.
    Settings().m_sExpandOnDoubleClick = "1";
    ATreeElement* pIndexes = ChildStartingWith(pApp, "Indexes");
    ASSERT_NE(pIndexes, nullptr);
    Expand(pIndexes);
    ATreeElement* pIndex = ChildStartingWith(pIndexes, "EMP_IX");
    ASSERT_NE(pIndex, nullptr);
    EXPECT_EQ(Image(pIndex), 11);
    Expand(pIndex);
    EXPECT_EQ(ChildTexts(pIndex),
              (std::vector<std::string>{"EMPNO number(4) not null", "ENAME varchar2(10) "}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTriggerIndexEndToEndTest, ANewTriggerOfATableIsCreatedThroughItsWindow)
{
    Sql("DELETE FROM sys.all_users");
    Sql("INSERT INTO sys.all_users(username) VALUES('APP')");
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', 'EMP', 'TABLE', "
        "'VALID')");
    Sql("INSERT INTO sys.all_tables(owner, table_name) VALUES ('APP', 'EMP')");
    Sql("INSERT INTO sys.all_tab_columns(owner, table_name, column_name, column_id, data_type) VALUES "
        "('APP', "
        "'EMP', 'EMPNO', 1, 'NUMBER'), ('APP', 'EMP', 'SAL', 2, 'NUMBER')");
    ATreeElement* pApp = ConnectAndOpenSchema("APP");
    ASSERT_NE(pApp, nullptr);
    ATreeElement* pTables = ChildStartingWith(pApp, "Tables");
    ASSERT_NE(pTables, nullptr);
    Expand(pTables);
    ATreeElement* pTable = ChildStartingWith(pTables, "EMP");
    ASSERT_NE(pTable, nullptr);
    Expand(pTable);
    ATreeElement* pTriggers = ChildStartingWith(pTable, "Triggers");
    ASSERT_NE(pTriggers, nullptr);

    // "Insert a new trigger" from the folder's menu: the window on the table.
    RightClick(pTriggers, [](HMENU) -> UINT { return 32843; });
    AfxPumpTestEvents(10);
    auto* pFrame = dynamic_cast<ATabFrm*>(Main()->MDIGetActive());
    ASSERT_NE(pFrame, nullptr) << FirstBox();
    auto* pForm = dynamic_cast<AOracleTriggerDlg*>(pFrame->GetTabView(0));
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(pForm->IsExistingObject());
    CString text;
    pForm->GetDlgItem(AOracleTriggerDlg::IDC_TABLE)->GetWindowText(text);
    EXPECT_EQ(text, "EMP");
    pForm->GetDlgItem(AOracleTriggerDlg::IDC_TRIGGER)->SetWindowText("EMP_BI");
    pForm->GetDlgItem(AOracleTriggerDlg::IDC_INSERT)->SendMessage(BM_CLICK);

    ASSERT_TRUE(pFrame->SelectTab(1));
    auto* pSource = dynamic_cast<AOracleTriggerView*>(pFrame->GetTabView(1));
    ASSERT_NE(pSource, nullptr);
    CCrystalTextBuffer* pBuffer = pSource->LocateTextBuffer();
    const int nLast = pBuffer->GetLineCount() - 1;
    pSource->ReplaceRange(CPoint(0, 0), CPoint(pBuffer->GetLineLength(nLast), nLast),
                          "BEGIN :new.sal := 0; END;");
    standIn.ClearRecord();
    pFrame->SendMessage(WM_COMMAND, 32851);
    const std::vector<CString> sent = standIn.Statements();
    EXPECT_NE(
        std::find(
            sent.begin(), sent.end(),
            CString("CREATE OR REPLACE TRIGGER APP.EMP_BI BEFORE  INSERT  ON APP.EMP FOR EACH ROW  BEGIN "
                    ":new.sal := 0; END;")),
        sent.end());
    EXPECT_NE(Output().Find("Trigger APP.EMP_BI has been created."), -1) << Output();
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
