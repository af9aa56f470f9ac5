// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the trigger node against the stand-in OCI in the started program, beyond its class
// facts: the pictures from the status and valid texts (also as a project hands them over),
// enable and disable with their statements, messages, status and picture (a refused one leaving
// both), the body read whole before the trigger form opens (no row, a failed statement), New's
// "BEGIN", the drop with a quoted name, and a trigger of another owner than the table's schema
// acted on under its owner.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "AOracle/ATreeOracleDependentOnRoot.h"
#include "AOracle/ATreeOracleTrigger.h"

#include "ui/MessageBoxTestHooks.h"

#include <string>
#include <vector>

namespace
{
class OracleTriggerTest : public OracleSchemaNodeTest
{
protected:
    // A trigger listed under APP with its owner, texts and label as its folder gives them.
    ATreeOracleTrigger* AddTrigger(const CString& name, const CString& owner = "APP",
                                   const CString& status = "ENABLED", const CString& valid = "VALID")
    {
        const CString schema = "APP";
        auto* pTrigger = new ATreeOracleTrigger(&schema, &owner, &name);
        pTrigger->SetName(name);
        pTrigger->SetStatus(status);
        pTrigger->SetValidText(valid);
        return Insert(pTrigger, pSchema);
    }
    // Whether the stand-in received the statement.
    bool Sent(const CString& statement)
    {
        for (const CString& sent : standIn.Statements())
            if (sent == statement)
                return true;
        return false;
    }
    // The boxes shown while fn runs ("title: text"), each answered with its first button.
    template <class F> std::vector<std::string> Boxes(F fn)
    {
        std::vector<std::string> texts;
        const AFX_MESSAGEBOX_HOOK previous = AfxSetMessageBoxHook(
            [&](LPCTSTR lpszText, LPCTSTR lpszTitle, UINT nType)
            {
                texts.emplace_back(std::string(lpszTitle) + ": " + lpszText);
                return (nType & 0x0F) == MB_YESNO ? IDYES : IDOK;
            });
        fn();
        AfxSetMessageBoxHook(previous);
        return texts;
    }
};

struct PictureCase
{
    const char* pszStatus;
    const char* pszValid;
    int nImage;
};
} // namespace

TEST_F(OracleTriggerTest, PictureFollowsStatusAndValidTextAlsoFromAProject)
{
    // Only exactly "ENABLED" is enabled, only exactly "INVALID" is invalid.
    const PictureCase cases[] = {{"ENABLED", "VALID", 10},  {"ENABLED", "INVALID", 48},
                                 {"DISABLED", "VALID", 90}, {"DISABLED", "INVALID", 100},
                                 {"", "VALID", 90},         {"enabled", "VALID", 90},
                                 {"ENABLED", "", 10},       {"DISABLED", "invalid", 90}};
    for (const PictureCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.pszStatus) + "/" + c.pszValid);
        ATreeOracleTrigger* pTrigger = AddTrigger("TRG", "APP", c.pszStatus, c.pszValid);
        ASSERT_NE(pTrigger, nullptr);
        EXPECT_EQ(Image(pTrigger), c.nImage);
        EXPECT_EQ(pTrigger->IsValidFlag(), CString(c.pszValid) != "INVALID");
        EXPECT_TRUE(pTrigger->IsValidKnown());

        // As the project reader makes it: by class name, with the saved parameters.
        CStringArray parameters;
        for (const char* pszValue : {"APP", "TRG", "APP", c.pszValid, c.pszStatus})
            parameters.Add(pszValue);
        auto* pRead = new ATreeOracleTrigger();
        pRead->InitializeClass(&parameters);
        pRead->SetName("TRG");
        ASSERT_EQ(Insert(pRead, pSchema), pRead);
        EXPECT_EQ(Image(pRead), c.nImage);
        EXPECT_EQ(pRead->GetStatus(), c.pszStatus);
        EXPECT_EQ(pRead->GetValidText(), c.pszValid);
    }
    // A project of three parameters: the defaults.
    CStringArray older;
    for (const char* pszValue : {"APP", "OLD", "APP"})
        older.Add(pszValue);
    auto* pOlder = new ATreeOracleTrigger();
    pOlder->InitializeClass(&older);
    pOlder->SetName("OLD");
    ASSERT_EQ(Insert(pOlder, pSchema), pOlder);
    EXPECT_EQ(pOlder->GetStatus(), "ENABLED");
    EXPECT_EQ(pOlder->GetValidText(), "VALID");
    EXPECT_EQ(Image(pOlder), 10);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTriggerTest, EnableAndDisableReportSetTheStatusAndSwitchThePicture)
{
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', 'TRG', "
        "'TRIGGER', "
        "'VALID')");
    ATreeOracleTrigger* pTrigger = AddTrigger("TRG");
    ASSERT_NE(pTrigger, nullptr);
    ASSERT_EQ(Image(pTrigger), 10);

    standIn.ClearRecord();
    pTrigger->OnDisableObject();
    EXPECT_TRUE(Sent("ALTER TRIGGER APP.TRG DISABLE"));
    EXPECT_NE(Output().Find("Trigger APP.TRG has been disabled."), -1) << Output();
    EXPECT_EQ(pTrigger->GetStatus(), "DISABLED");
    EXPECT_EQ(Image(pTrigger), 90);

    // Compiled meanwhile into an invalid state: enabling asks the dictionary again, whose answer
    // is the valid flag (for the tree filter); the picture follows the texts.
    Sql("UPDATE sys.all_objects SET status = 'INVALID' WHERE object_name = 'TRG'");
    pTrigger->OnEnableObject();
    EXPECT_TRUE(Sent("ALTER TRIGGER APP.TRG ENABLE"));
    EXPECT_NE(Output().Find("Trigger APP.TRG has been enabled."), -1) << Output();
    EXPECT_EQ(pTrigger->GetStatus(), "ENABLED");
    EXPECT_EQ(Image(pTrigger), 10);
    EXPECT_FALSE(pTrigger->IsValidFlag());

    // Refused: the server's text in the output bar, status and picture as they were.
    Script("statement ALTER TRIGGER APP.TRG DISABLE\nerror 4098 ORA-04098: trigger 'APP.TRG' is invalid\n");
    pTrigger->OnDisableObject();
    EXPECT_NE(Output().Find("ORA-04098: trigger 'APP.TRG' is invalid"), -1) << Output();
    EXPECT_EQ(pTrigger->GetStatus(), "ENABLED");
    EXPECT_EQ(Image(pTrigger), 10);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTriggerTest, DoubleClickAndAlterReadTheWholeBodyBeforeTheFormOpens)
{
    std::string body = "BEGIN\n";
    while (body.size() < 9000)
        body += "  :NEW.changed := SYSDATE;\n";
    body += "END;";
    Sql(CString("INSERT INTO sys.all_triggers(owner, trigger_name, trigger_body) VALUES ('APP', 'TRG', '") +
        body.c_str() + "')");
    ATreeOracleTrigger* pTrigger = AddTrigger("TRG");
    ASSERT_NE(pTrigger, nullptr);
    Settings().m_sExpandOnDoubleClick = "0";

    ObservedForms forms;
    standIn.ClearRecord();
    pTrigger->OnDblclk();
    EXPECT_EQ(standIn.Statements(),
              (std::vector<CString>{"SELECT trigger_body FROM   sys.all_triggers WHERE  owner = 'APP' AND    "
                                    "trigger_name = 'TRG' "}));
    EXPECT_EQ(std::string(pTrigger->GetSourceText().GetString()), body);
    EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{23, pTrigger, FALSE, TRUE}}));
    EXPECT_TRUE(pTrigger->IsDoubleClicked());
    EXPECT_TRUE(Children(pTrigger).empty()) << "not expanded";

    // Alter reads it again.
    Sql("UPDATE sys.all_triggers SET trigger_body = 'BEGIN NULL; END;'");
    forms.Openings().clear();
    pTrigger->OnAlterObject();
    EXPECT_EQ(pTrigger->GetSourceText(), "BEGIN NULL; END;");
    EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{23, pTrigger, FALSE, TRUE}}));

    // With ExpandOnDoubleClick "1" a double click expands: no body, no form.
    Settings().m_sExpandOnDoubleClick = "1";
    forms.Openings().clear();
    standIn.ClearRecord();
    pTrigger->OnDblclk();
    EXPECT_TRUE(forms.Openings().empty());
    EXPECT_EQ(Classes(pTrigger), (std::vector<std::string>{"ATreeOracleDependentOnRoot"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTriggerTest, ABodyNotFoundOrNotReadLeavesTheBodyAndTheFormOpensAllTheSame)
{
    ATreeOracleTrigger* pTrigger = AddTrigger("GONE");
    ASSERT_NE(pTrigger, nullptr);
    pTrigger->SetSourceText("BEGIN old; END;");
    ObservedForms forms;
    EXPECT_EQ(Boxes([&] { pTrigger->OnAlterObject(); }),
              (std::vector<std::string>{"TarvikSQL Error: Problems with loading the trigger body."}));
    EXPECT_EQ(pTrigger->GetSourceText(), "BEGIN old; END;");
    EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{23, pTrigger, FALSE, TRUE}}));

    // A failed statement: the server's text in the output bar, no box, the form all the same.
    Script("query SELECT trigger_body FROM sys.all_triggers*\nerror 942 ORA-00942: table or view does not "
           "exist\n");
    forms.Openings().clear();
    EXPECT_TRUE(Boxes([&] { pTrigger->OnAlterObject(); }).empty());
    EXPECT_NE(Output().Find("ORA-00942: table or view does not exist"), -1) << Output();
    EXPECT_EQ(pTrigger->GetSourceText(), "BEGIN old; END;");
    EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{23, pTrigger, FALSE, TRUE}}));
}

TEST_F(OracleTriggerTest, NewStartsTheFormWithBegin)
{
    ATreeOracleTrigger* pTrigger = AddTrigger("TRG");
    ASSERT_NE(pTrigger, nullptr);
    pTrigger->SetSourceText("BEGIN old; END;");
    ObservedForms forms;
    standIn.ClearRecord();
    pTrigger->OnNewObject();
    EXPECT_TRUE(standIn.Statements().empty());
    EXPECT_EQ(pTrigger->GetSourceText(), "BEGIN");
    EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{23, pTrigger, FALSE, FALSE}}));
    EXPECT_FALSE(m_pApp->GetAlterMode());
}

TEST_F(OracleTriggerTest, DropQuotesANameThatNeedsItAndReportsItAsStored)
{
    ATreeOracleTrigger* pTrigger = AddTrigger("Audit trg");
    ASSERT_NE(pTrigger, nullptr);
    standIn.ClearRecord();
    EXPECT_TRUE(pTrigger->OnDropObject());
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{"DROP TRIGGER APP.\"Audit trg\""}));
    EXPECT_NE(Output().Find("Trigger APP.Audit trg has been dropped"), -1) << Output();

    Script("statement DROP TRIGGER APP.TRG\nerror 4080 ORA-04080: trigger 'TRG' does not exist\n");
    ATreeOracleTrigger* pMissing = AddTrigger("TRG");
    ASSERT_NE(pMissing, nullptr);
    EXPECT_FALSE(pMissing->OnDropObject());
    EXPECT_NE(Output().Find("ORA-04080: trigger 'TRG' does not exist"), -1) << Output();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTriggerTest, ATriggerOfAnotherOwnerOnTheTableIsActedOnUnderItsOwner)
{
    // APP's table carries a trigger of AUDIT and one of APP of the same name.
    Sql("INSERT INTO sys.all_triggers(owner, trigger_name, table_owner, table_name, trigger_body) VALUES"
        " ('APP', 'TRG', 'APP', 'EMP', 'BEGIN app; END;'), ('AUDIT', 'TRG', 'APP', 'EMP', 'BEGIN audit; "
        "END;')");
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES"
        " ('APP', 'TRG', 'TRIGGER', 'VALID'), ('AUDIT', 'TRG', 'TRIGGER', 'INVALID')");
    ATreeOracleTrigger* pTrigger = AddTrigger("TRG", "AUDIT");
    ASSERT_NE(pTrigger, nullptr);
    EXPECT_EQ(pTrigger->GetSchema(), "APP");
    EXPECT_EQ(pTrigger->GetOwner(), "AUDIT");

    ObservedForms forms;
    pTrigger->OnAlterObject();
    EXPECT_EQ(pTrigger->GetSourceText(), "BEGIN audit; END;");

    standIn.ClearRecord();
    pTrigger->OnDisableObject();
    EXPECT_TRUE(Sent("ALTER TRIGGER AUDIT.TRG DISABLE"));
    EXPECT_NE(Output().Find("Trigger AUDIT.TRG has been disabled."), -1) << Output();
    EXPECT_EQ(Image(pTrigger), 90) << "AUDIT's trigger is invalid, but its texts decide the picture";
    EXPECT_FALSE(pTrigger->IsValidFlag()) << "the dictionary's answer for AUDIT.TRG";

    EXPECT_EQ(Extracted(pTrigger), std::vector<std::string>{"130 AUDIT.TRG"});

    // Its dependencies are AUDIT's trigger's.
    Expand(pTrigger);
    ASSERT_EQ(Classes(pTrigger), (std::vector<std::string>{"ATreeOracleDependentOnRoot"}));
    EXPECT_EQ(Children(pTrigger)[0]->GetSchema(), "AUDIT");
    EXPECT_EQ(Children(pTrigger)[0]->GetObjectName(), "TRG");

    standIn.ClearRecord();
    EXPECT_TRUE(pTrigger->OnDropObject());
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{"DROP TRIGGER AUDIT.TRG"}));
    EXPECT_NE(Output().Find("Trigger AUDIT.TRG has been dropped"), -1) << Output();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
