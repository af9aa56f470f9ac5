// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the compiled program's atoms, breakpoints and the interpreter loop with its five
// run modes.
#include "basic/c_atom_table.h"

#include "basic/atoms/c_atom.h"
#include "basic/atoms/c_routine_entry_atom.h"
#include "basic/c_call_stack.h"
#include "basic/c_engine_notifier.h"

#include "core/KernelObjects.h"
#include "core/Threads.h"

c_atom_table::c_atom_table(c_call_stack& callStack, c_engine_notifier* pNotifier)
    : m_callStack(callStack), m_pNotifier(pNotifier)
{
    m_hContinue = CreateEvent(nullptr, TRUE, FALSE, nullptr);
}

c_atom_table::~c_atom_table()
{
    Reset();
    if (m_hContinue)
        CloseHandle(m_hContinue);
}

void c_atom_table::Reset()
{
    for (c_atom* pAtom : m_atoms)
        delete pAtom;
    m_atoms.clear();
    m_atoms.shrink_to_fit();
    m_pEntry = nullptr;
    m_pCurrent.store(nullptr);
    m_nDepth = 0;
    m_nRunMode.store(0);
    m_nTargetLine.store(-1);
    m_bHalted.store(0);
    m_pResumed = nullptr;
    m_pExecuting = nullptr;
    m_bEnded = false;
    if (m_hContinue)
        ResetEvent(m_hContinue);
}

void c_atom_table::Append(c_atom* pAtom)
{
    if (m_atoms.size() == m_atoms.capacity())
        m_atoms.reserve(m_atoms.size() + kGrowthStep);
    m_atoms.push_back(pAtom);
}

c_routine_entry_atom* c_atom_table::FindRoutine(const char* pszName, int bSub) const
{
    for (c_atom* pAtom : m_atoms)
    {
        if (pAtom->GetKind() != c_atom::kRoutineEntry)
            continue;
        auto* pEntry = dynamic_cast<c_routine_entry_atom*>(pAtom);
        if (pEntry && pEntry->IsSub() == (bSub ? 1 : 0) &&
            BasicString::CompareNoCase(pEntry->GetName(), pszName, BasicVariant::kMaxNameLength) == 0)
            return pEntry;
    }
    return nullptr;
}

// ---- Breakpoints ----

c_atom* c_atom_table::FindBreakpointAtom(int32_t nLine) const
{
    for (c_atom* pAtom : m_atoms)
        if (pAtom->GetLine() >= nLine)
            return pAtom;
    return nullptr;
}

int32_t c_atom_table::SetBreakpoint(int32_t nLine)
{
    c_atom* pAtom = FindBreakpointAtom(nLine);
    if (!pAtom)
        return -1;
    pAtom->SetBreakpoint(true);
    return pAtom->GetLine();
}

int32_t c_atom_table::ToggleBreakpoint(int32_t nLine, int32_t* pnState)
{
    c_atom* pAtom = FindBreakpointAtom(nLine);
    if (!pAtom)
        return -1;
    const bool bSet = !pAtom->HasBreakpoint();
    pAtom->SetBreakpoint(bSet);
    if (pnState)
        *pnState = bSet ? 1 : 0;
    return pAtom->GetLine();
}

// ---- Host side ----

void c_atom_table::Continue()
{
    // No longer halted from the host's view at once: the thread may take a moment to wake.
    m_bHalted.store(0);
    if (m_hContinue)
        SetEvent(m_hContinue);
}

void c_atom_table::Stop()
{
    m_pCurrent.store(nullptr);
    Continue();
}

// ---- The loop ----

c_atom* c_atom_table::Current()
{
    if (m_bEnded || (m_pNotifier && m_pNotifier->IsStopRequested()))
        m_pCurrent.store(nullptr);
    return m_pCurrent.load();
}

void c_atom_table::Execute(c_atom* pAtom)
{
    m_pResumed = nullptr;
    // Restored afterwards: the atom may run a script function whose statements execute inside it.
    const c_atom* pOuter = m_pExecuting;
    m_pExecuting = pAtom;
    pAtom->Execute();
    m_pExecuting = pOuter;
}

int c_atom_table::EnterCall(c_atom* pReturnPoint)
{
    if (m_callStack.Push(pReturnPoint))
        return 1;
    static_assert(c_call_stack::kMaxDepth == 1000, "the message names the bound");
    EndWithError("recursion too deep (more than 1000 calls).");
    return 0;
}

void c_atom_table::EndWithError(const char* pszText)
{
    if (!m_bEnded && m_pNotifier)
        m_pNotifier->ReportError(pszText, m_pExecuting ? m_pExecuting->GetLine() : -2);
    m_bEnded = true;
    m_pCurrent.store(nullptr);
}

int c_atom_table::WaitForAnswer(HANDLE hIoEvent)
{
    if (m_pNotifier && m_pNotifier->IsStopRequested())
        return 0;
    if (hIoEvent)
    {
        WaitForSingleObject(hIoEvent, INFINITE);
        ResetEvent(hIoEvent);
    }
    return m_pNotifier && m_pNotifier->IsStopRequested() ? 0 : 1;
}

void c_atom_table::Beep(int32_t nFrequency, int32_t nMilliseconds)
{
    if (m_pNotifier)
        m_pNotifier->Beep(nFrequency, nMilliseconds);
}

bool c_atom_table::Halt(c_atom* pAtom)
{
    // Halted before the host hears of it, so the host finds the program halted when it looks.
    m_bHalted.store(1);
    if (m_pNotifier)
        m_pNotifier->PostToHost(c_engine_notifier::kHaltedMessage, static_cast<WPARAM>(pAtom->GetLine()), 0);
    const bool bContinued = m_hContinue && WaitForSingleObject(m_hContinue, INFINITE) == WAIT_OBJECT_0;
    if (bContinued)
        ResetEvent(m_hContinue);
    m_bHalted.store(0);
    if (!bContinued)
    {
        m_pCurrent.store(nullptr);
        return false;
    }
    // Whatever mode the host continues in counts the routine depth from here.
    m_nDepth = 0;
    m_pResumed = pAtom;
    return true;
}

bool c_atom_table::BreaksAt(const c_atom* pAtom) const
{
    return pAtom->HasBreakpoint() && pAtom != m_pResumed;
}

void c_atom_table::Run()
{
    if (GetRunMode() == 0 || (GetRunMode() == 5 && GetTargetLine() < 0))
        SetRunMode(1);
    m_pResumed = nullptr;
    m_bEnded = false;
    const bool bStopped = m_pNotifier && m_pNotifier->IsStopRequested();
    if (!GetCurrent() && !m_atoms.empty() && !bStopped)
    {
        c_atom* pStart = m_pEntry ? m_pEntry : m_atoms.front();
        SetCurrent(pStart);
        const int32_t nMode = GetRunMode();
        if ((nMode == 2 || nMode == 3 || nMode == 4) && !Halt(pStart))
            return;
    }
    // The evaluation's stack check measures this thread's stack while the loop runs.
    ULONG_PTR nLow = 0;
    ULONG_PTR nHigh = 0;
    GetCurrentThreadStackLimits(&nLow, &nHigh);
    m_nStackFloor = nLow ? nLow + kStackReserve : 0;
    Loop();
    m_nStackFloor = 0;
}

BasicVariant c_atom_table::CallFunction(c_routine_entry_atom* pEntry)
{
    // Set directly, so the function is entered without a halt.
    SetCurrent(pEntry);
    Loop();
    BasicVariant result = m_callStack.Resolve(pEntry->GetName());
    m_callStack.Pop();
    return result;
}

void c_atom_table::Loop()
{
    // One round at a time by the mode read at its start; the host may change it at every halt.
    while (c_atom* pAtom = Current())
    {
        switch (GetRunMode())
        {
        case 2:
            StepOutRound();
            break;
        case 3:
            StepIntoRound(pAtom);
            break;
        case 4:
            StepOverRound(pAtom);
            break;
        case 5:
            RunToLineRound(pAtom);
            break;
        default: // 1; the host gives no other mode
            RunRound(pAtom);
            break;
        }
    }
}

void c_atom_table::RunRound(c_atom* pAtom)
{
    // Statement after statement for as long as the mode stays 1.
    do
    {
        if (BreaksAt(pAtom))
        {
            if (!Halt(pAtom))
                return;
            // Continued in another mode, the next round runs the statement in that one.
            pAtom = Current();
            if (!pAtom || GetRunMode() != 1)
                return;
        }
        Execute(pAtom);
    } while ((pAtom = Current()) && GetRunMode() == 1);
}

void c_atom_table::RunToLineRound(c_atom* pAtom)
{
    if (BreaksAt(pAtom))
    {
        if (!Halt(pAtom))
            return;
        pAtom = Current();
        if (pAtom && GetRunMode() == 5)
            Execute(pAtom);
        // The next statement gets a round of its own: its breakpoint and its line count.
        return;
    }
    // Continued on the target line with the same target, the loop halts there again at once.
    if (pAtom->GetLine() == GetTargetLine())
    {
        Halt(pAtom);
        return;
    }
    Execute(pAtom);
}

void c_atom_table::StepIntoRound(c_atom* pAtom)
{
    const int32_t nLine = pAtom->GetLine();
    while ((pAtom = Current()) && pAtom->GetLine() == nLine && GetRunMode() == 3)
        Execute(pAtom);
    if (!pAtom || GetRunMode() != 3)
        return;
    while (pAtom && (pAtom->GetKind() == c_atom::kRoutineEntry || pAtom->GetKind() == c_atom::kRoutineEnd))
    {
        Execute(pAtom);
        pAtom = Current();
    }
    if (pAtom)
        Halt(pAtom);
}

void c_atom_table::StepOutRound()
{
    for (;;)
    {
        c_atom* pAtom = Current();
        if (!pAtom || GetRunMode() != 2)
            return;
        if (m_nDepth < 0 || BreaksAt(pAtom))
        {
            // After the halt the statement runs (and counts) in the mode the host chose.
            if (!Halt(pAtom))
                return;
            continue;
        }
        if (pAtom->GetKind() == c_atom::kRoutineEntry)
            ++m_nDepth;
        else if (pAtom->GetKind() == c_atom::kRoutineEnd && m_nDepth >= 0)
            --m_nDepth;
        Execute(pAtom);
        pAtom = Current();
        if (!pAtom)
            return;
        // The routine in which the mode was given has returned.
        if (m_nDepth < 0)
        {
            Halt(pAtom);
            return;
        }
    }
}

void c_atom_table::StepOverRound(c_atom* pAtom)
{
    const int32_t nLine = pAtom->GetLine();
    for (;;)
    {
        if (m_nDepth < 0)
            m_nDepth = 0;
        pAtom = Current();
        if (!pAtom || GetRunMode() != 4)
            return;
        if (BreaksAt(pAtom))
        {
            if (!Halt(pAtom))
                return;
            continue;
        }
        if (pAtom->GetKind() == c_atom::kRoutineEntry)
            ++m_nDepth;
        else if (pAtom->GetKind() == c_atom::kRoutineEnd && m_nDepth > 0)
            --m_nDepth;
        Execute(pAtom);
        pAtom = Current();
        if (!pAtom)
            return;
        // Calls run through; the line the mode was given on is stepped over whole.
        if (pAtom->GetKind() == c_atom::kRoutineEntry || m_nDepth != 0 || pAtom->GetLine() == nLine)
            continue;
        if (!Halt(pAtom))
            return;
    }
}
