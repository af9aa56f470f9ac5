// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SAND Analytic Server generators through the Sand library against the simulated
// Nucleus server answering their catalogue statements: domains with the four collations and none,
// a table with a domain column, its keys, table and column grants and a skipped privilege code,
// authorizations with, without and with a "(null)" default schema, views with and without the
// schema prefix, names that need quotes, and failing queries.
#include "../Kernel/ASandTestFixture.h"

#include "DDLGenerator/AAnalyticAuthorizationDDL.h"
#include "DDLGenerator/AAnalyticDomainDDL.h"
#include "DDLGenerator/AAnalyticTableDDL.h"
#include "DDLGenerator/AAnalyticViewDDL.h"

#include "Sand/Sqlda.h"

#include <memory>
#include "ui/CResourceManager.h"

#include <string>
#include <vector>

namespace
{
// The statements of the generators, with the schema and the object's name.
std::string Fill(const char* pszFormat, const char* pszFirst, const char* pszSecond = "",
                 const char* pszThird = "")
{
    // Three arguments are passed whatever the format needs; those beyond its last %s are ignored,
    // so kSchema can be filled with "3" alone. Names go in as they are, without escaping: a quote
    // in a name has to be doubled by the caller, as in "O''Brien".
    CString text;
    text.Format(pszFormat, pszFirst, pszSecond, pszThird);
    return text.GetString();
}
// Like the formats below, this text serves two purposes: filled in, it tells the simulated server
// which statement to answer, and passed through normalise it is what Sent() is compared with. A
// change to a generator's query has to be repeated here.
const char* const kDomain =
    "SELECT d.name, \t    dt.type, \t    length, \t    scale, \t    collation FROM   system.domains d, \t    "
    "system.schemas s, \t    system.datatypes dt WHERE d.schemaid = s.schemaid AND   s.name = '%s' AND   "
    "d.name = "
    "'%s' AND   d.datatype = dt.datatype";
// The grantee is the name joined through dp.grantee, so an answer's columns are object, grantable
// flag and grantee, in that order.
const char* const kDomainGrants = "SELECT DISTINCT d.name,                 dp.grantable,                 "
                                  "a.name FROM   system.domainprivs dp, \t "
                                  "   system.domains d, \t    system.schemas s, \t    system.authorizations "
                                  "a WHERE s.schemaid = d.schemaid AND "
                                  "  d.domainid = dp.domainid AND   s.name = '%s' AND   d.name = '%s' AND   "
                                  "dp.privilege IN ('G') AND   a.authid "
                                  "= dp.grantee";
// The fifth column is the domain's id, null for a column declared with a plain type. A value there
// leads to a kDomainName query.
const char* const kColumns =
    "SELECT c.name, \t\td.type, \t\tc.length, \t\tc.scale,        c.domainid FROM   system.tables t, \t    "
    "system.schemas s, \t    system.columns c, \t    system.datatypes d WHERE  s.name = '%s' AND    t.name = "
    "'%s' "
    "AND    s.schemaid = t.schemaid AND    t.tableid = c.tableid AND    c.datatype = d.datatype ORDER BY "
    "c.colno";
// Filled with the domain id from kColumns. The result is schema and name already joined by a dot,
// and domains whose name begins with an underscore give no row.
const char* const kDomainName = "SELECT s.name || '.' || d.name FROM   public.domains d, \t   public.schemas "
                                "s WHERE  d.domainid = %s AND    "
                                "d.schemaid = s.schemaid AND    LEFT(d.name, 1) <> '_'";
const char* const kKeys = "SELECT c.name,        c.type FROM   system.schemas s, \t    system.tables t, \t   "
                          " system.constraints c WHERE  "
                          "s.schemaid = t.schemaid AND    s.schemaid = c.schemaid AND    t.tableid = "
                          "c.tableid AND    s.name = '%s' AND    "
                          "t.name = '%s' AND    c.type IN ('PK', 'UK')";
// Takes schema, table and key name, so it is sent once for a key found by kKeys. Sorting is by the
// column's place in the table.
const char* const kKeyColumns =
    "SELECT tc.name FROM   system.schemas s,  \t    system.tables t,  \t    system.constraints c,  \t    "
    "system.constraintcols co, \t    system.columns tc,  \t    system.datatypes d WHERE  s.schemaid = "
    "t.schemaid AND "
    "   s.schemaid = c.schemaid AND    t.tableid = c.tableid AND    t.tableid = co.tableid AND    t.tableid "
    "= "
    "tc.tableid AND    co.colno = tc.colno AND    c.constraintid = co.constraintid AND    tc.datatype = "
    "d.datatype "
    "AND    s.name = '%s' AND    t.name = '%s' AND    c.name = '%s' ORDER BY tc.colno";
// The fourth column is a one-letter privilege code, which the generator turns into the word of the
// GRANT statement.
const char* const kTableGrants = "SELECT DISTINCT t.name,                 tp.grantable,                 "
                                 "a.name,                 tp.privilege "
                                 "FROM   system.tabprivs tp, \t    system.tables t, \t    system.schemas s, "
                                 "\t    system.authorizations a WHERE "
                                 "s.schemaid = t.schemaid AND   t.tableid = tp.tableid AND   s.name = '%s' "
                                 "AND   t.name = '%s' AND   a.authid = "
                                 "tp.grantee";
// The authorizations table is joined twice: u gives the grantor and u1 the grantee, so the grantee
// is the third column of an answer.
const char* const kColumnGrants = "SELECT DISTINCT c.name, \t\t\t\t u.name, \t\t\t\t u1.name, \t\t\t\t "
                                  "p.privilege, \t\t\t\t p.grantable FROM  "
                                  "system.colprivs p, \t   system.authorizations u, \t   "
                                  "system.authorizations u1, \t   system.tables t, \t   "
                                  "system.schemas s, \t   system.columns c WHERE  t.schemaid = s.schemaid "
                                  "AND    p.grantor = u.authid AND    "
                                  "p.grantee = u1.authid AND    p.tableid = t.tableid AND    t.tableid = "
                                  "c.tableid AND    p. colno = c.colno AND  "
                                  "  s.name = '%s' AND    t.name = '%s'";
// Has one placeholder, the authorization's name; the owner given to Script has no part in it.
const char* const kAuthorization = "SELECT name, \t    defaultschema FROM   authorizations WHERE name = '%s'";
// The id is a number, so the placeholder stands without quotes, unlike the names in the other
// statements.
const char* const kSchema = "SELECT name FROM   system.schemas WHERE schemaid = %s";
// A view's text is spread over several rows, and the order by lineno lets the generator join them
// again.
const char* const kView =
    "SELECT tx.text FROM   system.tables t, \t   system.schemas s, \t   system.viewtext tx "
    "WHERE  t.schemaid = s.schemaid AND    t.tableid = tx.viewid AND    s.name = '%s' AND    "
    "t.name = '%s' AND    t.type IN ('R', 'U') ORDER BY tx.lineno";

// A result of text columns (or integer columns where the name starts with '#'), one row per
// vector.
SimTable Table(std::vector<const char*> columns, std::vector<std::vector<const char*>> rows)
{
    SimTable table;
    for (const char* pszName : columns)
    {
        SimColumn column;
        column.name = pszName[0] == '#' ? pszName + 1 : pszName;
        // The mark decides the type and is cut from the name: "#LENGTH" becomes the integer column
        // LENGTH of 4 bytes, "NAME" a text column of length 64.
        column.type = pszName[0] == '#' ? NUCLEUS_TYPE_INTEGER : NUCLEUS_TYPE_VARCHAR;
        column.length = pszName[0] == '#' ? 4 : 64;
        table.columns.push_back(column);
    }
    for (const auto& row : rows)
    {
        // A null pointer is tested first, since atoll and a text value need a real string. The
        // column's type then decides: "20" under "#LENGTH" becomes the integer 20, under "TYPE" it
        // would stay text. A row may be shorter than the column list but not longer, as its cells
        // index table.columns.
        std::vector<SimValue> values;
        for (size_t i = 0; i < row.size(); ++i)
            values.push_back(row[i] == nullptr ? SimValue::Null()
                             : table.columns[i].type == NUCLEUS_TYPE_INTEGER
                                 ? SimValue::Int(std::atoll(row[i]))
                                 : SimValue::Text(row[i]));
        table.rows.push_back(values);
    }
    return table;
}

// Fixture for the generators. A test gives the server its answers, runs a generator through
// Script, compares the whole text it returns, and may then ask Sent() which queries that run
// needed.
class AAnalyticDDLTest : public ASandTestFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because Login and the simulated server belong to it.
        ASandTestFixture::SetUp();
        connection = Login();
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR)); // the comment lines' texts
        // Line end and initial password are set on the class, not on a generator object, so they
        // apply to the generators made later. The expected texts rely on the plain "\n", and
        // TearDown has to undo both or they would reach other tests.
        ADDLGenerator::FixLineEnd("\n");
        ADDLGenerator::SetInitialPassword("Welcome1");
    }
    void TearDown() override
    {
        ADDLGenerator::SetInitialPassword(CString());
        ADDLGenerator::ReleaseLineEnd();
        CResourceManager::Instance().RemoveAllFolders();
        ASandTestFixture::TearDown();
    }
    // Runs one generator of type T with its settings made explicit. bOptions switches drop,
    // comments, grants and constraints together; bPrefix alone decides whether the object's name
    // carries its schema.
    template <class T>
    std::string Script(const char* pszOwner, const char* pszName, BOOL bOptions, BOOL bPrefix)
    {
        T generator(connection.get(), pszOwner, pszName);
        generator.SetIncludeDrop(bOptions);
        generator.SetIncludeComments(bOptions);
        generator.SetIncludeGrants(bOptions);
        generator.SetIncludeConstraints(bOptions);
        generator.SetPrefixSchema(bPrefix);
        // Noted right before the script is made, so that Sent() leaves out the login and the
        // statements of earlier scripts.
        nFrom = sim.server.statements().size();
        return generator.GetCreateScript().GetString();
    }
    // The statements the last script sent.
    std::vector<std::string> Sent() const
    {
        // A local copy, so that begin and end come from the same list.
        const std::vector<std::string> all = sim.server.statements();
        return std::vector<std::string>(all.begin() + static_cast<long>(nFrom), all.end());
    }
    // An answer with a negative return code and an error text, used with failStatement to make one
    // query fail while the others keep their answers.
    static SimResponse Refused()
    {
        SimResponse refused;
        refused.retcode = -300;
        refused.errorText = "no such table";
        return refused;
    }

    // Position in the server's statement list where the last script's queries begin. Until Script
    // has run it is 0, and Sent() would return the login's statements too, if there are any.
    size_t nFrom = 0;
};
} // namespace

TEST_F(AAnalyticDDLTest, DomainsWithTheFourCollationsAndNone)
{
    const struct
    {
        const char* pszCollation;
        const char* pszClause;
    } cases[] = {{"2260", " COLLATE BINARY"},
                 {"2261", " COLLATE BINARY_UPCASE"},
                 {"2262", " COLLATE LATIN01"},
                 {"2263", " COLLATE LATIN01_UPCASE"},
                 {"2264", ""},
                 {nullptr, ""}};
    for (const auto& c : cases)
    {
        // The same statement is answered anew in each round, so the expected clauses come out only
        // if the latest answer replaces the one before.
        sim.server.answerStatement(Fill(kDomain, "S", "CODE"),
                                   Table({"NAME", "TYPE", "#LENGTH", "#SCALE", "#COLLATION"},
                                         {{"CODE", "VARCHAR", "20", "0", c.pszCollation}}));
        // The scale of 0 is not written for VARCHAR: length 20 gives VARCHAR(20). An unlisted
        // collation such as 2264 and a null one both leave the clause out.
        EXPECT_EQ(Script<AAnalyticDomainDDL>("S", "CODE", FALSE, TRUE),
                  std::string("CREATE DOMAIN S.CODE AS VARCHAR(20)") + c.pszClause + "\n/\n")
            << (c.pszCollation ? c.pszCollation : "NULL");
        // With the options off the grants query is not sent, so the domain query is the only one.
        EXPECT_EQ(Sent(), std::vector<std::string>{NucleusSimServer::normalise(Fill(kDomain, "S", "CODE"))});
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AAnalyticDDLTest, ADomainsDropCommentsAndGrantsAndADomainThatIsGone)
{
    // The schema name with a blank goes into the query's literal as it is but must be in double
    // quotes in the script. Length 10 and scale 2 give DECIMAL(10,2), and collation 0 adds no
    // clause.
    sim.server.answerStatement(
        Fill(kDomain, "my schema", "PRICE"),
        Table({"NAME", "TYPE", "#LENGTH", "#SCALE", "#COLLATION"}, {{"PRICE", "DECIMAL", "10", "2", "0"}}));
    // "Y" adds WITH GRANT OPTION and "N" does not; the grantee with a blank tests the quoting of
    // that name as well.
    sim.server.answerStatement(
        Fill(kDomainGrants, "my schema", "PRICE"),
        Table({"NAME", "GRANTABLE", "GRANTEE"}, {{"PRICE", "Y", "CLERK"}, {"PRICE", "N", "a b"}}));
    EXPECT_EQ(
        Script<AAnalyticDomainDDL>("my schema", "PRICE", TRUE, TRUE),
        "/* Drop the domain PRICE */\nDROP DOMAIN \"my schema\".PRICE\n/\n/* Creation of domain PRICE */\n"
        "CREATE DOMAIN \"my schema\".PRICE AS DECIMAL(10,2)\n/\n/* Grants for the current object */\n"
        "GRANT USAGE ON DOMAIN \"my schema\".PRICE TO CLERK WITH GRANT OPTION\n/\n"
        "GRANT USAGE ON DOMAIN \"my schema\".PRICE TO \"a b\"\n/\n");
    // A schema name holding a quote still forms one literal.
    sim.server.answerStatement(Fill(kDomain, "O''Brien", "GONE"), Table({"NAME", "TYPE"}, {}));
    // No row means no domain: the creation comment stays, but neither DROP nor CREATE follows,
    // although the drop was asked for.
    EXPECT_EQ(Script<AAnalyticDomainDDL>("O'Brien", "GONE", TRUE, FALSE), "/* Creation of domain GONE */\n");
    // Grants were asked for too, yet their query is not sent once the domain is found to be
    // missing.
    EXPECT_EQ(Sent(),
              std::vector<std::string>{NucleusSimServer::normalise(Fill(kDomain, "O''Brien", "GONE"))});
}

TEST_F(AAnalyticDDLTest, ATableWithADomainColumnKeysGrantsAndASkippedCode)
{
    // The four rows cover the ways a column gets its type: A has no domain, B has domain 7 whose
    // name query finds nothing, C has domain 5 which is found. The last one has a reserved word as
    // its name and so needs quotes.
    sim.server.answerStatement(
        Fill(kColumns, "S", "T"),
        Table({"NAME", "TYPE", "#LENGTH", "#SCALE", "#DOMAINID"}, {{"A", "INTEGER", "4", "0", nullptr},
                                                                   {"B", "CHAR", "10", "0", "7"},
                                                                   {"C", "DECIMAL", "8", "2", "5"},
                                                                   {"order", "INTEGER", "4", "0", nullptr}}));
    sim.server.answerStatement(Fill(kDomainName, "5"), Table({"NAME"}, {{"S.MONEY"}}));
    // With no name for domain 7, column B falls back to its own type and is written as CHAR(10),
    // while C is written as S.MONEY instead of DECIMAL(8,2).
    sim.server.answerStatement(Fill(kDomainName, "7"), Table({"NAME"}, {}));
    sim.server.answerStatement(Fill(kKeys, "S", "T"),
                               Table({"NAME", "TYPE"}, {{"PK_T", "PK"}, {"UK_T", "UK"}}));
    sim.server.answerStatement(Fill(kKeyColumns, "S", "T", "PK_T"), Table({"NAME"}, {{"A"}}));
    // The key was declared as (C, B): the catalogue gives no key position, so table order.
    sim.server.answerStatement(Fill(kKeyColumns, "S", "T", "UK_T"), Table({"NAME"}, {{"B"}, {"C"}}));
    sim.server.answerStatement(
        Fill(kTableGrants, "S", "T"),
        Table({"NAME", "GRANTABLE", "GRANTEE", "PRIVILEGE"}, {{"T", "Y", "CLERK", "S"},
                                                              {"T", "N", "CLERK", "I"},
                                                              {"T", "N", "CLERK", "X"},
                                                              {"T", "N", "x y", "U"}}));
    // Z is skipped in the same way. The grantor SYS is read but does not appear in the script.
    sim.server.answerStatement(Fill(kColumnGrants, "S", "T"),
                               Table({"NAME", "GRANTOR", "GRANTEE", "PRIVILEGE", "GRANTABLE"},
                                     {{"C", "SYS", "CLERK", "U", "Y"}, {"C", "SYS", "CLERK", "Z", "Y"}}));
    // Compared character by character, so the blanks before the line ends count. The key columns
    // appear in the order their query returned them.
    const char* const kBody = " ( \n\tA INTEGER, \n\tB CHAR(10), \n\tC S.MONEY, \n\t\"order\" INTEGER,\n"
                              "\tCONSTRAINT PK_T PRIMARY KEY(A),\n\tCONSTRAINT UK_T UNIQUE(B, C)\n ) \n/\n";
    EXPECT_EQ(
        Script<AAnalyticTableDDL>("S", "T", TRUE, TRUE),
        std::string(
            "/* Drop the table T */\nDROP TABLE S.T\n/\n/* Creation of table T */\nCREATE TABLE S.T\n") +
            kBody +
            "/* Grants for the current object */\nGRANT SELECT ON TABLE S.T TO CLERK WITH GRANT OPTION\n/\n"
            "GRANT INSERT ON TABLE S.T TO CLERK\n/\nGRANT UPDATE ON TABLE S.T TO \"x y\"\n/\n"
            "GRANT Update(C) ON TABLE S.T TO CLERK WITH GRANT OPTION\n/\n");
    // Without the options: no keys, grants, drop or comments; column grants would still name the
    // schema, but none are asked for.
    EXPECT_EQ(
        Script<AAnalyticTableDDL>("S", "T", FALSE, FALSE),
        "CREATE TABLE T\n ( \n\tA INTEGER, \n\tB CHAR(10), \n\tC S.MONEY, \n\t\"order\" INTEGER\n ) \n/\n");
    // The order matters here: columns first, then the domain names in column order, B's 7 before
    // C's 5. A and "order" have a null domain id and cause no query, and the keys and grants are
    // not asked for.
    EXPECT_EQ(Sent(), (std::vector<std::string>{NucleusSimServer::normalise(Fill(kColumns, "S", "T")),
                                                NucleusSimServer::normalise(Fill(kDomainName, "7")),
                                                NucleusSimServer::normalise(Fill(kDomainName, "5"))}));

    // The column query failing: the comment alone.
    sim.server.failStatement(Fill(kColumns, "S", "T"), Refused());
    EXPECT_EQ(Script<AAnalyticTableDDL>("S", "T", TRUE, TRUE), "/* Creation of table T */\n");
    EXPECT_TRUE(Boxes().empty()) << "the generators' cursors show no errors";
}

TEST_F(AAnalyticDDLTest, AuthorizationsWithWithoutAndWithANullTextDefaultSchema)
{
    // The default schema arrives as an id, 3, so a second query is needed to turn it into the name
    // SALES.
    sim.server.answerStatement(Fill(kAuthorization, "CLERK"),
                               Table({"NAME", "#DEFAULTSCHEMA"}, {{"CLERK", "3"}}));
    sim.server.answerStatement(Fill(kSchema, "3"), Table({"NAME"}, {{"SALES"}}));
    // The prefix is on, yet no S appears: an authorization is written without a schema in both the
    // DROP and the CREATE.
    EXPECT_EQ(Script<AAnalyticAuthorizationDDL>("S", "CLERK", TRUE, TRUE),
              "/* Drop the authorization CLERK */\nDROP AUTHORIZATION CLERK\n/\n"
              "/* Creation of authorization CLERK */\nCREATE AUTHORIZATION CLERK / Welcome1 DEFAULT SCHEMA "
              "SALES\n/\n");

    sim.server.answerStatement(Fill(kAuthorization, "NOBODY"),
                               Table({"NAME", "#DEFAULTSCHEMA"}, {{"NOBODY", nullptr}}));
    EXPECT_EQ(Script<AAnalyticAuthorizationDDL>("S", "NOBODY", FALSE, FALSE),
              "CREATE AUTHORIZATION NOBODY / Welcome1\n/\n");
    EXPECT_EQ(Sent().size(), 1u) << "no schema query";

    // DEFAULTSCHEMA is a text column here, without the '#' mark, because an integer column could
    // not carry "(null)". The generator has to treat that text like a real null.
    sim.server.answerStatement(Fill(kAuthorization, "my user"),
                               Table({"NAME", "DEFAULTSCHEMA"}, {{"my user", "(null)"}}));
    EXPECT_EQ(Script<AAnalyticAuthorizationDDL>("S", "my user", FALSE, FALSE),
              "CREATE AUTHORIZATION \"my user\" / Welcome1\n/\n");
    EXPECT_EQ(Sent().size(), 1u) << "no schema query";

    // The schema query failing: the text so far, without terminator.
    sim.server.failStatement(Fill(kSchema, "3"), Refused());
    EXPECT_EQ(Script<AAnalyticAuthorizationDDL>("S", "CLERK", FALSE, FALSE),
              "CREATE AUTHORIZATION CLERK / Welcome1");
}

TEST_F(AAnalyticDDLTest, ViewsWithAndWithoutTheSchemaKeepTheirLiterals)
{
    // The view's text comes in two rows. The first ends with a blank, which keeps S.T and WHERE
    // apart when the rows are joined.
    sim.server.answerStatement(
        Fill(kView, "S", "V"),
        Table({"TEXT"}, {{"CREATE VIEW S.V (A) AS SELECT A FROM S.T "}, {"WHERE A = 'x OR y' OR A = 'z'"}}));
    // The part after the view's name, the same with and without the schema. The OR between the
    // conditions starts a new line, whereas the one inside 'x OR y' is part of a literal and must
    // stay where it is.
    const char* const kLaidOut =
        " (A)\n\t AS SELECT A\n\t FROM S.T\n\t WHERE A = 'x OR y'\n\t OR A = 'z'\n/\n";
    EXPECT_EQ(Script<AAnalyticViewDDL>("S", "V", FALSE, TRUE), std::string("CREATE VIEW S.V") + kLaidOut);
    EXPECT_EQ(Script<AAnalyticViewDDL>("S", "V", FALSE, FALSE), std::string("CREATE VIEW V") + kLaidOut);
    // The prefix setting reaches the DROP statement as well, which names plain V.
    EXPECT_EQ(Script<AAnalyticViewDDL>("S", "V", TRUE, FALSE),
              std::string("/* Drop the view V */\nDROP VIEW V\n/\n/* Creation of view V */\nCREATE VIEW V") +
                  kLaidOut);

    // A head in mixed case keeps its schema.
    sim.server.answerStatement(Fill(kView, "Sales", "V"),
                               Table({"TEXT"}, {{"CREATE VIEW Sales.V AS SELECT 1"}}));
    EXPECT_EQ(Script<AAnalyticViewDDL>("Sales", "V", FALSE, FALSE),
              "CREATE VIEW Sales.V\n\t AS SELECT 1\n/\n");

    sim.server.failStatement(Fill(kView, "S", "W"), Refused());
    // As with the table, a failed query leaves the creation comment alone; the drop that was asked
    // for is missing too.
    EXPECT_EQ(Script<AAnalyticViewDDL>("S", "W", TRUE, FALSE), "/* Creation of view W */\n");
}
