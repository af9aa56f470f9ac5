// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_do_atom (kind 3), the head of a do ... loop. The loop has at most one
// condition: after do, tested before every pass, or after loop, tested once the body has run (so
// that body runs at least once); "while" loops while it is true, "until" until it is true; true
// means an integer conversion other than 0. Without a condition the loop repeats until a goto or
// end leaves it. The body's last statement leads back here.
//
// For the condition after loop, the statement keeps whether a pass is under way (the first-pass
// flag) in the pass state of the call level it runs in (c_call_stack::GetPassState), so the
// loops of different calls of a routine never share it.
#pragma once

#include "basic/atoms/c_atom.h"

#include <cstdint>
#include <memory>

class c_call_stack;
class c_expression;

class c_do_atom : public c_atom
{
public:
    static constexpr int32_t kKind = 3;
    // The condition kinds.
    static constexpr int32_t kUntil = 0;
    static constexpr int32_t kWhile = 1;

    c_do_atom(c_atom_table& table, c_call_stack& callStack, int32_t nLine);
    // Deletes the condition.
    ~c_do_atom() override;

    // The condition written after do, or the one written after loop; owned from then on (a
    // statement has at most one, the parser sets one of them).
    void SetConditionBefore(c_expression* pCondition);
    void SetConditionAfter(c_expression* pCondition);
    // kWhile (the initial kind) or kUntil.
    void SetConditionKind(int32_t nKind) { m_nConditionKind = nKind; }
    int32_t GetConditionKind() const { return m_nConditionKind; }

    // The first statement of the body (the atom itself when the body is empty).
    c_atom* m_ploop = nullptr;
    // The statement after loop.
    c_atom* m_pexit = nullptr;

    void Execute() override;

private:
    // Whether the condition lets the loop go on: true while it holds for kWhile, while it does not
    // for kUntil.
    bool GoesOn(const c_expression& condition) const;

    c_call_stack& m_callStack;
    std::unique_ptr<c_expression> m_pbefore;
    std::unique_ptr<c_expression> m_pafter;
    int32_t m_nConditionKind = kWhile;
};
