// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CCmdTarget — the per-class look-up tables over message maps, and command and
// message dispatch.
#include "core/CCmdTarget.h"

#include "core/Diagnostics.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

// The look-up table of one class: every entry of its map and its bases' maps, flattened so that
// a dispatch costs one hash probe however deep the class tree is. Maps are static tables, so the
// table is built once, on the class's first dispatch, and then only read (without a lock).
struct AFX_MSGMAP_INDEX
{
    struct Slot
    {
        UINT nMessage;
        UINT nCode;
        UINT nID;
        UINT nOrder;                    // position in the walk from the class's map to CCmdTarget's
        const AFX_MSGMAP_ENTRY* pEntry; // nullptr: empty slot
    };
    struct Ordered
    {
        UINT nOrder;
        const AFX_MSGMAP_ENTRY* pEntry;
    };
    std::vector<Slot> slots;         // open addressing over the single-id entries; first in order wins
    std::size_t nMask = 0;           // slots.size() - 1
    unsigned nShift = 64;            // 64 - log2(slots.size()), for HashKey
    std::vector<Ordered> ranges;     // entries for more than one id, in order
    std::vector<Ordered> registered; // entries whose message number is read at dispatch, in order
};

namespace
{
// Fibonacci hashing: the top bits of the key times 2^64 / golden ratio. Consecutive command ids
// and the scattered window-message numbers both spread evenly, for the cost of one multiply.
inline std::size_t HashKey(UINT nMessage, UINT nCode, UINT nID, unsigned nShift)
{
    std::uint32_t key = nID ^ (nMessage << 16) ^ (nCode * 0x9E3779B1u);
    return static_cast<std::size_t>((std::uint64_t(key) * 0x9E3779B97F4A7C15ull) >> nShift);
}

inline bool IsRegisteredMessage(UINT nMessage)
{
    return nMessage >= 0xC000 && nMessage <= 0xFFFF;
}

inline bool Matches(const AFX_MSGMAP_ENTRY& entry, UINT nMessage, UINT nCode, UINT nID)
{
    if (entry.pnRegisteredMessage != nullptr)
    {
        // A variable not yet set holds 0, which must not match WM_NULL.
        if (!IsRegisteredMessage(nMessage) || *entry.pnRegisteredMessage != nMessage)
            return false;
    }
    else if (entry.nMessage != nMessage)
        return false;
    return entry.nCode == nCode && nID >= entry.nID && nID <= entry.nLastID;
}

void InsertSingle(AFX_MSGMAP_INDEX& index, const AFX_MSGMAP_ENTRY* pEntry, UINT nOrder)
{
    std::size_t i = HashKey(pEntry->nMessage, pEntry->nCode, pEntry->nID, index.nShift);
    for (;; i = (i + 1) & index.nMask)
    {
        AFX_MSGMAP_INDEX::Slot& slot = index.slots[i];
        if (slot.pEntry == nullptr)
        {
            slot = {pEntry->nMessage, pEntry->nCode, pEntry->nID, nOrder, pEntry};
            return;
        }
        if (slot.nMessage == pEntry->nMessage && slot.nCode == pEntry->nCode && slot.nID == pEntry->nID)
            return; // a derived class's entry for the same message came first
    }
}

const AFX_MSGMAP_INDEX* BuildIndex(const AFX_MSGMAP* pMap)
{
    // Tables live as long as the maps they index: for the whole process.
    static std::mutex s_buildLock;
    std::lock_guard<std::mutex> guard(s_buildLock);
    if (const AFX_MSGMAP_INDEX* pBuilt = pMap->pIndex.load(std::memory_order_acquire))
        return pBuilt;

    std::vector<const AFX_MSGMAP_ENTRY*> entries;
    for (const AFX_MSGMAP* p = pMap; p != nullptr;
         p = p->pfnGetBaseMap != nullptr ? p->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* pEntry = p->lpEntries; pEntry->pfnThunk != nullptr; ++pEntry)
            entries.push_back(pEntry);
    }

    auto* pIndex = new AFX_MSGMAP_INDEX;
    std::size_t nSlots = 8;
    unsigned nShift = 64 - 3;
    while (nSlots < 2 * entries.size())
    {
        nSlots *= 2;
        --nShift;
    }
    pIndex->slots.assign(nSlots, AFX_MSGMAP_INDEX::Slot{0, 0, 0, 0, nullptr});
    pIndex->nMask = nSlots - 1;
    pIndex->nShift = nShift;
    for (UINT nOrder = 0; nOrder < entries.size(); ++nOrder)
    {
        const AFX_MSGMAP_ENTRY* pEntry = entries[nOrder];
        if (pEntry->pnRegisteredMessage != nullptr)
            pIndex->registered.push_back({nOrder, pEntry});
        else if (pEntry->nID != pEntry->nLastID)
            pIndex->ranges.push_back({nOrder, pEntry});
        else
            InsertSingle(*pIndex, pEntry, nOrder);
    }
    pMap->pIndex.store(pIndex, std::memory_order_release);
    return pIndex;
}

// Range and registered entries that come before nFoundOrder can take precedence over pFound,
// the single-id entry the hash table gave (nullptr and UINT_MAX when none).
const AFX_MSGMAP_ENTRY* FindOrderedEntry(const AFX_MSGMAP_INDEX& index, UINT nMessage, UINT nCode, UINT nID,
                                         const AFX_MSGMAP_ENTRY* pFound, UINT nFoundOrder)
{
    for (const AFX_MSGMAP_INDEX::Ordered& range : index.ranges)
    {
        if (range.nOrder >= nFoundOrder)
            break;
        if (Matches(*range.pEntry, nMessage, nCode, nID))
        {
            pFound = range.pEntry;
            nFoundOrder = range.nOrder;
            break;
        }
    }
    if (IsRegisteredMessage(nMessage))
    {
        for (const AFX_MSGMAP_INDEX::Ordered& registered : index.registered)
        {
            if (registered.nOrder >= nFoundOrder)
                break;
            if (Matches(*registered.pEntry, nMessage, nCode, nID))
                return registered.pEntry;
        }
    }
    return pFound;
}

// The first entry, in the order derived class to CCmdTarget, that matches.
inline const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID)
{
    const AFX_MSGMAP_INDEX* pIndex = pMap->pIndex.load(std::memory_order_acquire);
    if (pIndex == nullptr)
        pIndex = BuildIndex(pMap);

    const AFX_MSGMAP_ENTRY* pFound = nullptr;
    UINT nFoundOrder = UINT_MAX;
    for (std::size_t i = HashKey(nMessage, nCode, nID, pIndex->nShift);; i = (i + 1) & pIndex->nMask)
    {
        const AFX_MSGMAP_INDEX::Slot& slot = pIndex->slots[i];
        if (slot.pEntry == nullptr)
            break;
        if (slot.nMessage == nMessage && slot.nCode == nCode && slot.nID == nID)
        {
            pFound = slot.pEntry;
            nFoundOrder = slot.nOrder;
            break;
        }
    }
    if (pIndex->ranges.empty() && pIndex->registered.empty())
        return pFound;
    return FindOrderedEntry(*pIndex, nMessage, nCode, nID, pFound, nFoundOrder);
}
} // namespace

const AFX_MSGMAP_ENTRY* PASCAL CCmdTarget::FindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode,
                                                            UINT nID)
{
    return pMap != nullptr ? FindEntry(pMap, nMessage, nCode, nID) : nullptr;
}

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP messageMap = {nullptr, &entries[0]};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The high word of nCode may carry the message; zero (and the update request) mean WM_COMMAND.
    UINT nMsg = 0;
    UINT nEntryCode = static_cast<UINT>(CN_UPDATE_COMMAND_UI);
    if (nCode != CN_UPDATE_COMMAND_UI)
    {
        nMsg = HIWORD(nCode);
        nEntryCode = LOWORD(nCode);
    }
    if (nMsg == 0)
        nMsg = WM_COMMAND;

    const AFX_MSGMAP_ENTRY* pEntry = FindEntry(GetMessageMap(), nMsg, nEntryCode, nID);
    if (pEntry == nullptr)
        return FALSE;
    if (pHandlerInfo != nullptr)
    {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = pEntry;
        return TRUE;
    }

    // Update and notification handlers are given what pExtra points to; without it they cannot run.
    bool bNeedsExtra =
        nCode == CN_UPDATE_COMMAND_UI || nMsg == WM_NOTIFY || nMsg == WM_REFLECT_BASE + WM_NOTIFY;
    SOFT_ASSERT(pExtra != nullptr || !bNeedsExtra, return FALSE);

    int nCallCode = nCode == CN_UPDATE_COMMAND_UI ? CN_UPDATE_COMMAND_UI : static_cast<int>(nEntryCode);
    AFX_MSGCALL call = {nMsg, 0, 0, nID, nCallCode, pExtra, 0};
    return pEntry->pfnThunk(this, call);
}

BOOL CCmdTarget::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const AFX_MSGMAP_ENTRY* pEntry = FindEntry(GetMessageMap(), message, 0, 0);
    if (pEntry == nullptr)
        return FALSE;
    AFX_MSGCALL call = {message, wParam, lParam, 0, 0, nullptr, 0};
    BOOL bHandled = pEntry->pfnThunk(this, call);
    if (bHandled && pResult != nullptr)
        *pResult = call.lResult;
    return bHandled;
}
