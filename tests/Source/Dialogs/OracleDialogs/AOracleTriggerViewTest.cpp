// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the trigger source window of its own (AOracleTriggerView in the stored-unit frame)
// against the stand-in OCI: the trigger re-created from the dictionary's description with its
// WHEN condition and the editor's text without carriage returns, or only the selected lines; a
// missing trigger sends nothing; another owner's trigger is created with that owner as the
// current schema, set back afterwards also after a refusal; compile errors instead of the
// "altered" line; the run commands do nothing.
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "OracleFormTest.h"

#include "SqlEditor/AChildStoredUnitFrame.h"

namespace
{
class AOracleTriggerWindowTest : public OracleFormTest
{
protected:
    void SetUp() override
    {
        OracleFormTest::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO sys.all_triggers(owner, trigger_name, trigger_type, triggering_event, table_owner, "
            "table_name, when_clause, status, description, trigger_body) VALUES ('SCOTT', 'EMP_TRG', 'BEFORE "
            "EACH "
            "ROW', 'UPDATE', 'SCOTT', 'EMP', 'new.sal > 0', 'ENABLED', 'emp_trg BEFORE UPDATE ON emp\nFOR "
            "EACH "
            "ROW\n', 'BEGIN NULL; END;'), ('HR', 'EMP_AUD', 'AFTER STATEMENT', 'INSERT', 'HR', 'EMPLOYEES', "
            "NULL, "
            "'ENABLED', 'emp_aud AFTER INSERT ON employees\n', 'BEGIN NULL; END;')");
    }
    void TearDown() override
    {
        if (m_pApp)
            m_pApp->SetPendingSql(CString());
        OracleFormTest::TearDown();
    }
    // The window of its own on a trigger, with the text its opener gives it.
    AOracleTriggerView* OpenWindow(const CString& schema, const CString& name, const CString& text)
    {
        m_pApp->SetFormElement(nullptr, FALSE);
        m_pApp->SetPendingConnection(pConnection);
        m_pApp->SetPendingSchema(schema);
        m_pApp->SetSaveAnswer(name);
        m_pApp->SetPendingSql(text);
        const BOOL bOpened = m_pApp->OpenOracleTriggerSourceTemplate();
        m_pApp->SetPendingSql(CString());
        if (!bOpened)
            return nullptr;
        pFrame = Main()->MDIGetActive();
        return pFrame ? dynamic_cast<AOracleTriggerView*>(pFrame->GetActiveView()) : nullptr;
    }
    void SaveView(AOracleTriggerView* pView) { pView->SendMessage(WM_COMMAND, 32851); }
};
} // namespace

TEST_F(AOracleTriggerWindowTest, TheTriggerIsRecreatedWithItsWhenConditionAndWithoutCarriageReturns)
{
    AOracleTriggerView* pView = OpenWindow("SCOTT", "EMP_TRG", "BEGIN\r\n  :new.sal := 1;\r\nEND;");
    ASSERT_NE(pView, nullptr) << FirstBox();
    EXPECT_NE(dynamic_cast<AChildStoredUnitFrame*>(pFrame), nullptr);

    // The run commands do nothing here.
    standIn.ClearRecord();
    for (UINT nCommand : {32840u, 32911u, 32927u})
        pView->SendMessage(WM_COMMAND, nCommand);
    EXPECT_TRUE(AllStatements().empty()) << AllStatements().front();

    SaveView(pView);
    EXPECT_EQ(Statements(),
              std::vector<std::string>{"CREATE OR REPLACE TRIGGER emp_trg BEFORE UPDATE ON emp\\nFOR "
                                       "EACH ROW\\n WHEN (new.sal > 0) BEGIN\\n  :new.sal := 1;\\nEND;"});
    EXPECT_TRUE(Received("SYS.ALL_ERRORS"));
    EXPECT_NE(Output().Find("Trigger SCOTT.EMP_TRG has been altered."), -1) << Output();

    // With two lines selected, they alone are the body.
    pView->SetSelection(CPoint(0, 1), CPoint(4, 2));
    standIn.ClearRecord();
    SaveView(pView);
    EXPECT_EQ(Statements(),
              std::vector<std::string>{"CREATE OR REPLACE TRIGGER emp_trg BEFORE UPDATE ON emp\\nFOR "
                                       "EACH ROW\\n WHEN (new.sal > 0)   :new.sal := 1;\\nEND;"});
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AOracleTriggerWindowTest, AMissingTriggerSendsNothing)
{
    AOracleTriggerView* pView = OpenWindow("SCOTT", "GONE", "BEGIN NULL; END;");
    ASSERT_NE(pView, nullptr) << FirstBox();
    standIn.ClearRecord();
    SaveView(pView);
    EXPECT_TRUE(Statements().empty()) << Statements().front();
    EXPECT_NE(Output().Find("Trigger SCOTT.GONE could not be created  : 1403 - no such trigger"), -1)
        << Output();
}

TEST_F(AOracleTriggerWindowTest, AnotherOwnersTriggerIsCreatedInItsSchemaWhichIsSetBackAfterwards)
{
    AOracleTriggerView* pView = OpenWindow("HR", "EMP_AUD", "BEGIN NULL; END;");
    ASSERT_NE(pView, nullptr) << FirstBox();
    const std::vector<std::string> expected = {
        "ALTER SESSION SET CURRENT_SCHEMA = HR",
        "CREATE OR REPLACE TRIGGER emp_aud AFTER INSERT ON employees\\n BEGIN NULL; END;",
        "ALTER SESSION SET CURRENT_SCHEMA = SCOTT"};
    standIn.ClearRecord();
    SaveView(pView);
    EXPECT_EQ(Statements(), expected);
    EXPECT_NE(Output().Find("Trigger HR.EMP_AUD has been altered."), -1) << Output();

    // Refused: the schema is set back all the same, and the server's text is written.
    Script("statement CREATE OR REPLACE TRIGGER*\nerror 4098 trigger 'HR.EMP_AUD' is invalid\n");
    standIn.ClearRecord();
    SaveView(pView);
    EXPECT_EQ(Statements(), expected);
    EXPECT_NE(Output().Find("Trigger HR.EMP_AUD could not be created  : "), -1) << Output();
    EXPECT_NE(Output().Find("trigger 'HR.EMP_AUD' is invalid"), -1) << Output();
}

TEST_F(AOracleTriggerWindowTest, CompileErrorsAreListedInsteadOfTheAlteredLine)
{
    Script(
        "statement CREATE OR REPLACE TRIGGER*\nerrors SCOTT|EMP_TRG|TRIGGER|1|7|PLS-00103: Encountered the "
        "symbol\n");
    AOracleTriggerView* pView = OpenWindow("SCOTT", "EMP_TRG", "BEGIN NUL END;");
    ASSERT_NE(pView, nullptr) << FirstBox();
    SaveView(pView);
    EXPECT_NE(Output().Find("PLS-00103: Encountered the symbol"), -1) << Output();
    EXPECT_EQ(Output().Find("has been altered"), -1) << Output();
}
