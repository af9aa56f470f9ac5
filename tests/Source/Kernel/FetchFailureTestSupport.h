// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the cursor tests of every server kind: a result whose fetch fails part-way, as
// each kind has to tell it. The cursor hands out the rows before the failure, then answers
// non-zero with HasFetchFailed and the server's text; the end of a whole result is no failure. Through
// AStatementRunner the failure fails the run after the rows before it, and each failure of a run with the
// show-errors flag is shown in exactly one box.
#pragma once

#include "AConnectionServicesRecorder.h"

#include "Connection/AConnection.h"
#include "Connection/ACursor.h"
#include "DBUtilities/AStatementRunner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The statements of one kind; every query has one result column.
struct FetchFailureCase
{
    const char* pszFailsAtRow;     // a query whose row nRowsBefore + 1 fails
    int nRowsBefore;               // the rows the cursor hands out before the failure
    const char* pszError;          // a part of the server's text of that failure
    const char* pszWhole;          // a query that ends without an error
    const char* pszFailsAtExecute; // a statement the server refuses at once
};

// Reads an executed cursor to its end: the rows it gave before the fetch that read none.
inline int ReadToTheEnd(ACursor& cursor)
{
    int nRows = 0;
    while (cursor.fetch() == 0 && nRows < 100000)
        ++nRows;
    return nRows;
}

// Checks the cursor that c.pszFailsAtRow is executed on: the rows, then the failure with the
// server's text; nRowsBefore < 0 takes c.nRowsBefore.
inline void ExpectFetchFailsPartWay(ACursor& cursor, const FetchFailureCase& c, int nRowsBefore = -1)
{
    EXPECT_FALSE(cursor.HasFetchFailed()) << "before the first fetch";
    EXPECT_EQ(ReadToTheEnd(cursor), nRowsBefore < 0 ? c.nRowsBefore : nRowsBefore);
    EXPECT_TRUE(cursor.HasFetchFailed()) << "an error ended the rows, not their end";
    EXPECT_NE(cursor.GetErrorMessage().Find(c.pszError), -1) << cursor.GetErrorMessage().GetString();
}

// A whole result ends without a failure.
inline void ExpectWholeResultEnds(ACursor& cursor)
{
    EXPECT_GT(ReadToTheEnd(cursor), 0);
    EXPECT_FALSE(cursor.HasFetchFailed()) << cursor.GetErrorMessage().GetString();
}

// The runner on the kind's connection: a fetch failing part-way fails the run after the rows
// before it (nRowsBefore < 0: c.nRowsBefore), one box for it and one for a refused statement
// with the show-errors flag, none without it; a whole result is done without a box.
// fnSetUp, when given, sets each runner up further (LONG columns in pieces, say).
inline void ExpectOneReportPerFailure(AConnection* pConnection, const FetchFailureCase& c,
                                      AConnectionServicesRecorder& services, int nRowsBefore = -1,
                                      const std::function<void(AStatementRunner&)>& fnSetUp = {})
{
    auto run = [&](const char* pszStatement, BOOL bShowErrors, int& nRows)
    {
        AStatementRunner runner(pConnection, pszStatement, 1);
        runner.SetShowErrors(bShowErrors);
        if (fnSetUp)
            fnSetUp(runner);
        runner.SetBlockRows(1);
        nRows = 0;
        const AStatementRunner::End end = runner.Run(
            [&nRows](const AStatementRunner::Block& rows)
            {
                nRows += static_cast<int>(rows.size());
                return true;
            });
        if (end == AStatementRunner::kFailed)
            EXPECT_FALSE(runner.GetError().IsEmpty()) << pszStatement;
        return std::make_pair(end, std::string(runner.GetError().GetString()));
    };
    auto boxes = [&services]
    {
        std::vector<std::string> texts;
        for (const AConnectionServicesRecorder::Message& message : services.Messages())
            texts.emplace_back(message.text.GetString());
        return texts;
    };
    int nRows = 0;
    for (const BOOL bShowErrors : {TRUE, FALSE})
    {
        SCOPED_TRACE(bShowErrors ? "errors shown" : "errors traced");
        services.Clear();
        const auto [end, error] = run(c.pszFailsAtRow, bShowErrors, nRows);
        EXPECT_EQ(end, AStatementRunner::kFailed) << "a failed fetch is no end of the rows";
        EXPECT_EQ(nRows, nRowsBefore < 0 ? c.nRowsBefore : nRowsBefore);
        EXPECT_NE(error.find(c.pszError), std::string::npos) << error;
        const std::vector<std::string> shown = boxes();
        ASSERT_EQ(shown.size(), bShowErrors ? 1u : 0u) << (shown.empty() ? std::string() : shown[0]);
        if (bShowErrors)
            EXPECT_NE(shown[0].find(c.pszError), std::string::npos) << shown[0];

        services.Clear();
        EXPECT_EQ(run(c.pszFailsAtExecute, bShowErrors, nRows).first, AStatementRunner::kFailed);
        EXPECT_EQ(boxes().size(), bShowErrors ? 1u : 0u) << "a refused statement";
    }
    services.Clear();
    EXPECT_EQ(run(c.pszWhole, TRUE, nRows).first, AStatementRunner::kDone);
    EXPECT_GT(nRows, 0);
    EXPECT_TRUE(boxes().empty());
}
