// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQElement — the family's double click, menu, focus and leaf
// expansion.
#include "ANORQ/ATreeNORQElement.h"

#include "ATreeNodeRow.h"
#include "AWorkTree.h"
#include "DBUtilities/AUtil.h"
#include "Connection/AConnection.h"

namespace
{
constexpr UINT kRefresh = 32848;
} // namespace

void ATreeNORQElement::OnDblclk()
{
    if (DoubleClickExpands())
        OnExpanding();
    MarkDoubleClicked();
}

void ATreeNORQElement::OnRClick()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow && !pRow->bFolder)
    {
        OnClick();
        return;
    }
    AppendRefreshMenu();
    AppendRowMenu();
}

void ATreeNORQElement::OnExpanding()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || pRow->bFolder)
    {
        ATreeElement::OnExpanding();
        return;
    }
    AConnection* pConnection = GetConnection();
    if (!AUtil().IsConnected() || pConnection == nullptr || pConnection->CheckBusy())
        return;
    DeleteDummyElement();
    ATreeElement::OnExpanding();
    SortChildren(GetParentElement(), TRUE);
}

void ATreeNORQElement::OnSetFocus()
{
    EnableNodeCommands();
    EnableCommand(kRefresh, TRUE);
    EnableRowCommands();
}

void ATreeNORQElement::RefreshNode()
{
    ATreeElement::RefreshNode();
    if (const ATreeNodeRow* pRow = GetNodeRow(); pRow && pRow->bFolder && !pRow->IsConnectionRoot())
        OnExpanding();
}
