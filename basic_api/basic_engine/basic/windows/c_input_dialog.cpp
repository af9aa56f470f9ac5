// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the form of the dialog statement.
#include "basic/windows/c_input_dialog.h"

#include "core/KernelObjects.h"

c_input_dialog::c_input_dialog(HANDLE hIoEvent) : m_hIoEvent(hIoEvent) {}

void c_input_dialog::AddRow(const char* pszLabel, const BasicVariant& value)
{
    if (m_nRowCount >= kMaxRows)
        return;
    const size_t nRow = static_cast<size_t>(m_nRowCount++);
    m_labels[nRow] = std::string(pszLabel ? pszLabel : "").substr(0, kMaxLabelLength);
    m_values[nRow] = BasicVariant();
    m_values[nRow].Assign(value);
}

void c_input_dialog::Show()
{
    for (int32_t nRow = 0; nRow < m_nRowCount; ++nRow)
        SetRowText(nRow, m_values[static_cast<size_t>(nRow)].GetString());
    m_bVisible = true;
    if (m_headlessUser)
        m_headlessUser(*this);
}

const char* c_input_dialog::GetRowText(int32_t nRow) const
{
    return nRow >= 0 && nRow < m_nRowCount ? m_texts[static_cast<size_t>(nRow)].c_str() : "";
}

const char* c_input_dialog::GetLabel(int32_t nRow) const
{
    return nRow >= 0 && nRow < m_nRowCount ? m_labels[static_cast<size_t>(nRow)].c_str() : "";
}

void c_input_dialog::SetRowText(int32_t nRow, const char* pszText)
{
    if (nRow >= 0 && nRow < m_nRowCount)
        m_texts[static_cast<size_t>(nRow)] = std::string(pszText ? pszText : "").substr(0, kMaxTextLength);
}

void c_input_dialog::Answer(int32_t nResult)
{
    m_nResult = nResult == kOk ? kOk : kTerminate;
    if (m_hIoEvent)
        SetEvent(m_hIoEvent);
}
