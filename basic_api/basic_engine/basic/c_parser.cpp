// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the compiler of Adaptor scripts: pre-scan of the routines, statement and
// expression parsers, host function calls, and the link step.
#include "basic/c_parser.h"

#include "basic/atoms/c_assign_atom.h"
#include "basic/atoms/c_beep_atom.h"
#include "basic/atoms/c_call_sub_atom.h"
#include "basic/atoms/c_cls_atom.h"
#include "basic/atoms/c_dialog_atom.h"
#include "basic/atoms/c_dim_atom.h"
#include "basic/atoms/c_do_atom.h"
#include "basic/atoms/c_end_sub_atom.h"
#include "basic/atoms/c_ext_sub_atom.h"
#include "basic/atoms/c_for_atom.h"
#include "basic/atoms/c_goto_atom.h"
#include "basic/atoms/c_if_atom.h"
#include "basic/atoms/c_input_atom.h"
#include "basic/atoms/c_label_atom.h"
#include "basic/atoms/c_print_atom.h"
#include "basic/atoms/c_routine_entry_atom.h"
#include "basic/atoms/c_while_atom.h"
#include "basic/c_atom_table.h"
#include "basic/c_engine.h"
#include "basic/c_expression.h"
#include "basic/c_link_list.h"
#include "basic/extensions/c_ext_func.h"
#include "basic/atoms/c_obj_function_atom.h"
#include "basic/atoms/c_obj_sub_atom.h"
#include "basic/objects/c_obj_function.h"
#include "basic/objects/c_obj_get.h"
#include "basic/objects/c_obj_level.h"
#include "basic/objects/c_obj_levels.h"
#include "basic/objects/c_obj_prop.h"
#include "basic/objects/c_obj_set.h"
#include "basic/objects/c_obj_sub.h"
#include "basic/objects/cobject.h"
#include "basic/token.h"

#include "core/StringFormat.h"
#include "core/Threads.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Compiles a script into linked atoms in the atom table, by recursive descent over the one current
// token the engine holds. Compile pre-scans the text for routines, parses each of them, then the
// main code behind the last one, and finally links gotos and call statements. Statement parsers
// pass along a list of pending links: placing an atom fills the links that wait for it, and the
// atom's own way on is pushed afterwards. Expression parsers return a tree the caller owns, or
// null on failure. Both sides share the nesting counters and the too-deep flag, which makes every
// level unwind.
bool IsLineEnd(int32_t nKind)
{
    return nKind == TOKEN_END_OF_LINE || nKind == TOKEN_END_OF_TEXT;
}

// Maps a type word to the variable type that parameters and dim statements use, or -1 when
// FindTypeName does not know the word. A known type name other than string and integer counts as
// floating.
int32_t TypeOf(const char* pszName)
{
    const char* pszType = FindTypeName(pszName);
    if (!pszType)
        return -1;
    if (std::strcmp(pszType, "string") == 0)
        return BasicVariant::kString;
    if (std::strcmp(pszType, "integer") == 0)
        return BasicVariant::kInteger;
    return BasicVariant::kFloating;
}

// A binary operator's node kind at a level, or -1 when the token is none of the level's.
int32_t LogicalKind(int32_t nToken)
{
    // The three operators share one level and group from the left, so a or b and c is built as (a
    // or b) and c.
    switch (nToken)
    {
    case TOKEN_AND:
        return c_expression::kAnd;
    case TOKEN_OR:
        return c_expression::kOr;
    case TOKEN_XOR:
        return c_expression::kXor;
    default:
        return -1;
    }
}

int32_t ComparisonKind(int32_t nToken)
{
    switch (nToken)
    {
    case '<':
        return c_expression::kLess;
    case '=':
        return c_expression::kEqual;
    case '>':
        return c_expression::kGreater;
    case TOKEN_LESS_OR_EQUAL:
        return c_expression::kLessOrEqual;
    case TOKEN_NOT_EQUAL:
        return c_expression::kNotEqual;
    case TOKEN_GREATER_OR_EQUAL:
        return c_expression::kGreaterOrEqual;
    default:
        return -1;
    }
}

// Like the other kind functions this one is handed to ParseLevel, which stops reading operators at
// the first -1.
int32_t SumKind(int32_t nToken)
{
    return nToken == '+' ? c_expression::kAdd : nToken == '-' ? c_expression::kSubtract : -1;
}

// The power operator shares this level with multiplication and division, and ParseLevel groups
// from the left, so 2 * 3 ^ 2 is built as (2 * 3) ^ 2 and gives 36.
int32_t TermKind(int32_t nToken)
{
    switch (nToken)
    {
    case '*':
        return c_expression::kMultiply;
    case '/':
        return c_expression::kDivide;
    case TOKEN_MOD:
        return c_expression::kModulo;
    case '^':
        return c_expression::kPower;
    default:
        return -1;
    }
}

// The depth of one nesting level, left again when the guard goes.
class c_nesting
{
public:
    // The pre-increment yields the caller's counter itself, so the reference binds to that counter
    // and the destructor lowers the same one on every way out of the function.
    explicit c_nesting(int32_t& nDepth) : m_nDepth(++nDepth) {}
    ~c_nesting() { --m_nDepth; }
    c_nesting(const c_nesting&) = delete;
    c_nesting& operator=(const c_nesting&) = delete;

private:
    int32_t& m_nDepth;
};

} // namespace

c_parser::c_parser(c_engine& engine, c_atom_table& table, c_call_stack& callStack)
    : m_engine(engine), m_table(table), m_callStack(callStack)
{
}

// Reads the kind of the engine's one current token, which Next replaces; a name or text that is
// still needed after Next has to be copied first.
int32_t c_parser::Token() const
{
    return m_engine.GetToken().nKind;
}

int32_t c_parser::Next()
{
    return m_engine.NextToken();
}

int32_t c_parser::Line() const
{
    return m_engine.GetReader().GetLine();
}

// Counts as well as reports, so that ParsePrint can tell whether a failed expression already gave
// a message. Errors that need a line of their own go to the engine directly and are not counted.
void c_parser::Report(const char* pszText)
{
    ++m_nReports;
    m_engine.ReportError(pszText, -1);
}

// Called for each deeper level of statements or expressions, after the depth was raised. The first
// refusal reports and sets m_bTooDeep; later ones stay quiet, and the parsers test that flag to
// unwind without adding messages of their own. nExtraReserve makes a caller stop earlier:
// statement lists ask for half a reserve on top of the floor.
bool c_parser::Enter(int32_t nDepth, const char* pszMessage, ULONG_PTR nExtraReserve)
{
    // The level limit, and on a thread whose stack is smaller than the limit needs (or whose
    // frames are larger, as under a sanitizer) the stack left.
    const bool bStackLeft = m_nStackFloor == 0 || reinterpret_cast<ULONG_PTR>(__builtin_frame_address(0)) >
                                                      m_nStackFloor + nExtraReserve;
    // A depth equal to kMaxNesting still passes.
    if (nDepth <= kMaxNesting && bStackLeft)
        return true;
    if (!m_bTooDeep)
        Report(pszMessage);
    m_bTooDeep = true;
    return false;
}

// ---- Compile and pre-scan ----

int c_parser::Compile()
{
    // Clears what an earlier compile may have left. The report count is not reset, since only its
    // change across an expression is used.
    m_routines.Empty();
    m_nMainStart = 0;
    m_pRoutine = nullptr;
    m_nStatementDepth = 0;
    m_nExpressionDepth = 0;
    m_bTooDeep = false;
    m_bFailedInIf = false;
    ULONG_PTR nLow = 0;
    ULONG_PTR nHigh = 0;
    GetCurrentThreadStackLimits(&nLow, &nHigh);
    // The stack grows downwards, so the floor lies one reserve above its low end. When the limits
    // are unknown, or the whole stack is no larger than the reserve, the floor is 0 and Enter goes
    // by the level count alone.
    m_nStackFloor = nLow && nHigh - nLow > kStackReserve ? nLow + kStackReserve : 0;
    c_source_reader& reader = m_engine.GetReader();
    reader.Reset();
    m_engine.GetToken().Clear();
    // Nothing is parsed after a failed pre-scan: statements standing before a routine would belong
    // to none of the parts that are parsed below.
    if (!ScanRoutines())
        return 0;
    m_engine.GetToken().Clear();
    bool bRoutineFailed = false;
    // An error in one routine does not stop the others, so one compile can report errors from
    // several routines; only the too-deep flag ends the loop early. Routines go before the main
    // code because their atoms must precede it in the table: Link takes the atom behind the last
    // routine end as the entry.
    for (int32_t i = 0; i < m_routines.GetCount() && !m_bTooDeep; ++i)
    {
        reader.Seek(m_routines.GetAt(i).nPosition);
        if (ParseRoutine(m_routines.GetAt(i).bSub) == kError)
            bRoutineFailed = true;
    }
    if (m_bTooDeep)
        return 0;
    m_pRoutine = nullptr;
    // m_nMainStart is still 0 when there are no routines, so the whole text is main code then. The
    // mask 0 accepts no closing keyword, so a stray 'endsub' or 'next' at this level is reported.
    reader.Seek(m_nMainStart);
    Next();
    c_link_list pending;
    if (ParseStatements(pending, 0) == kError)
        return 0;
    // After an error inside an if the lists went on; the link step still reports what it finds.
    if (!Link())
        return 0;
    // A failed routine turns into a failed compile only here, after the main code and the link
    // step have had the chance to report their own errors.
    return bRoutineFailed || m_bFailedInIf ? 0 : 1;
}

int c_parser::ScanRoutines()
{
    // Records where each routine starts without parsing its body, and leaves m_nMainStart just
    // behind the last closing keyword. A misplaced statement turns nResult to 0 while the scan
    // goes on, so later misplaced statements are reported as well.
    int nResult = 1;
    for (;;)
    {
        // The first line with something on it before the next routine. When the end of the text
        // comes first, these lines are the main code and nothing is reported; they are an error
        // only when another routine follows.
        int32_t nFirstLine = -1;
        while (Next() != TOKEN_END_OF_TEXT && Token() != TOKEN_SUB && Token() != TOKEN_FUNCTION)
        {
            if (Token() != TOKEN_END_OF_LINE && nFirstLine < 0)
                nFirstLine = Line();
        }
        if (Token() == TOKEN_END_OF_TEXT)
            return nResult;
        if (nFirstLine >= 0)
        {
            m_engine.ReportError("illegal statements preceding subs/functions declaration.", nFirstLine);
            nResult = 0;
        }
        // The position is just behind the keyword, so after Seek the first token ParseRoutine
        // reads is the routine's name.
        m_routines.Push(m_engine.GetReader().GetPosition(), Token() == TOKEN_SUB ? 1 : 0);
        // Either closing word ends the skip. A function closed by 'endsub' passes here and is
        // reported when its body is parsed, because the mask used there does not hold that word.
        while (Next() != TOKEN_ENDSUB && Token() != TOKEN_ENDFUNCTION)
        {
            if (Token() == TOKEN_END_OF_TEXT)
            {
                Report("unexpected end of file while looking for 'endsub'");
                return 0;
            }
        }
        m_nMainStart = m_engine.GetReader().GetPosition();
    }
}

// ---- Routines ----

int c_parser::ParseRoutine(int bSub)
{
    // Expects the reader just behind the 'sub' or 'function' keyword and returns kError or the
    // result of the body's statement list. m_pRoutine is set while the routine is parsed, since
    // labels, gotos and assignments to the function's own name ask for it, and every return after
    // that point puts it back to null.
    c_token& token = m_engine.GetToken();
    Next();
    // Word tokens other than plain names pass this test too, and are then judged by
    // CheckIdentifier like any name.
    const bool bWord = Token() == TOKEN_IDENTIFIER || Token() >= TOKEN_IF || Token() == TOKEN_AND ||
                       Token() == TOKEN_OR || Token() == TOKEN_XOR || Token() == TOKEN_NOT ||
                       Token() == TOKEN_MOD;
    if (!bWord || token.szName[0] == '\0')
    {
        Report(bSub ? "sub name expected after 'sub'." : "function name expected after 'function'.");
        return kError;
    }
    const std::string name = token.szName;
    if (!m_engine.CheckIdentifier(name.c_str()))
        return kError;
    // Subs and functions share one set of names, so both kinds are searched whichever is being
    // declared.
    if (m_table.FindRoutine(name.c_str(), 1))
    {
        Report(AfxFormatString("sub '%s' already declared.", name.c_str()).c_str());
        return kError;
    }
    if (m_table.FindRoutine(name.c_str(), 0))
    {
        Report(AfxFormatString("function '%s' already declared.", name.c_str()).c_str());
        return kError;
    }
    auto pEntry = std::make_unique<c_routine_entry_atom>(m_table, m_callStack, Line());
    pEntry->SetName(name.c_str());
    pEntry->SetIsSub(bSub);
    m_pRoutine = pEntry.get();
    Next();
    if (Token() == '(')
    {
        if (ParseParameters(pEntry.get()) == kError)
        {
            m_pRoutine = nullptr;
            return kError;
        }
    }
    else if (!IsLineEnd(Token()))
    {
        Report(AfxFormatString(bSub ? "'(' expected after sub '%s'." : "'(' expected after function '%s'.",
                               name.c_str())
                   .c_str());
        m_pRoutine = nullptr;
        return kError;
    }
    if (!IsLineEnd(Token()))
    {
        Report(bSub ? "end of line expected after sub declaration."
                    : "end of line expected after function declaration.");
        m_pRoutine = nullptr;
        return kError;
    }
    // The entry goes into the table before the body is parsed, so a call to the routine from
    // inside its own body is found. Its next field is the first pending link and receives the
    // body's first atom.
    c_routine_entry_atom* pPlaced = pEntry.release();
    m_table.Append(pPlaced);
    c_link_list pending;
    pending.Push(&pPlaced->m_pnext);
    Next();
    // A function's closing bit is kEnd, which is also what a list returns at the end of the text.
    // The pre-scan has already made sure that a closing word follows, so the two do not get mixed
    // up here.
    const int nResult = ParseStatements(pending, bSub ? kEndsub : kEnd);
    m_pRoutine = nullptr;
    return nResult;
}

int c_parser::ParseParameters(c_routine_entry_atom* pEntry)
{
    // Starts on '(' and, when it succeeds, leaves the token behind ')'. A parameter without 'as'
    // is an integer with bTyped 0, so (a, b as string) adds a as an untyped integer and b as a
    // typed string.
    c_token& token = m_engine.GetToken();
    if (Next() == ')')
    {
        Next();
        return 0;
    }
    for (;;)
    {
        if (Token() != TOKEN_IDENTIFIER)
        {
            Report("variable name expected");
            return kError;
        }
        const std::string name = token.szName;
        int32_t nType = BasicVariant::kInteger;
        int bTyped = 0;
        Next();
        if (Token() == TOKEN_AS)
        {
            Next();
            nType = Token() == TOKEN_IDENTIFIER ? TypeOf(token.szName) : -1;
            if (nType < 0)
            {
                Report("'integer', 'floating' or 'string' expected");
                return kError;
            }
            bTyped = 1;
            Next();
        }
        else if (Token() != ')' && Token() != ',')
        {
            Report(AfxFormatString("'as' or ',' expected after '%s'", name.c_str()).c_str());
            return kError;
        }
        pEntry->AddParameter(name.c_str(), nType, bTyped); // a repeated name is not added
        if (Token() == ')')
        {
            Next();
            return 0;
        }
        if (Token() != ',')
        {
            Report("',' or ')' expected");
            return kError;
        }
        Next();
    }
}

// ---- Statement lists ----

int c_parser::ParseStatements(c_link_list& pending, int32_t nMask)
{
    // Parses statements until one returns something other than 0: a closing bit from the mask,
    // kEnd at the end of the text, kSingle after the one statement of a one-line if, or kError.
    // The caller compares this with what it waits for. Links still open at the end stay in
    // pending, and the caller decides where they lead.
    c_nesting nesting(m_nStatementDepth);
    if (!Enter(m_nStatementDepth, "statements nested too deeply.", kStackReserve / 2))
        return kError;
    for (;;)
    {
        while (Token() == TOKEN_END_OF_LINE)
            Next();
        const int nResult = ParseStatement(pending, nMask);
        // The too-deep flag turns any result into kError, so each enclosing list stops as well.
        if (nResult != 0 || m_bTooDeep)
            return m_bTooDeep ? kError : nResult;
    }
}

int c_parser::ParseStatement(c_link_list& pending, int32_t nMask)
{
    // Starts on the first token of the statement and picks the parser by it. A result of 0 tells
    // the list to go on with whatever token is current then, so each parser must leave the token
    // where a new statement can begin.
    c_token& token = m_engine.GetToken();
    switch (Token())
    {
    case TOKEN_END_OF_TEXT:
        return kEnd;
    case TOKEN_IF:
        return ParseIf(pending, nMask);
    case TOKEN_FOR:
        return ParseFor(pending, nMask);
    case TOKEN_WHILE:
        return ParseWhile(pending, nMask);
    case TOKEN_DO:
        return ParseDo(pending, nMask);
    case TOKEN_GOTO:
        return ParseGoto(pending, nMask);
    case TOKEN_PRINT:
        return ParsePrint(pending, nMask);
    case TOKEN_INPUT:
        return ParseInput(pending, nMask);
    case TOKEN_DIM:
        return ParseDim(pending, nMask);
    case TOKEN_DIALOG:
        return ParseDialog(pending, nMask);
    case TOKEN_CLS:
    {
        // The atom is held by a bare pointer here because ParseSimple hands it to the table before
        // anything can fail.
        auto* pAtom = new c_cls_atom(m_table, m_engine.GetTerminal(), Line());
        return ParseSimple(pending, nMask, pAtom, &pAtom->m_pnext, "cls");
    }
    case TOKEN_BEEP:
    {
        auto* pAtom = new c_beep_atom(m_table, Line());
        return ParseSimple(pending, nMask, pAtom, &pAtom->m_pnext, "beep");
    }
    case TOKEN_END:
        return ParseEnd(pending, nMask);
    case TOKEN_ELSE:
    case TOKEN_ENDIF:
    case TOKEN_NEXT:
    case TOKEN_WEND:
    case TOKEN_LOOP:
    case TOKEN_ENDSUB:
    case TOKEN_ENDFUNCTION:
        return ParseClosingKeyword(pending, nMask);
    case TOKEN_SUB:
        Report("unexpected 'sub'.");
        return kError;
    case TOKEN_THEN:
        Report("unexpected 'then'.");
        return kError;
    case TOKEN_AS:
        Report("unexpected 'as'.");
        return kError;
    case TOKEN_LABEL:
        return ParseLabel(pending, nMask);
    case TOKEN_IDENTIFIER:
    {
        // The order of the tests decides what a name known in several places means: a host
        // function first, then a script sub or function, a host object, a constant, and last a
        // variable. pszName points into the current token, so it is good only until the next token
        // is read.
        const char* pszName = token.szName;
        if (m_engine.IsExtensionFunction(pszName))
            return ParseExtCallStatement(pending, nMask);
        if (m_table.FindRoutine(pszName, 1))
            return ParseCall(pending, nMask);
        if (m_table.FindRoutine(pszName, 0))
        {
            // Inside a function, a statement that starts with the function's own name assigns to
            // the variable of that name instead of calling: in function f, f = 3 is an assignment.
            // Letter case does not matter. Anywhere else the name starts a call.
            if (m_pRoutine && !m_pRoutine->IsSub() && strcasecmp(m_pRoutine->GetName(), pszName) == 0)
                return ParseAssignment(pending, nMask);
            return ParseCall(pending, nMask);
        }
        if (m_engine.IsHostObject(pszName))
            return ParseObjectStatement(pending, nMask);
        if (m_engine.IsConstant(pszName))
        {
            Report(AfxFormatString("constant '%s' unexpected here.", pszName).c_str());
            return kError;
        }
        return ParseAssignment(pending, nMask);
    }
    default:
        Report(AfxFormatString("%s unexpected here", m_engine.ShowToken()).c_str());
        return kError;
    }
}

// Looks for the end of the block right behind a statement. It handles only the words that must
// stand last on their line; 'loop', 'endsub' and 'endfunction' are left to ParseClosingKeyword,
// since a condition may follow the first and the other two need an atom. On a match the token is
// left on the line end and the bit is returned; 0 lets the list go on.
int c_parser::CheckBlockEnd(int32_t nMask)
{
    while (Token() == TOKEN_END_OF_LINE)
        Next();
    if (nMask == kSingleStatement)
        return 0;
    int32_t nBit = 0;
    const char* pszMessage = nullptr;
    switch (Token())
    {
    case TOKEN_ELSE:
        nBit = kElse;
        pszMessage = "end of line expected after 'else'.";
        break;
    case TOKEN_ENDIF:
        nBit = kEndif;
        pszMessage = "end of line expected after 'endif'.";
        break;
    case TOKEN_NEXT:
        nBit = kNext;
        pszMessage = "end of line expected after 'next'.";
        break;
    case TOKEN_WEND:
        nBit = kWend;
        pszMessage = "end of line expected after 'wend'.";
        break;
    default:
        return 0;
    }
    // A closing word the block does not wait for is not reported here: with 0 returned,
    // ParseStatement meets the same token and ParseClosingKeyword reports it.
    if (!(nMask & nBit))
        return 0;
    if (IsLineEnd(Next()))
        return nBit;
    Report(pszMessage);
    return kError;
}

// The common end of a statement. In a one-line if the token is not touched, since 'else' may be
// the current one. Otherwise bRead steps over the token the statement ended on. Callers pass false
// when the current token may already belong to the next statement, as behind a label, because it
// would be lost otherwise.
int c_parser::Close(int32_t nMask, bool bRead)
{
    if (nMask == kSingleStatement)
        return kSingle;
    if (bRead)
        Next();
    return CheckBlockEnd(nMask);
}

// For statements whose last token is ')'. In a block Close reads past it anyway, but in a one-line
// if Close reads nothing, so the parenthesis has to be skipped here or ParseIf would find it where
// it expects 'else' or the line end.
int c_parser::CloseAfterParenthesis(int32_t nMask)
{
    if (nMask != kSingleStatement)
        return Close(nMask);
    Next();
    return kSingle;
}

// Empties the list while filling the links, so a later target cannot overwrite them through the
// same list. A null atom is allowed and is how ParseEnd closes links.
void c_parser::PointAt(c_link_list& pending, c_atom* pAtom)
{
    while (c_atom** ppLink = pending.Pop())
        *ppLink = pAtom;
}

// Sends the waiting links to the atom and hands the atom to the table. Callers push the atom's own
// next field only afterwards; pushed before, it would be filled here and the atom would follow
// itself.
void c_parser::Place(c_link_list& pending, c_atom* pAtom)
{
    PointAt(pending, pAtom);
    m_table.Append(pAtom);
}

int c_parser::ParseClosingKeyword(c_link_list& pending, int32_t nMask)
{
    struct Rule
    {
        int32_t nToken;
        int32_t nBit;
        const char* pszAfter;
        const char* pszWithout;
    };
    // pszAfter is null for the words that return before the line end is checked.
    static const Rule kRules[] = {
        {TOKEN_ELSE, kElse, "end of line expected after 'else'.", "'else' without 'if'."},
        {TOKEN_ENDIF, kEndif, "end of line expected after 'endif'.", "'endif' without 'if'."},
        {TOKEN_NEXT, kNext, "end of line expected after 'next'.", "'next' without 'for'"},
        {TOKEN_WEND, kWend, "end of line expected after 'wend'.", "'wend' without 'while'"},
        {TOKEN_LOOP, kLoop, nullptr, "'loop' without 'do'."},
        {TOKEN_ENDSUB, kEndsub, nullptr, "'endsub' without 'sub'."},
        {TOKEN_ENDFUNCTION, kEnd, nullptr, "'endfunction' without 'function'."},
    };
    for (const Rule& rule : kRules)
    {
        if (rule.nToken != Token())
            continue;
        // The mask holds only the closing words of the innermost block, so a 'wend' inside an open
        // block if is reported even when a while further out waits for it.
        if (nMask == kSingleStatement || !(nMask & rule.nBit))
        {
            Report(rule.pszWithout);
            return kError;
        }
        // The token stays on 'loop', so ParseDo can read the condition that may follow it.
        if (rule.nToken == TOKEN_LOOP)
            return kLoop;
        if (rule.nToken == TOKEN_ENDSUB || rule.nToken == TOKEN_ENDFUNCTION)
        {
            // All links still open in the routine's outermost list run into this atom. It pushes
            // no link of its own, so nothing later in the text is linked behind it.
            Place(pending, new c_end_sub_atom(m_table, m_callStack, Line()));
            Next();
            return rule.nBit;
        }
        if (IsLineEnd(Next()))
            return rule.nBit;
        Report(rule.pszAfter);
        return kError;
    }
    return kError;
}

// ---- Statement forms ----

int c_parser::ParseAssignment(c_link_list& pending, int32_t nMask)
{
    // The name is copied because Next overwrites the token. The atom stays in a unique_ptr until
    // the statement has parsed, so an early return deletes it and the table never sees it; the
    // other statement parsers that use make_unique work the same way.
    const std::string name = m_engine.GetToken().szName;
    if (!m_engine.CheckIdentifier(name.c_str()))
        return kError;
    auto pAtom = std::make_unique<c_assign_atom>(m_table, m_callStack, Line());
    pAtom->SetVariableName(name.c_str());
    if (Next() != '=')
    {
        Report(AfxFormatString("'=' expected after variable '%s'.", name.c_str()).c_str());
        return kError;
    }
    Next();
    c_expression* pValue =
        ParseRequired(AfxFormatString("cannot parse expression after variable '%s'.", name.c_str()).c_str());
    if (!pValue)
        return kError;
    pAtom->SetExpression(pValue);
    c_assign_atom* pPlaced = pAtom.release();
    // Placing comes before pushing: Place empties pending into this atom, and then the atom's next
    // field is the only link left open for the following statement.
    Place(pending, pPlaced);
    pending.Push(&pPlaced->m_pnext);
    return Close(nMask);
}

// Serves subs and also functions used as statements. Only the name and the arguments are stored
// here; Link finds the routine and compares the number of arguments.
int c_parser::ParseCall(c_link_list& pending, int32_t nMask)
{
    const std::string name = m_engine.GetToken().szName;
    auto pAtom = std::make_unique<c_call_sub_atom>(m_table, m_callStack, Line());
    pAtom->SetName(name.c_str());
    Next();
    if (Token() == '(')
    {
        // Empty parentheses add no argument. In a call with (1, 2) the loop stops on ')' and
        // leaves it as the current token; without parentheses the current token is the line end.
        // The last line of this method picks the matching way to close by that difference.
        if (Next() != ')')
        {
            for (;;)
            {
                c_expression* pArgument = ParseRequired("cannot parse expression.");
                if (!pArgument)
                    return kError;
                pAtom->AddArgument(pArgument);
                if (Token() == ')')
                    break;
                if (Token() != ',')
                {
                    Report("')' or ',' expected.");
                    return kError;
                }
                Next();
            }
        }
    }
    else if (Token() != TOKEN_END_OF_LINE)
    {
        Report(AfxFormatString("end of line or '(' expected after sub '%s'.", name.c_str()).c_str());
        return kError;
    }
    c_call_sub_atom* pPlaced = pAtom.release();
    Place(pending, pPlaced);
    pending.Push(&pPlaced->m_pnext);
    return Token() == ')' ? CloseAfterParenthesis(nMask) : Close(nMask);
}

int c_parser::ParseExtCallStatement(c_link_list& pending, int32_t nMask)
{
    // The entry is fetched by name before Next replaces the token that holds the name.
    c_ext_func_entry entry;
    m_engine.GetFunctions().Get(m_engine.GetToken().szName, entry);
    if (Next() != '(')
    {
        Report(AfxFormatString("'(' expected after sub name '%s'", entry.szName).c_str());
        return kError;
    }
    auto pAtom = std::make_unique<c_ext_sub_atom>(m_table, Line());
    if (!ReadExtArguments(entry, true, [&pAtom](c_expression* pArgument) { pAtom->AddArgument(pArgument); }))
        return kError;
    pAtom->SetProcedure(entry.pProc);
    c_ext_sub_atom* pPlaced = pAtom.release();
    Place(pending, pPlaced);
    pending.Push(&pPlaced->m_pnext);
    return CloseAfterParenthesis(nMask);
}

// Handles both forms: a line end right behind 'then' opens a block closed by 'endif', anything
// else is a one-line if. Each branch gets its own list, started with the atom's true or false
// link, and what both leave open is joined into pending, so the two ways meet at the statement
// after the if.
int c_parser::ParseIf(c_link_list& pending, int32_t nMask)
{
    auto pAtom = std::make_unique<c_if_atom>(m_table, Line());
    Next();
    c_expression* pCondition = ParseRequired("cannot parse expression after 'if'.");
    if (!pCondition)
        return kError;
    pAtom->SetExpression(pCondition);
    if (Token() != TOKEN_THEN)
    {
        Report("'then' expected.");
        return kError;
    }
    c_if_atom* pPlaced = pAtom.release();
    Place(pending, pPlaced);
    c_link_list thenList;
    c_link_list elseList;
    thenList.Push(&pPlaced->m_ptrue);
    // Without an 'else' the false link stays alone in this list and ends up pointing behind the
    // if.
    elseList.Push(&pPlaced->m_pfalse);
    if (Next() == TOKEN_END_OF_LINE)
    {
        const int nThen = ParseStatements(thenList, kElse | kEndif);
        int nElse = 0;
        if (m_bTooDeep)
            return kError;
        // After an error in the first part no 'else' part is looked for; the lines that remain are
        // read by the enclosing list.
        if (nThen == kElse)
        {
            nElse = ParseStatements(elseList, kEndif);
            if (m_bTooDeep)
                return kError;
            // kEnd can only mean the end of the text here, as the mask does not admit
            // 'endfunction'.
            if (nElse == kEnd)
            {
                Report("unexpected end of file while looking for 'endif'.");
                return kError;
            }
        }
        else if (nThen == kEnd)
        {
            Report("unexpected end of file while looking for 'else' or 'endif'.");
            return kError;
        }
        // An error inside either part is reported: the list goes on after the if, and the
        // compile fails, also for a block if that is a one-line if's statement.
        pending.Append(thenList);
        pending.Append(elseList);
        const bool bFailed = nThen == kError || nElse == kError;
        if (bFailed)
            m_bFailedInIf = true;
        // As the statement of a one-line if, the block is done with the token on the line end
        // behind 'endif', and the outer ParseIf goes on from there.
        if (nMask == kSingleStatement)
            return kSingle;
        // After an error the current token need not be a line end, so it is looked at as it
        // stands; Close would step over it first.
        if (bFailed)
            return CheckBlockEnd(nMask);
        return Close(nMask);
    }
    // Each part of a one-line if is a single statement. An error in it is kept in m_bFailedInIf,
    // so parsing can go on behind the if while Compile still returns 0.
    if (ParseStatements(thenList, kSingleStatement) == kError)
        m_bFailedInIf = true;
    if (m_bTooDeep)
        return kError;
    // With one-line ifs inside each other the inner one is finished first and takes the 'else': in
    // if a then if b then x = 1 else x = 2 the second assignment belongs to the test of b. The
    // outer if then finds the line end.
    if (Token() == TOKEN_ELSE)
    {
        Next();
        if (ParseStatements(elseList, kSingleStatement) == kError)
            m_bFailedInIf = true;
        if (m_bTooDeep)
            return kError;
        if (Token() != TOKEN_END_OF_LINE)
        {
            Report("end of line expected.");
            return kError;
        }
    }
    else if (!IsLineEnd(Token()))
    {
        Report("'else' or end of line expected.");
        return kError;
    }
    pending.Append(thenList);
    pending.Append(elseList);
    if (nMask == kSingleStatement)
        return kSingle;
    return Close(nMask);
}

// Shared by while and for once their closing word was found. Links the body left open go back to
// the head, which is therefore reached again after each round. The exit link is the only way on to
// the next statement, and it is pushed last so that pointing pending at the head does not catch
// it.
int c_parser::CloseLoop(c_link_list& pending, c_link_list& body, c_atom* pHead, c_atom** ppExit,
                        int32_t nMask)
{
    PointAt(body, pHead);
    PointAt(pending, pHead);
    pending.Push(ppExit);
    if (nMask == kSingleStatement)
        return kSingle;
    return Close(nMask);
}

int c_parser::ParseWhile(c_link_list& pending, int32_t nMask)
{
    // Kept now, because the reader has moved on to a later line by the time a missing 'wend' is
    // noticed.
    const int32_t nLine = Line();
    auto pAtom = std::make_unique<c_while_atom>(m_table, nLine);
    Next();
    c_expression* pCondition = ParseRequired("cannot parse expression after 'while'.");
    if (!pCondition)
        return kError;
    pAtom->SetExpression(pCondition);
    if (Token() != TOKEN_END_OF_LINE)
    {
        Report("end of line expected after 'while' condition.");
        return kError;
    }
    c_while_atom* pPlaced = pAtom.release();
    Place(pending, pPlaced);
    c_link_list body;
    // With an empty body this link is still in the list at 'wend', and CloseLoop points the head
    // at itself.
    body.Push(&pPlaced->m_ploop);
    const int nResult = ParseStatements(body, kWend);
    if (nResult == kWend)
        return CloseLoop(pending, body, pPlaced, &pPlaced->m_pexit, nMask);
    // kError has had its report already; any other result means the list ended without the closing
    // word, as at the end of the text.
    if (nResult != kError)
        m_engine.ReportError("'while' without 'wend'.", nLine);
    return kError;
}

// Reads a variable, a start value, a limit and an optional step, and builds the same loop of head
// and body as ParseWhile. 'next' takes no variable name: CheckBlockEnd wants the line end right
// behind it.
int c_parser::ParseFor(c_link_list& pending, int32_t nMask)
{
    c_token& token = m_engine.GetToken();
    const int32_t nLine = Line();
    auto pAtom = std::make_unique<c_for_atom>(m_table, m_callStack, nLine);
    if (Next() != TOKEN_IDENTIFIER)
    {
        Report("varible name expected after 'for'.");
        return kError;
    }
    pAtom->SetVariableName(token.szName);
    if (Next() != '=')
    {
        Report("'=' expected after variable name");
        return kError;
    }
    Next();
    c_expression* pStart = ParseRequired("cannot parse expression after 'for'");
    if (!pStart)
        return kError;
    pAtom->SetStart(pStart);
    if (Token() != TOKEN_TO)
    {
        Report("'to' expected");
        return kError;
    }
    Next();
    c_expression* pLimit = ParseRequired("cannot parse expression after 'to'");
    if (!pLimit)
        return kError;
    pAtom->SetLimit(pLimit);
    // The step is set only when it is written; otherwise the atom is left as it was constructed.
    if (Token() == TOKEN_STEP)
    {
        Next();
        c_expression* pStep = ParseRequired("cannot parse expression after 'step'");
        if (!pStep)
            return kError;
        pAtom->SetStep(pStep);
    }
    if (Token() != TOKEN_END_OF_LINE)
    {
        Report("end of line expected");
        return kError;
    }
    c_for_atom* pPlaced = pAtom.release();
    Place(pending, pPlaced);
    c_link_list body;
    body.Push(&pPlaced->m_ploop);
    const int nResult = ParseStatements(body, kNext);
    if (nResult == kNext)
        return CloseLoop(pending, body, pPlaced, &pPlaced->m_pexit, nMask);
    if (nResult != kError)
        m_engine.ReportError("'for' without 'next'", nLine);
    return kError;
}

// The condition may stand behind 'do' or behind 'loop', or be left out, but it may not stand at
// both. The atom is placed before anything is parsed, so the table holds it on every error return
// and the bare pointer needs no clean-up.
int c_parser::ParseDo(c_link_list& pending, int32_t nMask)
{
    const int32_t nLine = Line();
    auto* pAtom = new c_do_atom(m_table, m_callStack, nLine);
    Place(pending, pAtom); // in the table from here on, also after an error
    bool bConditionBefore = false;
    // Reads the condition at either place. Its kind is taken from the current token before Next
    // replaces it. ParseExpression is called without ParseRequired because the message depends on
    // that kind, and the too-deep case must stay without a second message.
    auto parseCondition = [this, pAtom](bool bBefore)
    {
        pAtom->SetConditionKind(Token() == TOKEN_WHILE ? c_do_atom::kWhile : c_do_atom::kUntil);
        Next();
        c_expression* pCondition = ParseExpression();
        if (!pCondition)
        {
            if (!m_bTooDeep)
                Report(pAtom->GetConditionKind() == c_do_atom::kWhile
                           ? "cannot parse expression after 'while'."
                           : "cannot parse expression after 'until'.");
            return false;
        }
        if (bBefore)
            pAtom->SetConditionBefore(pCondition);
        else
            pAtom->SetConditionAfter(pCondition);
        return true;
    };
    Next();
    if (Token() == TOKEN_WHILE || Token() == TOKEN_UNTIL)
    {
        if (!parseCondition(true))
            return kError;
        bConditionBefore = true;
    }
    else if (!IsLineEnd(Token()))
    {
        Report("'while', 'until' or end of line expected after 'do'.");
        return kError;
    }
    // Moves off the line end, whether it stood right behind 'do' or behind the condition.
    Next();
    c_link_list body;
    body.Push(&pAtom->m_ploop);
    // On success the list returns with the token still on 'loop', so the next one read is a
    // condition word or the line end.
    const int nResult = ParseStatements(body, kLoop);
    if (nResult != kLoop)
    {
        if (nResult != kError)
            m_engine.ReportError("'do' without 'loop'.", nLine);
        return kError;
    }
    Next();
    if (Token() == TOKEN_WHILE || Token() == TOKEN_UNTIL)
    {
        if (bConditionBefore)
        {
            Report("condition next to both 'do' and 'loop' not allowed.");
            return kError;
        }
        if (!parseCondition(false))
            return kError;
    }
    else if (!IsLineEnd(Token()))
    {
        Report("'while', 'until' or end of line expected after 'loop'.");
        return kError;
    }
    // The same wiring as in CloseLoop: the body returns to the head, and the exit link alone stays
    // open for the next statement.
    PointAt(body, pAtom);
    PointAt(pending, pAtom);
    pending.Push(&pAtom->m_pexit);
    if (nMask == kSingleStatement)
        return kSingle;
    return Close(nMask);
}

// The label may come later in the text, so the target stays open here; Link finds it by the
// label's name together with the routine's name.
int c_parser::ParseGoto(c_link_list& pending, int32_t nMask)
{
    auto pAtom = std::make_unique<c_goto_atom>(m_table, Line());
    if (Next() != TOKEN_IDENTIFIER)
    {
        Report("label name expected after 'goto'.");
        return kError;
    }
    const std::string label = m_engine.GetToken().szName;
    pAtom->SetLabelName(label.c_str());
    pAtom->SetRoutineName(m_pRoutine ? m_pRoutine->GetName() : "");
    // No next field is pushed: after a goto the pending list is empty, and the atom below gets no
    // link from here. It can still be reached another way, for example as a label that some goto
    // names.
    Place(pending, pAtom.release());
    Next();
    if (nMask == kSingleStatement)
        return kSingle;
    if (!IsLineEnd(Token()))
    {
        Report(AfxFormatString("end of line expected after label '%s'.", label.c_str()).c_str());
        return kError;
    }
    return Close(nMask, false);
}

// A label is an atom of its own that leads on to the next statement. The routine name, empty in
// the main code, lets Link keep equal labels of different routines apart. The token behind the
// label is left for the list, so a statement may stand on the same line.
int c_parser::ParseLabel(c_link_list& pending, int32_t nMask)
{
    auto* pAtom = new c_label_atom(m_table, Line());
    pAtom->SetLabelName(m_engine.GetToken().szName);
    pAtom->SetRoutineName(m_pRoutine ? m_pRoutine->GetName() : "");
    Place(pending, pAtom);
    pending.Push(&pAtom->m_pnext);
    Next();
    return Close(nMask, false);
}

// Commas and semicolons separate the items alike, and one at the end of the line is accepted: the
// next round reads the line end and stops. Without any item the atom is still placed.
int c_parser::ParsePrint(c_link_list& pending, int32_t nMask)
{
    auto pAtom = std::make_unique<c_print_atom>(m_table, m_engine.GetTerminal(), Line());
    for (;;)
    {
        Next();
        if (IsLineEnd(Token()) || Token() == ',' || Token() == ';')
            break;
        const int32_t nReports = m_nReports;
        c_expression* pItem = ParseExpression();
        if (!pItem)
        {
            // A token that cannot start an expression has no message of its own.
            if (nReports == m_nReports)
                Report("cannot parse expression after 'print'.");
            return kError;
        }
        pAtom->AddExpression(pItem);
        if (Token() != ',' && Token() != ';')
            break;
    }
    c_print_atom* pPlaced = pAtom.release();
    Place(pending, pPlaced);
    pending.Push(&pPlaced->m_pnext);
    return Close(nMask);
}

// The prompt is optional and is taken only in first place. Commas and semicolons between the names
// are skipped but not required. Reading goes on up to the line end, so in a one-line if no 'else'
// can follow on the same line.
int c_parser::ParseInput(c_link_list& pending, int32_t nMask)
{
    c_token& token = m_engine.GetToken();
    auto pAtom = std::make_unique<c_input_atom>(m_table, m_callStack, m_engine.GetTerminal(),
                                                m_engine.GetIoEvent(), Line());
    Next();
    if (!IsLineEnd(Token()))
    {
        if (Token() == TOKEN_STRING)
            pAtom->SetPrompt(token.strString.GetText());
        else if (Token() == TOKEN_IDENTIFIER)
            pAtom->AddVariable(token.szName);
        else
        {
            Report("string or variable name expected after 'input'.");
            return kError;
        }
        Next();
        while (!IsLineEnd(Token()))
        {
            if (Token() == TOKEN_IDENTIFIER)
                pAtom->AddVariable(token.szName);
            else if (Token() != ',' && Token() != ';')
            {
                Report("variable name expected in 'input'.");
                return kError;
            }
            Next();
        }
    }
    c_input_atom* pPlaced = pAtom.release();
    Place(pending, pPlaced);
    pending.Push(&pPlaced->m_pnext);
    if (nMask == kSingleStatement)
        return kSingle;
    return Close(nMask);
}

// A type applies to all names collected since the previous type: dim a, b as string, c as integer
// makes a and b strings and c an integer.
int c_parser::ParseDim(c_link_list& pending, int32_t nMask)
{
    c_token& token = m_engine.GetToken();
    if (nMask == kSingleStatement)
    {
        Report("'dim' unexpected here.");
        return kError;
    }
    auto pAtom = std::make_unique<c_dim_atom>(m_table, m_callStack, Line());
    std::vector<std::string> names;
    bool bFailed = false;
    do
    {
        if (Next() != TOKEN_IDENTIFIER)
        {
            Report("variable name expected after 'dim'");
            return kError;
        }
        names.emplace_back(token.szName); // dropped when no "as" follows on the line
        Next();
        // In a do loop, continue goes to the condition at the bottom: a comma brings the next
        // round and the next name, a line end leaves the loop.
        if (Token() == TOKEN_END_OF_LINE || Token() == ',')
            continue;
        if (Token() != TOKEN_AS)
        {
            Report("'as' expected after variable name.");
            return kError;
        }
        Next();
        const int32_t nType = Token() == TOKEN_IDENTIFIER ? TypeOf(token.szName) : -1;
        if (nType < 0)
        {
            Report("'integer' 'floating' or 'string' expected after 'as'.");
            return kError;
        }
        // A refused name marks the statement as failed but does not end it, so the remaining names
        // on the line are still checked. The failure takes effect behind the loop, before the atom
        // is placed.
        for (const std::string& name : names)
        {
            if (m_engine.CheckIdentifier(name.c_str()))
                pAtom->AddDeclaration(name.c_str(), nType);
            else
                bFailed = true;
        }
        // Emptied so that a later type on the line does not declare these names again.
        names.clear();
        Next();
        if (!IsLineEnd(Token()) && Token() != ',')
        {
            Report("',' or end of line expected after type in dim statement.");
            return kError;
        }
    } while (!IsLineEnd(Token()));
    if (bFailed)
        return kError;
    c_dim_atom* pPlaced = pAtom.release();
    Place(pending, pPlaced);
    pending.Push(&pPlaced->m_pnext);
    return Close(nMask);
}

// Reads an optional title and then one row per line, made of a string, a comma and a variable
// name, up to 'enddialog'. Empty lines between the rows are skipped. The atom is placed only when
// the whole dialog has been read.
int c_parser::ParseDialog(c_link_list& pending, int32_t nMask)
{
    c_token& token = m_engine.GetToken();
    auto pAtom = std::make_unique<c_dialog_atom>(m_table, m_callStack, m_engine.GetInputDialog(),
                                                 m_engine.GetIoEvent(), Line());
    Next();
    if (Token() == TOKEN_STRING)
    {
        pAtom->SetTitle(token.strString.GetText());
        if (Next() != TOKEN_END_OF_LINE)
        {
            Report("end of line expected");
            return kError;
        }
    }
    else if (Token() != TOKEN_END_OF_LINE)
    {
        Report("string or end of line expected after 'dialog'.");
        return kError;
    }
    for (;;)
    {
        Next();
        if (Token() == TOKEN_END_OF_LINE)
            continue;
        if (Token() == TOKEN_ENDDIALOG)
            break;
        if (Token() == TOKEN_END_OF_TEXT)
        {
            Report("unexpected end of file while looking for 'enddialog'.");
            return kError;
        }
        if (Token() != TOKEN_STRING)
        {
            Report("string expected.");
            return kError;
        }
        // The row's text is cut to 50 characters. It is copied because the tokens read next
        // replace the current one before the row is added.
        const std::string label(token.strString.GetText(), std::min<size_t>(token.strString.GetLength(), 50));
        if (Next() != ',')
        {
            Report("',' expected.");
            return kError;
        }
        if (Next() != TOKEN_IDENTIFIER)
        {
            Report("variable name expected.");
            return kError;
        }
        // The row is refused when the dialog has no room for it, and the message names the limit
        // kMaxRows.
        if (!pAtom->AddRow(label.c_str(), token.szName))
        {
            Report(
                AfxFormatString("too many parameters for 'dialog' (max %d allowed).", c_dialog_atom::kMaxRows)
                    .c_str());
            return kError;
        }
        if (!IsLineEnd(Next()))
        {
            Report("end of line expected.");
            return kError;
        }
        if (Token() == TOKEN_END_OF_TEXT)
        {
            Report("unexpected end of file while looking for 'enddialog'.");
            return kError;
        }
    }
    c_dialog_atom* pPlaced = pAtom.release();
    Place(pending, pPlaced);
    pending.Push(&pPlaced->m_pnext);
    if (nMask == kSingleStatement)
    {
        // Moves past 'enddialog', so that ParseIf finds 'else' or the line end as the current
        // token.
        Next();
        return kSingle;
    }
    return Close(nMask);
}

// For words that take no operand. The caller passes the address of the atom's own next field along
// with the atom. The token behind the word is already read when the line end is checked, so Close
// is told not to read another one.
int c_parser::ParseSimple(c_link_list& pending, int32_t nMask, c_atom* pAtom, c_atom** ppNext,
                          const char* pszWord)
{
    Place(pending, pAtom);
    pending.Push(ppNext);
    Next();
    if (nMask == kSingleStatement)
        return kSingle;
    if (!IsLineEnd(Token()))
    {
        Report(AfxFormatString("end of line expected after '%s'.", pszWord).c_str());
        return kError;
    }
    return Close(nMask, false);
}

// Makes no atom: the links that wait are set to null, so no atom follows them. A script that
// consists only of 'end' therefore leaves the table empty, and Link reports it as an empty source.
int c_parser::ParseEnd(c_link_list& pending, int32_t nMask)
{
    PointAt(pending, nullptr);
    Next();
    if (nMask == kSingleStatement)
        return kSingle;
    return Close(nMask);
}

// ---- Expressions ----

c_expression* c_parser::NewNode(int32_t nKind)
{
    // The caller owns the new node until it is hung into a tree or handed to an atom.
    auto* pNode = new c_expression(m_callStack, m_table);
    pNode->SetKind(nKind);
    return pNode;
}

// Adds the caller's message to whatever the expression parser has reported, so one mistake can
// give two reports. The too-deep report stands alone.
c_expression* c_parser::ParseRequired(const char* pszFailure)
{
    c_expression* pExpression = ParseExpression();
    if (!pExpression && !m_bTooDeep)
        Report(pszFailure);
    return pExpression;
}

// Parses a whole expression and then looks at what follows it. A value, a name or '(' right behind
// a complete expression is an error, as in a b, and the unique_ptr deletes the tree. Any other
// token, such as 'then', 'to' or ')', is left for the caller to judge.
c_expression* c_parser::ParseExpression()
{
    std::unique_ptr<c_expression> pTree(ParseLogical());
    if (!pTree)
        return nullptr;
    switch (Token())
    {
    case '(':
    case TOKEN_STRING:
    case TOKEN_INTEGER:
    case TOKEN_FLOATING:
    case TOKEN_IDENTIFIER:
        Report(AfxFormatString("%s unexpected here.", m_engine.ShowToken()).c_str());
        return nullptr;
    default:
        return pTree.release();
    }
}

// The loosest level, and the way into nested expressions: parentheses and signs in ParsePrimary
// come back here, and arguments arrive through ParseExpression, so counting the depth in this one
// place covers them all. Comparison, sum and term bind tighter, in that order: in 1 + 2 * 3 the
// term is complete before the sum takes it, which gives 7.
c_expression* c_parser::ParseLogical()
{
    c_nesting nesting(m_nExpressionDepth);
    if (!Enter(m_nExpressionDepth, "expression nested too deeply."))
        return nullptr;
    return ParseLevel(LogicalKind, &c_parser::ParseComparison);
}

c_expression* c_parser::ParseComparison()
{
    return ParseLevel(ComparisonKind, &c_parser::ParseSum);
}

c_expression* c_parser::ParseSum()
{
    return ParseLevel(SumKind, &c_parser::ParseTerm);
}

c_expression* c_parser::ParseTerm()
{
    return ParseLevel(TermKind, &c_parser::ParsePrimary);
}

// Reads operands joined by the operators of one level and grows the tree to the left: 10 - 4 - 3
// becomes (10 - 4) - 3 and gives 3. A long sum is read in this loop and adds no parser depth, only
// a long chain of left operands.
c_expression* c_parser::ParseLevel(int32_t (*pKindOf)(int32_t), c_expression* (c_parser::*pOperand)())
{
    std::unique_ptr<c_expression> pTree((this->*pOperand)());
    bool bFailed = !pTree;
    for (int32_t nKind = pKindOf(Token()); nKind >= 0; nKind = pKindOf(Token()))
    {
        Next();
        std::unique_ptr<c_expression> pRight((this->*pOperand)());
        if (bFailed || !pRight)
        {
            // The rest of the level is still read, but nothing is built.
            bFailed = true;
            pTree.reset();
            continue;
        }
        // The node takes over both operands and then becomes the left operand of the next operator
        // on this level.
        c_expression* pNode = NewNode(nKind);
        pNode->SetLeft(pTree.release());
        pNode->SetRight(pRight.release());
        pTree.reset(pNode);
    }
    return bFailed ? nullptr : pTree.release();
}

// Returns one operand and leaves the token behind it as the current one. A token that cannot start
// an operand gives null without a report and stays current, so the callers supply the message.
c_expression* c_parser::ParsePrimary()
{
    // Once the nesting was too deep no further operand is read, which lets the enclosing levels
    // finish quickly and without new messages.
    if (m_bTooDeep)
        return nullptr;
    c_token& token = m_engine.GetToken();
    switch (Token())
    {
    case TOKEN_END_OF_TEXT:
        Report("unexpected end of file in expression.");
        return nullptr;
    case TOKEN_END_OF_LINE:
        Report("unexpected end of line in expression.");
        return nullptr;
    case TOKEN_STRING:
    case TOKEN_INTEGER:
    case TOKEN_FLOATING:
    {
        BasicVariant value;
        if (Token() == TOKEN_STRING)
            value.SetString(token.strString.GetText());
        else if (Token() == TOKEN_INTEGER)
            value.SetInteger(token.nInteger);
        else
            value.SetFloating(token.dFloating);
        c_expression* pNode = NewNode(c_expression::kConstant);
        pNode->SetConstant(value);
        // The next token is read only after the value has been taken out of the current one.
        Next();
        return pNode;
    }
    case '(':
    {
        Next();
        // ParseLogical does not check what follows the expression, so in (a b) the second name is
        // reported as a missing ')'.
        std::unique_ptr<c_expression> pInner(ParseLogical());
        if (!pInner)
            return nullptr;
        if (Token() != ')')
        {
            Report("missing ')'");
            return nullptr;
        }
        Next();
        return pInner.release();
    }
    case '+':
        Next();
        // A plus sign builds no node; its operand stands for the whole, as far as ParseLogical
        // reads.
        return ParseLogical();
    case '-':
    case TOKEN_NOT:
    {
        const int32_t nKind = Token() == '-' ? c_expression::kNegate : c_expression::kNot;
        Next();
        // The operand is a whole logical expression, so the sign covers everything up to the end
        // of the expression or its closing parenthesis: -1 + 3 is the negation of 1 + 3 and gives
        // -4, while (-1) + 3 gives 2. In the same way not a = b negates the comparison.
        c_expression* pOperand = ParseLogical();
        if (!pOperand)
            return nullptr;
        c_expression* pNode = NewNode(nKind);
        pNode->SetRight(pOperand);
        return pNode;
    }
    case TOKEN_IDENTIFIER:
    {
        const std::string name = token.szName;
        BasicVariant value;
        // The constant's value is copied into the tree while compiling, so the run does not look
        // it up by name. Constants are tried first and win over functions, objects and variables
        // of the same name.
        if (m_engine.GetConstants().Get(name.c_str(), value))
        {
            c_expression* pNode = NewNode(c_expression::kConstant);
            pNode->SetConstant(value);
            Next();
            return pNode;
        }
        if (m_engine.IsExtensionFunction(name.c_str()))
        {
            // A successful call ends on its ')', so the token is moved on here; this happens after
            // a failure as well.
            c_expression* pNode = ParseExtFunctionCall();
            Next();
            return pNode;
        }
        if (m_engine.IsHostObject(name.c_str()))
        {
            // Ends on the property's name or on the ')' of a function's arguments, hence the Next
            // below.
            c_obj_get* pRead = ParseObjectExpression();
            if (!pRead)
                return nullptr;
            c_expression* pNode = NewNode(c_expression::kObjectRead);
            pNode->SetObjectRead(pRead);
            Next();
            return pNode;
        }
        // A function's name counts as a call only with '(' behind it; without one it is read as
        // the variable of that name. Both branches have read the token behind the name before the
        // variable node is made.
        if (m_table.FindRoutine(name.c_str(), 0))
        {
            Next();
            if (Token() == '(')
                return ParseFunctionCall(name.c_str());
        }
        else
            Next();
        c_expression* pNode = NewNode(c_expression::kVariable);
        pNode->SetName(name.c_str());
        return pNode;
    }
    default:
        return nullptr;
    }
}

// Starts on '('. For f(1, 2) the loop skips '(' and reads 1, finds the comma and goes round, skips
// it and reads 2, and stops on ')'. The node sits in a unique_ptr, so a failure deletes it with
// the arguments added so far.
c_expression* c_parser::ParseFunctionCall(const char* pszName)
{
    std::unique_ptr<c_expression> pNode(NewNode(c_expression::kFunctionCall));
    pNode->SetName(pszName);
    bool bFailed = false;
    for (;;)
    {
        if (Token() == '(' || Token() == ',')
            Next();
        if (Token() == ')')
            break;
        c_expression* pArgument = ParseExpression();
        if (!pArgument)
        {
            bFailed = true;
            break;
        }
        pNode->AddArgument(pArgument);
        if (Token() == ')')
            break;
        if (Token() == ',')
            continue;
        Report(IsLineEnd(Token()) ? "unexpected end of line while looking for ')' in function call."
                                  : "',' expected.");
        bFailed = true;
        break;
    }
    if (!bFailed)
    {
        // The caller has just found this function, so the entry is not null. The arguments are
        // counted and the entry is bound here, while for call statements Link does both.
        c_routine_entry_atom* pEntry = m_table.FindRoutine(pszName, 0);
        if (pEntry->GetParameterCount() != pNode->GetArgumentCount())
        {
            Report(AfxFormatString("function '%s' does not take %d parameters.", pszName,
                                   pNode->GetArgumentCount())
                       .c_str());
            bFailed = true;
        }
        else
            pNode->SetRoutineEntry(pEntry);
    }
    // Steps over ')' after a good call, and after a failure over the token the error was found on.
    Next();
    return bFailed ? nullptr : pNode.release();
}

// Shared by the statement and the expression form; add hands each argument to whichever object
// holds the call. Starts on '(' and ends on ')' when it succeeds. The Next at the top of the loop
// steps over '(' in the first round and over a comma in later ones.
int c_parser::ReadExtArguments(const c_ext_func_entry& entry, bool bSub,
                               const std::function<void(c_expression*)>& add)
{
    const char* pszWhat = bSub ? "sub" : "function";
    int32_t nCount = 0;
    for (;;)
    {
        if (Next() == ')')
        {
            // A ')' met here is fine only for empty parentheses; after a comma, as in f(1,), an
            // argument is missing.
            if (nCount == 0)
                break;
            Report(
                AfxFormatString("unecpected ')' while parsing arguments for %s '%s'", pszWhat, entry.szName)
                    .c_str());
            return 0;
        }
        c_expression* pArgument = ParseExpression();
        if (!pArgument)
        {
            if (!m_bTooDeep)
                Report(AfxFormatString("cannot parse expression (one of the arguments of %s '%s')", pszWhat,
                                       entry.szName)
                           .c_str());
            return 0;
        }
        add(pArgument);
        ++nCount;
        if (Token() == ')')
            break;
        if (Token() != ',')
        {
            Report(AfxFormatString("cannot parse arguments of '%s'", entry.szName).c_str());
            return 0;
        }
    }
    // The statement form names both kinds in its count messages.
    const char* pszCounted = bSub ? "sub/function" : "function";
    // A negative nArgCount leaves the number of arguments open, and neither of the two checks
    // applies.
    if (entry.nArgCount >= 0 && nCount > entry.nArgCount)
    {
        Report(AfxFormatString("too many arguments for %s '%s'", pszCounted, entry.szName).c_str());
        return 0;
    }
    if (entry.nArgCount >= 0 && nCount < entry.nArgCount)
    {
        Report(AfxFormatString("not enough arguments for %s '%s'", pszCounted, entry.szName).c_str());
        return 0;
    }
    return 1;
}

c_expression* c_parser::ParseExtFunctionCall()
{
    c_ext_func_entry entry;
    m_engine.GetFunctions().Get(m_engine.GetToken().szName, entry);
    if (Next() != '(')
    {
        Report("'(' expected after function name");
        return nullptr;
    }
    // Arguments already added are held by the call object and go with it when a later one fails.
    auto pCall = std::make_unique<c_ext_func>();
    if (!ReadExtArguments(entry, false, [&pCall](c_expression* pArgument) { pCall->AddArgument(pArgument); }))
        return nullptr;
    pCall->SetProcedure(entry.pProc);
    c_expression* pNode = NewNode(c_expression::kExtensionCall);
    pNode->SetExtensionCall(pCall.release());
    return pNode;
}

// ---- Host object member chains ----

int c_parser::ReadObjectPath(c_obj_levels& path, cobject*& pObject, std::string& member, bool bStatement)
{
    // Follows child objects from the engine's object table as long as the names match. In
    // form.list(2).text, with form and list as objects, path gets a level for form and one for
    // list with the index 2, pObject ends at list, and member is text with the token still on it.
    // A result of 1 does not say that the member exists: the caller asks pObject what it is.
    c_token& token = m_engine.GetToken();
    c_source_reader& reader = m_engine.GetReader();
    pObject = m_engine.GetObjectTable();
    std::string previous;
    for (bool bFirst = true;; bFirst = false)
    {
        if (!bFirst)
        {
            // The "." follows the previous member directly.
            if (reader.PeekChar() != '.')
            {
                Report(AfxFormatString("'.' expected after '%s'", previous.c_str()).c_str());
                return 0;
            }
            // The dot is skipped as a character; the Next after it reads the member's name as a
            // token.
            reader.Advance();
            Next();
        }
        if (Token() != TOKEN_IDENTIFIER)
        {
            Report(bStatement ? "member object, sub or property expected"
                              : "member object, function or property expected");
            return 0;
        }
        member = token.szName;
        cobject* pChild = pObject->FindChild(member.c_str());
        if (!pChild)
            return 1;
        pObject = pChild;
        auto* pLevel = new c_obj_level;
        pLevel->SetObject(pChild);
        // The level joins the path before its indexes are read, so the error returns below have no
        // level of their own to delete.
        path.AddLevel(pLevel);
        if (reader.PeekChar() == '(')
        {
            // Reads the '(' that was only peeked at. The Next inside the loop then reads the first
            // token of an index, and in later rounds steps over the comma.
            Next();
            for (;;)
            {
                Next();
                c_expression* pIndex = ParseExpression();
                if (!pIndex)
                {
                    if (!m_bTooDeep)
                        Report("cannot parse expression");
                    return 0;
                }
                if (!pLevel->AddIndex(pIndex))
                {
                    Report(AfxFormatString("too many dimensions for '%s'", member.c_str()).c_str());
                    return 0;
                }
                if (Token() == ')')
                    break;
                if (Token() != ',')
                {
                    Report("',' or ')' expected");
                    return 0;
                }
            }
        }
        // Only an object with dimensions has its indexes counted: with 2 dimensions, one index is
        // too few and three are too many. For a count of 0 or below the number is not checked
        // here.
        const int32_t nDimensions = pChild->GetDimensionCount();
        if (nDimensions > 0 && pLevel->GetIndexCount() > nDimensions)
        {
            Report(AfxFormatString("too many dimensions for '%s'", member.c_str()).c_str());
            return 0;
        }
        if (nDimensions > 0 && pLevel->GetIndexCount() < nDimensions)
        {
            Report(AfxFormatString("not enough dimensions for '%s'", member.c_str()).c_str());
            return 0;
        }
        previous = member;
    }
}

// Builds the read of a property or the call of a function at the end of a member chain. The path
// is attached last; until then its unique_ptr deletes it on an error return. A sub is refused,
// since it cannot be part of an expression.
c_obj_get* c_parser::ParseObjectExpression()
{
    auto pPath = std::make_unique<c_obj_levels>();
    cobject* pObject = nullptr;
    std::string member;
    if (!ReadObjectPath(*pPath, pObject, member, false))
        return nullptr;
    auto pRead = std::make_unique<c_obj_get>();
    if (pObject->IsProperty(member.c_str()))
    {
        auto* pProperty = new c_obj_prop;
        pProperty->SetName(member.c_str());
        pProperty->SetObject(pObject);
        pRead->SetProperty(pProperty);
    }
    else if (pObject->IsFunction(member.c_str()))
    {
        auto* pFunction = new c_obj_function;
        pFunction->SetName(member.c_str());
        pFunction->SetObject(pObject);
        pRead->SetFunction(pFunction);
        if (m_engine.GetReader().PeekChar() != '(')
        {
            Report(AfxFormatString("'(' expected after function name '%s'", member.c_str()).c_str());
            return nullptr;
        }
        // This reads the '(' just peeked at, and the next line reads the token behind it, which is
        // ')' for an empty list or the start of the first argument.
        Next();
        if (Next() != ')')
        {
            for (;;)
            {
                c_expression* pArgument = ParseExpression();
                if (!pArgument)
                {
                    if (!m_bTooDeep)
                        Report(AfxFormatString("cannot parse expression (one of the arguments of '%s')",
                                               member.c_str())
                                   .c_str());
                    return nullptr;
                }
                pFunction->AddArgument(pArgument);
                if (Token() == ')')
                    break;
                if (Token() != ',')
                {
                    Report("',' or ')' expected");
                    return nullptr;
                }
                Next();
            }
        }
        // Only a positive count is compared with the number of arguments given.
        const int32_t nCount = pObject->GetFunctionArgCount(member.c_str());
        if (nCount > 0 && pFunction->GetArgumentCount() > nCount)
        {
            Report(AfxFormatString("too many arguments for '%s'", member.c_str()).c_str());
            return nullptr;
        }
        if (nCount > 0 && pFunction->GetArgumentCount() < nCount)
        {
            Report(AfxFormatString("not enough dimensions for '%s'", member.c_str()).c_str());
            return nullptr;
        }
    }
    else if (pObject->IsSub(member.c_str()))
    {
        Report(AfxFormatString("unexpected use of sub '%s' as a part of expression", member.c_str()).c_str());
        return nullptr;
    }
    else
    {
        Report(AfxFormatString("'%s' is not a member of '%s'", member.c_str(), pObject->GetName()).c_str());
        return nullptr;
    }
    pRead->SetPath(pPath.release());
    return pRead.release();
}

// Turns a member chain at the start of a statement into an assignment when it ends in a property,
// or else into a call. The object reached says what the member is, asked in the order property,
// sub, function.
int c_parser::ParseObjectStatement(c_link_list& pending, int32_t nMask)
{
    auto pPath = std::make_unique<c_obj_levels>();
    cobject* pObject = nullptr;
    std::string member;
    if (!ReadObjectPath(*pPath, pObject, member, true))
        return kError;
    const char* pszMember = member.c_str();
    if (pObject->IsProperty(pszMember))
    {
        if (Next() != '=')
        {
            Report(AfxFormatString("'=' expected after property '%s'", pszMember).c_str());
            return kError;
        }
        auto pAtom = std::make_unique<c_assign_atom>(m_table, m_callStack, Line());
        Next();
        c_expression* pValue =
            ParseRequired(AfxFormatString("cannot parse expression to assign to '%s'", pszMember).c_str());
        if (!pValue)
            return kError;
        pAtom->SetExpression(pValue);
        // The atom is the same as for variables; a property target is set in place of a variable
        // name.
        auto* pTarget = new c_obj_set;
        auto* pProperty = new c_obj_prop;
        pProperty->SetName(pszMember);
        pProperty->SetObject(pObject);
        pTarget->SetProperty(pProperty);
        pTarget->SetPath(pPath.release());
        pAtom->SetPropertyTarget(pTarget);
        c_assign_atom* pPlaced = pAtom.release();
        Place(pending, pPlaced);
        pending.Push(&pPlaced->m_pnext);
        return Close(nMask);
    }
    const bool bSub = pObject->IsSub(pszMember) != 0;
    if (!bSub && !pObject->IsFunction(pszMember))
    {
        Report(AfxFormatString("'%s' is not a member of '%s'", pszMember, pObject->GetName()).c_str());
        return kError;
    }
    if (Next() != '(')
    {
        Report(AfxFormatString(bSub ? "'(' expected after sub '%s'" : "'(' expected after function '%s'",
                               pszMember)
                   .c_str());
        return kError;
    }
    // Held by the common base, so the name, the arguments, the count check and the placing are
    // written once for both kinds. pCall only refers to the call object already given to the atom
    // and is not deleted here.
    std::unique_ptr<c_obj_member_atom> pAtom;
    c_obj_member* pCall = nullptr;
    if (bSub)
    {
        auto* pSubAtom = new c_obj_sub_atom(m_table, Line());
        auto* pSub = new c_obj_sub;
        pSubAtom->SetSub(pSub);
        pCall = pSub;
        pAtom.reset(pSubAtom);
    }
    else
    {
        auto* pFunctionAtom = new c_obj_function_atom(m_table, Line());
        auto* pFunction = new c_obj_function;
        pFunctionAtom->SetFunction(pFunction);
        pCall = pFunction;
        pAtom.reset(pFunctionAtom);
    }
    pCall->SetName(pszMember);
    pCall->SetObject(pObject);
    if (Next() != ')')
    {
        for (;;)
        {
            // The number in the message is that of the arguments read so far, so it counts from 0:
            // a bad first argument is reported as argument 0.
            c_expression* pArgument =
                ParseRequired(AfxFormatString(bSub ? "cannot parse expression (argument %d of sub '%s')"
                                                   : "cannot parse expression (argument %d of function '%s')",
                                              pCall->GetArgumentCount(), pszMember)
                                  .c_str());
            if (!pArgument)
                return kError;
            pCall->AddArgument(pArgument);
            if (Token() == ')')
                break;
            Next(); // any other token separates the arguments
        }
    }
    // A count of -1 skips both checks; any other must be met exactly, so a member with count 0
    // accepts only empty parentheses.
    const int32_t nCount =
        bSub ? pObject->GetSubArgCount(pszMember) : pObject->GetFunctionArgCount(pszMember);
    if (nCount != -1 && pCall->GetArgumentCount() < nCount)
    {
        Report(AfxFormatString(bSub ? "not enough arguments for sub '%s' (%d expected)"
                                    : "not enough arguments for func '%s' (%d expected)",
                               pszMember, nCount)
                   .c_str());
        return kError;
    }
    if (nCount != -1 && pCall->GetArgumentCount() > nCount)
    {
        Report(AfxFormatString("too many arguments for sub '%s' (%d expected)", pszMember, nCount).c_str());
        return kError;
    }
    pAtom->SetPath(pPath.release());
    c_obj_member_atom* pPlaced = pAtom.release();
    Place(pending, pPlaced);
    pending.Push(&pPlaced->m_pnext);
    return CloseAfterParenthesis(nMask);
}

// ---- Link step ----

int c_parser::Link()
{
    // An error turns the result to 0 but the pass goes on, so one compile can report several
    // unresolved names.
    int nResult = 1;
    const int32_t nCount = m_table.GetCount();
    std::vector<c_label_atom*> labels;
    c_atom* pLastEnd = nullptr;
    int32_t nLastEnd = -1;
    bool bRoutines = false;
    // Labels are collected in a pass of their own because a goto may jump forward. The same pass
    // notes whether there are routines and where the last routine end lies.
    for (int32_t i = 0; i < nCount; ++i)
    {
        c_atom* pAtom = m_table.GetAt(i);
        if (auto* pLabel = dynamic_cast<c_label_atom*>(pAtom))
            labels.push_back(pLabel);
        else if (dynamic_cast<c_routine_entry_atom*>(pAtom))
            bRoutines = true;
        else if (dynamic_cast<c_end_sub_atom*>(pAtom))
        {
            pLastEnd = pAtom;
            nLastEnd = i;
        }
    }
    // Two labels are equal when the name matches, letter case included, and the routine matches
    // too, so each routine has its own labels. Taking the base class lets the same test compare a
    // label with a goto.
    auto sameLabel = [](const c_label_base_atom* pA, const c_label_base_atom* pB)
    {
        return std::strcmp(pA->GetLabelName(), pB->GetLabelName()) == 0 &&
               std::strcmp(pA->GetRoutineName(), pB->GetRoutineName()) == 0;
    };
    // Each pair is met in both orders, so two equal labels give two reports, each at its own line.
    for (c_label_atom* pFirst : labels)
        for (c_label_atom* pSecond : labels)
            if (pFirst != pSecond && sameLabel(pFirst, pSecond))
            {
                m_engine.ReportError(
                    AfxFormatString("duplicate label name : '%s'.", pFirst->GetLabelName()).c_str(),
                    pFirst->GetLine());
                nResult = 0;
            }
    for (int32_t i = 0; i < nCount; ++i)
    {
        c_atom* pAtom = m_table.GetAt(i);
        if (auto* pGoto = dynamic_cast<c_goto_atom*>(pAtom))
        {
            c_atom* pTarget = nullptr;
            for (c_label_atom* pLabel : labels)
                if (sameLabel(pLabel, pGoto))
                {
                    pTarget = pLabel;
                    break;
                }
            if (!pTarget)
            {
                m_engine.ReportError(
                    AfxFormatString("label '%s' not found (or not in this sub).", pGoto->GetLabelName())
                        .c_str(),
                    pGoto->GetLine());
                nResult = 0;
            }
            // Stays null for an unknown label, which has been reported above and fails the
            // compile.
            pGoto->m_pnext = pTarget;
        }
        else if (auto* pCall = dynamic_cast<c_call_sub_atom*>(pAtom))
        {
            // Call statements hold only a name up to here. Script functions called inside
            // expressions were bound while parsing and need nothing in this step.
            c_routine_entry_atom* pEntry = m_table.FindRoutine(pCall->GetName(), 1);
            if (!pEntry)
                pEntry = m_table.FindRoutine(pCall->GetName(), 0);
            if (!pEntry)
            {
                m_engine.ReportError(AfxFormatString("sub '%s' not found", pCall->GetName()).c_str(),
                                     pCall->GetLine());
                nResult = 0;
                // Without an entry there is no parameter count to compare, so the loop moves on to
                // the next atom.
                continue;
            }
            pCall->m_psub_entry = pEntry;
            if (pEntry->GetParameterCount() < pCall->GetArgumentCount())
            {
                m_engine.ReportError("too many parameters in sub/function call.", pCall->GetLine());
                nResult = 0;
            }
            else if (pEntry->GetParameterCount() > pCall->GetArgumentCount())
            {
                m_engine.ReportError("not enough parameters in sub/function call.", pCall->GetLine());
                nResult = 0;
            }
        }
    }
    if (nCount == 0)
    {
        m_engine.ReportError("source is empty. nothing to execute.", -2);
        return 0;
    }
    if (bRoutines && pLastEnd)
    {
        // The routines fill the front of the table, so the main code starts behind the last
        // routine end. With 10 atoms and that end at position 6, the entry is the atom at 7; with
        // the end at 9 there is no main code to start.
        if (nLastEnd == nCount - 1)
        {
            m_engine.ReportError("cannot find entry after last 'endsub'.", -2);
            nResult = 0;
        }
        else
            m_table.SetEntry(m_table.GetAt(nLastEnd + 1));
    }
    else if (nCount > 0)
        m_table.SetEntry(m_table.GetAt(0));
    return nResult;
}
