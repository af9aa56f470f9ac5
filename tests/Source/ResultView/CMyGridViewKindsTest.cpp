// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view's kinds table without a server: every server kind has a whole run row
// (the view calls its classifier, opener and fetcher without asking), the edited kinds carry the
// whole edit set, and export's column types come from the rows.
#include "ResultView/CMyGridView.h"

#include "Connection/AConnection.h"

#include <gtest/gtest.h>

TEST(CMyGridViewKindsTest, EveryServerKindHasAWholeRunRowAndNoOtherKindHasOne)
{
    // A row without its classifier, opener or fetcher would be called through a null member.
    for (int nKind = DBKIND_ORACLE; nKind <= DBKIND_NORQ; ++nKind)
    {
        const CMyGridView::ServerKind* pKind = CMyGridView::FindServerKind(nKind);
        ASSERT_NE(pKind, nullptr) << nKind;
        EXPECT_EQ(pKind->nKind, nKind);
        EXPECT_NE(pKind->pGetColumnCount, nullptr) << nKind;
        EXPECT_NE(pKind->pOpenResult, nullptr) << nKind;
        EXPECT_NE(pKind->pFetchRow, nullptr) << nKind;
        // A stop line is written after a stop: only where a stop can happen.
        EXPECT_TRUE(pKind->bStoppable || (pKind->nStopQuestion == 0 && pKind->nStopLine == 0)) << nKind;
        // The browse thread holds only a connection that keeps a busy state.
        EXPECT_TRUE(!pKind->bHeldDuringRun || pKind->pSetBusy) << nKind;
    }
    for (int nKind : {0, 12, static_cast<int>(DBKIND_NONE)})
        EXPECT_EQ(CMyGridView::FindServerKind(nKind), nullptr) << nKind;
}

TEST(CMyGridViewKindsTest, TheEditedKindsAreOracleMySqlPostgreSQLAndSqlServerWithTheWholeEditSet)
{
    for (int nKind = DBKIND_ORACLE; nKind <= DBKIND_NORQ; ++nKind)
    {
        const CMyGridView::ServerKind& kind = *CMyGridView::FindServerKind(nKind);
        const bool bEdited = nKind == DBKIND_ORACLE || nKind == DBKIND_MYSQL || nKind == DBKIND_POSTGRESQL ||
                             nKind == DBKIND_MSSQL;
        EXPECT_EQ(kind.pUpdateField != nullptr, bEdited) << nKind;
        EXPECT_EQ(kind.pDeleteRecord != nullptr, bEdited) << nKind;
        EXPECT_EQ(kind.pRunEditStatement != nullptr, bEdited) << nKind;
        // A kind that reads rows back finds them by a column of its own.
        EXPECT_TRUE(!kind.bReadBack || kind.pszIdentityKey) << nKind;
    }
}

TEST(CMyGridViewKindsTest, ExportTypesComeFromTheRowsOfPostgreSQLMySqlAndInterbaseOnly)
{
    struct Case
    {
        int nKind;
        int nType;
        int nExpected;
    };
    const Case cases[] = {
        {DBKIND_POSTGRESQL, 23, CMyGridView::kNumber}, // int4
        {DBKIND_POSTGRESQL, 1082, CMyGridView::kDate}, // date
        {DBKIND_MYSQL, 246, CMyGridView::kNumber},     // NEWDECIMAL
        {DBKIND_INTERBASE, 449, CMyGridView::kText},   // VARYING, nullable
        {DBKIND_ORACLE, 2, CMyGridView::kOther},       // export writes Oracle values as texts
        {DBKIND_MSSQL, 56, CMyGridView::kOther},       {0, 23, CMyGridView::kOther},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMyGridView::ColumnTypeOf(c.nKind, c.nType), c.nExpected) << c.nKind << "/" << c.nType;
}
