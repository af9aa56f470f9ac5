// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CColumnComboEdit, the translating edit field of the multi-column combo box.
#include "Dialogs/Controls/CColumnComboEdit.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
constexpr int kLineBuffer = 5000; // characters read for WM_GETTEXTLENGTH
}

BEGIN_MESSAGE_MAP(CColumnComboEdit, AEdit)
END_MESSAGE_MAP()

CColumnComboEdit::CColumnComboEdit() = default;

CColumnComboEdit::~CColumnComboEdit() = default;

LRESULT CColumnComboEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pParent = GetParent();
    switch (message)
    {
    case WM_SETTEXT:
    {
        // An unknown key empties the field.
        LRESULT display = pParent ? pParent->SendMessage(WM_MCC_KEY_TO_DISPLAY, wParam, lParam) : 0;
        const CString strDisplay = display ? reinterpret_cast<LPCTSTR>(display) : "";
        return AEdit::WindowProc(WM_SETTEXT, wParam,
                                 reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strDisplay)));
    }
    case WM_GETTEXT:
    {
        // Answers the characters the buffer holds, as every reader of WM_GETTEXT expects.
        const LRESULT nCopied = AEdit::WindowProc(WM_GETTEXT, wParam, lParam);
        if (pParent == nullptr || lParam == 0 ||
            pParent->SendMessage(WM_MCC_DISPLAY_TO_KEY, wParam, lParam) == 0)
            return nCopied;
        return static_cast<LRESULT>(std::strlen(reinterpret_cast<LPCTSTR>(lParam)));
    }
    case WM_GETTEXTLENGTH:
    {
        std::vector<char> buffer(kLineBuffer + 1, '\0');
        // EM_GETLINE takes the buffer size in its first word.
        *reinterpret_cast<WORD*>(buffer.data()) = static_cast<WORD>(kLineBuffer);
        const int nCopied =
            static_cast<int>(AEdit::WindowProc(EM_GETLINE, 0, reinterpret_cast<LPARAM>(buffer.data())));
        const int nLength = std::clamp(nCopied, 0, kLineBuffer);
        buffer[nLength] = '\0';
        const LRESULT nFirst = nLength + 1;
        if (!pParent || pParent->SendMessage(WM_MCC_DISPLAY_TO_KEY, kLineBuffer,
                                             reinterpret_cast<LPARAM>(buffer.data())) == 0)
            return nFirst;
        return std::max<LRESULT>(nFirst, static_cast<LRESULT>(std::strlen(buffer.data())) + 1);
    }
    default:
        return AEdit::WindowProc(message, wParam, lParam);
    }
}
