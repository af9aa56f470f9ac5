// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle view generator against the stand-in OCI: the golden script of a view with
// three columns (one that needs quotes) and a text over several lines kept whole; its triggers
// queued only with IncludeTriggers; the failing column and text queries.
#include "DDLGenerator/AOracleViewDDL.h"

#include "OracleDDLTest.h"

#include <string>
#include <vector>

namespace
{
class AOracleViewDDLTest : public OracleDDLTest
{
protected:
    void View()
    {
        const char* columns[] = {"SAL", "ENAME", "Hire Date"};
        const char* ids[] = {"3", "1", "2"};
        for (int i = 0; i < 3; ++i)
            Row("all_tab_columns", {{"owner", "APP"},
                                    {"table_name", "EMP_V"},
                                    {"column_name", columns[i]},
                                    {"column_id", ids[i]}});
        Row("all_views", {{"owner", "APP"},
                          {"view_name", "EMP_V"},
                          {"text", "SELECT ename,\n       hired \"Hire Date\",\n\n       sal\nFROM   emp"}});
        Row("all_triggers", {{"owner", "APP"},
                             {"trigger_name", "EMP_V_IOI"},
                             {"trigger_type", "INSTEAD OF"},
                             {"table_owner", "APP"},
                             {"table_name", "EMP_V"}});
        standIn.ClearRecord();
    }
};
} // namespace

TEST_F(AOracleViewDDLTest, ThreeColumnsAndTheTextWhole)
{
    View();
    ExpectGolden("view.sql", [this] { return Script<AOracleViewDDL>("APP", "EMP_V", kAll & ~kTriggers); });
    ExpectGolden("view-options-off.sql", [this] { return Script<AOracleViewDDL>("APP", "EMP_V", kNone); });
    EXPECT_TRUE(Queued().empty()) << "triggers without IncludeTriggers";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleViewDDLTest, TriggersAreQueuedOnlyWithIncludeTriggers)
{
    View();
    Script<AOracleViewDDL>("APP", "EMP_V", kTriggers);
    EXPECT_EQ(Queued(), std::vector<std::string>{"AOracleTriggerDDL APP.EMP_V_IOI"});
    Script<AOracleViewDDL>("APP", "OTHER_V", kTriggers);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(AOracleViewDDLTest, FailingQueriesEndTheScriptEarly)
{
    View();
    // The column query: the head up to "(", silently.
    FailQueries({"SELECT column_name FROM*"});
    EXPECT_EQ(Script<AOracleViewDDL>("APP", "EMP_V", kAll),
              "-- Creation of view EMP_V\nCREATE OR REPLACE VIEW APP.EMP_V(\n\t");
    // The text query: up to "AS", its error only traced; the triggers not queued.
    FailQueries({"SELECT text FROM*"});
    EXPECT_EQ(Script<AOracleViewDDL>("APP", "EMP_V", kTriggers),
              "CREATE VIEW EMP_V(\n\tENAME,\n\t\"Hire Date\",\n\tSAL)\n\tAS\n\t");
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(boxes.empty());
}
