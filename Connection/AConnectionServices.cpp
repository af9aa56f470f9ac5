// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the handler table through which connections and cursors reach the program
// above them, with headless defaults.
#include "Connection/AConnectionServices.h"

#include "core/CHandlerTable.h"
#include "core/SettingsFolder.h"
#include "core/StringTable.h"
#include "core/WinStyles.h"

#include <cstdio>

namespace
{
// Passes what the connection layer asks for to the handler installed for it, or to a fallback that
// works without the program. A call takes its own copy of the table through Current, tests the
// member it needs and then calls it. ShowError and ShowInformation fetch their titles with
// LoadText and meet in ShowMessage, which also keeps the count of boxes for the calling thread.
CHandlerTable<AConnectionServices::Handlers> g_handlers;

// The boxes shown for calls of this thread (GetShownCount).
thread_local unsigned g_nShown = 0;

AConnectionServices::Handlers Current()
{
    return g_handlers.Get();
}

struct BuiltInText
{
    UINT id;
    LPCTSTR text;
};

// LoadText searches these rows by id after the string table failed, so a new string id needs a row
// here or its text is empty without the resources.
const BuiltInText kBuiltInTexts[] = {
    {IDS_ORACLE_BUSY,
     "The Oracle connection is busy. Please stop the running process or open a new connection."},
    {IDS_INTERBASE_BUSY,
     "The Interbase connection is busy. Please stop the running process or open a new connection."},
    {IDS_CONNECTION_DEFAULT, "(default)"},
    {IDS_POSTGRESQL_BUSY,
     "The PostgreSQL connection is busy. Please stop the running process or open a new connection."},
    {IDS_CONNECTION_BUSY,
     "The connection is busy. Please stop the running process or open a new connection."},
    {IDS_MSSQL_BUSY,
     "The MSSQL Server connection is busy. Please stop the running process or open a new connection."},
    {IDS_INGRES_BUSY,
     "The Ingres connection is busy. Please stop the running process or open a new connection."},
    {IDS_MYSQL_BUSY,
     "The MySQL connection is busy. Please stop the running process or open a new connection."},
    {IDS_TARVIK_ERROR, "TarvikSQL Error"},
    {IDS_TARVIK_INFORMATION, "TarvikSQL Information"},
};
} // namespace

AConnectionServices::Handlers AConnectionServices::Install(const Handlers& handlers)
{
    // The returned table can be passed to Install again to restore the earlier handlers.
    return g_handlers.Install(handlers);
}

AConnectionServices::Handlers AConnectionServices::Installed()
{
    return Current();
}

void AConnectionServices::ShowError(LPCTSTR text)
{
    // The title is a temporary CString that lives until this whole call has returned, so the
    // pointer stays valid while the box is open.
    ShowMessage(text, LoadText(IDS_TARVIK_ERROR), MB_ICONERROR);
}

void AConnectionServices::ShowInformation(LPCTSTR text)
{
    ShowMessage(text, LoadText(IDS_TARVIK_INFORMATION), MB_ICONINFORMATION);
}

void AConnectionServices::ShowMessage(LPCTSTR text, LPCTSTR title, UINT type)
{
    // Counted even when the text only goes to standard error. A caller that read 3 before a cursor
    // call and reads 4 after it knows the failure was shown; boxes of other threads don't disturb
    // the comparison.
    ++g_nShown;
    // Test and call use the same copy, so an Install in between can't swap the pointer just
    // tested.
    const Handlers h = Current();
    if (h.showMessage)
        h.showMessage(text ? text : "", title ? title : "", type);
    else
        std::fprintf(stderr, "%s: %s\n", title ? title : "", text ? text : "");
}

unsigned AConnectionServices::GetShownCount()
{
    return g_nShown;
}

BOOL AConnectionServices::IsTraceActive()
{
    const Handlers h = Current();
    return h.isTraceActive ? h.isTraceActive() : FALSE;
}

void AConnectionServices::Trace(LPCTSTR text)
{
    const Handlers h = Current();
    // Both handlers are needed: with traceLog alone the line is dropped, since nothing says that
    // tracing is on.
    if (h.traceLog && h.isTraceActive && h.isTraceActive())
        h.traceLog(text ? text : "");
}

void AConnectionServices::WriteOutputText(LPCTSTR text)
{
    const Handlers h = Current();
    if (h.writeOutputText)
        h.writeOutputText(text ? text : "");
    else
        std::fprintf(stderr, "%s\n", text ? text : "");
}

CString AConnectionServices::GetXMLPath()
{
    const Handlers h = Current();
    return h.getXMLPath ? h.getXMLPath() : AfxGetSettingsFolder();
}

void AConnectionServices::ShowHint(LPCTSTR text, UINT nHintId)
{
    const Handlers h = Current();
    // Only the fallback goes through ShowMessage and raises the count here; it also loses the hint
    // id.
    if (h.showHint)
        h.showHint(text ? text : "", nHintId);
    else
        ShowInformation(text);
}

int AConnectionServices::GetOciMode()
{
    const Handlers h = Current();
    return h.getOciMode ? h.getOciMode() : 1;
}

void AConnectionServices::SetDebugging(int bDebugging)
{
    const Handlers h = Current();
    if (h.setDebugging)
        h.setDebugging(bDebugging);
}

void* AConnectionServices::ShowObjectDescription(AConnection* pConnection, const CString& schema,
                                                 const CString& object, int x, int y, CWnd* pParent)
{
    const Handlers h = Current();
    return h.showObjectDescription ? h.showObjectDescription(pConnection, schema, object, x, y, pParent)
                                   : nullptr;
}

void AConnectionServices::StopWorkers(const void* pOwner)
{
    const Handlers h = Current();
    // Without a handler this returns at once and has waited for nothing.
    if (h.stopWorkers)
        h.stopWorkers(pOwner);
}

CString AConnectionServices::LoadText(UINT nID)
{
    CString text;
    // The string table wins over the built-in text. If it lacks 463, the loop below gives
    // "(default)"; an id in neither place gives an empty string, not an error.
    if (AfxLoadString(nID, text))
        return text;
    for (const BuiltInText& entry : kBuiltInTexts)
    {
        if (entry.id == nID)
            return CString(entry.text);
    }
    return CString();
}
