// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the DDL generator framework: the script normaliser in the three line-end styles, the
// qualified names, CREATE keyword and comment lines of the four server bases, empty drop
// statements, each generator class's object kind and order, Init's null arguments, the line end
// an extract run fixes, and the extract list's duplicate test, order and ownership.
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"
#include "DDLGenerator/AAnalyticAuthorizationDDL.h"
#include "DDLGenerator/AAnalyticDomainDDL.h"
#include "DDLGenerator/AAnalyticTableDDL.h"
#include "DDLGenerator/AAnalyticViewDDL.h"
#include "DDLGenerator/AMSSQLTableDDL.h"
#include "DDLGenerator/AMySqlIndexDDL.h"
#include "DDLGenerator/AMySqlTableDDL.h"
#include "DDLGenerator/AMySqlUserDDL.h"
#include "DDLGenerator/AOracleClusterDDL.h"
#include "DDLGenerator/AOracleCollectionTypeDDL.h"
#include "DDLGenerator/AOracleDatabaseLinkDDL.h"
#include "DDLGenerator/AOracleFunctionDDL.h"
#include "DDLGenerator/AOracleIndexDDL.h"
#include "DDLGenerator/AOracleLibraryDDL.h"
#include "DDLGenerator/AOracleObjectTableDDL.h"
#include "DDLGenerator/AOraclePackageBodyDDL.h"
#include "DDLGenerator/AOraclePackageDDL.h"
#include "DDLGenerator/AOracleProcedureDDL.h"
#include "DDLGenerator/AOracleProfileDDL.h"
#include "DDLGenerator/AOracleRollbackSegmentDDL.h"
#include "DDLGenerator/AOracleSequenceDDL.h"
#include "DDLGenerator/AOracleSynonymDDL.h"
#include "DDLGenerator/AOracleTableDDL.h"
#include "DDLGenerator/AOracleTablespaceDDL.h"
#include "DDLGenerator/AOracleTriggerDDL.h"
#include "DDLGenerator/AOracleTypeBodyDDL.h"
#include "DDLGenerator/AOracleTypeDDL.h"
#include "DDLGenerator/AOracleUserDDL.h"
#include "DDLGenerator/AOracleViewDDL.h"

#include "AFakeConnection.h"
#include "ARecordingDDL.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
using Make = std::function<ADDLGenerator*(AConnection*, const CString&, const CString&)>;
struct GeneratorCase
{
    const char* id;
    Make make;
    int nKind;
    int nOrder;
};
#define GENERATOR(Class, kind, order)                                                                        \
    GeneratorCase                                                                                            \
    {                                                                                                        \
#Class, [](AConnection * c, const CString& o, const CString& n) -> ADDLGenerator*                    \
        { return new Class(c, o, n); }, kind, order                                                          \
    }
// The object kinds and processing orders of the 29 generator classes.
const GeneratorCase kGenerators[] = {
    GENERATOR(AOracleTablespaceDDL, 181, 210),   GENERATOR(AOracleRollbackSegmentDDL, 185, 200),
    GENERATOR(AOracleProfileDDL, 194, 190),      GENERATOR(AOracleUserDDL, 197, 180),
    GENERATOR(AOracleSequenceDDL, 123, 170),     GENERATOR(AOracleTableDDL, 128, 160),
    GENERATOR(AOracleViewDDL, 135, 150),         GENERATOR(AOracleClusterDDL, 100, 140),
    GENERATOR(AOracleDatabaseLinkDDL, 176, 130), GENERATOR(AOracleIndexDDL, 107, 120),
    GENERATOR(AOracleObjectTableDDL, 137, 110),  GENERATOR(AOracleTriggerDDL, 130, 100),
    GENERATOR(AOracleProcedureDDL, 118, 90),     GENERATOR(AOracleFunctionDDL, 105, 80),
    GENERATOR(AOraclePackageDDL, 114, 70),       GENERATOR(AOraclePackageBodyDDL, 115, 60),
    GENERATOR(AOracleTypeDDL, 132, 50),          GENERATOR(AOracleTypeBodyDDL, 166, 40),
    GENERATOR(AOracleSynonymDDL, 126, 30),       GENERATOR(AOracleCollectionTypeDDL, 169, 20),
    GENERATOR(AOracleLibraryDDL, 138, 10),       GENERATOR(AMySqlTableDDL, 303, 100),
    GENERATOR(AMySqlIndexDDL, 307, 50),          GENERATOR(AMySqlUserDDL, 310, 25),
    GENERATOR(AMSSQLTableDDL, 704, 10),          GENERATOR(AAnalyticDomainDDL, 1006, 50),
    GENERATOR(AAnalyticTableDDL, 1002, 25),      GENERATOR(AAnalyticAuthorizationDDL, 1012, 200),
    GENERATOR(AAnalyticViewDDL, 1004, 10),
};
#undef GENERATOR

// Fixes the line end for the test's duration, as an extract run does.
struct FixedLineEnd
{
    explicit FixedLineEnd(const char* lineEnd) { ADDLGenerator::FixLineEnd(lineEnd); }
    ~FixedLineEnd() { ADDLGenerator::ReleaseLineEnd(); }
};

std::string Visible(const CString& text)
{
    std::string out;
    for (const char c : std::string(text.GetString()))
        out += c == '\r'   ? std::string("<CR>")
               : c == '\n' ? std::string("<LF>")
               : c == '\t' ? std::string("<TAB>")
                           : std::string(1, c);
    return out;
}
} // namespace

TEST(ADDLGeneratorTest, NormalizeScriptRemovesEmptyLinesAndJoinsTabOnlyLinesInEveryLineEndStyle)
{
    struct Case
    {
        const char* id;
        const char* text;
        const char* normalized;
    };
    const Case cases[] = {
        {"three CR LF", "A\r\n\r\n\r\nB", "A\r\nB"},
        {"two LF", "A\n\nB", "A\nB"},
        {"two CR", "A\r\rB", "A\rB"},
        {"many LF", "A\n\n\n\n\nB", "A\nB"},
        {"tab-only line, CR LF", "A\r\n\t\r\nB", "A\r\n\tB"},
        {"tab-only line, LF", "A\n\t\nB", "A\n\tB"},
        {"tab-only line, CR", "A\r\t\rB", "A\r\tB"},
        {"two tab-only lines", "A\r\n\t\r\n\t\r\nB", "A\r\n\t\t\r\nB"},
        {"tab-only line before an indented one", "A\n\t\n\tB", "A\n\t\tB"},
        {"a line of two tabs stays", "A\n\t\t\nB", "A\n\t\t\nB"},
        {"a line of one blank stays", "A\r\n \r\nB", "A\r\n \r\nB"},
        {"empty lines inside copied source", "BEGIN\n\n  NULL;\n\nEND;\n/\n", "BEGIN\n  NULL;\nEND;\n/\n"},
        {"a leading line end stays", "\r\nA", "\r\nA"},
        {"a trailing run shrinks to one", "A\n\n\n", "A\n"},
        {"empty", "", ""},
    };
    ARecordingDDL generator(nullptr, "", "");
    for (const Case& c : cases)
    {
        CString text = c.text;
        EXPECT_EQ(Visible(generator.NormalizeScript(&text)), Visible(c.normalized)) << c.id;
        EXPECT_EQ(text, c.text) << c.id << ": the argument is not changed";
    }
    EXPECT_EQ(generator.NormalizeScript(nullptr), "");
}

TEST(ADDLGeneratorTest, QualifiedNamesOfTheFourBases)
{
    AFakeConnection oracle(DBKIND_ORACLE, "Oracle");
    struct Case
    {
        const char* id;
        Make make;
        const char* owner;
        const char* name;
        const char* prefixed;
        const char* bare;
    };
    const Make oracleTable = kGenerators[5].make, mysqlTable = kGenerators[21].make,
               mssqlTable = kGenerators[24].make, sandTable = kGenerators[26].make;
    const Case cases[] = {
        {"oracle upper case", oracleTable, "SCOTT", "EMP", "SCOTT.EMP", "EMP"},
        {"oracle mixed case and blank", oracleTable, "Scott", "My Emp", "\"Scott\".\"My Emp\"", "\"My Emp\""},
        {"oracle quote in a name", oracleTable, "SCOTT", "A\"B", "SCOTT.\"A\"\"B\"", "\"A\"\"B\""},
        {"mysql plain", mysqlTable, "shop", "orders", "shop.orders", "orders"},
        {"mysql reserved words", mysqlTable, "group", "order", "`group`.`order`", "`order`"},
        {"mysql leading digit and back quote", mysqlTable, "2e3", "a`b", "`2e3`.`a``b`", "`a``b`"},
        {"sql server plain", mssqlTable, "D", "T", "D.dbo.T", "T"},
        {"sql server blank and bracket", mssqlTable, "Sales DB", "a]b", "[Sales DB].dbo.[a]]b]", "[a]]b]"},
        {"sql server reserved word", mssqlTable, "master", "table", "master.dbo.[table]", "[table]"},
        {"sand plain", sandTable, "S", "T", "S.T", "T"},
        {"sand reserved word and quote", sandTable, "select", "my\"view", "\"select\".\"my\"\"view\"",
         "\"my\"\"view\""},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<ADDLGenerator> generator(c.make(&oracle, c.owner, c.name));
        CString owner = c.owner, name = c.name;
        generator->SetPrefixSchema(TRUE);
        EXPECT_EQ(generator->GetQualifiedName(&oracle, &owner, &name), c.prefixed) << c.id;
        generator->SetPrefixSchema(FALSE);
        EXPECT_EQ(generator->GetQualifiedName(&oracle, &owner, &name), c.bare) << c.id;
    }
    // Off an Oracle connection the Oracle base writes the names as they are.
    std::unique_ptr<ADDLGenerator> table(oracleTable(nullptr, "Scott", "emp"));
    CString owner = "Scott", name = "emp";
    table->SetPrefixSchema(TRUE);
    EXPECT_EQ(table->GetQualifiedName(nullptr, &owner, &name), "Scott.emp");
}

TEST(ADDLGeneratorTest, KeywordAndCommentLinesOfEveryBase)
{
    FixedLineEnd lineEnd("\r\n");
    for (const int nIndex : {0, 21, 24, 26})
    {
        const GeneratorCase& c = kGenerators[nIndex];
        std::unique_ptr<ADDLGenerator> generator(c.make(nullptr, "S", "N"));
        CString text = "-- Creation of table N";
        EXPECT_EQ(generator->GetCreateKeyword(nullptr, nullptr, nullptr), "CREATE ") << c.id;
        generator->SetUseCreateOrReplace(TRUE);
        EXPECT_EQ(generator->GetCreateKeyword(nullptr, nullptr, nullptr), "CREATE OR REPLACE ") << c.id;
        EXPECT_EQ(generator->GetComment(&text, nullptr, nullptr, nullptr), "") << c.id << ": comments off";
        generator->SetIncludeComments(TRUE);
        EXPECT_EQ(generator->GetComment(&text, nullptr, nullptr, nullptr), "-- Creation of table N\r\n")
            << c.id;
        EXPECT_EQ(generator->GetComment(nullptr, nullptr, nullptr, nullptr), "") << c.id << ": no text";
    }
}

TEST(ADDLGeneratorTest, EachClassHasItsKindAndOrderAndStartsWithEveryOptionOff)
{
    AFakeConnection connection(DBKIND_MYSQL, "MySQL");
    for (const GeneratorCase& c : kGenerators)
    {
        std::unique_ptr<ADDLGenerator> generator(c.make(&connection, "OWNER", "NAME"));
        EXPECT_EQ(generator->GetObjectKind(), c.nKind) << c.id;
        EXPECT_EQ(generator->GetOrder(), c.nOrder) << c.id;
        EXPECT_EQ(generator->GetConnection(), &connection) << c.id;
        EXPECT_EQ(*generator->GetOwner(), "OWNER") << c.id;
        EXPECT_EQ(*generator->GetName(), "NAME") << c.id;
        EXPECT_FALSE(generator->GetIncludeDrop() || generator->GetPrefixSchema() ||
                     generator->GetUseCreateOrReplace() || generator->GetIncludeComments() ||
                     generator->GetIncludeTablespace() || generator->GetIncludeStorage() ||
                     generator->GetIncludeGrants() || generator->GetIncludeConstraints() ||
                     generator->GetDisableConstraints() || generator->GetIncludeTriggers() ||
                     generator->GetIncludeIndexes())
            << c.id;
        // Without the drop option no generator writes a drop statement, whatever else is on.
        generator->SetPrefixSchema(TRUE);
        generator->SetIncludeComments(TRUE);
        generator->SetIncludeGrants(TRUE);
        EXPECT_EQ(generator->GetDropStatement(&connection, generator->GetOwner(), generator->GetName()), "")
            << c.id;
        // A leaf's Init ignores its arguments; the root's keeps what a null leaves.
        CString other = "OTHER";
        generator->Init(nullptr, &other, &other);
        EXPECT_EQ(*generator->GetName(), "NAME") << c.id;
        EXPECT_EQ(generator->GetOrder(), c.nOrder) << c.id;
    }
}

TEST(ADDLGeneratorTest, RootInitKeepsWhatANullArgumentLeavesAndResetsTheKind)
{
    AFakeConnection connection;
    ARecordingDDL generator(&connection, "S", "N", 128, 5);
    CString name = "M";
    generator.ADDLGenerator::Init(nullptr, nullptr, &name);
    EXPECT_EQ(generator.GetConnection(), &connection);
    EXPECT_EQ(*generator.GetOwner(), "S");
    EXPECT_EQ(*generator.GetName(), "M");
    EXPECT_EQ(generator.GetObjectKind(), -1);
    EXPECT_EQ(generator.GetOrder(), 5);
}

TEST(ADDLGeneratorTest, TheLineEndARunFixesHoldsUntilReleased)
{
    const CString preference = ADDLGenerator::GetLineEnd();
    {
        FixedLineEnd fixed("\r");
        EXPECT_EQ(ADDLGenerator::GetLineEnd(), "\r");
        EXPECT_EQ(ADDLGenerator::GetLineEndTab(), "\r\t");
        EXPECT_EQ(ADDLGenerator::GetTab(), "\t");
    }
    EXPECT_EQ(ADDLGenerator::GetLineEnd(), preference);
    {
        FixedLineEnd none("");
        EXPECT_EQ(ADDLGenerator::GetLineEnd(), "") << "no style set: an empty line end";
    }
    ADDLGenerator::SetInitialPassword("Secret1");
    EXPECT_EQ(ADDLGenerator::GetInitialPassword(), "Secret1");
    ADDLGenerator::SetInitialPassword(CString());
    EXPECT_EQ(ADDLGenerator::GetInitialPassword(), "");
}

TEST(AExtractListTest, DuplicatesOrderAndOwnership)
{
    AFakeConnection first, second;
    const int nAlive = ARecordingDDL::Alive();
    {
        AExtractList list;
        struct Entry
        {
            AConnection* pConnection;
            const char* owner;
            const char* name;
            int nKind;
            int nOrder;
            bool bFirstSeen;
        };
        const Entry entries[] = {
            {&first, "S", "T", 128, 10, true},  {&first, "S", "T", 128, 30, false}, // the same object
            {&second, "S", "T", 128, 20, true},                                     // another connection
            {&first, "s", "T", 128, 10, true},  {&first, "S", "t", 128, 10, true},  // case counts
            {&first, "S", "T", 107, 10, true},                                      // another kind
            {&first, "ST", "", 128, 40, true}, // owner and name do not run together
        };
        for (const Entry& e : entries)
        {
            auto* pGenerator = new ARecordingDDL(e.pConnection, e.owner, e.name, e.nKind, e.nOrder);
            list.Append(pGenerator);
            EXPECT_EQ(list.MarkSeen(pGenerator) != FALSE, e.bFirstSeen) << e.owner << "." << e.name;
        }
        list.Append(nullptr);
        ASSERT_EQ(list.GetCount(), 7);
        list.RemoveAt(1);
        list.SortByOrder(5);
        std::string orders;
        for (INT_PTR i = 0; i < list.GetCount(); ++i)
            orders += std::to_string(list.GetAt(i)->GetOrder()) + " ";
        EXPECT_EQ(orders, "20 10 10 10 10 40 ") << "stable, higher first, only the first five";
        EXPECT_EQ(*list.GetAt(1)->GetOwner(), "S") << "equal orders keep their places";
        EXPECT_EQ(*list.GetAt(2)->GetOwner(), "s");
        list.TruncateTo(2);
        EXPECT_EQ(list.GetCount(), 2);
        EXPECT_EQ(ARecordingDDL::Alive(), nAlive + 2);
        list.RemoveAll();
        auto* pAgain = new ARecordingDDL(&first, "S", "T", 128, 10);
        list.Append(pAgain);
        EXPECT_TRUE(list.MarkSeen(pAgain)) << "emptying the list forgets what it has seen";
    }
    EXPECT_EQ(ARecordingDDL::Alive(), nAlive) << "the list deletes what it holds";
}
