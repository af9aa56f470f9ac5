// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ASelectPartsDlg, the select-parts dialog (see ASelectPartsDlg.h).
#include "Dialogs/ASelectPartsDlg.h"

#include "ui/DialogDataExchange.h"

IMPLEMENT_DYNAMIC(ASelectPartsDlg, CDialog)

ASelectPartsDlg::ASelectPartsDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

ASelectPartsDlg::~ASelectPartsDlg() = default;

void ASelectPartsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kStartLineId, m_strStartLine);
    DDX_Text(pDX, kStartColumnId, m_strStartColumn);
    DDX_Text(pDX, kEndLineId, m_strEndLine);
    DDX_Text(pDX, kEndColumnId, m_strEndColumn);
}
