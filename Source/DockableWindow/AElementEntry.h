// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: AElementEntry, one record of the work bar's element list (a registered node and the
// tree item it had when it was registered). The work bar makes, links and frees the records;
// other code walks the list from AWorkBarDlg::GetElementList through m_pNext.
#pragma once

#include "ui/WinTreeView.h"

class ATreeElement;

struct AElementEntry
{
    ATreeElement* m_pElement = nullptr; // owned by the list, deleted through DeleteElement
    HTREEITEM m_hTreeItem = nullptr;
    AElementEntry* m_pPrevious = nullptr;
    AElementEntry* m_pNext = nullptr; // null for the last record
};
