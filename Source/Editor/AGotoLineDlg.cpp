// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: AGotoLineDlg, the go-to-line dialog (see AGotoLineDlg.h).
#include "Editor/AGotoLineDlg.h"

#include "Editor/CCrystalTextView.h"

#include <cctype>
#include <climits>

IMPLEMENT_DYNAMIC(AGotoLineDlg, CDialog)

AGotoLineDlg::AGotoLineDlg(CCrystalTextView* pOwner) : CDialog(IDD, nullptr), m_pOwner(pOwner) {}

AGotoLineDlg::~AGotoLineDlg() = default;

int AGotoLineDlg::ParseNumber(const CString& text)
{
    const char* p = text.GetString();
    while (*p == ' ' || *p == '\t')
        ++p;
    bool bNegative = false;
    if (*p == '+' || *p == '-')
        bNegative = *p++ == '-';
    long long nValue = 0;
    while (std::isdigit(static_cast<unsigned char>(*p)))
    {
        // A number past the int range stays at its end, so a huge line is still "the last".
        nValue = std::min<long long>(nValue * 10 + (*p++ - '0'), INT_MAX);
    }
    return static_cast<int>(bNegative ? -nValue : nValue);
}

void AGotoLineDlg::OnOK()
{
    CString text;
    GetDlgItemText(kLineId, text);
    if (m_pOwner)
        m_pOwner->SetGoToLine(ParseNumber(text) - 1);
    EndDialog(IDOK);
}

void AGotoLineDlg::OnCancel()
{
    if (m_pOwner)
        m_pOwner->SetGoToLine(-1);
    EndDialog(IDCANCEL);
}
