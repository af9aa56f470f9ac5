// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: the library's state (see DbLibStandIn.h).
#include "DbLibStandIn.h"

#include <algorithm>

namespace
{
// DB-Library's texts of the errors the stand-in raises.
std::string ErrorText(int number)
{
    // Only the RaiseError overload that takes an osError asks for these texts; the other overload
    // passes on its caller's own text. A number without a case still gets a text, built from the
    // number itself.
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
    // Built at the first call; the language lets one thread construct it while others arriving
    // meanwhile wait.
    static DbLibStandIn standIn;
    return standIn;
}

void DbLibStandIn::Reset()
{
    // One lock spans all four assignments, so no other thread can find the emptied script next to
    // the old record.
    std::lock_guard<std::mutex> guard(m_lock);
    m_script = DbLibScript();
    m_record.clear();
    m_errorHandler = nullptr;
    m_messageHandler = nullptr;
}

bool DbLibStandIn::LoadScript(const std::string& text, std::string& error)
{
    int line = 0;
    std::string reason;
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_script.Parse(text, line, reason))
        return true;
    error = "line " + std::to_string(line) + ": " + reason;
    return false;
}

bool DbLibStandIn::InitFails() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_script.InitFails();
}

DbLibBatch DbLibStandIn::Answer(const std::string& command, const std::string& database) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_script.Answer(command, database);
}

void DbLibStandIn::Record(const std::string& line)
{
    // Line and terminator are appended under one lock, so calls recorded by two threads cannot mix
    // within a line.
    std::lock_guard<std::mutex> guard(m_lock);
    m_record += line;
    m_record += '\n';
}

std::string DbLibStandIn::RecordText() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_record;
}

void DbLibStandIn::ClearRecord()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_record.clear();
}

EHANDLEFUNC DbLibStandIn::SetErrorHandler(EHANDLEFUNC handler)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // The handler replaced goes back to the caller, who can install it again later; it is null
    // when none was installed.
    EHANDLEFUNC previous = m_errorHandler;
    m_errorHandler = handler;
    return previous;
}

MHANDLEFUNC DbLibStandIn::SetMessageHandler(MHANDLEFUNC handler)
{
    std::lock_guard<std::mutex> guard(m_lock);
    MHANDLEFUNC previous = m_messageHandler;
    m_messageHandler = handler;
    return previous;
}

int DbLibStandIn::RaiseError(DBPROCESS* dbproc, int severity, int number, int osError,
                             const std::string& osText)
{
    return CallErrorHandler(dbproc, severity, number, osError, ErrorText(number), osText);
}

int DbLibStandIn::RaiseError(DBPROCESS* dbproc, int severity, int number, const std::string& text)
{
    return CallErrorHandler(dbproc, severity, number, 0, text, std::string());
}

int DbLibStandIn::CallErrorHandler(DBPROCESS* dbproc, int severity, int number, int osError,
                                   const std::string& text, const std::string& osText)
{
    // The pointer is copied under the lock and called after the lock is released. m_lock is not
    // recursive, so a handler that calls back into the library would otherwise deadlock.
    EHANDLEFUNC handler = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        handler = m_errorHandler;
    }
    if (!handler)
        return INT_CANCEL;
    // The handler's parameters are writable char pointers, so it gets local copies, valid only
    // until it returns. The operating system's text reaches it only with a nonzero osError;
    // otherwise it gets null.
    std::string copy = text;
    std::string os = osText;
    return handler(dbproc, severity, number, osError, copy.data(), osError ? os.data() : nullptr);
}

void DbLibStandIn::RaiseMessage(DBPROCESS* dbproc, const DbLibNotice& notice)
{
    MHANDLEFUNC handler = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        handler = m_messageHandler;
    }
    if (!handler)
        return;
    std::string text = notice.text;
    std::string procedure = notice.procedure;
    // The handle is cast without a lookup, so it must be null or one that Open returned. Null
    // stands for a message before any process exists, as when Open refuses a login, and gives an
    // empty server name.
    std::string server = dbproc ? reinterpret_cast<DbLibProcess*>(dbproc)->Server() : std::string();
    // The argument order differs between the two handlers: this one takes number, state, severity,
    // the error handler severity and then number.
    handler(dbproc, notice.number, notice.state, notice.severity, text.data(), server.data(),
            procedure.data(), notice.line);
}

LOGINREC* DbLibStandIn::NewLogin()
{
    std::lock_guard<std::mutex> guard(m_lock);
    // The handle is the address of the Login itself. Holding it through unique_ptr keeps that
    // address fixed when the vector grows.
    m_logins.push_back(std::make_unique<Login>());
    return reinterpret_cast<LOGINREC*>(m_logins.back().get());
}

DbLibStandIn::Login* DbLibStandIn::FindLogin(LOGINREC* login)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return FindLoginLocked(login);
}

// The caller must already hold m_lock; Open needs this form because it searches in the middle of
// its own locked section. The handle is only compared, never dereferenced, so a freed or unknown
// one simply gives null.
DbLibStandIn::Login* DbLibStandIn::FindLoginLocked(LOGINREC* login)
{
    for (const auto& entry : m_logins)
        if (reinterpret_cast<LOGINREC*>(entry.get()) == login)
            return entry.get();
    return nullptr;
}

void DbLibStandIn::FreeLogin(LOGINREC* login)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Erasing destroys the Login, so pointers obtained from FindLogin for this handle dangle
    // afterwards. An unknown or null handle erases nothing.
    std::erase_if(m_logins,
                  [login](const auto& entry) { return reinterpret_cast<LOGINREC*>(entry.get()) == login; });
}

DBPROCESS* DbLibStandIn::Open(LOGINREC* login, const char* server)
{
    const std::string name = server ? server : "";
    // The outcome is settled under the lock and reported after it. NoLogin raises nothing: the
    // caller just gets null.
    enum class Outcome
    {
        Opened,
        NoLogin,
        UnknownServer,
        Refused
    } outcome = Outcome::Opened;
    DBPROCESS* dbproc = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        Login* record = FindLoginLocked(login);
        if (!record)
            outcome = Outcome::NoLogin;
        else if (!m_script.ServerExists(name))
            outcome = Outcome::UnknownServer;
        else if (!m_script.LoginAccepted(record->names[DBSETUSER], record->names[DBSETPWD]))
            outcome = Outcome::Refused;
        else
        {
            m_processes.push_back(std::make_unique<DbLibProcess>(name, record->names[DBSETUSER]));
            dbproc = reinterpret_cast<DBPROCESS*>(m_processes.back().get());
        }
    }
    // The handlers are called without the lock: they may call the library again.
    if (outcome == Outcome::UnknownServer)
    {
        RaiseError(nullptr, 2, SYBEINTF);
        RaiseError(nullptr, 9, SYBECONN);
    }
    else if (outcome == Outcome::Refused)
    {
        DbLibNotice refused{false, 4002, 14, 1, std::string(), 0, "Login failed."};
        RaiseMessage(nullptr, refused);
        RaiseError(nullptr, 2, SYBEPWD);
    }
    return dbproc;
}

DbLibProcess* DbLibStandIn::Process(DBPROCESS* dbproc)
{
    if (!dbproc)
    {
        RaiseError(nullptr, 2, SYBENULL);
        return nullptr;
    }
    DbLibProcess* pLast = m_pLastFound.load(std::memory_order_acquire);
    // The address is compared first, so an unknown handle is never dereferenced. Closing does not
    // clear m_pLastFound; a dead process fails the IsDead test here and falls through to the
    // search, which ends in SYBEDDNE.
    if (pLast != nullptr && reinterpret_cast<DBPROCESS*>(pLast) == dbproc && !pLast->IsDead())
        return pLast;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const auto& process : m_processes)
            if (reinterpret_cast<DBPROCESS*>(process.get()) == dbproc)
            {
                if (!process->IsDead())
                {
                    // The release store pairs with the acquire load above, so a thread that reads
                    // the pointer also sees the process it points to fully built.
                    m_pLastFound.store(process.get(), std::memory_order_release);
                    return process.get();
                }
                break;
            }
    }
    // Raised after the inner block has released the lock, because RaiseError takes it again.
    RaiseError(nullptr, 2, SYBEDDNE);
    return nullptr;
}

void DbLibStandIn::Close(DBPROCESS* dbproc)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // The closed process stays in the list, so its address cannot be given to a later one and an
    // old handle cannot match a new process. Closing twice, or closing an unknown or null handle,
    // does nothing.
    for (const auto& process : m_processes)
        if (reinterpret_cast<DBPROCESS*>(process.get()) == dbproc && !process->IsDead())
            process->Close();
}

void DbLibStandIn::CloseAll()
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (const auto& process : m_processes)
        if (!process->IsDead())
            process->Close();
}
