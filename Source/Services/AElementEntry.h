// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tree host: AElementEntry, one record of the work bar's element list (a registered node and the
// tree item it had when it was registered). The work bar makes, links and frees the records;
// other code walks the list from ATreeHost::GetElementList through m_pNext. The records live in
// a recycling pool of their own (CRecyclingPool), as the nodes do: a folder listed again takes the
// records of the nodes it removed. Windows-and-controls floor, with ATreeHost.
#pragma once

#include "ui/WinTreeView.h"

#include <cstddef>

class ATreeElement;

struct AElementEntry
{
    static void* operator new(std::size_t nBytes);
    static void operator delete(void* p, std::size_t nBytes) noexcept;

    ATreeElement* m_pElement = nullptr; // owned by the list, deleted through DeleteElement
    HTREEITEM m_hTreeItem = nullptr;
    AElementEntry* m_pPrevious = nullptr;
    AElementEntry* m_pNext = nullptr; // null for the last record
};
