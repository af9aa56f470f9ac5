// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle stored-code generators (functions, procedures, packages, package bodies,
// types and type bodies) against the stand-in OCI: a function's golden scripts with every option
// on and off (its stored source whole: empty and tab-only lines, a literal over several lines);
// per kind its header keyword, end marker, comments and DROP statement with PrefixSchema on and
// off (only the owner in front of the unit's own name goes, an owner prefix in the body stays);
// a unit without source; the CREATE OR REPLACE line.
#include "DDLGenerator/AOracleFunctionDDL.h"
#include "DDLGenerator/AOraclePackageBodyDDL.h"
#include "DDLGenerator/AOraclePackageDDL.h"
#include "DDLGenerator/AOracleProcedureDDL.h"
#include "DDLGenerator/AOracleTypeBodyDDL.h"
#include "DDLGenerator/AOracleTypeDDL.h"

#include "OracleDDLTest.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
class AOracleStoredCodeDDLTest : public OracleDDLTest
{
protected:
    // The unit's lines as the server keeps them, each ended by a line feed.
    void Source(const char* name, const char* type, const std::vector<const char*>& lines)
    {
        int nLine = 1;
        for (const char* line : lines)
        {
            const std::string text = std::string(line) + "\n";
            const std::string number = std::to_string(nLine++);
            Row("all_source", {{"owner", "APP"},
                               {"name", name},
                               {"type", type},
                               {"line", number.c_str()},
                               {"text", text.c_str()}});
        }
    }
    void Grant(const char* name)
    {
        Row("all_tab_privs", {{"grantor", "APP"},
                              {"grantee", "CLERK"},
                              {"table_schema", "APP"},
                              {"table_name", name},
                              {"privilege", "EXECUTE"},
                              {"grantable", "YES"}});
    }
};

using Factory = std::unique_ptr<ADDLGenerator> (*)(AConnection*, const char*, const char*);
template <class Generator>
std::unique_ptr<ADDLGenerator> Make(AConnection* pConnection, const char* owner, const char* name)
{
    return std::make_unique<Generator>(pConnection, owner, name);
}
} // namespace

TEST_F(AOracleStoredCodeDDLTest, FunctionKeepsItsStoredSourceWhole)
{
    // Empty lines, a tab-only line and a literal over several lines are the unit's own text: the
    // re-created function must equal the stored one.
    Source("GET_SAL", "FUNCTION",
           {"FUNCTION get_sal(p_id IN APP.emp.id%TYPE) RETURN NUMBER IS", "  v_text VARCHAR2(100) := 'first",
            "", "third';", "\t", "BEGIN", "  RETURN APP.pay.sal(p_id);", "END;"});
    Grant("GET_SAL");
    standIn.ClearRecord();
    ExpectGolden("function.sql", [this] { return Script<AOracleFunctionDDL>("APP", "GET_SAL", kAll); });
    ExpectGolden("function-options-off.sql",
                 [this] { return Script<AOracleFunctionDDL>("APP", "GET_SAL", kNone); });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleStoredCodeDDLTest, EachKindsHeaderCommentsAndDrop)
{
    struct Case
    {
        const char* id;
        Factory make;
        const char* type;
        const char* name;
        std::vector<const char*> lines;
        const char* withPrefix; // the header line with PrefixSchema
        const char* without;    // and without
        const char* what;       // of the comments
        const char* drop;
    };
    const Case cases[] = {
        {"function",
         Make<AOracleFunctionDDL>,
         "FUNCTION",
         "F1",
         {"function f1 RETURN NUMBER", "IS", "BEGIN RETURN 1; END;"},
         "function APP.f1 RETURN NUMBER",
         "function f1 RETURN NUMBER",
         "function",
         "FUNCTION"},
        // No " IS" at all: the first " AS" ends the header.
        {"procedure",
         Make<AOracleProcedureDDL>,
         "PROCEDURE",
         "P1",
         {"PROCEDURE p1(a APP.t.c%TYPE) AS", "BEGIN APP.p2(a); END;"},
         "PROCEDURE APP.p1(a APP.t.c%TYPE) AS",
         "PROCEDURE p1(a APP.t.c%TYPE) AS",
         "procedure",
         "PROCEDURE"},
        // " AS" ends a package's header, though " IS" comes later.
        {"package",
         Make<AOraclePackageDDL>,
         "PACKAGE",
         "PK",
         {"PACKAGE pk AS", "  CURSOR c IS SELECT * FROM APP.t;", "END pk;"},
         "PACKAGE APP.pk AS",
         "PACKAGE pk AS",
         "package",
         "PACKAGE"},
        {"package body",
         Make<AOraclePackageBodyDDL>,
         "PACKAGE BODY",
         "PK",
         {"PACKAGE BODY pk IS", "  x NUMBER := APP.pk2.c;", "END pk;"},
         "PACKAGE BODY APP.pk IS",
         "PACKAGE BODY pk IS",
         "package body",
         "PACKAGE BODY"},
        {"type",
         Make<AOracleTypeDDL>,
         "TYPE",
         "T_ADDR",
         {"TYPE t_addr AS OBJECT (street VARCHAR2(40))"},
         "TYPE APP.t_addr AS OBJECT (street VARCHAR2(40))",
         "TYPE t_addr AS OBJECT (street VARCHAR2(40))",
         "type",
         "TYPE"},
        // A type body's header must end with " AS": without one the source stays as read.
        {"type body",
         Make<AOracleTypeBodyDDL>,
         "TYPE BODY",
         "T_ADDR",
         {"TYPE BODY t_addr IS", "  MEMBER FUNCTION f RETURN NUMBER IS BEGIN RETURN 1; END;", "END;"},
         "TYPE BODY APP.t_addr IS",
         "TYPE BODY APP.t_addr IS",
         "type body",
         "TYPE BODY"},
    };
    for (const Case& c : cases)
        Source(c.name, c.type, c.lines);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        std::string body;
        for (size_t i = 1; i < c.lines.size(); ++i)
            body += std::string("\n") + c.lines[i];
        for (const bool bPrefix : {true, false})
        {
            const std::string qualified = std::string(bPrefix ? "APP." : "") + c.name;
            const std::string expected = std::string("-- Drop the ") + c.what + " " + c.name + "\nDROP " +
                                         c.drop + " " + qualified + "\n/\n-- Creation of " + c.what + " " +
                                         c.name + "\nCREATE \n" + (bPrefix ? c.withPrefix : c.without) +
                                         body + "\n/\n";
            std::unique_ptr<ADDLGenerator> pGenerator = c.make(connection.get(), "APP", c.name);
            Apply(*pGenerator, kDrop | kComments | (bPrefix ? kPrefix : kNone));
            EXPECT_EQ(std::string(pGenerator->GetCreateScript().GetString()), expected)
                << "prefix " << bPrefix;
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleStoredCodeDDLTest, AUnitWithoutSourceKeepsItsFrame)
{
    EXPECT_EQ(Script<AOraclePackageDDL>("APP", "NONE", kComments),
              "-- Creation of package NONE\nCREATE \n/\n");
    EXPECT_EQ(Script<AOracleProcedureDDL>("APP", "NONE", kReplace), "CREATE OR REPLACE \n/\n");
    // A failing source query is the same, and shows nothing.
    FailQueries({"SELECT DECODE(ASCII*"});
    EXPECT_EQ(Script<AOracleTypeDDL>("APP", "NONE", kNone), "CREATE \n/\n");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleStoredCodeDDLTest, CreateOrReplaceEndsItsLineWithABlank)
{
    Source("P1", "PROCEDURE", {"PROCEDURE p1 IS", "BEGIN NULL; END;"});
    standIn.ClearRecord();
    ExpectGolden("procedure-replace.sql",
                 [this] { return Script<AOracleProcedureDDL>("APP", "P1", kReplace | kPrefix); });
}
