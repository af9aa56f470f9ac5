// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the engine object's built-in registrations, the registration rules, the check
// of declared names, the error report, loading, the interpreter thread and the stop.
#include "basic/c_engine.h"

#include "basic/windows/BasicWindowProvider.h"

#include "basic/atoms/c_atom.h"
#include "basic/c_parser.h"
#include "basic/extensions/cast_extensions.h"
#include "basic/extensions/math_extensions.h"
#include "basic/extensions/string_extensions.h"
#include "basic/token.h"

#include "core/Diagnostics.h"
#include "core/KernelObjects.h"
#include "core/StringFormat.h"
#include "core/Threads.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// Sets up the built-in names, decides which names may still be added, and takes a script from
// source text to a finished interpreter thread. Load compiles into m_table, StartRun creates the
// thread, and ThreadProc runs the atoms and ends in FinishRun, which clears the program. Host side
// and thread coordinate through atomic flags: m_bRunning holds until the program is cleared,
// m_bFinishPosted lets one side claim the end message, and m_bAbandoned marks a thread that Stop
// gave up waiting for. A finished thread keeps its handle until ReapThread closes it, so Load and
// StartRun reap first.
struct BuiltinFunction
{
    const char* pszName;
    int32_t nArgCount;
    BasicExtensionProc pProc;
};

// In the order the engine registers them.
const BuiltinFunction kBuiltinFunctions[c_engine::kBuiltinFunctionCount] = {
    {"sqr", 1, math_extensions::Sqr},
    {"hypot", 2, math_extensions::Hypot},
    {"abs", 1, math_extensions::Abs},
    {"sin", 1, math_extensions::Sin},
    {"cos", 1, math_extensions::Cos},
    {"tan", 1, math_extensions::Tan},
    {"atan", 1, math_extensions::Atan},
    {"asin", 1, math_extensions::Asin},
    {"acos", 1, math_extensions::Acos},
    {"atan2", 2, math_extensions::Atan2},
    {"degtorad", 1, math_extensions::DegToRad},
    {"radtodeg", 1, math_extensions::RadToDeg},
    {"exp", 1, math_extensions::Exp},
    {"log", 1, math_extensions::Log},
    {"log10", 1, math_extensions::Log10},
    {"len", 1, string_extensions::Len},
    {"instr", 2, string_extensions::Instr},
    {"mid", 3, string_extensions::Mid},
    {"left", 2, string_extensions::Left},
    {"right", 2, string_extensions::Right},
    {"rtrim", 1, string_extensions::RTrim},
    {"ltrim", 1, string_extensions::LTrim},
    {"trim", 1, string_extensions::Trim},
    {"ucase", 1, string_extensions::UCase},
    {"lcase", 1, string_extensions::LCase},
    {"chr", -1, string_extensions::Chr},
    {"asc", 1, string_extensions::Asc},
    {"IsInteger", 1, cast_extensions::IsInteger},
    {"IsFloating", 1, cast_extensions::IsFloating},
    {"IsString", 1, cast_extensions::IsString},
    {"AsInteger", 1, cast_extensions::AsInteger},
    {"AsFloating", 1, cast_extensions::AsFloating},
    {"AsString", 1, cast_extensions::AsString},
};
} // namespace

// Process-wide hooks, atomic because the interpreter thread reads them too. Each use loads the
// pointer once into a local and tests and calls that copy, so a hook set to null in between is not
// called through a null pointer.
std::atomic<BasicPostProc> c_engine::s_pPost{nullptr};
std::atomic<BasicWindowProvider*> c_engine::s_pProvider{nullptr};
std::atomic<BasicRunEndProc> c_engine::s_pRunEnd{nullptr};

c_engine::c_engine()
    : m_table(m_callStack, this), m_hIoEvent(CreateEvent(nullptr, TRUE, FALSE, nullptr)),
      m_terminal(m_hIoEvent), m_inputDialog(m_hIoEvent)
{
    ClearProgram();
    AddIntegerConstant("TRUE", 1);
    AddIntegerConstant("FALSE", 0);
    AddFloatingConstant("pi", 3.141592653589793);
    for (const BuiltinFunction& function : kBuiltinFunctions)
        AddExtensionFunction(function.pszName, function.nArgCount, function.pProc);
    // The provider is read here once; one installed later reaches this engine only through
    // AttachWindows.
    if (BasicWindowProvider* pProvider = s_pProvider.load())
        AttachWindows(pProvider);
}

void c_engine::AttachWindows(BasicWindowProvider* pProvider)
{
    m_terminal.SetProvider(pProvider);
    m_inputDialog.SetProvider(pProvider);
}

c_engine::~c_engine()
{
    if (IsRunning())
        Stop();
    // Reached with a handle when the run has already ended but its thread was not yet reaped. An
    // abandoned thread is not waited for, since its host function may never return.
    if (m_hThread && !m_bAbandoned.load())
        WaitForThread(INFINITE);
    // A remaining handle means an abandoned thread that may still be using the atoms, so the
    // program is cleared only without one.
    if (!m_hThread)
        ClearProgram();
    if (m_hIoEvent)
        CloseHandle(m_hIoEvent);
}

// Constants, extension functions and host objects share one set of names: once "sqr" is a
// function, no constant "SQR" can be added.
int c_engine::IsNameTaken(const char* pszName)
{
    return IsConstant(pszName) || IsExtensionFunction(pszName) || IsHostObject(pszName);
}

int c_engine::AddConstant(const BasicVariant& value)
{
    if (IsNameTaken(value.GetName()))
        return 0;
    return m_constants.Add(value);
}

int c_engine::AddIntegerConstant(const char* pszName, int32_t nValue)
{
    if (!pszName)
        return 0;
    BasicVariant value(nValue);
    value.SetName(pszName);
    return AddConstant(value);
}

int c_engine::AddFloatingConstant(const char* pszName, double dValue)
{
    if (!pszName)
        return 0;
    BasicVariant value;
    value.SetFloating(dValue);
    value.SetName(pszName);
    return AddConstant(value);
}

int c_engine::AddExtensionFunction(const char* pszName, int32_t nArgCount, BasicExtensionProc pProc)
{
    // The null test comes first because strlen needs a real string. A name of exactly
    // kMaxNameLength characters is still accepted.
    if (!pszName || std::strlen(pszName) > BasicVariant::kMaxNameLength || IsNameTaken(pszName))
        return 0;
    return m_functions.Add(nArgCount < -1 ? -1 : nArgCount, pszName, pProc);
}

int c_engine::CheckIdentifier(const char* pszName)
{
    // A null name is treated as an empty one, which passes the character loop and goes on to the
    // lookups.
    if (!pszName)
        pszName = "";
    for (const char* p = pszName; *p; ++p)
    {
        const char ch = *p;
        if (!BasicString::IsLetter(ch) && !BasicString::IsDigit(ch) && ch != '_' && ch != '$')
        {
            ReportError(AfxFormatString("identifier '%s' contains invalid characters.", pszName).c_str(), -1);
            return 0;
        }
    }
    // The chain stops at the first match, so a refused name gives a single message. The reserved
    // word and the type are quoted in their table's spelling, not the script's.
    std::string message;
    if (IsExtensionFunction(pszName))
        message = AfxFormatString("attempt to redeclare function '%s'.", pszName);
    else if (IsHostObject(pszName))
        message = AfxFormatString("attempt to redeclare object '%s'.", pszName);
    else if (const c_reserved_word* pWord = FindReservedWord(pszName))
        message = AfxFormatString("attempt to use reserved word '%s' as identifier.", pWord->pszWord);
    else if (const char* pszType = FindTypeName(pszName))
        message = AfxFormatString("attempt to use type '%s' as identifier.", pszType);
    else
        return 1;
    ReportError(message.c_str(), -1);
    return 0;
}

void c_engine::ReportError(const char* pszText, int32_t nLine)
{
    // The else matters: -2 turns into -1 here and must not then be replaced by the reader's line.
    if (nLine == -2)
        nLine = -1;
    else if (nLine == -1)
        nLine = m_reader.GetLine();
    if (!pszText)
        pszText = "";
    // The callback gets the resolved line and the bare text, without the "line : ... error :"
    // prefix and without the cut.
    if (m_errorReport)
    {
        m_errorReport(nLine, pszText);
        return;
    }
    const HWND hHost = GetHostWindow();
    const BasicPostProc pPost = s_pPost.load();
    if (!hHost || !pPost)
        return;
    auto* pRecord = static_cast<BasicErrorRecord*>(std::malloc(sizeof(BasicErrorRecord)));
    if (!pRecord)
        return;
    pRecord->nLine = nLine;
    // snprintf cuts the text at the record's 255 characters.
    if (nLine == -1)
        std::snprintf(pRecord->szText, sizeof pRecord->szText, "error : %s", pszText);
    else
        std::snprintf(pRecord->szText, sizeof pRecord->szText, "line : %4d error : %s", nLine, pszText);
    if (!pPost(hHost, kErrorMessage, reinterpret_cast<WPARAM>(pRecord), 0))
        std::free(pRecord); // no window took it
}

void c_engine::SetSource(const char* pszSource)
{
    m_reader.SetText(pszSource);
    m_token.Clear();
}

// ---- The program ----

void c_engine::ClearProgram()
{
    m_token.Clear();
    m_reader.Reset();
    m_table.Reset();
    // Return points and pass states refer to atoms by address, so the call stack has to be emptied
    // together with the atom table.
    m_callStack.Clear();
}

int c_engine::Load(const char* pszSource)
{
    // After a run ends by itself m_hThread is still set; without this step the test below would
    // refuse the next load.
    ReapThread();
    if (!pszSource || m_hThread || IsRunning())
        return 0;
    ClearProgram();
    SetSource(pszSource);
    c_parser parser(*this, m_table, m_callStack);
    if (parser.Compile())
        return 1;
    // Drops whatever was compiled before the error, so that StartRun finds no atoms and refuses.
    ClearProgram();
    return 0;
}

int c_engine::StartRun(int32_t nMode, int32_t nArgument)
{
    if (nMode < 1 || nMode > 5)
        return 0;
    ReapThread();
    if (m_hThread)
    {
        // A run under way takes the new mode at its halt; an abandoned one takes nothing.
        if (m_bAbandoned.load())
            return 0;
        // Mode and target line are set before Continue, so the released thread already sees them
        // at its next statement.
        m_table.SetRunMode(nMode);
        m_table.SetTargetLine(nArgument);
        m_table.Continue();
        return 1;
    }
    if (m_table.GetCount() == 0)
        return 0;
    m_table.SetRunMode(nMode);
    m_table.SetTargetLine(nArgument);
    // All flags are set before the thread exists. A short script can finish before CreateThread
    // returns, and setting m_bRunning afterwards would overwrite the thread's false and leave the
    // engine running for good.
    m_bStopRequested.store(false);
    m_bFinishPosted.store(false);
    m_bAbandoned.store(false);
    m_bRunning.store(true);
    m_hThread = CreateThread(nullptr, kThreadStackSize, &c_engine::ThreadProc, this, 0, &m_nThreadId);
    if (!m_hThread)
    {
        TRACE("script engine: the interpreter thread could not be started\n");
        // No thread will reach FinishRun to reset the flag, so it is taken back here; otherwise
        // later loads would be refused.
        m_bRunning.store(false);
        m_nThreadId = 0;
        return 0;
    }
    return 1;
}

DWORD WINAPI c_engine::ThreadProc(LPVOID pParameter)
{
    auto* pEngine = static_cast<c_engine*>(pParameter);
    pEngine->m_table.Run();
    // Called while m_bRunning is still true, so the host cannot load or start another program
    // during it.
    if (BasicRunEndProc pRunEnd = s_pRunEnd.load())
        pRunEnd();
    pEngine->FinishRun();
    return 0;
}

void c_engine::FinishRun()
{
    // The exchange claims the end message in one step: whichever of this thread and Stop comes
    // first sees false and posts, the other sees true and stays silent.
    const bool bPost = !m_bFinishPosted.exchange(true);
    ClearProgram();
    // Lowered only after the clearing, because MayInspect and ReapThread take false to mean that
    // the thread is done with the program. It precedes the post, so a host that reacts to the
    // message with Load is not refused.
    m_bRunning.store(false);
    if (bPost)
        PostToHost(kFinishedMessage, 0, 0);
}

bool c_engine::ReapThread()
{
    if (!m_hThread)
        return true;
    if (m_bRunning.load())
        return false;
    // The run is over; the thread has at most its return left.
    WaitForSingleObject(m_hThread, INFINITE);
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    m_nThreadId = 0;
    // The abandoned state ends only here, once the thread is really gone; from then on StartRun
    // accepts programs again.
    m_bAbandoned.store(false);
    return true;
}

bool c_engine::HasLiveThread()
{
    ReapThread();
    return m_hThread != nullptr;
}

bool c_engine::WaitForThread(DWORD nMilliseconds)
{
    // A signalled handle means that FinishRun has already lowered m_bRunning, so the reap
    // succeeds. On a timeout the handle stays and the answer is false; without a handle the answer
    // is true at once.
    if (m_hThread && WaitForSingleObject(m_hThread, nMilliseconds) == WAIT_OBJECT_0)
        ReapThread();
    return m_hThread == nullptr;
}

void c_engine::Stop()
{
    // Read before anything is woken, since the steps below may let the run end at once. Testing it
    // later could take the branch without a run and post a second end message.
    const bool bRunUnderWay = IsRunning() != 0;
    // First of all the flag, so a statement the steps below wake does not carry the run on.
    m_bStopRequested.store(true);
    // 1 and 2: whatever the thread waits for lets it go.
    m_inputDialog.Answer(c_input_dialog::kTerminate);
    m_terminal.Close();
    if (m_hIoEvent)
        SetEvent(m_hIoEvent);
    m_table.Continue();
    // 3 and 4.
    if (m_table.GetRunMode() == 1)
        m_table.SetRunMode(3);
    m_table.Stop();
    // 5: the wait serves the calls the thread carries to this one, so it can finish them.
    if (!bRunUnderWay)
    {
        // The thread must be gone before this thread clears the program, as its last steps may
        // still be under way.
        ReapThread();
        ClearProgram();
        PostToHost(kFinishedMessage, 0, 0);
    }
    else if (!m_bAbandoned.load() && !WaitForThread(kStopWait))
    {
        // Stuck in a host function: the host hears of the end now, the thread clears the program
        // itself when it comes back.
        TRACE("script engine: the interpreter thread did not end within %u ms and is left to return\n",
              static_cast<unsigned>(kStopWait));
        m_bAbandoned.store(true);
        // If the thread reached FinishRun just after the wait ran out, it has already claimed the
        // message and nothing is posted here.
        if (!m_bFinishPosted.exchange(true))
            PostToHost(kFinishedMessage, 0, 0);
    }
    // 6.
    m_inputDialog.ClearRows();
    m_terminal.Hide();
    m_inputDialog.Hide();
}

int c_engine::IsHalted() const
{
    // An abandoned run does not count as halted, which also keeps MayInspect false until its
    // thread has finished.
    return m_bRunning.load() && !m_bAbandoned.load() && m_table.IsHalted() ? 1 : 0;
}

// ---- Inspection and breakpoints ----

int32_t c_engine::GetLocalCount()
{
    // While statements execute, the interpreter thread changes these tables without a lock, so the
    // inspection calls answer 0 instead of reading them.
    return MayInspect() ? m_callStack.GetLocalCount() : 0;
}

int c_engine::GetLocal(int32_t nIndex, BasicVariant& value)
{
    return MayInspect() ? m_callStack.GetLocal(nIndex, value) : 0;
}

int32_t c_engine::GetGlobalCount()
{
    return MayInspect() ? m_callStack.GetGlobalCount() : 0;
}

int c_engine::GetGlobal(int32_t nIndex, BasicVariant& value)
{
    return MayInspect() ? m_callStack.GetGlobal(nIndex, value) : 0;
}

int32_t c_engine::SetBreakpoint(int32_t nLine)
{
    return MayInspect() ? m_table.SetBreakpoint(nLine) : -1;
}

int32_t c_engine::ToggleBreakpoint(int32_t nLine, int32_t* pnState)
{
    return MayInspect() ? m_table.ToggleBreakpoint(nLine, pnState) : -1;
}

// ---- Notifications ----

void c_engine::PostToHost(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const HWND hHost = GetHostWindow();
    const BasicPostProc pPost = s_pPost.load();
    if (hHost && pPost)
        pPost(hHost, nMessage, wParam, lParam);
}

void c_engine::Beep(int32_t nFrequency, int32_t nMilliseconds)
{
    // Without a provider, only a positive duration sleeps: -1 cast to DWORD would be INFINITE and
    // the script would never go on.
    if (BasicWindowProvider* pProvider = s_pProvider.load())
        pProvider->Beep(nFrequency, nMilliseconds);
    else if (nMilliseconds > 0)
        Sleep(static_cast<DWORD>(nMilliseconds));
}
