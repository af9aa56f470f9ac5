// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_call_stack, the variable scopes of a running script: level 0 holds the global
// variables of the main program, and every sub or function call under way adds one level, a name
// table (c_name_table) that also records where the call made from it returns to. Each level also
// keeps the pass state of the for and do statements run in it (c_pass_state).
//
// The levels are allocated one at a time and kept for reuse above the top (each is cleared when a
// call takes it); they never move in memory, but the entries of a name table do when it grows
// (see c_name_table). The depth is bounded: Push refuses a level beyond kMaxDepth above the
// global one, so a script that recurses without end can be stopped before it exhausts memory.
// The interpreter thread pushes, pops and resolves; the host reads counts and variables only
// while the script is halted.
#pragma once

#include "basic/c_name_table.h"
#include "basic/c_pass_state.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class c_atom;

// What a statement or an expression node found last in the call stack (the variable a name
// resolved to, a statement's pass state), kept with the call stack's layout generation at that
// moment: while the generation is unchanged (no call level pushed or popped, no variable added,
// declared or cleared, no table grown), looking it up again would give the same object, so the
// cached one is used without a search.
template <typename T> struct c_generation_cache
{
    uint64_t nGeneration = 0; // 0: nothing cached
    T* pItem = nullptr;
};
using c_resolve_cache = c_generation_cache<BasicVariant>;
using c_pass_state_cache = c_generation_cache<c_pass_state>;

class c_call_stack
{
public:
    static constexpr int32_t kMaxDepth = 1000;

    // One level (the global one), top 0.
    c_call_stack();
    c_call_stack(const c_call_stack&) = delete;
    c_call_stack& operator=(const c_call_stack&) = delete;
    ~c_call_stack();

    // Starts a call: the current level records the return point (null for a call made from an
    // expression), the next level becomes current and starts empty, a new one allocated when
    // needed. 1 done; 0 (nothing changed) when the call would lie more than kMaxDepth levels above
    // the global one.
    int Push(c_atom* pReturnPoint);
    // Ends the call of the current level and returns the return point recorded in the level that
    // is current again. At the global level nothing happens and the answer is null.
    c_atom* Pop();
    // 1 when a call is under way and it was made from an expression (the level below records no
    // return point); else 0.
    int IsExpressionCall() const;

    // The variable the name stands for: the current level's variable of that name, else the
    // global one, else a new variable (integer 0, no fixed type) in the current level. The
    // reference is valid until the next call that may grow that level's table.
    BasicVariant& Resolve(const char* pszName);
    // Resolve through the caller's cache (see c_resolve_cache).
    BasicVariant& Resolve(const char* pszName, c_resolve_cache& cache)
    {
        return Through(cache, [&]() -> BasicVariant& { return Resolve(pszName); });
    }
    // The name table operations on the current level.
    void SetValue(const char* pszName, const BasicVariant& value);
    void Declare(const char* pszName, int32_t nType);

    // The variables of the running call: 0 while the main program runs.
    int32_t GetLocalCount() const;
    int32_t GetGlobalCount() const;
    // Assigns the variable at the position of the current level (the global level) to value
    // (BasicVariant::Assign) and gives value its name; 0 for a position outside the variables.
    int GetLocal(int32_t nIndex, BasicVariant& value);
    int GetGlobal(int32_t nIndex, BasicVariant& value);

    // The pass state of the statement in the current level, a fresh one (first pass) at its first
    // use there. The reference stays valid until the level is popped or the stack cleared.
    c_pass_state& GetPassState(const c_atom* pStatement);
    c_pass_state& GetPassState(const c_atom* pStatement, c_pass_state_cache& cache)
    {
        return Through(cache, [&]() -> c_pass_state& { return GetPassState(pStatement); });
    }
    // Raised by every change of the levels' layout; never 0.
    uint64_t GetGeneration() const { return m_nGeneration; }

    // Clears every allocated level and makes the global level current; the levels stay allocated.
    void Clear();

    int32_t GetTop() const { return m_nTop; }
    // The levels allocated so far.
    int32_t GetCapacity() const { return static_cast<int32_t>(m_levels.size()); }
    c_name_table& GetCurrentTable() { return m_levels[static_cast<size_t>(m_nTop)]->table; }
    c_name_table& GetGlobalTable() { return m_levels[0]->table; }

private:
    struct Level
    {
        c_name_table table;
        std::unordered_map<const c_atom*, c_pass_state> passStates; // by statement
    };
    static int GetVariable(c_name_table& table, int32_t nIndex, BasicVariant& value);

    // Adds a level whose table counts its changes in the generation.
    void AddLevel();
    // The cached object while the generation holds, else the lookup's (which may change the
    // generation), then cached.
    template <typename T, typename Lookup> T& Through(c_generation_cache<T>& cache, Lookup lookup)
    {
        if (cache.nGeneration == m_nGeneration)
            return *cache.pItem;
        T& item = lookup();
        cache.nGeneration = m_nGeneration;
        cache.pItem = &item;
        return item;
    }

    std::vector<std::unique_ptr<Level>> m_levels; // index 0: the globals
    int32_t m_nTop = 0;
    uint64_t m_nGeneration = 1;
};
