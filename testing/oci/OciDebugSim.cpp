// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: OciDebugSim, the scripted DBMS_DEBUG server side (see the header).
#include "OciDebugSim.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace
{
std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool Has(const std::string& upper, const char* word)
{
    return upper.find(word) != std::string::npos;
}

std::string Number(int n)
{
    return std::to_string(n);
}

std::string In(const OciDebugSim::Binds& in, unsigned position)
{
    auto found = in.find(position);
    if (found == in.end())
        return std::string();
    std::string text = found->second;
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}
} // namespace

bool OciDebugScript::ParseLine(const std::string& rest, std::string& reason)
{
    std::istringstream in(rest);
    std::string word;
    in >> word;
    bGiven = true;
    if (word == "session")
    {
        std::string id;
        in >> id;
        if (id.empty())
            return reason = "debug session needs an id or none", false;
        bNoSession = id == "none";
        sessionId = bNoSession ? std::string() : id;
        return true;
    }
    if (word == "event")
    {
        Event event;
        if (!(in >> event.reason >> event.owner >> event.unit >> event.nameSpace >> event.line))
            return reason = "debug event needs reason, owner, unit, namespace and line", false;
        // "-": empty, as an anonymous block's owner and unit are.
        for (std::string* word : {&event.owner, &event.unit, &event.nameSpace})
            if (*word == "-")
                word->clear();
        events.push_back(event);
        return true;
    }
    if (word == "refuse")
    {
        int line = 0;
        if (!(in >> line))
            return reason = "debug refuse needs a line", false;
        refusedLines.insert(line);
        return true;
    }
    if (word == "value")
    {
        std::string name;
        Value value;
        if (!(in >> name >> value.code))
            return reason = "debug value needs a name and a code", false;
        std::getline(in >> std::ws, value.text);
        values[name] = value;
        return true;
    }
    if (word == "backtrace")
    {
        std::getline(in >> std::ws, backtrace);
        for (size_t at = backtrace.find("\\n"); at != std::string::npos; at = backtrace.find("\\n", at + 1))
            backtrace.replace(at, 2, "\n");
        return true;
    }
    if (word == "at")
    {
        size_t fromEvent = 0;
        std::string what;
        if (!(in >> fromEvent >> what) || fromEvent < 1 || (what != "value" && what != "backtrace"))
            return reason = "debug at needs an event number from 1 and a value or backtrace line", false;
        std::string rest;
        std::getline(in, rest);
        OciDebugScript later;
        if (!later.ParseLine(what + rest, reason))
            return false;
        if (what == "value")
            for (const auto& entry : later.values)
                laterValues.push_back({fromEvent, entry.first, entry.second});
        else
            laterBacktraces.push_back({fromEvent, later.backtrace});
        return true;
    }
    if (word == "busy")
    {
        if (!(in >> busyContinue) || busyContinue < 1)
            return reason = "debug busy needs a CONTINUE number from 1", false;
        return true;
    }
    return reason = "unknown debug line " + word, false;
}

OciDebugScript::Value OciDebugScript::ValueAt(const std::string& name, size_t nEvents) const
{
    auto found = values.find(name);
    Value value = found != values.end() ? found->second : Value{4, ""};
    size_t reached = 0;
    for (const LaterValue& later : laterValues)
        if (later.name == name && later.fromEvent <= nEvents && later.fromEvent >= reached)
        {
            value = later.value;
            reached = later.fromEvent;
        }
    return value;
}

std::string OciDebugScript::BacktraceAt(size_t nEvents) const
{
    std::string text = backtrace;
    size_t reached = 0;
    for (const LaterBacktrace& later : laterBacktraces)
        if (later.fromEvent <= nEvents && later.fromEvent >= reached)
        {
            text = later.text;
            reached = later.fromEvent;
        }
    return text;
}

OciDebugSim::Call OciDebugSim::Classify(const std::string& statement)
{
    const std::string text = Upper(statement);
    if (!Has(text, "DBMS_DEBUG."))
        return Call::None;
    if (Has(text, "DBMS_DEBUG.INITIALIZE"))
        return Call::Initialize;
    if (Has(text, "DBMS_DEBUG.DEBUG_ON"))
        return Call::DebugOn;
    if (Has(text, "DBMS_DEBUG.DEBUG_OFF"))
        return Call::DebugOff;
    if (Has(text, "DBMS_DEBUG.ATTACH_SESSION"))
        return Call::Attach;
    if (Has(text, "DBMS_DEBUG.DETACH_SESSION"))
        return Call::Detach;
    if (Has(text, "DBMS_DEBUG.SYNCHRONIZE"))
        return Call::Synchronize;
    if (Has(text, "DBMS_DEBUG.ABORT_EXECUTION"))
        return Call::Abort;
    if (Has(text, "DBMS_DEBUG.CONTINUE"))
        return Call::Continue;
    if (Has(text, "DBMS_DEBUG.SET_BREAKPOINT"))
        return Call::SetBreakpoint;
    if (Has(text, "DBMS_DEBUG.DELETE_BREAKPOINT"))
        return Call::DeleteBreakpoint;
    if (Has(text, "DBMS_DEBUG.GET_VALUE"))
        return Call::GetValue;
    if (Has(text, "DBMS_DEBUG.PRINT_BACKTRACE"))
        return Call::Backtrace;
    return Call::Other;
}

void OciDebugSim::Load(const OciDebugScript& script)
{
    *this = OciDebugSim();
    m_script = script;
}

void OciDebugSim::BeginProgram()
{
    m_bRunning = true;
    m_next = 0;
}

void OciDebugSim::Release()
{
    m_bRunning = false;
}

bool OciDebugSim::AtBreakpoint(const OciDebugScript::Event& event) const
{
    for (const auto& entry : m_breakpoints)
        if (entry.second.line == event.line && Upper(entry.second.unit) == Upper(event.unit) &&
            Upper(entry.second.owner) == Upper(event.owner))
            return true;
    return false;
}

void OciDebugSim::Report(const OciDebugScript::Event& event, int reason, Binds& out) const
{
    out[1] = "0";
    out[2] = Number(event.line);
    out[3] = "0";
    out[4] = Number(reason);
    out[5] = event.unit;
    out[6] = event.owner;
    out[7] = Number(event.line);
    out[8] = event.nameSpace;
}

void OciDebugSim::Synchronize(Binds& out) const
{
    out[1] = "0";
    out[2] = "0";
    // Without a program the target has left debug mode: nothing will come.
    out[3] = m_bRunning ? "0" : "1";
    out[4] = m_bRunning ? "2" : "0";
}

void OciDebugSim::Continue(const std::string& statement, Binds& out)
{
    if (!m_bRunning)
    {
        // No program: an error code, and the program counts as terminated.
        out[1] = "16";
        out[2] = "0";
        out[3] = "1";
        out[4] = "0";
        return;
    }
    // "breakflags := 0": only breakpoints stop the program.
    const bool bRun = Has(Upper(statement), "BREAKFLAGS := 0;");
    while (m_next < m_script.events.size())
    {
        const OciDebugScript::Event& event = m_script.events[m_next++];
        const bool bBreakpoint = AtBreakpoint(event);
        if (bBreakpoint || !bRun)
            return Report(event, bBreakpoint ? 3 : event.reason, out);
    }
    // The interpreter is exiting: the target block goes on.
    Release();
    OciDebugScript::Event last;
    Report(last, 25, out);
}

bool OciDebugSim::Answer(Call call, const void* svc, const std::string& statement, const Binds& in,
                         Binds& out)
{
    switch (call)
    {
    case Call::Initialize:
        out[1] = m_script.sessionId;
        return false;
    case Call::DebugOn:
        m_targets.insert(svc);
        return false;
    case Call::DebugOff:
        m_targets.erase(svc);
        return false;
    case Call::Synchronize:
        if (!CanSynchronize())
            return true;
        Synchronize(out);
        return false;
    case Call::Continue:
        if (++m_continues == m_script.busyContinue)
            return true;
        Continue(statement, out);
        return false;
    case Call::Abort:
        Release();
        out[1] = "0";
        out[3] = "1";
        out[4] = "0";
        return false;
    case Call::SetBreakpoint:
    {
        // :1 line, :2 namespace, :3 owner, :4 name; out :5 result, :6 number.
        const int line = std::atoi(In(in, 1).c_str());
        if (m_script.refusedLines.count(line))
        {
            out[5] = "0";
            out[6] = "";
            return false;
        }
        const int number = m_nextNumber++;
        m_breakpoints[number] = Breakpoint{In(in, 3), In(in, 4), line};
        out[5] = "1";
        out[6] = Number(number);
        return false;
    }
    case Call::DeleteBreakpoint:
        out[2] = m_breakpoints.erase(std::atoi(In(in, 1).c_str())) ? "1" : "0";
        return false;
    case Call::GetValue:
    {
        // The package form binds the name at :4 and answers at :5 and :6; the frame form binds
        // it at :1 and answers at :3 and :4.
        const bool bPackage = Has(Upper(statement), "HANDLE.OWNER");
        const std::string name = In(in, bPackage ? 4 : 1);
        const OciDebugScript::Value value = m_script.ValueAt(name, m_next);
        out[bPackage ? 5 : 3] = Number(value.code);
        out[bPackage ? 6 : 4] = value.text;
        return false;
    }
    case Call::Backtrace:
        out[1] = m_script.BacktraceAt(m_next);
        return false;
    default:
        return false;
    }
}
