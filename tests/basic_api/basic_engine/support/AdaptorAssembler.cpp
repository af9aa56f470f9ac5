// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support of the script engine: programs put together from atoms, and their runs.
#include "basic_api/basic_engine/support/AdaptorAssembler.h"

#include "basic/atoms/c_assign_atom.h"
#include "basic/atoms/c_call_sub_atom.h"
#include "basic/atoms/c_do_atom.h"
#include "basic/atoms/c_ext_sub_atom.h"
#include "basic/atoms/c_obj_function_atom.h"
#include "basic/atoms/c_obj_sub_atom.h"
#include "basic/atoms/c_end_sub_atom.h"
#include "basic/atoms/c_for_atom.h"
#include "basic/atoms/c_goto_atom.h"
#include "basic/atoms/c_if_atom.h"
#include "basic/atoms/c_label_atom.h"
#include "basic/atoms/c_routine_entry_atom.h"
#include "basic/atoms/c_while_atom.h"
#include "basic/c_expression.h"
#include "basic/extensions/c_ext_func.h"
#include "basic/objects/c_obj_function.h"
#include "basic/objects/c_obj_get.h"
#include "basic/objects/c_obj_levels.h"
#include "basic/objects/c_obj_prop.h"
#include "basic/objects/c_obj_set.h"
#include "basic/objects/c_obj_sub.h"

#include "core/Threads.h"

#include <gtest/gtest.h>

#include <cstring>

// The call stack is declared before the table, so it exists when the table takes it and is
// destroyed after it. The table also gets this object as its notifier while the error and beep
// lists are not constructed yet, so nothing may be reported before this constructor ends.
AdaptorAssembler::AdaptorAssembler() : m_table(m_callStack, this) {}

AdaptorAssembler::~AdaptorAssembler() = default;

// ---- Expressions ----

c_expression* AdaptorAssembler::Node(int32_t nKind)
{
    // Every node is tied to this assembler's call stack and table, so a tree cannot be used in the
    // program of another assembler.
    auto* pNode = new c_expression(m_callStack, m_table);
    pNode->SetKind(nKind);
    return pNode;
}

c_expression* AdaptorAssembler::Int(int32_t nValue)
{
    c_expression* pNode = Node(c_expression::kConstant);
    pNode->SetConstant(BasicVariant(nValue));
    return pNode;
}

c_expression* AdaptorAssembler::Float(double dValue)
{
    c_expression* pNode = Node(c_expression::kConstant);
    BasicVariant value;
    value.SetFloating(dValue);
    pNode->SetConstant(value);
    return pNode;
}

c_expression* AdaptorAssembler::Str(const char* pszText)
{
    c_expression* pNode = Node(c_expression::kConstant);
    BasicVariant value;
    value.SetString(pszText);
    pNode->SetConstant(value);
    return pNode;
}

c_expression* AdaptorAssembler::Var(const char* pszName)
{
    c_expression* pNode = Node(c_expression::kVariable);
    pNode->SetName(pszName);
    return pNode;
}

c_expression* AdaptorAssembler::Op(int32_t nKind, c_expression* pLeft, c_expression* pRight)
{
    c_expression* pNode = Node(nKind);
    pNode->SetLeft(pLeft);
    pNode->SetRight(pRight);
    return pNode;
}

// The operand goes to the right side and the left side is not set.
c_expression* AdaptorAssembler::Unary(int32_t nKind, c_expression* pOperand)
{
    c_expression* pNode = Node(nKind);
    pNode->SetRight(pOperand);
    return pNode;
}

c_expression* AdaptorAssembler::Call(c_routine_entry_atom* pFunction, std::vector<c_expression*> arguments)
{
    c_expression* pNode = Node(c_expression::kFunctionCall);
    pNode->SetName(pFunction->GetName());
    // The call is bound to its entry here and not looked up by name later, so the function must
    // have been written already. For recursion, the body uses the entry it is given.
    pNode->SetRoutineEntry(pFunction);
    for (c_expression* pArgument : arguments)
        pNode->AddArgument(pArgument);
    return pNode;
}

c_expression* AdaptorAssembler::Extension(BasicExtensionProc pProc, std::vector<c_expression*> arguments)
{
    auto* pCall = new c_ext_func;
    pCall->SetProcedure(pProc);
    for (c_expression* pArgument : arguments)
        pCall->AddArgument(pArgument);
    c_expression* pNode = Node(c_expression::kExtensionCall);
    pNode->SetExtensionCall(pCall);
    return pNode;
}

// Levels and their indexes keep the written order. An empty list gives a path without levels, and
// the caller hands the new path to the object that uses it.
c_obj_levels* AdaptorAssembler::Path(std::vector<Level> levels)
{
    auto* pPath = new c_obj_levels;
    for (const Level& level : levels)
    {
        auto* pLevel = new c_obj_level;
        pLevel->SetObject(level.pObject);
        for (c_expression* pIndex : level.indexes)
            pLevel->AddIndex(pIndex);
        pPath->AddLevel(pLevel);
    }
    return pPath;
}

// The read holds the path and the member apart: c_obj_get gets either a property, as here, or a
// function, as in Method.
c_expression* AdaptorAssembler::Property(std::vector<Level> path, const char* pszName)
{
    auto* pRead = new c_obj_get;
    pRead->SetPath(Path(std::move(path)));
    auto* pProperty = new c_obj_prop;
    pProperty->SetName(pszName);
    pRead->SetProperty(pProperty);
    c_expression* pNode = Node(c_expression::kObjectRead);
    pNode->SetObjectRead(pRead);
    return pNode;
}

c_expression* AdaptorAssembler::Method(std::vector<Level> path, const char* pszName,
                                       std::vector<c_expression*> arguments)
{
    auto* pRead = new c_obj_get;
    pRead->SetPath(Path(std::move(path)));
    auto* pFunction = new c_obj_function;
    pFunction->SetName(pszName);
    for (c_expression* pArgument : arguments)
        pFunction->AddArgument(pArgument);
    pRead->SetFunction(pFunction);
    c_expression* pNode = Node(c_expression::kObjectRead);
    pNode->SetObjectRead(pRead);
    return pNode;
}

// ---- Statements ----

void AdaptorAssembler::Link(c_atom* pAtom, c_atom** ppNext)
{
    // Place must come first: it fills the links left open by earlier statements and clears the
    // list. If ppNext were opened before it, the atom would become its own successor.
    Place(pAtom);
    m_open = {ppNext};
}

c_assign_atom* AdaptorAssembler::AssignProperty(std::vector<Level> path, const char* pszName,
                                                c_expression* pValue)
{
    auto* pTarget = new c_obj_set;
    c_obj_levels* pPath = Path(std::move(path));
    auto* pProperty = new c_obj_prop;
    pProperty->SetName(pszName);
    // Unlike the read in Property, the written property is also given the object at the end of the
    // path, so the path has to be built before the property is complete.
    pProperty->SetObject(pPath->GetLastObject());
    pTarget->SetPath(pPath);
    pTarget->SetProperty(pProperty);
    // NextLine runs while the atom is constructed, so the line is taken before the atom is placed.
    // Expressions take no lines.
    auto* pAtom = Statement(new c_assign_atom(m_table, m_callStack, NextLine()));
    pAtom->SetPropertyTarget(pTarget);
    pAtom->SetExpression(pValue);
    return pAtom;
}

c_ext_sub_atom* AdaptorAssembler::ExtensionStatement(BasicExtensionProc pProc,
                                                     std::vector<c_expression*> arguments)
{
    auto* pAtom = Statement(new c_ext_sub_atom(m_table, NextLine()));
    pAtom->SetProcedure(pProc);
    for (c_expression* pArgument : arguments)
        pAtom->AddArgument(pArgument);
    return pAtom;
}

c_obj_function_atom* AdaptorAssembler::MethodStatement(std::vector<Level> path, const char* pszName,
                                                       std::vector<c_expression*> arguments)
{
    auto* pAtom = Statement(new c_obj_function_atom(m_table, NextLine()));
    pAtom->SetPath(Path(std::move(path)));
    auto* pFunction = new c_obj_function;
    pFunction->SetName(pszName);
    for (c_expression* pArgument : arguments)
        pFunction->AddArgument(pArgument);
    pAtom->SetFunction(pFunction);
    return pAtom;
}

c_obj_sub_atom* AdaptorAssembler::SubStatement(std::vector<Level> path, const char* pszName,
                                               std::vector<c_expression*> arguments)
{
    auto* pAtom = Statement(new c_obj_sub_atom(m_table, NextLine()));
    pAtom->SetPath(Path(std::move(path)));
    auto* pSub = new c_obj_sub;
    pSub->SetName(pszName);
    for (c_expression* pArgument : arguments)
        pSub->AddArgument(pArgument);
    pAtom->SetSub(pSub);
    return pAtom;
}

// The template can stay in this source file because the header's Statement reaches it through
// Link, which is not a template. Returning the concrete type lets callers open links such as
// m_ptrue or m_pexit.
template <class Atom> Atom* AdaptorAssembler::Place(Atom* pAtom)
{
    m_table.Append(pAtom);
    // Each open link is the address of a pointer field inside an earlier atom, so those atoms must
    // still exist here. Several can be open at once: after an If, the ends of both branches lead
    // to this atom.
    for (c_atom** ppLink : m_open)
        *ppLink = pAtom;
    // Without this, the next Place would overwrite the successors just set.
    m_open.clear();
    // An empty m_routine means the main program, so the first atom placed outside a routine
    // becomes the start of the run.
    if (!m_pMain && m_routine.empty())
        m_pMain = pAtom;
    return pAtom;
}

c_assign_atom* AdaptorAssembler::Assign(const char* pszName, c_expression* pValue)
{
    auto* pAtom = Place(new c_assign_atom(m_table, m_callStack, m_nLine++));
    pAtom->SetVariableName(pszName);
    pAtom->SetExpression(pValue);
    m_open = {&pAtom->m_pnext};
    return pAtom;
}

c_assign_atom* AdaptorAssembler::Append(const char* pszName, c_expression* pValue)
{
    // Each call builds a new variable node, since a node belongs to one tree only.
    return Assign(pszName, Op(c_expression::kAdd, Var(pszName), pValue));
}

c_call_sub_atom* AdaptorAssembler::CallSub(c_routine_entry_atom* pRoutine,
                                           std::vector<c_expression*> arguments)
{
    auto* pAtom = Place(new c_call_sub_atom(m_table, m_callStack, m_nLine++));
    pAtom->SetName(pRoutine->GetName());
    // The routine is bound directly; BindJumps handles only goto statements.
    pAtom->m_psub_entry = pRoutine;
    for (c_expression* pArgument : arguments)
        pAtom->AddArgument(pArgument);
    m_open = {&pAtom->m_pnext};
    return pAtom;
}

// Both blocks run right here and append their statements, so the atoms stand in the table as the
// if, the then part, the else part. With one assignment in the then part and no else part, two
// links remain open: the assignment's m_pnext and m_pfalse. Both get the statement that follows.
c_if_atom* AdaptorAssembler::If(c_expression* pCondition, const Block& thenPart, const Block& elsePart)
{
    auto* pAtom = Place(new c_if_atom(m_table, m_nLine++));
    pAtom->SetExpression(pCondition);
    m_open = {&pAtom->m_ptrue};
    if (thenPart)
        thenPart();
    // The else part reuses m_open, so the ends of the then part are set aside. If the then part is
    // empty, this is still m_ptrue itself, and a true condition goes on after the if. If it ends
    // in a goto, nothing is left to set aside.
    std::vector<c_atom**> afterThen = m_open;
    m_open = {&pAtom->m_pfalse};
    if (elsePart)
        elsePart();
    m_open.insert(m_open.end(), afterThen.begin(), afterThen.end());
    return pAtom;
}

// The caller opens the loop's exit only after this returns, because m_open serves the body in the
// meantime. The end of the loop gets no atom and no line of its own: a While with one assignment
// takes two lines.
void AdaptorAssembler::LoopBody(c_atom* pHead, c_atom** ppLoop, const Block& body)
{
    const int32_t nBefore = m_table.GetCount();
    m_open = {ppLoop};
    if (body)
        body();
    // An unchanged count means that the body appended nothing. Otherwise ppLoop already points to
    // the body's first atom, and the links still open at the body's end lead back to the head. A
    // body that ends in a goto has none.
    if (m_table.GetCount() == nBefore)
        *ppLoop = pHead;
    else
        for (c_atom** ppLink : m_open)
            *ppLink = pHead;
    // The links back to the head are finished; left open, they would be redirected to the
    // statement after the loop.
    m_open.clear();
}

c_while_atom* AdaptorAssembler::While(c_expression* pCondition, const Block& body)
{
    auto* pAtom = Place(new c_while_atom(m_table, m_nLine++));
    pAtom->SetExpression(pCondition);
    LoopBody(pAtom, &pAtom->m_ploop, body);
    m_open = {&pAtom->m_pexit};
    return pAtom;
}

c_do_atom* AdaptorAssembler::Do(const Block& body)
{
    auto* pAtom = Place(new c_do_atom(m_table, m_callStack, m_nLine++));
    LoopBody(pAtom, &pAtom->m_ploop, body);
    // The exit is opened even without a condition, so the statement after the loop is linked as it
    // is for the other loops.
    m_open = {&pAtom->m_pexit};
    return pAtom;
}

// The kind says how the condition is read, while the setter, SetConditionBefore or
// SetConditionAfter, says where it is tested. DoAfter differs from this only in that setter.
c_do_atom* AdaptorAssembler::DoBefore(int32_t nKind, c_expression* pCondition, const Block& body)
{
    auto* pAtom = Place(new c_do_atom(m_table, m_callStack, m_nLine++));
    pAtom->SetConditionKind(nKind);
    pAtom->SetConditionBefore(pCondition);
    LoopBody(pAtom, &pAtom->m_ploop, body);
    m_open = {&pAtom->m_pexit};
    return pAtom;
}

c_do_atom* AdaptorAssembler::DoAfter(int32_t nKind, c_expression* pCondition, const Block& body)
{
    auto* pAtom = Place(new c_do_atom(m_table, m_callStack, m_nLine++));
    pAtom->SetConditionKind(nKind);
    pAtom->SetConditionAfter(pCondition);
    LoopBody(pAtom, &pAtom->m_ploop, body);
    m_open = {&pAtom->m_pexit};
    return pAtom;
}

c_for_atom* AdaptorAssembler::For(const char* pszCounter, c_expression* pStart, c_expression* pLimit,
                                  c_expression* pStep, const Block& body)
{
    auto* pAtom = Place(new c_for_atom(m_table, m_callStack, m_nLine++));
    pAtom->SetVariableName(pszCounter);
    pAtom->SetStart(pStart);
    pAtom->SetLimit(pLimit);
    // Without a step the setter is not called, and the atom keeps the step it was constructed
    // with.
    if (pStep)
        pAtom->SetStep(pStep);
    LoopBody(pAtom, &pAtom->m_ploop, body);
    m_open = {&pAtom->m_pexit};
    return pAtom;
}

c_label_atom* AdaptorAssembler::Label(const char* pszName)
{
    auto* pAtom = Place(new c_label_atom(m_table, m_nLine++));
    pAtom->SetLabelName(pszName);
    // The routine name, empty in the main program, lets the same label name occur in several
    // routines without mixing up their jumps.
    pAtom->SetRoutineName(m_routine.c_str());
    m_open = {&pAtom->m_pnext};
    return pAtom;
}

// The target stays unset until BindJumps, so a goto may name a label that is written later.
c_goto_atom* AdaptorAssembler::Goto(const char* pszLabel)
{
    auto* pAtom = Place(new c_goto_atom(m_table, m_nLine++));
    pAtom->SetLabelName(pszLabel);
    pAtom->SetRoutineName(m_routine.c_str());
    // Nothing falls through a jump.
    return pAtom;
}

c_routine_entry_atom* AdaptorAssembler::Routine(const char* pszName, int bSub,
                                                std::vector<Parameter> parameters,
                                                const std::function<void(c_routine_entry_atom*)>& body)
{
    // The name must be set before the entry is placed, or Place would take the entry for the first
    // main statement. Labels and gotos in the body store it too.
    m_routine = pszName;
    // Place links whatever is open to the entry. After a main statement that would let the main
    // program run into the routine, which is why routines are written first.
    auto* pEntry = Place(new c_routine_entry_atom(m_table, m_callStack, m_nLine++));
    pEntry->SetName(pszName);
    pEntry->SetIsSub(bSub);
    for (const Parameter& parameter : parameters)
        pEntry->AddParameter(parameter.pszName, parameter.nType, parameter.bTyped);
    // With an empty body this link goes straight to the end atom.
    m_open = {&pEntry->m_pnext};
    if (body)
        body(pEntry);
    // All links still open in the body lead to the end atom. Its own successor is not opened, so
    // the routine does not continue into the next statement written. The name is cleared only
    // afterwards, so that the end atom is not taken for the main start either.
    m_pLastEnd = Place(new c_end_sub_atom(m_table, m_callStack, m_nLine++));
    m_routine.clear();
    return pEntry;
}

c_routine_entry_atom* AdaptorAssembler::Sub(const char* pszName, std::vector<Parameter> parameters,
                                            const std::function<void(c_routine_entry_atom*)>& body)
{
    return Routine(pszName, 1, std::move(parameters), body);
}

c_routine_entry_atom* AdaptorAssembler::Function(const char* pszName, std::vector<Parameter> parameters,
                                                 const std::function<void(c_routine_entry_atom*)>& body)
{
    return Routine(pszName, 0, std::move(parameters), body);
}

c_routine_entry_atom* AdaptorAssembler::MarkingFunction(const char* pszName, const char* pszMark,
                                                        int32_t nResult)
{
    // The body is called before Function returns, so the captured pszMark only has to live that
    // long. The function takes four lines: the entry, the two assignments and the end. Assigning
    // to the function's own name sets its result.
    return Function(pszName, {},
                    [this, pszMark, nResult](c_routine_entry_atom* pSelf)
                    {
                        Append("trace", Str(pszMark));
                        Assign(pSelf->GetName(), Int(nResult));
                    });
}

// ---- Running ----

void AdaptorAssembler::BindJumps()
{
    // Jumps are bound once all atoms are in the table, so labels before and after the goto are
    // found alike. Label and routine names must both match, with case: a goto "again" in the main
    // program never reaches an "again" inside a sub. If a routine has the label twice, the later
    // one is taken.
    for (int32_t nIndex = 0; nIndex < m_table.GetCount(); ++nIndex)
    {
        auto* pGoto = dynamic_cast<c_goto_atom*>(m_table.GetAt(nIndex));
        if (!pGoto)
            continue;
        for (int32_t nLabel = 0; nLabel < m_table.GetCount(); ++nLabel)
        {
            auto* pLabel = dynamic_cast<c_label_atom*>(m_table.GetAt(nLabel));
            if (pLabel && std::strcmp(pLabel->GetLabelName(), pGoto->GetLabelName()) == 0 &&
                std::strcmp(pLabel->GetRoutineName(), pGoto->GetRoutineName()) == 0)
                pGoto->m_pnext = pLabel;
        }
        ASSERT_NE(pGoto->m_pnext, nullptr) << "no label " << pGoto->GetLabelName();
    }
}

// Jumps, entry and run mode must all be set before the thread starts, since it begins to run the
// table at once.
void AdaptorAssembler::Run(SIZE_T nStackSize)
{
    BindJumps();
    m_table.SetEntry(m_pMain);
    m_table.SetRunMode(1);
    HANDLE hThread = CreateThread(
        nullptr, nStackSize,
        [](LPVOID pParam) -> DWORD
        {
            static_cast<c_atom_table*>(pParam)->Run();
            return 0;
        },
        &m_table, 0, nullptr);
    ASSERT_NE(hThread, nullptr);
    // The thread works on this object's table and calls back into ReportError and Beep. Waiting
    // for its end keeps the object alive for it and lets the test read the recorded lists without
    // a lock. A program that never ends blocks here.
    WaitForSingleObject(hThread, INFINITE);
    CloseHandle(hThread);
}

BasicVariant AdaptorAssembler::Global(const char* pszName)
{
    BasicVariant value;
    m_callStack.GetGlobalTable().GetValue(pszName, value);
    return value;
}

std::string AdaptorAssembler::Text(const char* pszName)
{
    // The text is copied into the returned string before the temporary variant, which may own the
    // characters, is destroyed.
    return Global(pszName).GetString();
}

// This tells a missing variable from one that holds 0, which Global alone cannot.
bool AdaptorAssembler::HasGlobal(const char* pszName)
{
    return m_callStack.GetGlobalTable().Find(pszName) != 0;
}

void AdaptorAssembler::Beep(int32_t nFrequency, int32_t nMilliseconds)
{
    // For example, 440 and 100 are recorded as "440/100".
    m_beeps.push_back(std::to_string(nFrequency) + "/" + std::to_string(nMilliseconds));
}

void AdaptorAssembler::ReportError(const char* pszText, int32_t nLine)
{
    // The text is copied, so pszText need not outlive the call. Errors stay in the order they were
    // reported.
    m_errors.push_back({nLine, pszText});
}
