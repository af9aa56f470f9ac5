// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tokenizer: token sequences for reserved words, operators, labels, the two-word
// end forms, folded line ends, comments, literals and long names, and the printable forms.
#include "basic/c_token.h"

#include "basic/c_source_reader.h"
#include "basic/token.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace
{
// The kinds of a text up to and with the end of text; stops after 200 tokens, so a tokenizer
// that never reaches the end fails instead of hanging.
std::vector<int32_t> Kinds(const std::string& text)
{
    c_source_reader reader;
    reader.SetText(text.c_str());
    c_token token;
    std::vector<int32_t> kinds;
    do
        kinds.push_back(token.NextToken(reader));
    while (kinds.back() != TOKEN_END_OF_TEXT && kinds.size() < 200);
    return kinds;
}

constexpr int32_t EOL = TOKEN_END_OF_LINE;
constexpr int32_t END = TOKEN_END_OF_TEXT;
constexpr int32_t ID = TOKEN_IDENTIFIER;
} // namespace

TEST(c_tokenTest, TokenSequences)
{
    struct Case
    {
        const char* id;
        std::string text;
        std::vector<int32_t> kinds;
    };
    const Case cases[] = {
        {"PRINT in capitals", "PRINT", {TOKEN_PRINT, END}},
        {"Print mixed", "Print", {TOKEN_PRINT, END}},
        {"a<>b", "a<>b", {ID, TOKEN_NOT_EQUAL, ID, END}},
        {"a< >b", "a< >b", {ID, '<', '>', ID, END}},
        {"<= and >=", "a<=b>=c", {ID, TOKEN_LESS_OR_EQUAL, ID, TOKEN_GREATER_OR_EQUAL, ID, END}},
        {"=> is two tokens", "=>", {'=', '>', END}},
        {"single characters",
         "()*+,-/;< = >^",
         {'(', ')', '*', '+', ',', '-', '/', ';', '<', '=', '>', '^', END}},
        {"operator words",
         "a MOD b Not And or XOR",
         {ID, TOKEN_MOD, ID, TOKEN_NOT, TOKEN_AND, TOKEN_OR, TOKEN_XOR, END}},
        {"a label and its colon", "x: print 1", {TOKEN_LABEL, TOKEN_PRINT, TOKEN_INTEGER, END}},
        {"a label after a line end", "a = 1\ny:\n", {ID, '=', TOKEN_INTEGER, EOL, TOKEN_LABEL, EOL, END}},
        {"no label inside a line", "goto x:", {TOKEN_GOTO, ID, ID, END}},
        {"no label with a blank", "x :", {ID, ID, END}},
        {"a reserved word with a colon", "print:", {TOKEN_PRINT, END}},
        {"END IF", "END IF\n", {TOKEN_ENDIF, EOL, END}},
        {"end if with blanks", "end  \t if", {TOKEN_ENDIF, END}},
        {"endif", "EndIf", {TOKEN_ENDIF, END}},
        {"end dialog", "End Dialog", {TOKEN_ENDDIALOG, END}},
        {"end sub", "end sub", {TOKEN_ENDSUB, END}},
        {"end function", "END FUNCTION", {TOKEN_ENDFUNCTION, END}},
        {"END before a line end", "END\nx", {TOKEN_END, EOL, ID, END}},
        {"end before a name", "end x", {TOKEN_END, ID, END}},
        {"end end if", "end end if", {TOKEN_END, TOKEN_ENDIF, END}},
        {"end before a comment", "end ' bye\nx", {TOKEN_END, EOL, ID, END}},
        {"end at the end of the text", "end", {TOKEN_END, END}},
        {"three line ends folded", "x = 1\n\n\n", {ID, '=', TOKEN_INTEGER, EOL, END}},
        {"blanks between line ends", "x\n \r\n\t\ny", {ID, EOL, ID, END}},
        {"line ends at the start", "\n\nx", {ID, END}},
        {"a comment line", "x\n' comment\ny", {ID, EOL, EOL, ID, END}},
        {"a comment after an empty line", "x\n\n' comment\ny", {ID, EOL, EOL, ID, END}},
        {"rem", "rem hello\nx", {EOL, ID, END}},
        {"REM with a colon", "REM: x\ny", {EOL, ID, END}},
        {"a comment without line end", "x ' last", {ID, EOL, END}},
        {"rem without line end", "x rem", {ID, EOL, END}},
        {"an apostrophe before <>", "'<>\nx", {EOL, ID, END}},
        {"literals",
         "3.14 .5 12 12abc",
         {TOKEN_FLOATING, TOKEN_FLOATING, TOKEN_INTEGER, TOKEN_INTEGER, ID, END}},
        {"minus is an operator", "-5", {'-', TOKEN_INTEGER, END}},
        {"a name at the end", "abc", {ID, END}},
        {"a number at the end", "x=12", {ID, '=', TOKEN_INTEGER, END}},
        {"a floating literal at the end", "1.5", {TOKEN_FLOATING, END}},
        {"names start with anything", "#x %y @z [w", {ID, ID, ID, ID, END}},
        {"names continue with letters, digits, _ and $", "a_1$b-c", {ID, '-', ID, END}},
        {"bytes above 127 start names but do not continue them", "\xc3\xa9", {ID, ID, END}},
        {"an unterminated string", "\"abc", {TOKEN_STRING, END}},
        {"a string", "x = \"a b\"", {ID, '=', TOKEN_STRING, END}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Kinds(c.text), c.kinds);
    }
}

TEST(c_tokenTest, TokensCarryTheirValuesAndNames)
{
    c_source_reader reader;
    reader.SetText("x: print 3.14 + 12 - .5\n"
                   "\"\\n\\\"\" \"a\\\\b\" \"line\nend\" \"c:\\x\"\n");
    c_token token;
    ASSERT_EQ(token.NextToken(reader), TOKEN_LABEL);
    EXPECT_STREQ(token.szName, "x");
    ASSERT_EQ(token.NextToken(reader), TOKEN_PRINT);
    ASSERT_EQ(token.NextToken(reader), TOKEN_FLOATING);
    EXPECT_DOUBLE_EQ(token.dFloating, 3.14);
    ASSERT_EQ(token.NextToken(reader), '+');
    ASSERT_EQ(token.NextToken(reader), TOKEN_INTEGER);
    EXPECT_EQ(token.nInteger, 12);
    ASSERT_EQ(token.NextToken(reader), '-');
    ASSERT_EQ(token.NextToken(reader), TOKEN_FLOATING);
    EXPECT_DOUBLE_EQ(token.dFloating, 0.5);
    ASSERT_EQ(token.NextToken(reader), EOL);
    EXPECT_EQ(reader.GetLine(), 1);

    // A backslash before a quote or a backslash gives the second character, before anything
    // else both; line ends belong to the string.
    ASSERT_EQ(token.NextToken(reader), TOKEN_STRING);
    EXPECT_STREQ(token.strString.GetText(), "\\n\"");
    ASSERT_EQ(token.NextToken(reader), TOKEN_STRING);
    EXPECT_STREQ(token.strString.GetText(), "a\\b");
    ASSERT_EQ(token.NextToken(reader), TOKEN_STRING);
    EXPECT_STREQ(token.strString.GetText(), "line\nend");
    EXPECT_EQ(reader.GetLine(), 2);
    ASSERT_EQ(token.NextToken(reader), TOKEN_STRING);
    EXPECT_STREQ(token.strString.GetText(), "c:\\x");
    ASSERT_EQ(token.NextToken(reader), EOL);
    ASSERT_EQ(token.NextToken(reader), END);
    EXPECT_EQ(token.NextToken(reader), END) << "the end stays the end";
}

TEST(c_tokenTest, LongNamesAreCutAt63AndConsumedWhole)
{
    const std::string name(70, 'n');
    c_source_reader reader;
    reader.SetText((name + "+1").c_str());
    c_token token;
    ASSERT_EQ(token.NextToken(reader), ID);
    EXPECT_EQ(std::string(token.szName), name.substr(0, 63));
    EXPECT_EQ(token.NextToken(reader), '+') << "the next token starts after the 70th letter";
    EXPECT_EQ(token.NextToken(reader), TOKEN_INTEGER);
}

TEST(c_tokenTest, EndLooksAheadWithoutLosingTheLine)
{
    c_source_reader reader;
    reader.SetText("end\nend sub\n");
    c_token token;
    ASSERT_EQ(token.NextToken(reader), TOKEN_END);
    EXPECT_EQ(reader.GetLine(), 0) << "the look-ahead over the line end was put back";
    EXPECT_EQ(reader.GetPosition(), 3);
    ASSERT_EQ(token.NextToken(reader), EOL);
    ASSERT_EQ(token.NextToken(reader), TOKEN_ENDSUB);
    EXPECT_EQ(reader.GetLine(), 1);
}

TEST(c_tokenTest, ShowTokenWritesEveryForm)
{
    struct Case
    {
        const char* id;
        std::string text; // the first token of this text is shown
        const char* expected;
    };
    const Case cases[] = {
        {"string", "\"hi there\"", "string 'hi there'"},
        {"integer", "42", "integer 42"},
        {"floating", "2.5", "floating 2.500000"},
        {"identifier", "Abc", "identifier 'Abc'"},
        {"(", "(", "("},
        {")", ")", ")"},
        {"*", "*", "*"},
        {"+", "+", "+"},
        {",", ",", ","},
        {"-", "-", "-"},
        {"/", "/", "/"},
        {";", ";", ";"},
        {"<", "<", "<"},
        {"=", "=", "="},
        {">", ">", ">"},
        {"^", "^", "^"},
        {"mod", "Mod", "%"},
        {"and", "and", "and"},
        {"not", "NOT", "not"},
        {"or", "or", "or"},
        {"xor", "xor", "xor"},
        {"<>", "<>", "<>"},
        {"<=", "<=", "<="},
        {">=", ">=", ">="},
        {"end of text", "", ""},
        {"end of line", "' just a comment", ""},
        {"label", "x:", ""},
        {"statement word", "if", ""},
        {"two-word end", "end if", ""},
        {"a long literal is cut", "\"" + std::string(300, 's') + "\"", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        c_source_reader reader;
        reader.SetText(c.text.c_str());
        c_token token;
        token.NextToken(reader);
        const std::string shown = token.ShowToken();
        EXPECT_STREQ(token.szDisplay, shown.c_str());
        if (c.expected)
            EXPECT_EQ(shown, c.expected);
        else
            EXPECT_EQ(shown, "string '" + std::string(300, 's').substr(0, 255 - 8));
    }
}

TEST(c_tokenTest, FloatingLiteralsIgnoreADecimalCommaLocale)
{
    const tarvik::test::CommaDecimalLocale comma;
    if (comma.Name().empty())
        GTEST_SKIP() << "no locale that writes a decimal comma could be found or compiled";
    c_source_reader reader;
    reader.SetText("3.25");
    c_token token;
    ASSERT_EQ(token.NextToken(reader), TOKEN_FLOATING);
    EXPECT_EQ(token.dFloating, 3.25);
    EXPECT_STREQ(token.ShowToken(), "floating 3.250000");
}

TEST(c_tokenTest, ClearMakesTheNextTokenFollowALineEnd)
{
    c_source_reader reader;
    reader.SetText("a");
    c_token token;
    ASSERT_EQ(token.NextToken(reader), ID);
    ASSERT_EQ(token.NextToken(reader), END);
    token.Clear();
    EXPECT_EQ(token.nKind, EOL);
    EXPECT_STREQ(token.szName, "");
    EXPECT_EQ(token.strString.GetLength(), 0);
    reader.SetText("x: 1");
    EXPECT_EQ(token.NextToken(reader), TOKEN_LABEL) << "a name at the start is a label again";
}
