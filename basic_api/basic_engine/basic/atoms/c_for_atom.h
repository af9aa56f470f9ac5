// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_for_atom (kind 1), the head of a for ... next loop. The body's last statement
// (next names no variable) leads back here.
//
// When the loop starts, the start is evaluated and assigned to the counter (which converts when
// it has a fixed type), then the limit and the step are evaluated once; without a step the loop
// counts down by 1 when the start is greater than the limit, else up by 1; a step of 0 counts as
// ascending. The limit is inclusive: the body runs while the counter has not passed it. Each
// later pass reads the counter again (the body may change it), adds the step (the + rule: an
// integer when both are integers) and assigns the sum; the loop ends when the sum lies beyond
// the limit, so the counter ends one step past it (1 to 3 leaves 4, 3 to 1 leaves 0, 1 to 0 step
// 1 skips the body and leaves 1). Changing the limit's variable changes nothing. A loop with an
// empty body leaves at once and touches nothing.
//
// The running state (first pass, descending, limit and step values) is kept in the pass state of
// the call level the statement runs in (c_call_stack::GetPassState), so a routine that calls
// itself from inside the loop runs a loop of its own and every level completes its passes; it is
// reset when the loop ends through its test, and a loop left by goto keeps it.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/atoms/c_atom.h"
#include "basic/c_call_stack.h"

#include <cstdint>
#include <memory>

class c_expression;

class c_for_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 1;

    c_for_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine);
    // Deletes the expressions.
    ~c_for_atom() override;

    // The counter's name, copied with at most 64 characters.
    void SetVariableName(const char* pszName);
    const char* GetVariableName() const { return m_varname; }
    // The expressions, owned from then on; the step may stay unset.
    void SetStart(c_expression* pStart);
    void SetLimit(c_expression* pLimit);
    void SetStep(c_expression* pStep);

    // The first statement of the body (the atom itself when the body is empty).
    c_atom* m_ploop = nullptr;
    // The statement after next.
    c_atom* m_pexit = nullptr;

    void Execute() override;

private:
    // The loop starts; the next statement is the body when the counter lies within the limit.
    void Start(c_pass_state& state);
    // A later pass, reached from the end of the body.
    void Step(c_pass_state& state);
    // The loop has ended through its test; the next execution starts it afresh.
    void Leave(c_pass_state& state);

    c_call_stack& m_callStack;
    char m_varname[BasicVariant::kMaxNameLength + 1] = {};
    std::unique_ptr<c_expression> m_pstart;
    std::unique_ptr<c_expression> m_plimit;
    std::unique_ptr<c_expression> m_pstep;
    c_resolve_cache m_cache;         // where the counter resolved
    c_pass_state_cache m_stateCache; // this level's pass state
};
