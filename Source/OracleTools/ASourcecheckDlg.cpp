// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle PL/SQL tools: ASourcecheckDlg, the options of the source check (see ASourcecheckDlg.h).
#include "OracleTools/ASourcecheckDlg.h"

#include "ui/DialogDataExchange.h"

#include <algorithm>
#include <iterator>

namespace
{
// The position in this table is the checker's option number, and it links a box, its entry in
// m_bOptions and the index given to SetOption. The ids follow no order: option 1 is control 1029
// and option 9 is control 1024, so an entry must not be moved to sort them.
constexpr UINT kOptionIds[ASourcecheck::kOptionCount] = {1013, 1029, 1025, 1021, 1030,
                                                         1026, 1022, 1028, 1023, 1024};
} // namespace

IMPLEMENT_DYNAMIC(ASourcecheckDlg, ADialog)

BEGIN_MESSAGE_MAP(ASourcecheckDlg, ADialog)
// Before the range, which holds 1014 as well.
ON_BN_CLICKED(ASourcecheckDlg::kAllId, OnAllClicked)
ON_CONTROL_RANGE(BN_CLICKED, 1013, 1030, OnOptionClicked)
ON_BN_CLICKED(ASourcecheckDlg::kOkId, OnOkClicked)
END_MESSAGE_MAP()

UINT ASourcecheckDlg::ControlOf(int nOption)
{
    return nOption >= 0 && nOption < ASourcecheck::kOptionCount ? kOptionIds[nOption] : 0;
}

ASourcecheckDlg::ASourcecheckDlg(ASourcecheck* pChecker, CWnd* pParent)
    : ADialog(IDD, pParent), m_pChecker(pChecker)
{
}

ASourcecheckDlg::~ASourcecheckDlg() = default;

void ASourcecheckDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    for (int i = 0; i < ASourcecheck::kOptionCount; ++i)
        DDX_Control(pDX, static_cast<int>(kOptionIds[i]), m_boxes[i]);
    DDX_Control(pDX, kAllId, m_all);
}

void ASourcecheckDlg::OnOptionClicked(UINT nId)
{
    // The message-map range 1013 to 1030 is wider than the table, so an id such as 1015 gets here
    // too, is not found and is ignored.
    const UINT* pId = std::find(std::begin(kOptionIds), std::end(kOptionIds), nId);
    if (pId == std::end(kOptionIds))
        return;
    const int i = static_cast<int>(pId - std::begin(kOptionIds));
    // The array holds the state and the box is set from it, so OnOkClicked need not ask the
    // controls.
    m_bOptions[i] = !m_bOptions[i];
    m_boxes[i].SetCheck(m_bOptions[i] ? BST_CHECKED : BST_UNCHECKED);
    UpdateState();
}

void ASourcecheckDlg::OnAllClicked()
{
    // UpdateState keeps m_bAll true just while all ten options are set. A click with three of them
    // set therefore selects all ten, and the next click clears them.
    m_bAll = !m_bAll;
    for (int i = 0; i < ASourcecheck::kOptionCount; ++i)
    {
        m_bOptions[i] = m_bAll;
        m_boxes[i].SetCheck(m_bAll ? BST_CHECKED : BST_UNCHECKED);
    }
    UpdateState();
}

void ASourcecheckDlg::UpdateState()
{
    const BOOL bAll = std::all_of(std::begin(m_bOptions), std::end(m_bOptions), [](BOOL b) { return b; });
    const BOOL bAny = std::any_of(std::begin(m_bOptions), std::end(m_bOptions), [](BOOL b) { return b; });
    m_bAll = bAll;
    m_all.SetCheck(bAll ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* pOk = GetDlgItem(kOkId))
        pOk->EnableWindow(bAny);
}

void ASourcecheckDlg::OnOkClicked()
{
    // The choices stay in the dialog until this point, so toggling boxes leaves the checker as it
    // was.
    if (m_pChecker)
        for (int i = 0; i < ASourcecheck::kOptionCount; ++i)
            m_pChecker->SetOption(i, m_bOptions[i]);
    EndDialog(IDOK);
}
