// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the helpers' kinds table without a server: every server kind has a row whose steps
// the cursor factory and the browse SELECT call without asking, and no other kind has one.
#include "DBUtilities/AUtilKinds.h"

#include "Connection/AConnection.h"

#include <gtest/gtest.h>

TEST(AUtilKindsTest, EveryServerKindHasAWholeRowAndNoOtherKindHasOne)
{
    // A row without its cursor maker or a step of its SELECT would be called through a null pointer.
    for (int nKind = DBKIND_ORACLE; nKind <= DBKIND_NORQ; ++nKind)
    {
        const AUtilKinds::Kind* pKind = AUtilKinds::Find(nKind);
        ASSERT_NE(pKind, nullptr) << nKind;
        EXPECT_EQ(pKind->nKind, nKind);
        EXPECT_NE(pKind->pNewCursor, nullptr) << nKind;
        EXPECT_NE(pKind->nEditorType, 0) << nKind;
        EXPECT_TRUE(pKind->pOwnSelect || (pKind->pStar && pKind->pReference && pKind->pColumn)) << nKind;
        EXPECT_EQ(pKind->pszOpenQuote == nullptr, pKind->pszCloseQuote == nullptr) << nKind;
        EXPECT_TRUE(!pKind->bExplainsPlans || pKind->nNoExplainPlan == 0) << nKind;
    }
    for (int nKind : {0, 12, static_cast<int>(DBKIND_NONE)})
        EXPECT_EQ(AUtilKinds::Find(nKind), nullptr) << nKind;
}
