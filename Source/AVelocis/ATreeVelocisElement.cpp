// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisElement — the family's menu, focus, leaves, refresh and database id.
#include "AVelocis/ATreeVelocisElement.h"

#include "Connection/AConnection.h"
#include "DBUtilities/AUtil.h"

#include <cstdlib>

namespace
{
constexpr UINT kRefresh = 32848;
} // namespace

ATreeVelocisElement::ATreeVelocisElement(int nDatabaseIdParameter, Leaf eLeaf)
    : m_nDatabaseIdParameter(nDatabaseIdParameter), m_eLeaf(eLeaf)
{
}

void ATreeVelocisElement::OnRClick()
{
    AppendRefreshMenu();
    AppendRowMenu();
}

void ATreeVelocisElement::OnSetFocus()
{
    EnableNodeCommands();
    EnableCommand(kRefresh, TRUE);
    EnableRowCommands();
}

int ATreeVelocisElement::checkChild()
{
    switch (m_eLeaf)
    {
    case Leaf::Bare:
        return 0;
    case Leaf::Placeholder:
        return IsChildCheckOn() && !IsFilterActive() ? 0 : -1;
    case Leaf::None:
        break;
    }
    return ATreeElement::checkChild();
}

void ATreeVelocisElement::OnExpanding()
{
    if (m_eLeaf == Leaf::None)
    {
        ATreeElement::OnExpanding();
        return;
    }
    AConnection* pConnection = GetConnection();
    if (!AUtil().IsConnected() || pConnection == nullptr || pConnection->CheckBusy())
        return;
    DeleteDummyElement();
    ATreeElement::OnExpanding();
    SortChildren(this, TRUE);
}

void ATreeVelocisElement::RefreshNode()
{
    ATreeElement::RefreshNode();
    if (!IsConnectionRoot())
        OnExpanding();
}

void ATreeVelocisElement::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    if (m_nDatabaseIdParameter != ATreeNodeRow::kNone &&
        GetStoredParameters().GetSize() > m_nDatabaseIdParameter)
    {
        // Whatever the file holds, the statements get a number.
        m_nDatabaseId = std::atoi(StoredValue(m_nDatabaseIdParameter));
        SetStoredIntParameter(m_nDatabaseId, m_nDatabaseIdParameter);
    }
    if (pParameters == nullptr && GetNodeRow() && GetNodeRow()->bFolder)
        SetRootElement(TRUE);
}

void ATreeVelocisElement::NameWithSecondColumn(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 2)
        return;
    CString label;
    label.Format("%s (%s)", row[0].GetString(), row[1].GetString());
    child.SetName(label);
}

CString ATreeVelocisElement::DatabaseIdText(int nDatabaseId)
{
    CString text;
    text.Format("%i", nDatabaseId);
    return text;
}
