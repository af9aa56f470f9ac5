// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the explain-plan form's statements built without a window or a server: owner and table
// are taken only as identifiers (in capitals), every statement of a refused name is empty, the
// plan table's CREATE has its 25 columns, the statement id of EXPLAIN PLAN is a literal with its
// apostrophes doubled, and the list and plan queries follow the table's columns.
#include "Dialogs/OracleDialogs/AOracleExplainPlanSql.h"

#include <gtest/gtest.h>

using Sql = AOracleExplainPlanSql;

TEST(AOracleExplainPlanSqlTest, OnlyIdentifiersNameAPlanTable)
{
    struct Case
    {
        const char *owner, *table, *qualified; // empty: refused
    };
    const Case cases[] = {
        {"scott", "plan_table", "SCOTT.PLAN_TABLE"},
        {"SCOTT", "PLAN$T#1", "SCOTT.PLAN$T#1"},
        {"SCOTT", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", "SCOTT.ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"},
        {"SCOTT", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE", ""}, // 31 characters
        {"SCOTT", "", ""},
        {"", "PLAN_TABLE", ""},
        {"SCOTT", "EMP; DROP TABLE X", ""},
        {"SCOTT", "A.B", ""},
        {"SCOTT", "\"Q\"", ""},
        {"1ABC", "PLAN_TABLE", ""},
        {"SCOTT", "_PLAN", ""},
        {"A B", "PLAN_TABLE", ""},
    };
    for (const Case& c : cases)
    {
        const CString id = CString(c.owner) + "|" + c.table;
        EXPECT_EQ(Sql::QualifiedName(nullptr, c.owner, c.table), c.qualified) << id;
        const CString drop = Sql::DropTableStatement(nullptr, c.owner, c.table);
        const CString create = Sql::CreateTableStatement(nullptr, c.owner, c.table);
        if (*c.qualified == '\0')
        {
            EXPECT_EQ(drop, "") << id;
            EXPECT_EQ(create, "") << id;
            continue;
        }
        EXPECT_EQ(drop, "DROP TABLE " + CString(c.qualified)) << id;
        EXPECT_EQ(create.Find("CREATE TABLE " + CString(c.qualified) + " ( statement_id VARCHAR2(30), "), 0)
            << id;
    }
}

TEST(AOracleExplainPlanSqlTest, StatementTextsOfAPlanTable)
{
    const CString create = Sql::CreateTableStatement(nullptr, "SCOTT", "PLAN_TABLE");
    const CString end = "partition_id NUMERIC, distribution VARCHAR2(30), sqlstatement VARCHAR2(4000))";
    EXPECT_EQ(create.Right(end.GetLength()), end);
    int nColumns = 1;
    for (int at = create.Find(", "); at >= 0; at = create.Find(", ", at + 1))
        ++nColumns;
    EXPECT_EQ(nColumns, 25) << create;

    EXPECT_EQ(Sql::ExplainStatement("SCOTT.PLAN_TABLE", "it's", "SELECT * FROM emp"),
              "EXPLAIN PLAN SET STATEMENT_ID = 'it''s' INTO SCOTT.PLAN_TABLE FOR SELECT * FROM emp");

    const char* const kOrder = " ORDER BY TO_CHAR(timestamp, 'DD.MM.YYYY HH24:MI:SS') DESC";
    EXPECT_EQ(
        Sql::StatementListQuery("SCOTT.PLAN_TABLE", TRUE, "n/a"),
        "SELECT DISTINCT statement_id, sqlstatement, remarks, TO_CHAR(timestamp, 'DD.MM.YYYY HH24:MI:SS') "
        "FROM SCOTT.PLAN_TABLE" +
            CString(kOrder));
    EXPECT_EQ(Sql::StatementListQuery("SCOTT.PLAN_TABLE", FALSE, "n'a"),
              "SELECT DISTINCT statement_id, 'n''a', remarks, TO_CHAR(timestamp, 'DD.MM.YYYY HH24:MI:SS') "
              "FROM SCOTT.PLAN_TABLE" +
                  CString(kOrder));

    const CString tail = " FROM SCOTT.PLAN_TABLE WHERE statement_id = :1 ORDER BY statement_id, id";
    const CString withCost = Sql::PlanQuery("SCOTT.PLAN_TABLE", TRUE);
    const CString withoutCost = Sql::PlanQuery("SCOTT.PLAN_TABLE", FALSE);
    EXPECT_EQ(withCost.Find("SELECT STATEMENT_ID, TO_CHAR(TIMESTAMP, 'DD.MM.YYYY HH24:MI:SS'), REMARKS, "),
              0);
    EXPECT_EQ(withCost.Right(tail.GetLength() + 13), ", OTHER, COST" + tail);
    EXPECT_EQ(withoutCost.Right(tail.GetLength() + 7), ", OTHER" + tail);
    EXPECT_EQ(withCost, withoutCost.Left(withoutCost.GetLength() - tail.GetLength()) + ", COST" + tail);
}
