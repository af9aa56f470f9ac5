// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support of the script engine: AdaptorAssembler puts Adaptor programs together from atoms
// and expression trees without the parser, and runs them on a thread of its own (with the stack
// the interpreter thread gets) while it plays the host: it records the errors the run reports and
// halts nowhere (no breakpoints, run mode 1).
//
// Statements are appended in written order, one line each from 0; every statement becomes the
// successor of those before it that left their next link open (as the parser's pending links
// do), blocks are given as functions that append the body, and goto statements are bound to the
// label of the same name and routine when the program runs. Subs and functions come first; the
// first statement after them is where the run starts. A program that leaves a link open at its
// end ends the run there.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/atoms/c_routine_entry_atom.h"
#include "basic/c_atom_table.h"
#include "basic/c_call_stack.h"
#include "basic/c_engine_notifier.h"
#include "basic/extensions/c_ext_func_entry.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class c_assign_atom;
class c_ext_sub_atom;
class c_obj_function_atom;
class c_obj_levels;
class c_obj_sub_atom;
class cobject;
class c_atom;
class c_call_sub_atom;
class c_do_atom;
class c_end_sub_atom;
class c_expression;
class c_for_atom;
class c_goto_atom;
class c_if_atom;
class c_label_atom;
class c_while_atom;

class AdaptorAssembler : public c_engine_notifier
{
public:
    using Block = std::function<void()>;
    struct Parameter
    {
        const char* pszName;
        int32_t nType = BasicVariant::kInteger; // with bTyped: the type declared with "as"
        int bTyped = 0;
    };
    struct Error
    {
        int32_t nLine;
        std::string text;
    };

    AdaptorAssembler();
    ~AdaptorAssembler() override;

    c_call_stack& Stack() { return m_callStack; }
    c_atom_table& Table() { return m_table; }

    // ---- Expressions; each node belongs to the statement or node it is handed to ----
    c_expression* Int(int32_t nValue);
    c_expression* Float(double dValue);
    c_expression* Str(const char* pszText);
    c_expression* Var(const char* pszName);
    // A binary operator (c_expression::kAdd ... kXor).
    c_expression* Op(int32_t nKind, c_expression* pLeft, c_expression* pRight);
    // c_expression::kNot or kNegate.
    c_expression* Unary(int32_t nKind, c_expression* pOperand);
    c_expression* Call(c_routine_entry_atom* pFunction, std::vector<c_expression*> arguments = {});
    c_expression* Extension(BasicExtensionProc pProc, std::vector<c_expression*> arguments = {});
    // A member path: one level per object with its index expressions, in written order.
    struct Level
    {
        cobject* pObject;
        std::vector<c_expression*> indexes;
    };
    static c_obj_levels* Path(std::vector<Level> levels);
    // Reads of a property or a function's value at the end of the path.
    c_expression* Property(std::vector<Level> path, const char* pszName);
    c_expression* Method(std::vector<Level> path, const char* pszName,
                         std::vector<c_expression*> arguments = {});

    // ---- Statements ----
    c_assign_atom* Assign(const char* pszName, c_expression* pValue);
    // name = name + value: how the tests trace what a run does.
    c_assign_atom* Append(const char* pszName, c_expression* pValue);
    // path.name = value
    c_assign_atom* AssignProperty(std::vector<Level> path, const char* pszName, c_expression* pValue);
    // Host calls as statements: an extension procedure, a host object function or sub.
    c_ext_sub_atom* ExtensionStatement(BasicExtensionProc pProc, std::vector<c_expression*> arguments = {});
    c_obj_function_atom* MethodStatement(std::vector<Level> path, const char* pszName,
                                         std::vector<c_expression*> arguments = {});
    c_obj_sub_atom* SubStatement(std::vector<Level> path, const char* pszName,
                                 std::vector<c_expression*> arguments = {});
    // Appends any atom whose successor is its m_pnext, on the next line.
    template <class Atom> Atom* Statement(Atom* pAtom)
    {
        Link(pAtom, &pAtom->m_pnext);
        return pAtom;
    }
    int32_t NextLine() { return m_nLine++; }
    c_call_sub_atom* CallSub(c_routine_entry_atom* pRoutine, std::vector<c_expression*> arguments = {});
    c_if_atom* If(c_expression* pCondition, const Block& thenPart, const Block& elsePart = {});
    c_while_atom* While(c_expression* pCondition, const Block& body);
    // do ... loop without condition, or with one before (after do) or after (after loop) the body;
    // nKind c_do_atom::kWhile or kUntil.
    c_do_atom* Do(const Block& body);
    c_do_atom* DoBefore(int32_t nKind, c_expression* pCondition, const Block& body);
    c_do_atom* DoAfter(int32_t nKind, c_expression* pCondition, const Block& body);
    // pStep may be null.
    c_for_atom* For(const char* pszCounter, c_expression* pStart, c_expression* pLimit, c_expression* pStep,
                    const Block& body);
    c_label_atom* Label(const char* pszName);
    c_goto_atom* Goto(const char* pszLabel);
    // A routine: its entry, the body, its end. The entry is given to the body, so it can call itself.
    c_routine_entry_atom* Sub(const char* pszName, std::vector<Parameter> parameters,
                              const std::function<void(c_routine_entry_atom*)>& body);
    c_routine_entry_atom* Function(const char* pszName, std::vector<Parameter> parameters,
                                   const std::function<void(c_routine_entry_atom*)>& body);
    // A function without parameters that appends the mark to the global text "trace" and returns
    // nResult: the trace shows whether and in which order it ran. The main program must give
    // "trace" a value first.
    c_routine_entry_atom* MarkingFunction(const char* pszName, const char* pszMark, int32_t nResult);
    // The end atom of the latest routine.
    c_end_sub_atom* LastRoutineEnd() const { return m_pLastEnd; }

    // ---- Running ----
    // Binds the jumps, runs the program in mode 1 on a thread with the interpreter's stack (or
    // the one given) and returns when the run has ended.
    void Run(SIZE_T nStackSize = c_atom_table::kThreadStackSize);
    // The global variable's value (integer 0 when there is none) and its text.
    BasicVariant Global(const char* pszName);
    std::string Text(const char* pszName);
    bool HasGlobal(const char* pszName);
    const std::vector<Error>& Errors() const { return m_errors; }

    // ---- The host ----
    void PostToHost(UINT, WPARAM, LPARAM) override {}
    void ReportError(const char* pszText, int32_t nLine) override;
    bool IsStopRequested() const override { return m_bStop.load(); }
    // The host's stop flag (the engine sets the I/O event as well; tests do that themselves).
    void RequestStop() { m_bStop.store(true); }
    // Beeps are recorded, "frequency/milliseconds" each.
    void Beep(int32_t nFrequency, int32_t nMilliseconds) override;
    const std::vector<std::string>& Beeps() const { return m_beeps; }

private:
    c_expression* Node(int32_t nKind);
    void Link(c_atom* pAtom, c_atom** ppNext);
    // Appends the atom, links the open links to it and returns it.
    template <class Atom> Atom* Place(Atom* pAtom);
    // Appends a loop's body: its end leads back to the head; an empty body is the head itself.
    void LoopBody(c_atom* pHead, c_atom** ppLoop, const Block& body);
    c_routine_entry_atom* Routine(const char* pszName, int bSub, std::vector<Parameter> parameters,
                                  const std::function<void(c_routine_entry_atom*)>& body);
    void BindJumps();

    c_call_stack m_callStack;
    c_atom_table m_table;
    std::vector<c_atom**> m_open; // next links waiting for the statement to come
    int32_t m_nLine = 0;
    std::string m_routine;     // the routine being written; empty in the main program
    c_atom* m_pMain = nullptr; // the first main statement
    c_end_sub_atom* m_pLastEnd = nullptr;
    std::vector<Error> m_errors;
    std::vector<std::string> m_beeps;
    std::atomic<bool> m_bStop{false};
};
