// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the statement token scanner: the token sequence of statements with comments,
// literals, operators, and the malformed texts it refuses.
#include "Sand/TokenScanner.h"

#include <gtest/gtest.h>

#include <string>

using namespace sand;

namespace
{
// "code:text" for every token up to and including the end (or the error).
std::string Tokens(const char* statement)
{
    std::string out;
    int position = 0;
    // A scanner that stopped advancing the position would loop for ever; the limit of 50 turns
    // that into a failed comparison. The longest row needs 15 tokens.
    for (int guard = 0; guard < 50; ++guard)
    {
        char token[kTokenTextSize];
        const int code = nextToken(token, statement, &position);
        if (!out.empty())
            out += ' ';
        // A string token is shown by its place in the statement, not its text. For 'it''s' this is
        // 1+5: it starts after the opening quote, and the doubled quote still counts as two
        // characters.
        if (code == TOKEN_STRING)
        {
            int32_t start = 0, length = 0;
            StringTokenSpan(token, &start, &length);
            out += std::to_string(code) + ":" + std::to_string(start) + "+" + std::to_string(length);
        }
        else
            out += std::to_string(code) + ":" + token;
        if (code == TOKEN_END || code == TOKEN_ERROR)
            break;
    }
    return out;
}
} // namespace

TEST(TokenScannerTest, StatementsGiveTheirTokens)
{
    struct Case
    {
        const char* statement;
        const char* tokens;
    };
    // A semicolon ends the statement, so nothing of "commit; rollback" follows the first word. A
    // -- comment leaves a line-end token (21), while a block comment, nested or unclosed, leaves
    // none. A quoted name loses its outer quotes and has doubled ones folded into one.
    const Case cases[] = {
        {"COMMIT WORK", "17:COMMIT 17:WORK 13:"},
        {"commit;", "17:commit 13:"},
        {"commit; rollback", "17:commit 13:"},
        {"-- note\nROLLBACK", "21:\n 17:ROLLBACK 13:"},
        {"/* a /* b */ c */ SET", "17:SET 13:"},
        {"/* unclosed", "13:"},
        {"\r\n\t  SET MAXROWS 1.5e+3", "17:SET 17:MAXROWS 10:1.5e+3 13:"},
        {"x .5 . y", "17:x 10:.5 27:. 17:y 13:"},
        {"'it''s'", "31:1+5 13:"},
        {"a<>b", "17:a 8:<> 17:b 13:"},
        {"a<=b>=c=d<e!=f", "17:a 8:<= 17:b 8:>= 17:c 8:= 17:d 8:< 17:e 8:!= 17:f 13:"},
        {"a||b", "17:a 9:|| 17:b 13:"},
        {"\"My \"\"T\"\"\" x", "37:My \"T\" 17:x 13:"},
        {"a-b - -c", "17:a 20:- 17:b 20:- 20:- 17:c 13:"},
        {"a/b", "17:a 15:/ 17:b 13:"},
        {"*\\^}]):,{[(+#?", "0:* 1:\\ 2:^ 3:} 4:] 5:) 6:: 7:, 24:{ 25:[ 26:( 28:+ 29:# 30:? 13:"},
        {"SET -- c\n  X", "17:SET 21:\n 17:X 13:"},
        {"", "13:"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tokens(c.statement), c.tokens) << c.statement;
}

TEST(TokenScannerTest, MalformedTextsAreRefused)
{
    // One character over the longest word accepted: 256 letters pass, 257 are refused.
    const std::string longWord(257, 'a');
    const std::string longestWord(256, 'a');
    struct Case
    {
        std::string statement;
        std::string tokens;
    };
    // A single ! or | is refused although != and || are operators. An unclosed quote is an error
    // too, unlike an unclosed block comment, which just reaches the end.
    const Case cases[] = {
        {"a ! b", "17:a -201:"}, {"a | b", "17:a -201:"}, {"'open", "-201:"},
        {"\"a.b\"", "-201:"},    {"\"open", "-201:"},     {"$x", "-201:"},
        {"a % b", "17:a -201:"}, {"a & b", "17:a -201:"}, {"~", "-201:"},
        {"\x7F", "-201:"},       {longWord, "-201:"},     {longestWord, "17:" + longestWord + " 13:"},
    };
    for (const Case& c : cases)
    {
        // Only the first 20 characters go into the message, which keeps the long words out of it.
        EXPECT_EQ(Tokens(c.statement.c_str()), c.tokens) << c.statement.substr(0, 20);
    }
}

TEST(TokenScannerTest, NoTextEndsAtOnceWithoutAPosition)
{
    char token[kTokenTextSize];
    // Any start other than -1 will do; it shows that the call itself sets the position.
    int position = 3;
    EXPECT_EQ(nextToken(token, nullptr, &position), TOKEN_END);
    EXPECT_EQ(position, -1);
}
