// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the DDX_ and DDV_ functions (see DialogDataExchange.h).
#include "ui/DialogDataExchange.h"

#include "core/CNotSupportedException.h"
#include "core/Diagnostics.h"
#include "core/StringFormat.h"
#include "ui/CWnd.h"
#include "ui/dialog/DialogState_p.h"
#include "ui/MessageBox.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace
{
CString WindowText(HWND hWnd)
{
    CString text;
    // The reported length may be larger than the real one and leaves out the terminating zero,
    // hence the extra character. ReleaseBuffer then sets the length from the zero actually
    // written.
    const int nLength = ::GetWindowTextLength(hWnd);
    ::GetWindowText(hWnd, text.GetBuffer(nLength + 1), nLength + 1);
    text.ReleaseBuffer();
    return text;
}

// Sets the text only when it differs, so that an unchanged control does not flicker or notify.
void SetWindowTextIfChanged(HWND hWnd, const CString& text)
{
    if (WindowText(hWnd) != text)
        ::SetWindowText(hWnd, text);
}

// Shows the message of a failed check and fails the exchange.
[[noreturn]] void FailWith(CDataExchange* pDX, const CString& message)
{
    // The message comes before Fail, because Fail does not return and UpdateData ends quietly on a
    // CUserException, trusting that the user has been told.
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The whole text as an integer in [minVal, maxVal]: blanks around it, a sign, decimal digits.
// A text that starts with no digit and is not "0" fails, as does anything after the number.
bool ParseInteger(const CString& text, bool bUnsigned, long long minVal, unsigned long long maxVal,
                  long long& value)
{
    const char* p = text.GetString();
    while (IsBlank(*p))
        ++p;
    // strtoull would accept a minus sign and wrap the number round, turning "-1" into the largest
    // value, so the sign is refused before parsing.
    if (bUnsigned && *p == '-')
        return false;
    char* end = nullptr;
    // The conversion sets errno on overflow but does not clear it on success, so an old ERANGE
    // would make a good number fail.
    errno = 0;
    long long n = 0;
    if (bUnsigned)
    {
        const unsigned long long u = std::strtoull(p, &end, 10);
        if (u > maxVal)
            return false;
        n = static_cast<long long>(u);
    }
    else
        n = std::strtoll(p, &end, 10);
    // end == p means that no digit was found, as with an empty or blank text. ERANGE means the
    // number does not even fit the 64-bit type.
    if (end == p || errno == ERANGE)
        return false;
    while (IsBlank(*end))
        ++end;
    // Here *end must be the end of the text, so "12 " passes and "12a" fails. Signed types get
    // their range check here too: 40000 for a short is above 32767 and is refused.
    if (*end != 0 || n < minVal || (!bUnsigned && n > static_cast<long long>(maxVal)))
        return false;
    value = n;
    return true;
}

// Takes what strtod takes, with blanks allowed around it: "1e3" gives 1000. A number beyond the
// range of double, such as 1e999, fails through ERANGE. value is written only on success.
bool ParseReal(const CString& text, double& value)
{
    const char* p = text.GetString();
    while (IsBlank(*p))
        ++p;
    char* end = nullptr;
    errno = 0;
    const double d = std::strtod(p, &end);
    if (end == p || errno == ERANGE)
        return false;
    while (IsBlank(*end))
        ++end;
    if (*end != 0)
        return false;
    value = d;
    return true;
}

// One body for all integer overloads of DDX_Text. pszFormat must fit T, since it formats value
// when the control is filled; the limits for reading come from T itself.
template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, const char* pszFormat, const char* pszPrompt)
{
    const HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate)
    {
        SetWindowTextIfChanged(hWndCtrl, CString(AfxFormatString(pszFormat, value).c_str()));
        return;
    }
    constexpr bool bUnsigned = std::is_unsigned_v<T>;
    long long n = 0;
    // For a BYTE the limits are 0 and 255, so "256" brings up the prompt. FailWith does not
    // return, so value keeps its old content after bad input.
    if (!ParseInteger(WindowText(hWndCtrl), bUnsigned, static_cast<long long>(std::numeric_limits<T>::min()),
                      static_cast<unsigned long long>(std::numeric_limits<T>::max()), n))
        FailWith(pDX, pszPrompt);
    // Loses nothing, because ParseInteger has held n to the range of T.
    value = static_cast<T>(n);
}

template <class T> void ExchangeReal(CDataExchange* pDX, int nIDC, T& value, int nDigits)
{
    const HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate)
    {
        SetWindowTextIfChanged(hWndCtrl,
                               CString(AfxFormatString("%.*g", nDigits, static_cast<double>(value)).c_str()));
        return;
    }
    double d = 0;
    if (!ParseReal(WindowText(hWndCtrl), d))
        FailWith(pDX, "Please enter a number.");
    value = static_cast<T>(d);
}

const char* const kInteger = "Please enter an integer.";
const char* const kPositive = "Please enter a positive integer.";
} // namespace

// ---- Controls and texts ----------------------------------------------------------------------------------
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // The control is attached on the first exchange, in either direction. Later exchanges find the
    // window handle set and do nothing, so the call can stay in DoDataExchange for good.
    if (rControl.m_hWnd)
        return;
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWndCtrl))
    {
        TRACE("DDX_Control: control %d already has a CWnd\n", nIDC);
        // Ends the exchange with an exception that is no CUserException, as this is a mistake in
        // the program and not in the user's input.
        AfxThrowNotSupportedException();
    }
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    // PrepareEditCtrl is used instead of PrepareCtrl so that the exchange knows the last control
    // was an edit control; DDV_MaxChars relies on that.
    const HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(hWndCtrl);
    else
        SetWindowTextIfChanged(hWndCtrl, value);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    ExchangeInteger(pDX, nIDC, value, "%u", "Please enter an integer between 0 and 255.");
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    ExchangeInteger(pDX, nIDC, value, "%d", kInteger);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeInteger(pDX, nIDC, value, "%d", kInteger);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeInteger(pDX, nIDC, value, "%u", kPositive);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeInteger(pDX, nIDC, value, "%ld", kInteger);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, unsigned long& value)
{
    ExchangeInteger(pDX, nIDC, value, "%lu", kPositive);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    ExchangeReal(pDX, nIDC, value, FLT_DIG);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    ExchangeReal(pDX, nIDC, value, DBL_DIG);
}

// ---- Buttons ------------------------------------------------------------------------------------------
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        // The states are 0 for unchecked, 1 for checked and 2 for the third state of a three-state
        // box.
        value = static_cast<int>(::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0));
        return;
    }
    if (value < 0 || value > 2)
    {
        TRACE("DDX_Check: value %d is no check state; the box is cleared\n", value);
        // Corrects the caller's variable as well as the box, so both agree afterwards.
        value = 0;
    }
    ::SendMessage(hWndCtrl, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// nIDC names the first button of the group, and index counts from 0 over the radio buttons only.
// When filling the controls, -1 matches no button and clears them all.
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    // Stays -1 when no button of the group is checked.
    if (pDX->m_bSaveAndValidate)
        index = -1;
    int nButton = 0;
    do
    {
        // Other controls between the buttons are passed over without being counted, so a label in
        // the group does not shift the index.
        if (::SendMessage(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
        {
            if (pDX->m_bSaveAndValidate)
            {
                // The walk does not stop at a hit: if several buttons were checked, the last would
                // win.
                if (::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0) != 0)
                    index = nButton;
            }
            else
                ::SendMessage(hWndCtrl, BM_SETCHECK, nButton == index ? BST_CHECKED : BST_UNCHECKED, 0);
            ++nButton;
        }
        // The next window in z-order is the next one in the dialog's order. WS_GROUP is tested
        // after this step, so the flag on the first button does not end the walk; the flag on a
        // later control marks the next group. A group at the end of the dialog stops at the null
        // handle.
        hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
    } while (hWndCtrl && !(::GetWindowLong(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

// ---- Combo and list boxes -----------------------------------------------------------------------------
void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    // CB_ERR is -1, so index is -1 when nothing is selected, and filling with -1 clears the
    // selection.
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(hWndCtrl, CB_GETCURSEL, 0, 0));
    else
        ::SendMessage(hWndCtrl, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// CB_SELECTSTRING looks for an item that begins with the value, starting at the top: "App" selects
// "Apple" if that comes first. Use DDX_CBStringExact where an item may be the beginning of
// another.
void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(hWndCtrl);
    else if (::SendMessage(hWndCtrl, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR)
        ::SetWindowText(hWndCtrl, value); // a drop-down list has no edit text and ignores it
}

void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        value = WindowText(hWndCtrl);
        return;
    }
    // Compares whole items, without regard to case. The message only finds the item, so the
    // selection is a second step.
    const LRESULT nIndex = ::SendMessage(hWndCtrl, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(value.GetString()));
    if (nIndex == CB_ERR)
        ::SetWindowText(hWndCtrl, value);
    else
        ::SendMessage(hWndCtrl, CB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
}

// Meant for single-selection boxes. LB_ERR is -1, so -1 stands for no selection in both
// directions.
void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(hWndCtrl, LB_GETCURSEL, 0, 0));
    else
        ::SendMessage(hWndCtrl, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate)
    {
        // Also a match on the beginning of the item. A list box has no text of its own to fall
        // back on, so a miss leaves the selection as it was and shows only in the trace.
        if (::SendMessage(hWndCtrl, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>(value.GetString())) == LB_ERR)
            TRACE("DDX_LBString: no item starts with \"%s\"\n", value.GetString());
        return;
    }
    const LRESULT nIndex = ::SendMessage(hWndCtrl, LB_GETCURSEL, 0, 0);
    // Emptied before the checks, so that no selection gives an empty string and not the old value.
    value.Empty();
    if (nIndex == LB_ERR)
        return;
    // LB_GETTEXT takes no buffer size, so the length must be asked for first. An item with no
    // text, or LB_ERR, leaves value empty.
    const int nLength =
        static_cast<int>(::SendMessage(hWndCtrl, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex), 0));
    if (nLength <= 0)
        return;
    ::SendMessage(hWndCtrl, LB_GETTEXT, static_cast<WPARAM>(nIndex),
                  reinterpret_cast<LPARAM>(value.GetBuffer(nLength + 1)));
    value.ReleaseBuffer();
}

// ---- Checks ------------------------------------------------------------------------------------------
void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate)
    {
        if (value.GetLength() > nChars)
            FailWith(pDX, AfxFormatString("Please enter no more than %d characters.", nChars).c_str());
        return;
    }
    HWND hWndLast = nullptr;
    // Only an edit control takes the limit; after any other kind of control hWndLast stays null
    // and nothing is sent.
    if (pDX->m_idLastControl != 0 && pDX->m_bEditLastControl && pDX->m_pDlgWnd)
        pDX->m_pDlgWnd->GetDlgItem(static_cast<int>(pDX->m_idLastControl), &hWndLast);
    if (hWndLast)
        ::SendMessage(hWndLast, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
}

// Tests the variable, not the control, so it must come after the DDX_Text that fills it. Both
// bounds are allowed values: with 1 and 10, 10 passes and 11 fails. Filling the controls checks
// nothing, so a value out of range is still shown.
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        FailWith(pDX, AfxFormatString("Please enter an integer between %d and %d.", minVal, maxVal).c_str());
}

void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        FailWith(pDX, AfxFormatString("Please enter an integer between %u and %u.", minVal, maxVal).c_str());
}

void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        FailWith(pDX,
                 AfxFormatString("Please enter an integer between %ld and %ld.", minVal, maxVal).c_str());
}

// The bounds are shown with at most 15 significant digits, while the comparison uses their full
// precision.
void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        FailWith(pDX, AfxFormatString("Please enter a number between %.*g and %.*g.", DBL_DIG, minVal,
                                      DBL_DIG, maxVal)
                          .c_str());
}
