// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the form of the dialog statement.
#include "basic/windows/c_input_dialog.h"

#include "basic/windows/BasicWindowProvider.h"
#include "basic/windows/c_input_dialog_window.h"

#include "core/KernelObjects.h"
#include "core/Utf8.h"

#include <cstring>

// Holds the rows of a form and mirrors them to a window when there is one. AddRow stores labels
// and values, Show turns each value into editable text, SetRowText changes that text, Answer
// stores the result and signals the event, and GetRowText hands the text back. Operations that
// come from the interpreter go through OnWindowThread, and their lambdas use the caller's pointers
// and references, so they must finish before the calling method returns.
c_input_dialog::c_input_dialog(HANDLE hIoEvent) : m_hIoEvent(hIoEvent) {}

void c_input_dialog::SetProvider(BasicWindowProvider* pProvider)
{
    m_window.Reset(pProvider,
                   [this](BasicWindowProvider& provider) { return provider.CreateInputDialogWindow(*this); });
}

HWND c_input_dialog::GetWindow() const
{
    return Window() ? Window()->GetHandle() : nullptr;
}

void c_input_dialog::SetTitle(const char* pszTitle)
{
    OnWindowThread(
        [this, pszTitle]
        {
            m_title = pszTitle ? pszTitle : "";
            if (c_input_dialog_window* pWindow = Window())
                pWindow->SetTitle(m_title.c_str());
        });
}

void c_input_dialog::AddRow(const char* pszLabel, const BasicVariant& value)
{
    OnWindowThread(
        [this, pszLabel, &value]
        {
            // Rows beyond kMaxRows are dropped without notice, which keeps nRow inside the fixed
            // arrays.
            if (m_nRowCount >= kMaxRows)
                return;
            const size_t nRow = static_cast<size_t>(m_nRowCount++);
            m_labels[nRow] = CutToCharacters(pszLabel, kMaxLabelLength);
            // The slot may hold a value from before ClearRows, so it starts afresh before Assign.
            m_values[nRow] = BasicVariant();
            m_values[nRow].Assign(value);
        });
}

void c_input_dialog::Show()
{
    OnWindowThread(
        [this]
        {
            // Texts are rebuilt from the values before the window is presented, so each Show
            // discards earlier edits.
            for (int32_t nRow = 0; nRow < m_nRowCount; ++nRow)
                SetRowText(nRow, GetValueText(nRow).c_str());
            m_bVisible = true;
            if (c_input_dialog_window* pWindow = Window())
                pWindow->Present();
        });
    // Without a window the headless user takes its place; it runs after the step above, so it
    // finds the texts filled.
    if (!Window() && m_headlessUser)
        m_headlessUser(*this);
}

void c_input_dialog::Hide()
{
    OnWindowThread(
        [this]
        {
            m_bVisible = false;
            if (c_input_dialog_window* pWindow = Window())
                pWindow->Withdraw();
        });
}

std::string c_input_dialog::GetRowText(int32_t nRow) const
{
    std::string text;
    OnWindowThread(
        [this, nRow, &text]
        {
            if (nRow >= 0 && nRow < m_nRowCount)
                text = m_texts[static_cast<size_t>(nRow)];
        });
    return text;
}

void c_input_dialog::ClearRows()
{
    // Just the count is reset; old slots keep their contents until AddRow and Show overwrite them.
    OnWindowThread([this] { m_nRowCount = 0; });
}

const char* c_input_dialog::GetLabel(int32_t nRow) const
{
    return nRow >= 0 && nRow < m_nRowCount ? m_labels[static_cast<size_t>(nRow)].c_str() : "";
}

std::string c_input_dialog::GetValueText(int32_t nRow) const
{
    if (nRow < 0 || nRow >= m_nRowCount)
        return std::string();
    // GetString fills the value's text cache, so it works on a copy.
    BasicVariant value;
    value.Assign(m_values[static_cast<size_t>(nRow)]);
    return value.GetString();
}

void c_input_dialog::SetRowText(int32_t nRow, const char* pszText)
{
    if (nRow >= 0 && nRow < m_nRowCount)
        m_texts[static_cast<size_t>(nRow)] = CutToCharacters(pszText, kMaxTextLength);
}

void c_input_dialog::Answer(int32_t nResult)
{
    // Any result other than kOk becomes kTerminate. It is stored before the event is set, because
    // a waiting thread may read it as soon as it wakes.
    m_nResult = nResult == kOk ? kOk : kTerminate;
    if (m_hIoEvent)
        SetEvent(m_hIoEvent);
}

std::string c_input_dialog::CutToCharacters(const char* pszText, size_t nMax)
{
    if (!pszText)
        return std::string();
    const int nLength = static_cast<int>(std::strlen(pszText));
    int nByte = 0;
    // nMax counts characters while nByte counts bytes: with nMax 2, "aéb" stops at byte 3 and
    // keeps "aé" whole.
    for (size_t nCount = 0; nCount < nMax && nByte < nLength; ++nCount)
        nByte = AfxUtf8NextChar(pszText, nLength, nByte);
    return std::string(pszText, static_cast<size_t>(nByte));
}
