// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the call levels of a running script and the scope rule over them.
#include "basic/c_call_stack.h"

// Keeps the levels in one vector, with the globals at index 0 and m_nTop marking the running call.
// Push and Pop move that index and leave the level objects allocated for reuse, so a level above
// the top may still hold old variables. Resolve looks in the current level and then in the
// globals, never in the callers between, and creates an unknown name in the current level.
c_call_stack::c_call_stack()
{
    AddLevel();
}

void c_call_stack::AddLevel()
{
    m_levels.push_back(std::make_unique<Level>());
    m_levels.back()->table.SetGeneration(&m_nGeneration);
}

c_call_stack::~c_call_stack() = default;

int c_call_stack::Push(c_atom* pReturnPoint)
{
    // The globals take index 0, so with a bound of 1000 the 1000th call enters at m_nTop 999 and
    // the next is refused.
    if (m_nTop >= kMaxDepth)
        return 0;
    if (m_nTop + 1 == GetCapacity())
        AddLevel();
    // Stored in the caller's level before the index moves, which is why Pop reads it after
    // stepping back.
    m_levels[static_cast<size_t>(m_nTop)]->table.SetReturnPoint(pReturnPoint);
    ++m_nTop;
    Level& level = *m_levels[static_cast<size_t>(m_nTop)];
    level.table.Clear();
    level.passStates.clear();
    ++m_nGeneration;
    return 1;
}

c_atom* c_call_stack::Pop()
{
    if (m_nTop == 0)
        return nullptr;
    m_levels[static_cast<size_t>(m_nTop)]->passStates.clear();
    --m_nTop;
    ++m_nGeneration;
    return m_levels[static_cast<size_t>(m_nTop)]->table.GetReturnPoint();
}

int c_call_stack::IsExpressionCall() const
{
    return m_nTop > 0 && m_levels[static_cast<size_t>(m_nTop) - 1]->table.GetReturnPoint() == nullptr ? 1 : 0;
}

BasicVariant& c_call_stack::Resolve(const char* pszName)
{
    c_name_table& current = GetCurrentTable();
    if (current.Find(pszName))
        return current.GetAt(current.GetLastMatch());
    c_name_table& global = GetGlobalTable();
    if (global.Find(pszName))
        return global.GetAt(global.GetLastMatch());
    return current.FindOrCreate(pszName);
}

void c_call_stack::SetValue(const char* pszName, const BasicVariant& value)
{
    // Unlike Resolve, this does not fall back to the globals: inside a call, a global's name is
    // set in the call's own level.
    GetCurrentTable().SetValue(pszName, value);
}

void c_call_stack::Declare(const char* pszName, int32_t nType)
{
    GetCurrentTable().Declare(pszName, nType);
}

int32_t c_call_stack::GetLocalCount() const
{
    return m_nTop > 0 ? m_levels[static_cast<size_t>(m_nTop)]->table.GetCount() : 0;
}

int32_t c_call_stack::GetGlobalCount() const
{
    return m_levels[0]->table.GetCount();
}

int c_call_stack::GetVariable(c_name_table& table, int32_t nIndex, BasicVariant& value)
{
    if (nIndex < 0 || nIndex >= table.GetCount())
        return 0;
    const BasicVariant& variable = table.GetAt(nIndex);
    value.Assign(variable);
    value.SetName(variable.GetName());
    return 1;
}

int c_call_stack::GetLocal(int32_t nIndex, BasicVariant& value)
{
    if (m_nTop == 0)
        return 0;
    return GetVariable(GetCurrentTable(), nIndex, value);
}

int c_call_stack::GetGlobal(int32_t nIndex, BasicVariant& value)
{
    return GetVariable(GetGlobalTable(), nIndex, value);
}

c_pass_state& c_call_stack::GetPassState(const c_atom* pStatement)
{
    // A first request inserts a default state; as the states belong to the level, a recursive call
    // gets its own for the same statement.
    return m_levels[static_cast<size_t>(m_nTop)]->passStates[pStatement];
}

void c_call_stack::Clear()
{
    for (std::unique_ptr<Level>& level : m_levels)
    {
        level->table.Clear();
        level->table.SetReturnPoint(nullptr);
        level->passStates.clear();
    }
    m_nTop = 0;
    ++m_nGeneration;
}
