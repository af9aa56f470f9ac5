// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The Adaptor language conformance table: each row a few lines of script, every line ended by
// CR LF as the hosts send them, and what it must print or the compile errors (line and text) it
// must give. Each row runs twice: synchronously through the test driver, and through the engine's
// interface on the interpreter thread, its errors arriving at a host window as records. Also the
// compiler's nesting limits, on a thread with a small stack.
#include "basic_api/basic_engine/support/AdaptorDriver.h"
#include "basic_api/basic_engine/support/RecordingObject.h"
#include "basic_api/basic_engine/support/ScriptHost.h"

#include <gtest/gtest.h>

#include "core/StringFormat.h"
#include "core/Threads.h"

#include <string>
#include <vector>

namespace
{

// The lines joined, each ended by CR LF.
std::string Script(const std::vector<std::string>& lines)
{
    std::string text;
    // An empty list gives an empty text, which the "empty text" row needs. The ending after the
    // last line matters too: the single line "x = " is followed by CR LF, and its error is found
    // only past that ending.
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// One conformance case. Rows fill the fields by position, so a row that expects errors first gives
// its printed list, even an empty one, and a row with answers gives its error list as well.
struct Row
{
    const char* pszRule;
    std::vector<std::string> source;
    std::vector<std::string> printed;              // when it compiles
    std::vector<AdaptorDriver::Error> errors = {}; // compile or run-time errors, in order
    // What the host replies to the script's input statements; only rows that use input need it.
    std::vector<std::string> answers = {};
};

// Both halves are compared with the same row, so the driver and the interface have to agree on the
// messages, their order and the printed items. The checks are EXPECTs, so a failure in the first
// half does not keep the second from running.
void Check(const Row& row)
{
    SCOPED_TRACE(row.pszRule);
    AdaptorDriver driver;
    // The answers are set before Run because input asks for them while the script is running.
    driver.SetAnswers(row.answers);
    driver.Run(Script(row.source).c_str());
    EXPECT_EQ(driver.Errors(), row.errors);
    EXPECT_EQ(driver.Printed(), row.printed);

    // This trace adds to the one above until the function ends, so a failure from here on names
    // both the row and the way it was run.
    SCOPED_TRACE("through the interface");
    ScriptHost host;
    host.SetAnswers(row.answers);
    host.RunToEnd(Script(row.source).c_str());
    // The errors come to a window of the host from the interpreter thread, so the messages are
    // pumped before the lists are compared.
    host.Pump();
    std::vector<ScriptHost::Message> errors;
    for (const AdaptorDriver::Error& error : row.errors)
        errors.push_back({1025, error.nLine,
                          error.nLine < 0
                              ? "error : " + error.text
                              : AfxFormatString("line : %4d error : %s", error.nLine, error.text.c_str())});
    EXPECT_EQ(host.Errors(), errors);
    EXPECT_EQ(host.Printed(), row.printed);
}

} // namespace

// Most rows choose operands for which another precedence or grouping would print a different
// number, so a change in the expression parser's levels shows up here. When a row is added, pick
// its values the same way.
TEST(c_parserConformanceTest, Operators)
{
    // "2 * 3 ^ 2" is (2 * 3) ^ 2 = 36, as ^ shares the level of * and groups from the left. "a or
    // b and c" with 1, 0, 0 is (1 or 0) and 0 = 0; a stronger "and" would give 1. A prefix minus
    // or "not" takes everything after it: -1 + 2 is -(1 + 2) = -3, and 2 * -3 + 1 is 2 * -(3 + 1)
    // = -8. "not" is logical, so not 5 is 0, while and, or and xor work on bits. "B" < "a" is 1
    // because string comparison, unlike variable names, heeds letter case.
    const Row rows[] = {
        {"power is left-associative", {"print 2 ^ 3 ^ 2"}, {"64"}},
        {"power binds like *", {"print 2 * 3 ^ 2"}, {"36"}},
        {"or and and on one level", {"a = 1", "b = 0", "c = 0", "print a or b and c"}, {"0"}},
        {"a < b < c compares the result", {"print 3 < 2 < 1"}, {"1"}},
        {"prefix - takes the rest", {"print -1 + 2"}, {"-3"}},
        {"prefix - inside a product", {"print 2 * -3 + 1"}, {"-8"}},
        {"parenthesised negation", {"print (-1) + 2"}, {"1"}},
        {"minus minus", {"print 1 - -2"}, {"3"}},
        {"not takes the rest", {"a = 1", "b = 1", "c = 0", "print not a = b and c"}, {"1"}},
        {"prefix + is dropped", {"print +2 * 3"}, {"6"}},
        {"/ is always floating", {"print 7 / 2", "print 4 / 2"}, {"3.5", "2"}},
        {"mod keeps the left sign", {"print -7 mod 2", "print 7 mod -2"}, {"-1", "1"}},
        {"32-bit wrap", {"print 2147483647 + 1"}, {"-2147483648"}},
        {"%.20g output", {"print 0.1"}, {"0.10000000000000000555"}},
        {"string +", {"print \"ab\" + \"cd\"", "print \"a\" + 1"}, {"abcd", "a1"}},
        {"string comparisons",
         {"print \"a\" < \"b\"", "print \"a\" = \"a\"", "print \"B\" < \"a\""},
         {"1", "1", "1"}},
        {"comparisons give 1 and 0",
         {"print 2 > 1", "print 2 < 1", "print 2 <> 2", "print 2 >= 2"},
         {"1", "0", "0", "1"}},
        {"bitwise and or xor", {"print 6 and 3", "print 6 or 3", "print 6 xor 3"}, {"2", "7", "5"}},
        {"logical not", {"print not 5", "print not 0"}, {"0", "1"}},
        {"print without separators", {"print 1, 2; \"x\""}, {"12x"}},
        {"unknown variables are 0", {"print nothing + 1"}, {"1"}},
        {"case-blind names", {"Abc = 4", "print aBC"}, {"4"}},
        {"named constants", {"print TRUE, pi > 3"}, {"11"}},
        {"built-in functions", {"print len(\"abc\")", "print len (\"abcd\")"}, {"3", "4"}},
    };
    for (const Row& row : rows)
        Check(row);
}

// Covers what a call can see and change: the order in which operands run, which variables a
// routine shares with its caller, and when a bare name is a call rather than a variable.
TEST(c_parserConformanceTest, EvaluationOrderAndRoutines)
{
    // In the first row f("R") runs before f("L"), so t grows to "R" and then "RL". That t was set
    // by the main program before the call and is the one f changes, whereas the y that s creates
    // itself is gone afterwards and prints 0. With parentheses a function's name calls it; without
    // them, inside an expression, it reads a variable, which is how "print f" gives 2 inside f and
    // 0 outside. Routines are known only from their declaration on, so the b inside sub a is taken
    // for a variable and wants an '='.
    const Row rows[] = {
        {"right operand first, both always",
         {"function f(x)", "  t = t + x", "  f = x", "endfunction", "t = \"\"", "y = f(\"L\") + f(\"R\")",
          "print t"},
         {"RL"}},
        {"no short-circuit",
         {"function f()", "  print \"ran\"", "  f = 0", "endfunction", "y = 0 and f()"},
         {"ran"}},
        {"recursion",
         {"function fact(n)", "  if n <= 1 then fact = 1 else fact = n * fact(n - 1)", "endfunction",
          "print fact(10)"},
         {"3628800"}},
        {"scopes and parameters",
         {"sub s(a, b as string)", "  x = 5", "  print a + b, x", "endsub", "x = 1", "s 2, 3", "s(2, 3)",
          "print x"},
         {},
         {{5, "end of line or '(' expected after sub 's'."}}},
        {"scopes and parameters (called)",
         {"sub s(a, b as string)", "  y = 5", "  print a + b; y", "endsub", "s(2, 3)", "print y"},
         {"235", "0"}},
        {"a sub called by its name alone", {"sub s", "  print \"s\"", "endsub", "s", "s()"}, {"s", "s"}},
        {"a function called as a statement", {"function f()", "  print \"f\"", "endfunction", "f"}, {"f"}},
        {"a function name without parentheses reads a variable",
         {"function f()", "  f = 2", "  print f", "endfunction", "y = f()", "print f"},
         {"2", "0"}},
        {"the refused forward call",
         {"sub a", "  b", "endsub", "sub b", "endsub", "a"},
         {},
         {{2, "'=' expected after variable 'b'."}}},
        {"sub s(a, a) declares one parameter",
         {"sub s(a, a)", "endsub", "s(1, 2)"},
         {},
         {{2, "too many parameters in sub/function call."}}},
    };
    for (const Row& row : rows)
        Check(row);

    // Done without Script, because the text must end right after "mysub". The end of the text does
    // not count as an end of line here, so the call that the table accepts with a CR LF is refused
    // without one. Run answers false when the script does not compile.
    AdaptorDriver driver;
    EXPECT_FALSE(driver.Run("sub mysub\r\nendsub\r\nmysub"));
    EXPECT_EQ(driver.Errors(),
              (std::vector<AdaptorDriver::Error>{{2, "end of line or '(' expected after sub 'mysub'."}}));
}

// Follows control through each kind of block. The counters are printed after most loops because
// their last value tells how often the body ran and where the condition was tested.
TEST(c_parserConformanceTest, Blocks)
{
    // "for i = 1 to 3" leaves i at 4 and x at 3, hence "43". A condition at "loop" is tested after
    // the body, so i = 9 still becomes 10 before 10 < 3 ends the loop. Labels belong to their
    // routine, so both the sub and the main program may have a "start", and they heed letter case:
    // "goto top" passes over "Top:" and prints only 2. "end" ends the script when "if" does not
    // follow it. The dim row stores 2.7 as 2 and 5 as "5", so it prints 2 and then "5" + 1 = "51",
    // together "251".
    const Row rows[] = {
        {"block if with else",
         {"a = 2", "if a = 1 then", "  print \"one\"", "else", "  print \"other\"", "end if"},
         {"other"}},
        {"one-line if with else",
         {"if 1 then print 1 else print 2", "if 0 then print 1 else print 2"},
         {"1", "2"}},
        {"nested one-line if takes nothing from the next line",
         {"a = 0", "if a then if b then c = 1", "print 9"},
         {"9"}},
        {"while", {"i = 0", "while i < 3", "  i = i + 1", "wend", "print i"}, {"3"}},
        {"for ends beyond its limit", {"for i = 1 to 3", "  x = i", "next", "print i; x"}, {"43"}},
        {"for counts down", {"for i = 3 to 1 step -1", "  print i", "next"}, {"3", "2", "1"}},
        {"do while before", {"i = 0", "do while i < 2", "  i = i + 1", "loop", "print i"}, {"2"}},
        {"do until after", {"i = 0", "do", "  i = i + 1", "loop until i = 5", "print i"}, {"5"}},
        {"do until before", {"i = 0", "do until i >= 3", "  i = i + 1", "loop", "print i"}, {"3"}},
        {"do while after", {"i = 9", "do", "  i = i + 1", "loop while i < 3", "print i"}, {"10"}},
        {"labels and goto", {"i = 0", "again:", "i = i + 1", "if i < 4 then goto again", "print i"}, {"4"}},
        {"labels per routine",
         {"sub s", "  goto start", "  print 1", "  start: print 2", "endsub", "goto start", "print 3",
          "start:", "s"},
         {"2"}},
        {"one-line if with a sub call",
         {"sub x(n)", "  print n", "endsub", "if 1 then x(1)", "if 0 then x(2)"},
         {"1"}},
        {"while and for after then end with their keywords",
         {"i = 0", "if 1 then while i < 2", "i = i + 1", "wend", "print i"},
         {"2"}},
        {"Top: and top: are two labels", {"goto top", "Top: print 1", "top: print 2"}, {"2"}},
        {"end ends the script", {"print 1", "end", "print 2"}, {"1"}},
        {"end inside a block if",
         {"if 1 then", "  print 1", "  end", "  skipped: print 2", "endif", "print 3"},
         {"1"}},
        {"dim converts what it receives",
         {"dim a, b as integer, c as string", "a = 2.7", "c = 5", "print a; c + 1"},
         {"251"}},
        {"input splits the answer", {"input \"? \", a, b", "print a + b"}, {"? 1,2", "3"}, {}, {"1,2"}},
    };
    for (const Row& row : rows)
        Check(row);
}

// Pins the exact wording, number and order of the messages. The texts are compared whole, odd
// spellings included, so rewording a message in the parser means changing its row here.
TEST(c_parserConformanceTest, CompileMessagesWithTheirLines)
{
    const Row rows[] = {
        {"empty text", {}, {}, {{-1, "source is empty. nothing to execute."}}},
        {"comments only", {"' nothing", "rem here", ""}, {}, {{-1, "source is empty. nothing to execute."}}},
        {"two subs and no main",
         {"sub a", "endsub", "sub b", "endsub"},
         {},
         {{-1, "cannot find entry after last 'endsub'."}}},
        {"statements before a sub",
         {"print 1", "sub s", "endsub", "s"},
         {},
         {{0, "illegal statements preceding subs/functions declaration."}}},
        {"sub without endsub",
         {"sub s", "print 1"},
         {},
         {{2, "unexpected end of file while looking for 'endsub'"}}},
        {"a sub named Print",
         {"sub Print", "endsub", "x = 1"},
         {},
         {{0, "attempt to use reserved word 'print' as identifier."}}},
        {"x = 1 ) accepted", {"x = 1 )", "print x"}, {"1"}},
        {"x = 1 y",
         {"x = 1 y"},
         {},
         {{0, "identifier 'y' unexpected here."}, {0, "cannot parse expression after variable 'x'."}}},
        {"x = 3 4",
         {"x = 3 4"},
         {},
         {{0, "integer 4 unexpected here."}, {0, "cannot parse expression after variable 'x'."}}},
        {"missing )",
         {"x = (1 + 2"},
         {},
         {{1, "missing ')'"}, {1, "cannot parse expression after variable 'x'."}}},
        {"x = at the line end",
         {"x = "},
         {},
         {{1, "unexpected end of line in expression."}, {1, "cannot parse expression after variable 'x'."}}},
        {"x = * 2", {"x = * 2"}, {}, {{1, "cannot parse expression after variable 'x'."}}},
        {"wrong argument count",
         {"function f(a)", "endfunction", "y = f(1, 2)"},
         {},
         {{2, "function 'f' does not take 2 parameters."},
          {3, "cannot parse expression after variable 'y'."}}},
        {"literal at a statement start", {"5"}, {}, {{0, "integer 5 unexpected here"}}},
        {"constant at a statement start", {"pi = 3"}, {}, {{0, "constant 'pi' unexpected here."}}},
        {"endif inside for",
         {"for i = 1 to 2", "  x = 1", "  endif", "next"},
         {},
         {{2, "'endif' without 'if'."}}},
        {"for without next", {"print 0", "for i = 1 to 2", "x = 1"}, {}, {{1, "'for' without 'next'"}}},
        {"while without wend", {"while 1", "x = 1"}, {}, {{0, "'while' without 'wend'."}}},
        {"do without loop", {"do", "x = 1"}, {}, {{0, "'do' without 'loop'."}}},
        {"conditions at do and loop",
         {"do while x", "loop until y"},
         {},
         {{1, "condition next to both 'do' and 'loop' not allowed."}}},
        {"token after loop",
         {"do", "loop 5"},
         {},
         {{1, "'while', 'until' or end of line expected after 'loop'."}}},
        {"varible name after for",
         {"for 1 = 1 to 2", "next"},
         {},
         {{0, "varible name expected after 'for'."}}},
        {"dim type", {"dim a as number"}, {}, {{0, "'integer' 'floating' or 'string' expected after 'as'."}}},
        {"print of a word that starts no expression",
         {"print then"},
         {},
         {{0, "cannot parse expression after 'print'."}}},
        {"an extension call as a statement drops its result", {"len(\"abc\")", "print 1"}, {"1"}},
        {"extension arguments",
         {"x = len()"},
         {},
         {{0, "not enough arguments for function 'len'"},
          {1, "cannot parse expression after variable 'x'."}}},
        {"extension statement arguments",
         {"mid(\"abc\")"},
         {},
         {{0, "not enough arguments for sub/function 'mid'"}}},
        {"a ) after a comma",
         {"len(\"a\", )"},
         {},
         {{0, "unecpected ')' while parsing arguments for sub 'len'"}}},
        {"dim a declares nothing", {"dim a", "print 1"}, {"1"}},
        {"else line with a statement",
         {"if 1 then", "else print 2", "endif"},
         {},
         {{1, "end of line expected after 'else'."}, {2, "'endif' without 'if'."}}},
        {"an error in a block if does not stop the list",
         {"if 1 then", "  x = ", "endif", "y = "},
         {},
         {{2, "unexpected end of line in expression."},
          {2, "cannot parse expression after variable 'x'."},
          {2, "'endif' without 'if'."}}},
        {"an error in a block if that is a one-line if's statement",
         {"if 1 then if 1 then", "  x = ", "print 2"},
         {},
         {{2, "unexpected end of line in expression."}, {2, "cannot parse expression after variable 'x'."}}},
        {"each routine is parsed after an earlier one failed",
         {"sub a", "  x = ", "endsub", "sub b", "  y = ", "endsub", "a"},
         {},
         {{2, "unexpected end of line in expression."},
          {2, "cannot parse expression after variable 'x'."},
          {5, "unexpected end of line in expression."},
          {5, "cannot parse expression after variable 'y'."}}},
        {"a label written three times",
         {"l:", "l:", "l:"},
         {},
         {{0, "duplicate label name : 'l'."},
          {0, "duplicate label name : 'l'."},
          {1, "duplicate label name : 'l'."},
          {1, "duplicate label name : 'l'."},
          {2, "duplicate label name : 'l'."},
          {2, "duplicate label name : 'l'."}}},
        {"goto from a sub to the main program",
         {"sub s", "  goto top", "endsub", "top:", "s"},
         {},
         {{1, "label 'top' not found (or not in this sub)."}}},
        {"a call of an unknown sub is an assignment",
         {"nosuch"},
         {},
         {{1, "'=' expected after variable 'nosuch'."}}},
        {"ext function statement without (", {"len \"abc\""}, {}, {{0, "'(' expected after sub name 'len'"}}},
        {"not enough arguments",
         {"x = mid(\"abc\", 1)"},
         {},
         {{0, "not enough arguments for function 'mid'"},
          {1, "cannot parse expression after variable 'x'."}}},
        {"dialog limit",
         {"dialog \"t\"", "\"1\", a", "\"2\", a", "\"3\", a", "\"4\", a", "\"5\", a", "\"6\", a", "\"7\", a",
          "\"8\", a", "\"9\", a", "\"10\", a", "\"11\", a", "\"12\", a", "\"13\", a", "\"14\", a",
          "\"15\", a", "\"16\", a", "\"17\", a", "enddialog"},
         {},
         {{17, "too many parameters for 'dialog' (max 16 allowed)."}}},
    };
    for (const Row& row : rows)
        Check(row);
}

// Goes through the remaining messages, statement by statement. Most scripts are cut down to the
// one mistake, so that further messages come only from what the parser makes of the rest.
TEST(c_parserConformanceTest, EveryStatementMessage)
{
    const Row rows[] = {
        {"sub without a name",
         {"sub 5", "endsub"},
         {},
         {{0, "sub name expected after 'sub'."}, {-1, "source is empty. nothing to execute."}}},
        {"function without a name",
         {"function \"f\"", "endfunction"},
         {},
         {{0, "function name expected after 'function'."}, {-1, "source is empty. nothing to execute."}}},
        {"sub declared twice",
         {"sub s", "endsub", "sub S", "endsub", "s"},
         {},
         {{2, "sub 'S' already declared."}}},
        {"function declared twice",
         {"function f", "endfunction", "sub F", "endsub", "x = 1"},
         {},
         {{2, "function 'F' already declared."}}},
        {"sub header",
         {"sub s 5", "endsub", "s"},
         {},
         {{0, "'(' expected after sub 's'."}, {3, "'=' expected after variable 's'."}}},
        {"function header",
         {"function f(a) 5", "endfunction", "x = 1"},
         {},
         {{0, "end of line expected after function declaration."}}},
        {"parameter name",
         {"sub s(5)", "endsub", "s(1)"},
         {},
         {{0, "variable name expected"}, {2, "'=' expected after variable 's'."}}},
        {"parameter type",
         {"sub s(a as number)", "endsub", "s(1)"},
         {},
         {{0, "'integer', 'floating' or 'string' expected"}, {2, "'=' expected after variable 's'."}}},
        {"parameter separator",
         {"sub s(a b)", "endsub", "s(1)"},
         {},
         {{0, "'as' or ',' expected after 'a'"}, {2, "'=' expected after variable 's'."}}},
        {"parameter list end",
         {"sub s(a as integer b)", "endsub", "s(1)"},
         {},
         {{0, "',' or ')' expected"}, {2, "'=' expected after variable 's'."}}},
        {"words out of place", {"then"}, {}, {{0, "unexpected 'then'."}}},
        {"as out of place", {"as"}, {}, {{0, "unexpected 'as'."}}},
        {"closing words without their blocks", {"else"}, {}, {{0, "'else' without 'if'."}}},
        {"next without for", {"next"}, {}, {{0, "'next' without 'for'"}}},
        {"wend without while", {"wend"}, {}, {{0, "'wend' without 'while'"}}},
        {"loop without do", {"loop"}, {}, {{0, "'loop' without 'do'."}}},
        {"endfunction without function", {"end function"}, {}, {{0, "'endfunction' without 'function'."}}},
        {"if condition", {"if then"}, {}, {{0, "cannot parse expression after 'if'."}}},
        {"if without then", {"if 1 print 1"}, {}, {{0, "'then' expected."}}},
        {"one-line if end",
         {"if 1 then x = 1 5"},
         {},
         {{0, "integer 5 unexpected here."},
          {0, "cannot parse expression after variable 'x'."},
          {0, "'else' or end of line expected."}}},
        {"block if without endif",
         {"if 1 then", "x = 1"},
         {},
         {{2, "unexpected end of file while looking for 'else' or 'endif'."}}},
        {"else part without endif",
         {"if 1 then", "else", "x = 1"},
         {},
         {{3, "unexpected end of file while looking for 'endif'."}}},
        {"endif followed by a word",
         {"if 1 then", "endif x"},
         {},
         {{1, "end of line expected after 'endif'."}, {2, "'=' expected after variable 'x'."}}},
        {"for without =", {"for i 1 to 2", "next"}, {}, {{0, "'=' expected after variable name"}}},
        {"for without to",
         {"for i = 1 2", "next"},
         {},
         {{0, "integer 2 unexpected here."}, {0, "cannot parse expression after 'for'"}}},
        {"for limit",
         {"for i = 1 to", "next"},
         {},
         {{1, "unexpected end of line in expression."}, {1, "cannot parse expression after 'to'"}}},
        {"while condition end",
         {"while 1 then", "wend"},
         {},
         {{0, "end of line expected after 'while' condition."}}},
        {"do followed by a word",
         {"do 5", "loop"},
         {},
         {{0, "'while', 'until' or end of line expected after 'do'."}}},
        {"goto without a label", {"goto 5"}, {}, {{0, "label name expected after 'goto'."}}},
        {"goto followed by a word", {"goto a b", "a:"}, {}, {{0, "end of line expected after label 'a'."}}},
        {"input of a number", {"input 5"}, {}, {{0, "string or variable name expected after 'input'."}}},
        {"input of a string after a name",
         {"input a \"x\""},
         {},
         {{0, "variable name expected in 'input'."}}},
        {"dim after then",
         {"if 1 then dim a as integer"},
         {},
         {{0, "'dim' unexpected here."}, {0, "'else' or end of line expected."}}},
        {"dim without a name", {"dim 5"}, {}, {{0, "variable name expected after 'dim'"}}},
        {"dim without as", {"dim a b"}, {}, {{0, "'as' expected after variable name."}}},
        {"dim after the type",
         {"dim a as integer b"},
         {},
         {{0, "',' or end of line expected after type in dim statement."}}},
        {"cls followed by a word", {"cls 1"}, {}, {{0, "end of line expected after 'cls'."}}},
        {"beep followed by a word", {"beep 1"}, {}, {{0, "end of line expected after 'beep'."}}},
        {"dialog title", {"dialog 5"}, {}, {{0, "string or end of line expected after 'dialog'."}}},
        {"dialog row", {"dialog", "5"}, {}, {{1, "string expected."}}},
        {"dialog comma", {"dialog", "\"a\" b"}, {}, {{1, "',' expected."}}},
        {"dialog variable", {"dialog", "\"a\", 5"}, {}, {{1, "variable name expected."}}},
        {"dialog row end", {"dialog", "\"a\", b c"}, {}, {{1, "end of line expected."}}},
        {"dialog without enddialog",
         {"dialog", "\"a\", b"},
         {},
         {{2, "unexpected end of file while looking for 'enddialog'."}}},
        {"sub call",
         {"sub s(a)", "endsub", "s(1 2)"},
         {},
         {{2, "integer 2 unexpected here."}, {2, "cannot parse expression."}}},
        {"sub call separator", {"sub s(a)", "endsub", "s(1; 2)"}, {}, {{2, "')' or ',' expected."}}},
        {"too few arguments",
         {"sub s(a, b)", "endsub", "s(1)"},
         {},
         {{2, "not enough parameters in sub/function call."}}},
    };
    for (const Row& row : rows)
        Check(row);
}

// The parser has to count its depth and give up with a message before its recursion uses up the
// stack. Running out of stack would end the whole test process instead of failing one check.
TEST(c_parserTest, DeepNestingIsRefusedOnASmallStack)
{
    struct Case
    {
        std::string text;
        const char* pszMessage;
    };
    // The brackets are never closed and the blocks never ended, yet the depth message must come
    // first. The minus signs nest because a prefix minus takes the rest of the expression as its
    // operand, so each sign opens another level.
    std::vector<Case> cases = {{"x = " + std::string(10000, '(') + "\r\n", "expression nested too deeply."},
                               {"x = " + std::string(10000, '-') + "1\r\n", "expression nested too deeply."}};
    std::string blocks;
    for (int i = 0; i < 1000; ++i)
        blocks += "if 1 then\r\n";
    cases.push_back({blocks, "statements nested too deeply."});
    for (const Case& item : cases)
    {
        // Carries the case into the thread and the results out of it. The function handed to
        // CreateThread must be a plain function pointer, so the lambda can capture nothing and
        // gets everything through its parameter. bCompiled starts as true, so the check below
        // fails if the thread never stores a result.
        struct Work
        {
            const Case* pCase;
            std::vector<AdaptorDriver::Error> errors;
            bool bCompiled = true;
        } work{&item, {}};
        HANDLE hThread = CreateThread(
            nullptr, 256 * 1024,
            [](LPVOID pParam) -> DWORD
            {
                auto* pWork = static_cast<Work*>(pParam);
                // The driver lives only as long as the thread's function, so its errors are copied
                // into the work item before it goes.
                AdaptorDriver driver;
                pWork->bCompiled = driver.Compile(pWork->pCase->text.c_str());
                pWork->errors = driver.Errors();
                return 0;
            },
            &work, 0, nullptr);
        ASSERT_NE(hThread, nullptr);
        // The wait has to come before any result is read and before this turn of the loop ends,
        // because the thread writes to work, a local variable of the loop body. Once it returns,
        // nothing else touches work and no lock is needed.
        WaitForSingleObject(hThread, INFINITE);
        CloseHandle(hThread);
        EXPECT_FALSE(work.bCompiled);
        // Stops here on an empty list, as front() below needs at least one entry. Only the first
        // message is compared, since the statements around the failure can add their own after it.
        ASSERT_FALSE(work.errors.empty());
        EXPECT_EQ(work.errors.front().text, item.pszMessage);
    }
}

// Covers paths that start at a host object and lead through its children to a property, function
// or sub. Both sides of an assignment are tried, since the parser has different messages for a
// member used as a statement and one used in an expression.
TEST(c_parserConformanceTest, HostObjectMemberChains)
{
    struct Case
    {
        const char* pszRule;
        std::vector<std::string> source;
        std::vector<std::string> printed;
        std::vector<AdaptorDriver::Error> errors;
    };
    // The first row writes 5 and prints it together with Size, which reads 7, hence "57". Blanks
    // count inside a path: neither the dot nor a function's '(' may have one before it. Semicolons
    // may separate the arguments of a call made as a statement, whose result is dropped, but not
    // those of a call inside an expression. A path must end in a member with a value or a call, so
    // "View" alone is refused.
    const Case cases[] = {
        {"property read and write",
         {"View.Inner.Value = 5", "print View.Inner.Value; View.Size"},
         {"57"},
         {}},
        {"function read and call", {"print View.Sum(1, 2)", "View.Sum(3; 4)", "View.Note()"}, {"3"}, {}},
        {"a blank before the dot", {"print View .Size"}, {}, {{0, "'.' expected after 'View'"}}},
        {"a blank before the function's (",
         {"print View.Sum (1)"},
         {},
         {{0, "'(' expected after function name 'Sum'"}}},
        {"a sub in an expression",
         {"x = View.Note()"},
         {},
         {{0, "unexpected use of sub 'Note' as a part of expression"},
          {0, "cannot parse expression after variable 'x'."}}},
        {"semicolons in an expression",
         {"x = View.Sum(1; 2)"},
         {},
         {{0, "',' or ')' expected"}, {0, "cannot parse expression after variable 'x'."}}},
        {"not a member", {"View.Nothing = 1"}, {}, {{0, "'Nothing' is not a member of 'View'"}}},
        {"a property without =", {"View.Value 1"}, {}, {{0, "'=' expected after property 'Value'"}}},
        {"a function assigned", {"View.Sum = 1"}, {}, {{0, "'(' expected after function 'Sum'"}}},
        {"a chain ending with an object", {"print View"}, {}, {{0, "'.' expected after 'View'"}}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.pszRule);
        AdaptorDriver driver;
        // Each case gets new objects, so a value written by one is not seen by the next. They are
        // in the engine's table before Run, because the script's names are looked up there.
        auto* pView = new RecordingObject("View");
        driver.Engine().GetObjectTable()->AddChild(pView);
        pView->AddChild(new RecordingObject("Inner"));
        driver.Run(Script(item.source).c_str());
        EXPECT_EQ(driver.Errors(), item.errors);
        EXPECT_EQ(driver.Printed(), item.printed);
    }
}

// Each case puts the failing call f(1) in another position, and nothing that depends on its result
// may happen: no output, no call of the host, no later statement.
TEST(c_parserConformanceTest, ARunTimeErrorEndsTheStatementThatHoldsIt)
{
    // A print holding a runaway recursion printed a stray 0 before the run ended; host calls and
    // assignments holding the failed call went on the same way.
    const std::vector<std::string> runaway = {"function f(n)", "  f = f(n + 1)",   "endfunction",
                                              "sub s(a)",      "  print \"in s\"", "endsub"};
    struct Case
    {
        const char* pszRule;
        std::vector<std::string> statements;
        std::vector<std::string> log; // what the host saw, the selections of a member path included
    };
    // The logs show how far each statement got. "print Logged(1) + f(1)" logs nothing, as the
    // right operand runs first and fails. Not even the "a" before f(1) is printed, so a print
    // writes only after all its items are worked out. In an assignment to a member the value comes
    // first: Logged(2) leaves "arg 2", then the index f(1) fails before View is selected. In a
    // member call View is selected before the arguments are worked out, so the selection is logged
    // but Note and Sum are not called.
    const Case cases[] = {
        {"print", {"print f(1)"}, {}},
        {"print with an item before", {"print \"a\"; f(1)", "print \"b\""}, {}},
        {"the other operand", {"print Logged(1) + f(1)"}, {}},
        {"a host function's argument", {"print Logged(f(1))"}, {}},
        {"a host function as a statement", {"Logged(f(1))"}, {}},
        {"a sub's argument", {"s(f(1))"}, {}},
        {"a property assigned", {"View.Value = f(1)"}, {}},
        {"an index of a member path", {"View(f(1)).Value = Logged(2)"}, {"arg 2"}},
        {"a host sub's argument", {"View.Note(f(1))"}, {"select View 0:"}},
        {"a host function's argument in an expression", {"print View.Sum(f(1))"}, {"select View 0:"}},
        {"a for loop's start", {"for i = f(1) to 2", "  print i", "next"}, {}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.pszRule);
        // The log is shared by all recording objects and outlives them, so the entries of the case
        // before have to go first.
        RecordingObject::Log().clear();
        AdaptorDriver driver;
        // The name must be registered before the script is compiled; the parser would otherwise
        // take Logged for a variable.
        ASSERT_EQ(driver.Engine().AddExtensionFunction("Logged", 1, RecordingObject::Logged), 1);
        driver.Engine().GetObjectTable()->AddChild(new RecordingObject("View"));
        // The routines come first because the parser refuses statements in front of a sub or
        // function. The closing print would show a script that went on after the error.
        std::vector<std::string> source = runaway;
        source.insert(source.end(), item.statements.begin(), item.statements.end());
        source.push_back("print \"after\"");
        // Run answers true although the script fails, since it compiled; the run-time failure
        // shows only in Errors.
        ASSERT_TRUE(driver.Run(Script(source).c_str()));
        EXPECT_EQ(driver.Errors(),
                  (std::vector<AdaptorDriver::Error>{{1, "recursion too deep (more than 1000 calls)."}}));
        // An empty list covers three things at once: the failing statement's own output, the "in
        // s" of a sub that must not be entered, and the final "after".
        EXPECT_EQ(driver.Printed(), std::vector<std::string>{});
        EXPECT_EQ(RecordingObject::Log(), item.log);
    }
}
