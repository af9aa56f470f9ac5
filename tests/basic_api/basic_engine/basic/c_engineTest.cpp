// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the engine object's name check, its error report and the records it posts, and its
// reading of a loaded script.
#include "basic/c_engine.h"

#include "basic/token.h"
#include "basic_api/basic_engine/support/ScriptHost.h"

#include "ui/CWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// Checks how an engine judges names, how it numbers and delivers errors, and how it reads a newly
// loaded script. Errors are followed along two routes: the fixture's engine calls a function that
// stores line and text in a vector, while the engine of a ScriptHost posts records to a window,
// which show up in the host's messages after Pump. Tests that expect a reader's line first load
// text with SetSource and step through it with NextToken, because an error given line -1 takes its
// number from there.
class Named : public cobject
{
public:
    explicit Named(const char* pszName) : m_pszName(pszName) {}
    const char* GetName() override { return m_pszName; }

private:
    // Holds the caller's pointer without copying the text, so the text must outlive the object;
    // the tests pass string literals.
    const char* m_pszName;
};

// An engine whose error report is recorded.
class c_engineTest : public testing::Test
{
protected:
    c_engineTest()
    {
        // The callback captures this and so fills the vector of the same fixture object. Google
        // Test builds a new fixture for each test, so reports start empty.
        engine.SetErrorReport([this](int32_t nLine, const char* pszText)
                              { reports.emplace_back(nLine, pszText); });
    }

    c_engine engine;
    std::vector<std::pair<int32_t, std::string>> reports;
};
} // namespace

TEST_F(c_engineTest, CheckIdentifierReportsTheFirstRuleABadNameBreaks)
{
    // Two of these names collide on purpose with something else: len is also a built-in function
    // and Dim also a reserved word. The message given for them shows which check comes first.
    ASSERT_EQ(engine.GetObjectTable()->AddChild(new Named("View")), 1);
    ASSERT_EQ(engine.GetObjectTable()->AddChild(new Named("len")), 1);
    ASSERT_EQ(engine.GetObjectTable()->AddChild(new Named("Dim")), 1);
    // The messages carry the reader's line: the check runs on line 2 here.
    engine.SetSource("a\nb\nc");
    while (engine.GetReader().GetLine() < 2)
        engine.NextToken();

    struct Case
    {
        const char* name;
        const char* message; // null: accepted
    };
    // Messages about functions and objects repeat the name as the caller wrote it, so view is
    // reported as 'view' although the object is called View. Reserved words and types come out in
    // lower case: EndIf gives 'endif'.
    const Case cases[] = {
        {"my-var", "identifier 'my-var' contains invalid characters."},
        {"mid!", "identifier 'mid!' contains invalid characters."},
        {"na\xc3\xafve", "identifier 'na\xc3\xafve' contains invalid characters."},
        {"mid", "attempt to redeclare function 'mid'."},
        {"MID", "attempt to redeclare function 'MID'."},
        {"len", "attempt to redeclare function 'len'."}, // a function before an object
        {"view", "attempt to redeclare object 'view'."},
        {"dim", "attempt to redeclare object 'dim'."}, // an object before a reserved word
        {"Print", "attempt to use reserved word 'print' as identifier."},
        {"REM", "attempt to use reserved word 'rem' as identifier."},
        {"EndIf", "attempt to use reserved word 'endif' as identifier."},
        {"FLOATING", "attempt to use type 'floating' as identifier."},
        {"String", "attempt to use type 'string' as identifier."},
        {"my_var$2", nullptr},
        {"TRUE", nullptr}, // constants are not checked
        {"pi", nullptr},
        {"$", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this the size check below would also count the errors of earlier cases.
        reports.clear();
        EXPECT_EQ(engine.CheckIdentifier(c.name), c.message ? 0 : 1);
        if (c.message)
        {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].first, 2);
            EXPECT_EQ(reports[0].second, c.message);
        }
        else
        {
            EXPECT_TRUE(reports.empty());
        }
    }
}

TEST_F(c_engineTest, ReportErrorTakesTheReadersLineForMinusOneAndNoLineForMinusTwo)
{
    engine.SetSource("x\n\n\ny\n");
    engine.NextToken();
    engine.NextToken();
    ASSERT_EQ(engine.NextToken(), TOKEN_IDENTIFIER);
    ASSERT_EQ(engine.GetReader().GetLine(), 3);
    engine.ReportError("here", -1);
    engine.ReportError("nowhere", -2);
    engine.ReportError("there", 7);
    const std::vector<std::pair<int32_t, std::string>> expected = {
        {3, "here"}, {-1, "nowhere"}, {7, "there"}};
    EXPECT_EQ(reports, expected);

    c_engine silent;
    silent.ReportError("nobody listens", -1); // no report set: nothing happens
}

TEST(c_engineErrorRecordTest, RecordsCarryTheLineAndTheFormattedTextCutAt255Characters)
{
    ScriptHost host;
    c_engine& engine = host.Engine();
    std::string text;
    for (int nLine = 0; nLine < 14; ++nLine)
        text += "a\r\n";
    engine.SetSource(text.c_str());
    while (engine.GetReader().GetLine() < 12)
        engine.NextToken();
    engine.ReportError("at the reader", -1);
    engine.ReportError("nowhere", -2);
    const std::string longText(300, 'x');
    engine.ReportError(longText.c_str(), 3);
    host.Pump();
    const std::vector<ScriptHost::Message> expected = {
        {1025, 12, "line :   12 error : at the reader"},
        {1025, -1, "error : nowhere"},
        {1025, 3, ("line :    3 error : " + longText).substr(0, 255)},
    };
    EXPECT_EQ(host.Errors(), expected);
}

TEST(c_engineErrorRecordTest, NoRecordIsMadeWithoutAWindowAndOneNobodyTakesIsFreed)
{
    ScriptHost host;
    BasicSetHostWindow(nullptr);
    host.Engine().ReportError("nobody to tell", -2);
    // A window that is gone refuses the post; the engine frees the record (the sanitizer build's
    // leak check would see it otherwise).
    CWnd gone;
    ASSERT_TRUE(gone.CreateEx(0, AfxRegisterWndClass(0), "gone", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr,
                              nullptr));
    // The handle is fetched while the window exists: after DestroyWindow the CWnd gives a null
    // handle, and the test would merely repeat the case without a window.
    const HWND hGone = gone.GetSafeHwnd();
    gone.DestroyWindow();
    BasicSetHostWindow(hGone);
    host.Engine().ReportError("to a window that is gone", -2);
    BasicSetHostWindow(host.Window());
    host.Pump();
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(c_engineTest, ALoadedScriptIsReadFromItsStartAsAfterALineEnd)
{
    engine.SetSource("a");
    ASSERT_EQ(engine.NextToken(), TOKEN_IDENTIFIER);
    ASSERT_EQ(engine.NextToken(), TOKEN_END_OF_TEXT);
    // The script before this one ended right behind an identifier. A name with a colon is read as
    // a label here because loading puts the reader in the state that follows a line end.
    engine.SetSource("start: print \"x\"\r\n");
    EXPECT_TRUE(engine.HasSource());
    ASSERT_EQ(engine.NextToken(), TOKEN_LABEL) << "the token record was cleared with the load";
    EXPECT_STREQ(engine.GetToken().szName, "start");
    ASSERT_EQ(engine.NextToken(), TOKEN_PRINT);
    ASSERT_EQ(engine.NextToken(), TOKEN_STRING);
    EXPECT_STREQ(engine.ShowToken(), "string 'x'");
    EXPECT_EQ(engine.NextToken(), TOKEN_END_OF_LINE);
    EXPECT_EQ(engine.NextToken(), TOKEN_END_OF_TEXT);
    engine.SetSource("");
    EXPECT_FALSE(engine.HasSource());
}

TEST_F(c_engineTest, BuiltinFunctionsAreRegisteredWithTheirProcedures)
{
    c_ext_func_table& functions = engine.GetFunctions();
    ASSERT_EQ(functions.GetCount(), c_engine::kBuiltinFunctionCount);
    for (int n = 0; n < functions.GetCount(); ++n)
        EXPECT_NE(functions.GetAt(n)->pProc, nullptr) << functions.GetAt(n)->szName;

    c_ext_func_entry entry;
    ASSERT_EQ(functions.Get("asinteger", entry), 1) << "found without regard to case";
    EXPECT_EQ(entry.nArgCount, 1);
    BasicVariant text;
    text.SetString("12abc");
    BasicVariant result(0);
    // Calls the registered procedure directly, with argument count, arguments and result. The
    // number at the start of the text is taken and the letters after it are dropped, so 12abc
    // gives 12.
    entry.pProc(1, &text, &result);
    EXPECT_EQ(result.GetInteger(), 12);
    ASSERT_EQ(functions.Get("CHR", entry), 1);
    EXPECT_EQ(entry.nArgCount, -1);
}
