// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the compile-error lister: the split of an error text into output lines, the query with
// owner and name bound in sequence order, the output lines with their details, and the kinds
// that list nothing.
#include "CTarvikApp.h"

#include "FormTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Runs ListCompileErrors against scripted fake connections and compares the SQL, the bound values
// and the text that reaches the output bar. The first test calls the static splitter directly and
// so needs no fixture; the others go through the application object and main frame of FormTest.
// Each test adds its result to the connection before the call, because the query runs inside it.
// The return value reads as "nothing to list": FALSE when errors were listed, but also for a null
// connection or a failed query.
class CTarvikAppCompileErrorsTest : public FormTest
{
};
} // namespace

TEST(CTarvikAppCompileErrorsSplitTest, OneLinePerPieceOfText)
{
    // A line break ends a line instead of starting a new one, so "ends\n" gives one line and no
    // empty second one. Empty text still gives one line with its prefix, so an error without text
    // is not lost.
    const struct
    {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"PLS-00103: Encountered", {"3 - Line 12 Pos 5 : PLS-00103: Encountered"}},
        {"first\nsecond", {"3 - Line 12 Pos 5 : first", "3 - Line 12 Pos 5 : second"}},
        {"ends\n", {"3 - Line 12 Pos 5 : ends"}},
        {"", {"3 - Line 12 Pos 5 : "}},
    };
    for (const auto& c : cases)
    {
        CStringArray out;
        out.Add("kept");
        CTarvikApp::SplitCompileErrorText(c.text, "3", "12", "5", out);
        std::vector<std::string> lines;
        // Starts at 1 because index 0 holds "kept", the entry that was there before the call.
        for (INT_PTR i = 1; i < out.GetSize(); ++i)
            lines.emplace_back(static_cast<LPCTSTR>(out[i]));
        EXPECT_EQ(out[0], "kept") << "appends";
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST_F(CTarvikAppCompileErrorsTest, ErrorRowsBecomeOutputLinesWithOwnerAndNameBound)
{
    // The asterisk stands for the rest of the statement, so the WHERE and ORDER BY parts are
    // checked only by the comparison of the executed text below.
    connection().AddResult(
        "SELECT OWNER, NAME, TYPE, SEQUENCE, LINE, POSITION, TEXT FROM SYS.ALL_ERRORS*",
        AFakeResult::Rows({"OWNER", "NAME", "TYPE", "SEQUENCE", "LINE", "POSITION", "TEXT"},
                          {{"O'HR", "P", "PROCEDURE", "1", "4", "7", "PLS-00201: one\nand two"},
                           {"O'HR", "P", "PROCEDURE", "2", "9", "1", "PL/SQL: ignored"}}));
    // Only the address matters: it has to come back unchanged as pData.
    int data = 0;
    EXPECT_FALSE(m_app->ListCompileErrors("O'HR", "P", 77, &connection(), &data));
    const std::vector<AFakeConnection::Statement> executed = connection().Executed();
    ASSERT_EQ(executed.size(), 1u);
    // The rows came in the server's order, so a unit's errors could be listed out of sequence.
    EXPECT_EQ(executed[0].text,
              "SELECT OWNER, NAME, TYPE, SEQUENCE, LINE, POSITION, TEXT FROM SYS.ALL_ERRORS "
              "WHERE OWNER = :1 AND NAME = :2 ORDER BY TYPE, SEQUENCE");
    ASSERT_EQ(executed[0].binds.size(), 2u);
    // The quote is not doubled, because the name travels as a bind value and not inside the SQL
    // text.
    EXPECT_EQ(executed[0].binds[0], "O'HR") << "matched as it stands";
    EXPECT_EQ(executed[0].binds[1], "P");
    EXPECT_EQ(outputLines(),
              (std::vector<std::string>{"1 - Line 4 Pos 7 : PLS-00201: one", "1 - Line 4 Pos 7 : and two",
                                        "2 - Line 9 Pos 1 : PL/SQL: ignored"}));
    // The second line (index 1) keeps its details in slot 3.
    const AOutputBar::OutputDetails details = m_pMain->GetOutputBar()->GetOutputDetails(3);
    // These are the values of the first row, 4 and 7, although the output line is the second one:
    // a continuation line leads to the same place as its error.
    EXPECT_EQ(details.strLine, "4");
    EXPECT_EQ(details.strColumn, "7");
    EXPECT_EQ(details.strOwner, "O'HR");
    EXPECT_EQ(details.strObjectName, "P");
    // The kind goes in as the number 77 and is kept as text.
    EXPECT_EQ(details.strObjectKind, "77");
    EXPECT_EQ(details.pObject, &connection());
    EXPECT_EQ(details.pData, &data);
}

TEST_F(CTarvikAppCompileErrorsTest, NoRowsFailuresAndOtherKinds)
{
    connection().AddResult("SELECT OWNER, NAME*", AFakeResult::Rows({"OWNER"}, {}));
    EXPECT_TRUE(m_app->ListCompileErrors("HR", "P", 0, &connection(), nullptr)) << "a unit without errors";
    EXPECT_TRUE(outputLines().empty());
    // A null connection gives FALSE, unlike a unit without errors, and must not crash.
    EXPECT_FALSE(m_app->ListCompileErrors("HR", "P", 0, nullptr, nullptr));

    AFakeConnection failing(DBKIND_ORACLE, "Oracle");
    failing.AddResult("SELECT OWNER, NAME*", AFakeResult::Error(AFakeResult::FAIL_EXECUTE, "ORA-00942"));
    EXPECT_FALSE(m_app->ListCompileErrors("HR", "P", 0, &failing, nullptr));
    // The failure is reported through the connection, seen as its display_error event, and not as
    // a line in the output bar.
    const std::vector<CString> events = failing.Events();
    EXPECT_NE(std::find(events.begin(), events.end(), CString("display_error")), events.end());
    EXPECT_TRUE(outputLines().empty());

    // For these kinds the answer is TRUE without touching the connection, so a caller cannot tell
    // it from a clean Oracle unit.
    for (int nKind : {DBKIND_MYSQL, DBKIND_MSSQL})
    {
        AFakeConnection other(nKind, "Other");
        EXPECT_TRUE(m_app->ListCompileErrors("HR", "P", 0, &other, nullptr)) << nKind;
        EXPECT_TRUE(other.Events().empty()) << nKind << ": no query";
    }
}

TEST_F(CTarvikAppCompileErrorsTest, APackageHalfBindsItsTypeSoTheOtherHalfsErrorsStayOut)
{
    connection().AddResult("SELECT OWNER, NAME*", AFakeResult::Rows({"OWNER"}, {}));
    // Kind 115 adds a third condition, bound as "PACKAGE BODY". Kind 77 in the test above binds
    // only owner and name.
    EXPECT_TRUE(m_app->ListCompileErrors("HR", "PKG", 115, &connection(), nullptr));
    const std::vector<AFakeConnection::Statement> executed = connection().Executed();
    ASSERT_EQ(executed.size(), 1u);
    EXPECT_EQ(executed[0].text,
              "SELECT OWNER, NAME, TYPE, SEQUENCE, LINE, POSITION, TEXT FROM SYS.ALL_ERRORS "
              "WHERE OWNER = :1 AND NAME = :2 AND TYPE = :3 ORDER BY TYPE, SEQUENCE");
    EXPECT_EQ(executed[0].binds, (std::vector<CString>{"HR", "PKG", "PACKAGE BODY"}));
}
