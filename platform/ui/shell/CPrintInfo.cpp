// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPrintInfo, the page range kept in its print dialog's PRINTDLG.
#include "ui/CPrintInfo.h"

#include "ui/CPrintDialog.h"
#include "ui/WinPrint.h"

// Stores page limits and the selected range directly in the PRINTDLG of a dialog object it owns,
// so the dialog and the getters share one state. It starts with pages 1 to 0xFFFF.
CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION))
{
    SetMinPage(1);
    SetMaxPage(0xFFFF);
    m_pPD->m_pd.nFromPage = 1;
    m_pPD->m_pd.nToPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo()
{
    // The device context has to go first, as its handle is kept inside the dialog object deleted
    // below.
    if (m_pPD && m_pPD->m_pd.hDC)
    {
        ::DeleteDC(m_pPD->m_pd.hDC);
        m_pPD->m_pd.hDC = nullptr;
    }
    delete m_pPD;
}

void CPrintInfo::SetMinPage(UINT nMinPage)
{
    // The field has 16 bits, so 65536 would be stored as 0.
    m_pPD->m_pd.nMinPage = static_cast<WORD>(nMinPage);
}

void CPrintInfo::SetMaxPage(UINT nMaxPage)
{
    m_pPD->m_pd.nMaxPage = static_cast<WORD>(nMaxPage);
}

UINT CPrintInfo::GetMinPage() const
{
    return m_pPD->m_pd.nMinPage;
}

UINT CPrintInfo::GetMaxPage() const
{
    return m_pPD->m_pd.nMaxPage;
}

UINT CPrintInfo::GetFromPage() const
{
    return m_pPD->m_pd.nFromPage;
}

UINT CPrintInfo::GetToPage() const
{
    return m_pPD->m_pd.nToPage;
}
