// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_parser, the compiler of an Adaptor script. It reads the engine's loaded text
// token by token, builds one atom per statement in the atom table (in source order, every atom's
// next links pointing at the atom that runs after it) with the expression trees inside them, and
// links the program: jumps to their labels, calls to their routines, the entry after the last
// routine. Every message goes through the engine's error report with its line.
//
// A script holds its subs and functions first and its main statements after the last
// endsub/endfunction. Expressions, argument lists and statement blocks nest at most
// kMaxNesting levels: the compile runs on the caller's thread, whose stack it must not exhaust.
#pragma once

#include "basic/c_sub_table.h"

#include "core/WinTypes.h"

#include <cstdint>
#include <functional>
#include <string>

class c_atom;
class c_atom_table;
class c_call_stack;
class c_engine;
class c_expression;
class c_link_list;
struct c_ext_func_entry;
class c_obj_get;
class c_obj_levels;
class cobject;
class c_routine_entry_atom;

class c_parser
{
public:
    // What a statement list returns; or-ed, the closing keywords a list accepts.
    enum ParseResult : int32_t
    {
        kError = 1,
        kSingle = 2,
        kElse = 4,
        kEndif = 8,
        kNext = 16,
        kWend = 32,
        kEndsub = 64,
        kLoop = 128,
        kEnd = 256, // end of the text, or endfunction
    };
    // The mask of the one statement after then or else.
    static constexpr int32_t kSingleStatement = 0xFFFF;
    static constexpr int32_t kMaxNesting = 256;
    // The stack a compile leaves unused on its thread: nesting stops before it.
    static constexpr ULONG_PTR kStackReserve = 64 * 1024;

    // The text is the engine's loaded source; the atoms go to the table.
    c_parser(c_engine& engine, c_atom_table& table, c_call_stack& callStack);
    c_parser(const c_parser&) = delete;
    c_parser& operator=(const c_parser&) = delete;

    // 1 when the whole text compiled and linked; 0 after at least one message (the caller then
    // discards the atoms built). The table must be empty before.
    int Compile();

private:
    int ScanRoutines();
    int ParseRoutine(int bSub);
    int ParseParameters(c_routine_entry_atom* pEntry);
    int ParseStatements(c_link_list& pending, int32_t nMask);
    int ParseStatement(c_link_list& pending, int32_t nMask);
    int CheckBlockEnd(int32_t nMask);
    int Link();

    // The statement forms; each returns a ParseResult, or 0 when the list goes on.
    int ParseAssignment(c_link_list& pending, int32_t nMask);
    int ParseCall(c_link_list& pending, int32_t nMask);
    int ParseExtCallStatement(c_link_list& pending, int32_t nMask);
    int ParseIf(c_link_list& pending, int32_t nMask);
    int ParseWhile(c_link_list& pending, int32_t nMask);
    int ParseFor(c_link_list& pending, int32_t nMask);
    int ParseDo(c_link_list& pending, int32_t nMask);
    int ParseGoto(c_link_list& pending, int32_t nMask);
    int ParseLabel(c_link_list& pending, int32_t nMask);
    int ParsePrint(c_link_list& pending, int32_t nMask);
    int ParseInput(c_link_list& pending, int32_t nMask);
    int ParseDim(c_link_list& pending, int32_t nMask);
    int ParseDialog(c_link_list& pending, int32_t nMask);
    int ParseSimple(c_link_list& pending, int32_t nMask, c_atom* pAtom, c_atom** ppNext, const char* pszWord);
    int ParseEnd(c_link_list& pending, int32_t nMask);
    int ParseClosingKeyword(c_link_list& pending, int32_t nMask);
    // A loop's closing keyword was found: the body and the outer links lead back to the head.
    int CloseLoop(c_link_list& pending, c_link_list& body, c_atom* pHead, c_atom** ppExit, int32_t nMask);

    // Closing step: in single-statement mode 2, else (after a read, unless bRead is false) the
    // block-end check.
    int Close(int32_t nMask, bool bRead = true);
    // The closing step of a form that ends on ")": in single-statement mode the token after it
    // is made current.
    int CloseAfterParenthesis(int32_t nMask);
    // Points every pending link at the atom and appends it to the table.
    void Place(c_link_list& pending, c_atom* pAtom);
    static void PointAt(c_link_list& pending, c_atom* pAtom);

    // The expression levels, lowest precedence first.
    c_expression* ParseExpression();
    // An expression that must be there: nothing after the message (unless nesting stopped the
    // compile, which has said so).
    c_expression* ParseRequired(const char* pszFailure);
    c_expression* ParseLogical();
    c_expression* ParseComparison();
    c_expression* ParseSum();
    c_expression* ParseTerm();
    c_expression* ParsePrimary();
    // One left-associative binary level over the operands of the next.
    c_expression* ParseLevel(int32_t (*pKindOf)(int32_t), c_expression* (c_parser::*pOperand)());
    c_expression* ParseFunctionCall(const char* pszName);
    c_expression* ParseExtFunctionCall();
    // The arguments of an extension call, after its "(" up to its ")", with the count check; 0
    // after a message.
    int ReadExtArguments(const c_ext_func_entry& entry, bool bSub,
                         const std::function<void(c_expression*)>& add);
    c_expression* NewNode(int32_t nKind);

    // Host object member chains: the objects named (each a level with its indexes) up to the
    // first member that is no child object, whose name is left in member with its object.
    int ReadObjectPath(c_obj_levels& path, cobject*& pObject, std::string& member, bool bStatement);
    c_obj_get* ParseObjectExpression();
    int ParseObjectStatement(c_link_list& pending, int32_t nMask);

    int32_t Token() const;
    int32_t Next();
    int32_t Line() const;
    void Report(const char* pszText);
    // The nesting guard of expressions and statement lists: false (after its message) when the
    // level is one too deep or the thread's stack runs short. A statement list keeps more stack back
    // (nExtraReserve) than an expression, so deep blocks are reported as such and not by the expression of
    // their innermost statement.
    bool Enter(int32_t nDepth, const char* pszMessage, ULONG_PTR nExtraReserve = 0);

    c_engine& m_engine;
    c_atom_table& m_table;
    c_call_stack& m_callStack;
    c_sub_table m_routines;
    int32_t m_nMainStart = 0;
    c_routine_entry_atom* m_pRoutine = nullptr; // the routine being parsed; null in the main program
    int32_t m_nStatementDepth = 0;
    int32_t m_nExpressionDepth = 0;
    ULONG_PTR m_nStackFloor = 0; // the lowest frame address nesting may reach; 0 for no check
    int32_t m_nReports = 0;      // messages given through Report
    bool m_bTooDeep = false;
    bool m_bFailedInIf = false; // an error inside an if, after which parsing went on // the nesting message
                                // was given: the compile stops
};
