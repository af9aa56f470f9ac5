// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ASelectPartsDlg, the select-parts dialog (see ASelectPartsDlg.h).
#include "Dialogs/ASelectPartsDlg.h"

#include "DBUtilities/Base/AUtilBase.h"

#include "ui/DialogDataExchange.h"

#include <cctype>

namespace
{
constexpr DWORD kHelpIds[] = {1489, 26001, 1490, 26002, 1491, 26003, 1492, 26004, 0, 0};
} // namespace

IMPLEMENT_DYNAMIC(ASelectPartsDlg, ADialog)

ASelectPartsDlg::ASelectPartsDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(kHelpId);
}

ASelectPartsDlg::~ASelectPartsDlg() = default;

const DWORD* ASelectPartsDlg::GetHelpIDs()
{
    return kHelpIds;
}

BOOL ASelectPartsDlg::IsPosition(const CString& text)
{
    if (text.IsEmpty())
        return FALSE;
    BOOL bNonZero = FALSE;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isdigit(c))
            return FALSE;
        bNonZero = bNonZero || c != '0';
    }
    // Nine digits at most: the caller turns the text into an int.
    return bNonZero && text.GetLength() - text.SpanIncluding("0").GetLength() <= 9;
}

void ASelectPartsDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Text(pDX, kStartLineId, m_strStartLine);
    DDX_Text(pDX, kStartColumnId, m_strStartColumn);
    DDX_Text(pDX, kEndLineId, m_strEndLine);
    DDX_Text(pDX, kEndColumnId, m_strEndColumn);
}

void ASelectPartsDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    for (const CString* pText : {&m_strStartLine, &m_strEndLine, &m_strStartColumn, &m_strEndColumn})
        if (!IsPosition(*pText))
        {
            AUtilBase().ShowInformationById(kInvalidMessage);
            return;
        }
    EndDialog(IDOK);
}
