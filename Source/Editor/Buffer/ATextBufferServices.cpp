// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: the handlers the text buffer asks its questions through (see ATextBufferServices.h).
#include "Editor/Buffer/ATextBufferServices.h"

#include "core/WinStyles.h"

namespace
{
ATextBufferServices::Handlers& Current()
{
    static ATextBufferServices::Handlers handlers;
    return handlers;
}
} // namespace

ATextBufferServices::Handlers ATextBufferServices::Install(const Handlers& handlers)
{
    const Handlers before = Current();
    Current() = handlers;
    return before;
}

void ATextBufferServices::ShowError(LPCTSTR lpszText)
{
    if (const auto pfn = Current().showError)
        pfn(lpszText);
}

void ATextBufferServices::ShowErrorById(UINT nID)
{
    if (const auto pfn = Current().showErrorById)
        pfn(nID);
}

int ATextBufferServices::AskQuestion(LPCTSTR lpszText)
{
    const auto pfn = Current().askQuestion;
    return pfn ? pfn(lpszText) : IDNO;
}

void ATextBufferServices::SetCursor(LPCTSTR lpszStandardID)
{
    if (const auto pfn = Current().setCursor)
        pfn(lpszStandardID);
}
