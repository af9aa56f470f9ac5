// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the stand-in OCI's data dictionary: every column of every view reads as sys.X and as
// X, and every dictionary query of the Oracle tree, its nodes and its helpers
// (tests/data/oci/tree-queries.txt) and of the Oracle object and administration forms
// (tests/data/oci/form-queries.txt), names filled in, prepares, executes and fetches on the empty
// dictionary through the client's entry points.
#include "OciDictionaryFixture.h"
#include "OciSessionTest.h"

#include <fstream>
#include <string>
#include <vector>

namespace
{
class OciDictionaryTest : public OciSessionTest
{
protected:
    // Each query text of a fixture file, with the comment line above it naming its user.
    struct Query
    {
        std::string user;
        std::string text;
    };
    static std::vector<Query> ReadQueries(const char* file)
    {
        std::vector<Query> queries;
        std::ifstream in(std::string(TARVIK_TEST_DATA_DIR) + "/oci/" + file);
        std::string line, user;
        while (std::getline(in, line))
        {
            if (line.rfind("# ", 0) == 0)
                user = line.substr(2);
            else if (!line.empty() && line[0] != '#')
                queries.push_back(Query{user, line});
        }
        return queries;
    }
    // The rows of a query; those that failed give the error instead.
    std::vector<std::string> Failures(const std::string& query)
    {
        std::vector<std::string> failures;
        for (const std::string& row : Rows(query.c_str()))
            if (row.rfind("error ", 0) == 0)
                failures.push_back(row);
        return failures;
    }
};
} // namespace

TEST_F(OciDictionaryTest, EveryColumnOfEveryViewReadsAsSysXAndAsX)
{
    const std::vector<CString> views =
        standIn.Query("SELECT name FROM sys.sqlite_master WHERE type IN ('table', 'view') ORDER BY name");
    ASSERT_GT(views.size(), 70u); // the v$ synonyms among them
    for (const CString& view : views)
    {
        CString sql;
        sql.Format("SELECT name FROM pragma_table_info('%s', 'sys')", view.GetString());
        std::string columns;
        for (const CString& column : standIn.Query(sql))
            columns += (columns.empty() ? "" : ", ") + std::string(column.GetString());
        for (const char* schema : {"sys.", "SYS.", ""})
        {
            // Oracle's spelling: names with '#' and the column "limit" unquoted.
            const std::string query = "SELECT " + columns + " FROM " + schema + view.GetString();
            EXPECT_EQ(Failures(query), std::vector<std::string>{}) << query;
        }
    }
    EXPECT_EQ(Rows("SELECT dummy FROM dual"), std::vector<std::string>{"X"});
}

TEST_F(OciDictionaryTest, EveryTreeQueryRunsOnTheEmptyDictionary)
{
    const std::vector<Query> queries = ReadQueries("tree-queries.txt");
    ASSERT_GT(queries.size(), 150u);
    for (const Query& query : queries)
        EXPECT_EQ(Failures(query.text), std::vector<std::string>{}) << query.user << ": " << query.text;
}

TEST_F(OciDictionaryTest, EveryFormQueryRunsOnTheEmptyDictionary)
{
    const std::vector<Query> queries = ReadQueries("form-queries.txt");
    ASSERT_GT(queries.size(), 100u);
    for (const Query& query : queries)
        EXPECT_EQ(Failures(query.text), std::vector<std::string>{}) << query.user << ": " << query.text;
}

TEST_F(OciDictionaryTest, TheFixtureFillsUsersLinksAndTheirOwners)
{
    OciDictionaryFixture dictionary(standIn);
    dictionary.AddCommonSchemas();
    dictionary.AddLink("PUBLIC", "O'LINK", "HR", "ORCL2", true, "AUTH", "2026-01-01 00:00:00");
    dictionary.AddUser("SCOTT");
    EXPECT_EQ(dictionary.Errors(), "");
    EXPECT_EQ(Rows("SELECT username FROM sys.all_users ORDER BY username"),
              (std::vector<std::string>{"HR", "PUBLIC", "SCOTT"}))
        << "each user once";
    EXPECT_EQ(Rows("SELECT u.name || ':' || l.name || ':' || BITAND(l.flag, 1) FROM sys.link$ l, sys.user$ u "
                   "WHERE l.owner# = u.user#"),
              std::vector<std::string>{"PUBLIC:O'LINK:1"});
    EXPECT_EQ(Rows("SELECT db_link FROM sys.all_db_links WHERE owner = 'PUBLIC'"),
              std::vector<std::string>{"O'LINK"});
    dictionary.AddObject("X", "Y", "NO SUCH COLUMN'");
    EXPECT_EQ(dictionary.Errors(), "") << "a value with an apostrophe is a literal";
}
