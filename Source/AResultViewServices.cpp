// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AResultViewServices (see AResultViewServices.h): each call goes to the installed
// handler, or gives the default without one.
#include "AResultViewServices.h"

#include "core/CHandlerTable.h"

#include <utility>

namespace
{
using Handlers = AResultViewServices::Handlers;

// Forwards the result view's requests to whichever handlers are installed in this one shared
// table. The public methods pass a pointer to a table member to Ask, which returns an answer, or
// to Tell, which returns nothing. The handler is looked up at call time, so a newly installed
// table applies from the next call on.
CHandlerTable<Handlers> g_handlers;

// The installed handler's answer, or the default without a handler.
template <typename R, typename... P, typename... A>
R Ask(R (*Handlers::*pMember)(P...), R fallback, A&&... args)
{
    // Copied into a local so that the null test and the call use the same pointer, even if another
    // table is installed in between.
    const auto handler = g_handlers.Get().*pMember;
    return handler ? handler(std::forward<A>(args)...) : fallback;
}

// The installed handler's call; nothing without one.
template <typename... P, typename... A> void Tell(void (*Handlers::*pMember)(P...), A&&... args)
{
    if (const auto handler = g_handlers.Get().*pMember)
        handler(std::forward<A>(args)...);
}
} // namespace

Handlers AResultViewServices::Install(const Handlers& handlers)
{
    // The returned table can be passed back to Install to restore the earlier handlers after a
    // temporary replacement.
    return g_handlers.Install(handlers);
}

void AResultViewServices::WriteOutputText(LPCTSTR text)
{
    Tell(&Handlers::writeOutputText, text);
}

void AResultViewServices::ShowOutputText(LPCTSTR text)
{
    Tell(&Handlers::showOutputText, text);
}

void AResultViewServices::SetCompileErrorsPending(BOOL bPending)
{
    Tell(&Handlers::setCompileErrorsPending, bPending);
}

void AResultViewServices::ShowKeptOutput()
{
    Tell(&Handlers::showKeptOutput);
}

void AResultViewServices::SetStatusText(LPCTSTR text)
{
    Tell(&Handlers::setStatusText, text);
}

void AResultViewServices::SetCancelSqlEnabled(BOOL bEnabled)
{
    Tell(&Handlers::setCancelSqlEnabled, bEnabled);
}

void AResultViewServices::ShowSqlHistory()
{
    Tell(&Handlers::showSqlHistory);
}

BOOL AResultViewServices::IsCancelRequested()
{
    return Ask(&Handlers::isCancelRequested, FALSE);
}

int AResultViewServices::GetNewViewServerKind()
{
    return Ask(&Handlers::getNewViewServerKind, 0);
}

AConnection* AResultViewServices::GetActiveConnection()
{
    // The cast is needed because R is deduced from the handler's return type and from the fallback
    // alike; a bare nullptr would deduce a different type and fail to compile.
    return Ask(&Handlers::getActiveConnection, static_cast<AConnection*>(nullptr));
}

CString AResultViewServices::TakePendingSql()
{
    return Ask(&Handlers::takePendingSql, CString());
}

BOOL AResultViewServices::TakeSkipNextRun()
{
    return Ask(&Handlers::takeSkipNextRun, FALSE);
}

BOOL AResultViewServices::TakeRunNextResult()
{
    // The fallback is TRUE, unlike the other BOOL requests, so that without a shell a statement is
    // still executed.
    return Ask(&Handlers::takeRunNextResult, TRUE);
}

void AResultViewServices::ShowMessage(LPCTSTR text)
{
    Tell(&Handlers::showMessage, text);
}

AExcel* AResultViewServices::GetExcel()
{
    return Ask(&Handlers::getExcel, static_cast<AExcel*>(nullptr));
}

CString AResultViewServices::GetOracleDateFormat()
{
    return Ask(&Handlers::getOracleDateFormat, CString());
}
