// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstancePage, the shared part of the instance manager's
// pages (see AOracleInstancePage.h).
#include "Dialogs/OracleDialogs/AOracleInstancePage.h"

#include "Services/AMainFrameServices.h"
#include "Tree/ATreeElement.h"
#include "Services/ATreeHost.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AOracleConnection.h"
#include "Windows/ViewContainer.h"

#include "core/CStringArray.h"

// Shows one group of Oracle instance parameters as rows of a property list. The derived page
// passes its template, list id, help id and group to the constructor; OnInitialUpdate then
// attaches the list, loads the rows and titles the container after the active tree node. m_rows
// and m_nRows hold the created items for GetRow and the destructor.
IMPLEMENT_DYNAMIC(AOracleInstancePage, AFormView)

AOracleInstancePage::AOracleInstancePage(UINT nTemplate, int nListId, int nHelpId, int nGroup)
    : AFormView(nTemplate), m_nListId(nListId), m_nPageHelpId(nHelpId), m_nGroup(nGroup)
{
}

AOracleInstancePage::~AOracleInstancePage()
{
    // The page owns the items it created in LoadParameters; just the first m_nRows slots are
    // filled.
    for (int i = 0; i < m_nRows; ++i)
        delete m_rows[i];
}

PropertyItem* AOracleInstancePage::GetRow(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_nRows ? m_rows[nIndex] : nullptr;
}

void AOracleInstancePage::OnInitialUpdate()
{
    AFormView::OnInitialUpdate();
    // The list needs its window before LoadParameters runs, since rows are added to it only when
    // it has one.
    if (m_list.GetSafeHwnd() == nullptr)
        m_list.SubclassDlgItem(static_cast<UINT>(m_nListId), this);
    m_list.SetOwner(this, m_nListId);
    LoadParameters();
    ATreeHost* pWorkBar = TarvikTreeHost();
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    CString label, tab;
    label.LoadString(5113); // "Oracleinstance:"
    tab.Format("%s %s", label.GetString(), pNode ? pNode->GetConnectionInfo3().GetString() : "");
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetTitle(tab);
    SetHelpId(m_nPageHelpId);
}

void AOracleInstancePage::LoadParameters()
{
    auto* pConnection = dynamic_cast<AOracleConnection*>(GetConnection());
    if (pConnection == nullptr)
        return;
    CStringArray names, values;
    BOOL bRead = FALSE;
    // The lambda writes to locals by reference and bRead is tested right after, so this call must
    // not return before the work is done.
    AUtil().RunInWorker(
        [&] { bRead = AOracleUtil().GetInstanceParameters(pConnection, m_nGroup, &names, &values); });
    if (!bRead)
        return;
    // Names beyond kMaxRows are dropped, and a name without a matching value gets an empty text.
    for (INT_PTR i = 0; i < names.GetSize() && m_nRows < kMaxRows; ++i)
    {
        auto* pItem = new PropertyItem(
            names[i].GetString(), i < values.GetSize() ? values[i].GetString() : "", PropertyItem::kEdit, "");
        m_rows[m_nRows++] = pItem;
        if (m_list.GetSafeHwnd())
            m_list.AddItem(pItem);
    }
}
