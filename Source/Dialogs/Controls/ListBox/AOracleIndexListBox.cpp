// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework controls: AOracleIndexListBox, the index-column list (see AOracleIndexListBox.h).
#include "Dialogs/Controls/ListBox/AOracleIndexListBox.h"

#include "AMenu/AMenu.h"

#include <vector>

BEGIN_MESSAGE_MAP(AOracleIndexListBox, AListBox)
ON_WM_CONTEXTMENU()
ON_COMMAND(AOracleIndexListBox::kDeleteCommand, OnDelete)
END_MESSAGE_MAP()

AOracleIndexListBox::AOracleIndexListBox() = default;

AOracleIndexListBox::~AOracleIndexListBox() = default;

void AOracleIndexListBox::OnContextMenu(CWnd*, CPoint point)
{
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(kDeleteCommand, kDeleteString, FALSE, FALSE, GetSelCount() <= 0);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, this);
}

void AOracleIndexListBox::OnDelete()
{
    const int nCount = GetSelCount();
    if (nCount <= 0)
        return;
    std::vector<int> selected(static_cast<size_t>(nCount));
    const int nRead = GetSelItems(nCount, selected.data());
    // From the last index to the first, so that the earlier indexes stay valid.
    for (int i = nRead - 1; i >= 0; --i)
        DeleteString(static_cast<UINT>(selected[static_cast<size_t>(i)]));
    if (m_pOwnerForm)
        m_pOwnerForm->RefreshTableColumns();
}
