// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the console of a running script.
#include "basic/windows/c_terminal.h"

#include "core/KernelObjects.h"

#include <algorithm>

c_terminal::c_terminal(HANDLE hIoEvent) : m_hIoEvent(hIoEvent)
{
    for (std::unique_ptr<BasicString>& pLine : m_lines)
        pLine = std::make_unique<BasicString>();
}

void c_terminal::Show()
{
    m_bOpen = 1;
    m_bVisible = true;
}

void c_terminal::Hide()
{
    m_bVisible = false;
}

void c_terminal::PrintLine(const char* pszText)
{
    m_lines[static_cast<size_t>(m_nLineCount - 1)]->Append(m_input);
    if (m_nLineCount == kSlotCount)
    {
        // The oldest line goes; its string object becomes the new last slot.
        std::rotate(m_lines.begin(), m_lines.begin() + 1, m_lines.end());
    }
    else
        ++m_nLineCount;
    *m_lines[static_cast<size_t>(m_nLineCount - 1)] = pszText;
    m_input.Empty();
}

void c_terminal::Clear()
{
    for (std::unique_ptr<BasicString>& pLine : m_lines)
        pLine->Empty();
    m_nLineCount = 1;
    m_input.Empty();
}

void c_terminal::BeginInput()
{
    m_bInputMode = 1;
    if (m_headlessUser)
        m_headlessUser(*this);
}

void c_terminal::Type(const char* pszText)
{
    if (!m_bInputMode || !pszText)
        return;
    for (const char* p = pszText; *p; ++p)
        m_input.InsertAt(m_nCaretColumn++, *p);
}

void c_terminal::PressReturn()
{
    if (!m_bInputMode)
        return;
    m_bInputMode = 0;
    m_nCaretColumn = 0;
    SetIoEvent();
}

void c_terminal::Close()
{
    m_bVisible = false;
    m_bOpen = 0;
    SetIoEvent();
}

const char* c_terminal::GetLine(int32_t nSlot) const
{
    return nSlot >= 0 && nSlot < m_nLineCount ? m_lines[static_cast<size_t>(nSlot)]->GetText() : "";
}

void c_terminal::SetIoEvent() const
{
    if (m_hIoEvent)
        SetEvent(m_hIoEvent);
}
