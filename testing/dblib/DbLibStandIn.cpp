// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: the library's state (see DbLibStandIn.h).
#include "DbLibStandIn.h"

#include <algorithm>

namespace
{
// DB-Library's texts of the errors the stand-in raises.
std::string ErrorText(int number)
{
    switch (number)
    {
    case SYBEINTF:
        return "Server name not found in configuration files";
    case SYBECONN:
        return "Unable to connect: Adaptive Server is unavailable or does not exist";
    case SYBEPWD:
        return "Login incorrect.";
    case SYBERPND:
        return "Attempt to initiate a new Adaptive Server operation with results pending";
    case SYBEBTYP:
        return "Unknown bind type passed to DB-Library function.";
    case SYBECNOR:
        return "Column number out of range";
    case SYBEABNC:
        return "Attempt to bind to a non-existent column.";
    case SYBEDDNE:
        return "DBPROCESS is dead or not enabled";
    case SYBENULL:
        return "NULL DBPROCESS pointer passed to DB-Library";
    case SYBESMSG:
        return "General Adaptive Server error: Check messages from the server";
    default:
        return "DB-Library error " + std::to_string(number);
    }
}
} // namespace

DbLibStandIn& DbLibStandIn::Get()
{
    static DbLibStandIn standIn;
    return standIn;
}

void DbLibStandIn::Reset()
{
    m_script = DbLibScript();
    m_record.clear();
    m_errorHandler = nullptr;
    m_messageHandler = nullptr;
}

bool DbLibStandIn::LoadScript(const std::string& text, std::string& error)
{
    int line = 0;
    std::string reason;
    if (m_script.Parse(text, line, reason))
        return true;
    error = "line " + std::to_string(line) + ": " + reason;
    return false;
}

void DbLibStandIn::Record(const std::string& line)
{
    m_record += line;
    m_record += '\n';
}

EHANDLEFUNC DbLibStandIn::SetErrorHandler(EHANDLEFUNC handler)
{
    EHANDLEFUNC previous = m_errorHandler;
    m_errorHandler = handler;
    return previous;
}

MHANDLEFUNC DbLibStandIn::SetMessageHandler(MHANDLEFUNC handler)
{
    MHANDLEFUNC previous = m_messageHandler;
    m_messageHandler = handler;
    return previous;
}

int DbLibStandIn::RaiseError(DBPROCESS* dbproc, int severity, int number, int osError,
                             const std::string& osText)
{
    if (!m_errorHandler)
        return INT_CANCEL;
    std::string text = ErrorText(number);
    std::string os = osText;
    return m_errorHandler(dbproc, severity, number, osError, text.data(), osError ? os.data() : nullptr);
}

int DbLibStandIn::RaiseError(DBPROCESS* dbproc, int severity, int number, const std::string& text)
{
    if (!m_errorHandler)
        return INT_CANCEL;
    std::string copy = text;
    return m_errorHandler(dbproc, severity, number, 0, copy.data(), nullptr);
}

void DbLibStandIn::RaiseMessage(DBPROCESS* dbproc, const DbLibNotice& notice)
{
    if (!m_messageHandler)
        return;
    std::string text = notice.text;
    std::string procedure = notice.procedure;
    std::string server = dbproc ? reinterpret_cast<DbLibProcess*>(dbproc)->Server() : std::string();
    m_messageHandler(dbproc, notice.number, notice.state, notice.severity, text.data(), server.data(),
                     procedure.data(), notice.line);
}

LOGINREC* DbLibStandIn::NewLogin()
{
    m_logins.push_back(std::make_unique<Login>());
    return reinterpret_cast<LOGINREC*>(m_logins.back().get());
}

DbLibStandIn::Login* DbLibStandIn::FindLogin(LOGINREC* login)
{
    for (const auto& entry : m_logins)
        if (reinterpret_cast<LOGINREC*>(entry.get()) == login)
            return entry.get();
    return nullptr;
}

void DbLibStandIn::FreeLogin(LOGINREC* login)
{
    std::erase_if(m_logins,
                  [login](const auto& entry) { return reinterpret_cast<LOGINREC*>(entry.get()) == login; });
}

DBPROCESS* DbLibStandIn::Open(LOGINREC* login, const char* server)
{
    Login* record = FindLogin(login);
    const std::string name = server ? server : "";
    if (!record)
        return nullptr;
    if (!m_script.ServerExists(name))
    {
        RaiseError(nullptr, 2, SYBEINTF);
        RaiseError(nullptr, 9, SYBECONN);
        return nullptr;
    }
    const std::string user = record->names[DBSETUSER];
    if (!m_script.LoginAccepted(user, record->names[DBSETPWD]))
    {
        DbLibNotice refused{false, 4002, 14, 1, std::string(), 0, "Login failed."};
        RaiseMessage(nullptr, refused);
        RaiseError(nullptr, 2, SYBEPWD);
        return nullptr;
    }
    m_processes.push_back(std::make_unique<DbLibProcess>(name, user));
    return reinterpret_cast<DBPROCESS*>(m_processes.back().get());
}

DbLibProcess* DbLibStandIn::Process(DBPROCESS* dbproc)
{
    if (!dbproc)
    {
        RaiseError(nullptr, 2, SYBENULL);
        return nullptr;
    }
    DbLibProcess* pLast = m_pLastFound.load(std::memory_order_relaxed);
    if (pLast != nullptr && reinterpret_cast<DBPROCESS*>(pLast) == dbproc && !pLast->IsDead())
        return pLast;
    for (const auto& process : m_processes)
        if (reinterpret_cast<DBPROCESS*>(process.get()) == dbproc)
        {
            if (!process->IsDead())
            {
                m_pLastFound.store(process.get(), std::memory_order_relaxed);
                return process.get();
            }
            break;
        }
    RaiseError(nullptr, 2, SYBEDDNE);
    return nullptr;
}

void DbLibStandIn::Close(DBPROCESS* dbproc)
{
    for (const auto& process : m_processes)
        if (reinterpret_cast<DBPROCESS*>(process.get()) == dbproc && !process->IsDead())
            process->Close();
}

void DbLibStandIn::CloseAll()
{
    for (const auto& process : m_processes)
        if (!process->IsDead())
            process->Close();
}
