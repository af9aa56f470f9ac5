// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle trigger generator against the stand-in OCI: the golden script of a trigger
// with every option on (its header from a mixed-case description as stored, a WHEN clause, the
// body whole with its empty line); the timing word of each trigger type; a description broken
// before the timing word; a trigger that is not there; the failing query.
#include "DDLGenerator/AOracleTriggerDDL.h"

#include "OracleDDLTest.h"

#include <string>

namespace
{
class AOracleTriggerDDLTest : public OracleDDLTest
{
protected:
    void Trigger(const char* name, const char* type, const char* description, const char* when,
                 const char* body)
    {
        Row("all_triggers", {{"owner", "APP"},
                             {"trigger_name", name},
                             {"trigger_type", type},
                             {"triggering_event", "INSERT OR UPDATE"},
                             {"table_owner", "APP"},
                             {"table_name", "EMP"},
                             {"referencing_names", "REFERENCING NEW AS NEW OLD AS OLD"},
                             {"when_clause", when},
                             {"description", description},
                             {"trigger_body", body}});
    }
};
} // namespace

TEST_F(AOracleTriggerDDLTest, EveryOptionOnWritesTheHeaderAsStoredTheWhenClauseAndTheWholeBody)
{
    Trigger("EMP_BIU", "BEFORE EACH ROW", "emp_biu before insert or update of \"Sal\" on emp\nfor each row\n",
            "new.sal > 0", "BEGIN\n  :new.changed := SYSDATE;\n\n  NULL;\nEND;");
    Row("all_tab_privs", {{"grantor", "APP"},
                          {"grantee", "AUDITOR"},
                          {"table_schema", "APP"},
                          {"table_name", "EMP_BIU"},
                          {"privilege", "DEBUG"},
                          {"grantable", "NO"}});
    standIn.ClearRecord();
    ExpectGolden("trigger.sql", [this] { return Script<AOracleTriggerDDL>("APP", "EMP_BIU", kAll); });
    ExpectStatements("trigger.statements",
                     [this] { return Script<AOracleTriggerDDL>("APP", "EMP_BIU", kNone); });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleTriggerDDLTest, TimingWordsAndDescriptions)
{
    struct Case
    {
        const char* name;
        const char* type;
        const char* description;
        const char* expected;
    };
    const Case cases[] = {
        {"T_BEFORE", "BEFORE STATEMENT", "T_BEFORE BEFORE DELETE ON emp",
         "CREATE TRIGGER T_BEFORE\nBEFORE DELETE ON emp\n"},
        {"T_AFTER", "AFTER EACH ROW", "APP.T_AFTER AFTER UPDATE ON emp FOR EACH ROW",
         "CREATE TRIGGER T_AFTER\nAFTER UPDATE ON emp FOR EACH ROW\n"},
        {"T_INSTEAD", "INSTEAD OF", "t_instead instead of insert on emp_v\nfor each row",
         "CREATE TRIGGER T_INSTEAD\nINSTEAD OF insert on emp_v\nfor each row\n"},
        // The name and the timing word on lines of their own, as a trigger is often written.
        {"T_BROKEN", "AFTER STATEMENT", "t_broken\n  after insert on emp\n",
         "CREATE TRIGGER T_BROKEN\nAFTER insert on emp\n"},
        // A type of none of the three words has no timing word and no header from the description.
        {"T_COMPOUND", "COMPOUND", "t_compound for insert on emp compound trigger",
         "CREATE TRIGGER T_COMPOUND\n \n"},
    };
    for (const Case& c : cases)
        Trigger(c.name, c.type, c.description, nullptr, "BEGIN NULL; END;");
    for (const Case& c : cases)
        EXPECT_EQ(std::string(Script<AOracleTriggerDDL>("APP", c.name, kNone).GetString()),
                  std::string(c.expected) + "BEGIN NULL; END;\n/\n")
            << c.name;
}

TEST_F(AOracleTriggerDDLTest, AMissingTriggerAndAFailingQuery)
{
    // Not there: the frame around empty values, nothing shown.
    EXPECT_EQ(Script<AOracleTriggerDDL>("APP", "NOPE", kDrop),
              "DROP TRIGGER NOPE\n/\nCREATE TRIGGER NOPE\n \n/\n");
    // The query failing: the comment and the head alone, its error only traced.
    FailQueries({"SELECT trigger_type*"});
    EXPECT_EQ(Script<AOracleTriggerDDL>("APP", "EMP_BIU", kAll),
              "-- Creation of trigger EMP_BIU\nCREATE OR REPLACE TRIGGER APP.EMP_BIU");
    EXPECT_TRUE(boxes.empty());
}
