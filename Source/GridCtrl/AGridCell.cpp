// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridCell, one grid cell, and the table of attribute records that the cells of
// every grid share (see AGridCell.h).
#include "GridCtrl/AGridCell.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <new>
#include <unordered_map>

struct AGridCell::Attributes
{
    BOOL bNumeric = FALSE;
    int nImage = -1;
    COLORREF crBk = CLR_DEFAULT;
    COLORREF crFg = CLR_DEFAULT;
    LPARAM lParam = 0;
    int nEditorKind = GVET_EDIT;
    CStringArray values;
    std::shared_ptr<const LOGFONT> pFont; // null: the grid font description

    bool operator==(const Attributes& other) const
    {
        if (bNumeric != other.bNumeric || nImage != other.nImage || crBk != other.crBk ||
            crFg != other.crFg || lParam != other.lParam || nEditorKind != other.nEditorKind ||
            pFont != other.pFont || values.GetSize() != other.values.GetSize())
            return false;
        for (INT_PTR i = 0; i < values.GetSize(); ++i)
            if (values.GetAt(i) != other.values.GetAt(i))
                return false;
        return true;
    }

    std::size_t Hash() const
    {
        std::size_t h = 0;
        const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        mix(static_cast<std::size_t>(bNumeric));
        mix(static_cast<std::size_t>(static_cast<unsigned>(nImage)));
        mix(crBk);
        mix(crFg);
        mix(static_cast<std::size_t>(lParam));
        mix(static_cast<std::size_t>(static_cast<unsigned>(nEditorKind)));
        mix(std::hash<const LOGFONT*>()(pFont.get()));
        for (INT_PTR i = 0; i < values.GetSize(); ++i)
            mix(std::hash<std::string>()(values.GetAt(i).str()));
        return h;
    }
};

namespace
{
using Attributes = AGridCell::Attributes;

// The shared table. Records sit in chunks that never move, so a cell reads its record without
// the lock; making, finding and freeing records take it. A record counts the cells that refer to
// it; the last one to let go frees it, and its number is used again. Every free advances the
// table's generation, which tells a remembered change (see AGridCell::Change) whether the record
// it names may have been freed since.
class AttributeTable
{
public:
    const Attributes& Get(std::uint32_t n) const
    {
        if (n == 0)
            return m_default;
        return At(n).attributes;
    }

    std::uint64_t Generation() const { return m_nGeneration.load(); }

    // The record that from becomes through change, with one more cell referring to it (0: every
    // attribute at its default); *pGeneration receives the generation it was found in.
    template <typename F> std::uint32_t Change(std::uint32_t from, F change, std::uint64_t* pGeneration)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Attributes attributes = Get(from);
        change(attributes);
        *pGeneration = m_nGeneration.load();
        return Intern(attributes);
    }

    // One more cell refers to record n, unless it has none left (it is being freed): FALSE then.
    BOOL TryRetain(std::uint32_t n)
    {
        if (n == 0)
            return TRUE;
        std::atomic<std::uint32_t>& nRefs = At(n).nRefs;
        std::uint32_t nSeen = nRefs.load();
        while (nSeen != 0)
            if (nRefs.compare_exchange_weak(nSeen, nSeen + 1))
                return TRUE;
        return FALSE;
    }

    // One cell fewer refers to record n.
    void Release(std::uint32_t n)
    {
        if (n == 0)
            return;
        Slot& slot = At(n);
        if (slot.nRefs.fetch_sub(1) != 1)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        // Another cell may have found the record again meanwhile, or freed it already.
        if (!slot.bLive || slot.nRefs.load() != 0)
            return;
        const auto range = m_index.equal_range(slot.nHash);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second == n)
            {
                m_index.erase(it);
                break;
            }
        slot.attributes = Attributes();
        slot.bLive = false;
        slot.nNextFree = m_nFreeHead;
        m_nFreeHead = n;
        m_nGeneration.fetch_add(1);
    }

private:
    struct Slot
    {
        Attributes attributes;
        std::atomic<std::uint32_t> nRefs{0}; // cells referring to the record
        bool bLive = false;
        std::size_t nHash = 0;
        std::uint32_t nNextFree = 0; // next free number while the slot is free
    };
    static constexpr std::uint32_t kChunkBits = 12;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
    static constexpr std::uint32_t kMaxChunks = 1u << 16; // 268 million records

    Slot& At(std::uint32_t n) const
    {
        return m_chunks[n >> kChunkBits].load(std::memory_order_acquire)[n & (kChunkSize - 1)];
    }

    // With the lock held: the number of the record equal to attributes, made if there is none,
    // with one more cell referring to it.
    std::uint32_t Intern(const Attributes& attributes)
    {
        if (attributes == m_default)
            return 0;
        const std::size_t nHash = attributes.Hash();
        const auto range = m_index.equal_range(nHash);
        for (auto it = range.first; it != range.second; ++it)
            if (At(it->second).attributes == attributes)
            {
                At(it->second).nRefs.fetch_add(1);
                return it->second;
            }
        const std::uint32_t n = NewSlot();
        Slot& slot = At(n);
        slot.attributes = attributes;
        slot.nHash = nHash;
        slot.bLive = true;
        slot.nRefs.store(1);
        m_index.emplace(nHash, n);
        return n;
    }

    std::uint32_t NewSlot()
    {
        if (m_nFreeHead != 0)
        {
            const std::uint32_t n = m_nFreeHead;
            m_nFreeHead = At(n).nNextFree;
            return n;
        }
        const std::uint32_t n = m_nNext;
        const std::uint32_t nChunk = n >> kChunkBits;
        if (nChunk >= kMaxChunks)
            throw std::bad_alloc();
        if (m_chunks[nChunk].load(std::memory_order_relaxed) == nullptr)
            m_chunks[nChunk].store(new Slot[kChunkSize], std::memory_order_release);
        ++m_nNext;
        return n;
    }

    std::mutex m_mutex;
    std::atomic<Slot*> m_chunks[kMaxChunks] = {};
    std::unordered_multimap<std::size_t, std::uint32_t> m_index; // hash -> record number
    std::uint32_t m_nNext = 1;     // numbers below were handed out once; 0 stands for the defaults
    std::uint32_t m_nFreeHead = 0; // first free number, 0: none
    std::atomic<std::uint64_t> m_nGeneration{0};
    const Attributes m_default{};
};

AttributeTable& Table()
{
    static AttributeTable* pTable = new AttributeTable; // outlives every grid, also static ones
    return *pTable;
}

enum Field
{
    kNumeric,
    kImage,
    kBkColour,
    kFgColour,
    kData,
    kEditorKind,
    kValueList = -1, // lists and fonts are not remembered: their values are no numbers
    kFont = -2,
};
} // namespace

AGridCell::~AGridCell()
{
    Table().Release(m_nAttributes);
}

AGridCell::AGridCell(AGridCell&& other) noexcept
    : state(other.state), nFormat(other.nFormat), szText(std::move(other.szText)),
      m_nAttributes(other.m_nAttributes)
{
    other.state = 0;
    other.nFormat = 0;
    other.m_nAttributes = 0;
}

AGridCell& AGridCell::operator=(AGridCell&& other) noexcept
{
    if (this != &other)
    {
        Table().Release(m_nAttributes);
        state = other.state;
        nFormat = other.nFormat;
        szText = std::move(other.szText);
        m_nAttributes = other.m_nAttributes;
        other.state = 0;
        other.nFormat = 0;
        other.m_nAttributes = 0;
    }
    return *this;
}

const AGridCell::Attributes& AGridCell::Record() const
{
    return Table().Get(m_nAttributes);
}

namespace
{
// A change a thread made recently: record from, given nValue in nField, became record to, in the
// table's generation nGeneration. Filling a column makes the same change cell after cell; the
// memory answers it without the table's lock.
struct RememberedChange
{
    std::uint32_t from = 0;
    int nField = -1;
    std::uint64_t nValue = 0;
    std::uint32_t to = 0;
    std::uint64_t nGeneration = ~0ULL;
};
constexpr std::size_t kRemembered = 16;
thread_local RememberedChange t_remembered[kRemembered];
} // namespace

template <typename F> void AGridCell::Change(int nField, std::uint64_t nValue, F change)
{
    AttributeTable& table = Table();
    const std::uint32_t from = m_nAttributes;
    RememberedChange* pMemo = nullptr;
    if (nField >= 0)
    {
        pMemo = &t_remembered[(from * 31u + static_cast<std::uint32_t>(nField) * 7u +
                               static_cast<std::uint32_t>(nValue ^ (nValue >> 32))) %
                              kRemembered];
        const std::uint64_t nGeneration = pMemo->nGeneration;
        if (pMemo->from == from && pMemo->nField == nField && pMemo->nValue == nValue &&
            nGeneration == table.Generation() && table.TryRetain(pMemo->to))
        {
            // Nothing was freed between remembering and retaining: the number is still the record.
            if (table.Generation() == nGeneration)
            {
                m_nAttributes = pMemo->to;
                table.Release(from);
                return;
            }
            table.Release(pMemo->to);
        }
    }
    std::uint64_t nGeneration = 0;
    const std::uint32_t to = table.Change(from, change, &nGeneration);
    if (pMemo != nullptr)
        *pMemo = RememberedChange{from, nField, nValue, to, nGeneration};
    m_nAttributes = to;
    table.Release(from);
}

BOOL AGridCell::GetNumeric() const
{
    return Record().bNumeric;
}

void AGridCell::SetNumeric(BOOL bNumeric)
{
    if (bNumeric != GetNumeric())
        Change(kNumeric, static_cast<std::uint64_t>(bNumeric),
               [bNumeric](Attributes& a) { a.bNumeric = bNumeric; });
}

int AGridCell::GetImage() const
{
    return Record().nImage;
}

void AGridCell::SetImage(int nImage)
{
    if (nImage != GetImage())
        Change(kImage, static_cast<std::uint32_t>(nImage), [nImage](Attributes& a) { a.nImage = nImage; });
}

COLORREF AGridCell::GetBkColour() const
{
    return Record().crBk;
}

void AGridCell::SetBkColour(COLORREF cr)
{
    if (cr != GetBkColour())
        Change(kBkColour, cr, [cr](Attributes& a) { a.crBk = cr; });
}

COLORREF AGridCell::GetFgColour() const
{
    return Record().crFg;
}

void AGridCell::SetFgColour(COLORREF cr)
{
    if (cr != GetFgColour())
        Change(kFgColour, cr, [cr](Attributes& a) { a.crFg = cr; });
}

LPARAM AGridCell::GetData() const
{
    return Record().lParam;
}

void AGridCell::SetData(LPARAM lParam)
{
    if (lParam != GetData())
        Change(kData, static_cast<std::uint64_t>(lParam), [lParam](Attributes& a) { a.lParam = lParam; });
}

int AGridCell::GetEditorKind() const
{
    return Record().nEditorKind;
}

void AGridCell::SetEditorKind(int nKind)
{
    if (nKind != GetEditorKind())
        Change(kEditorKind, static_cast<std::uint32_t>(nKind),
               [nKind](Attributes& a) { a.nEditorKind = nKind; });
}

const CStringArray& AGridCell::GetValueList() const
{
    return Record().values;
}

void AGridCell::SetValueList(const CStringArray& values)
{
    const CStringArray& current = GetValueList();
    bool bSame = current.GetSize() == values.GetSize();
    for (INT_PTR i = 0; bSame && i < values.GetSize(); ++i)
        bSame = current.GetAt(i) == values.GetAt(i);
    if (!bSame)
        Change(kValueList, 0, [&values](Attributes& a) { a.values.Copy(values); });
}

void AGridCell::SetLook(const COLORREF* pBk, const COLORREF* pFg, int nEditorKind, const CStringArray& values)
{
    const Attributes& current = Record();
    bool bSameList = current.values.GetSize() == values.GetSize();
    for (INT_PTR i = 0; bSameList && i < values.GetSize(); ++i)
        bSameList = current.values.GetAt(i) == values.GetAt(i);
    if ((pBk == nullptr || *pBk == current.crBk) && (pFg == nullptr || *pFg == current.crFg) &&
        nEditorKind == current.nEditorKind && bSameList)
        return;
    Change(kValueList, 0,
           [pBk, pFg, nEditorKind, &values, bSameList](Attributes& a)
           {
               if (pBk)
                   a.crBk = *pBk;
               if (pFg)
                   a.crFg = *pFg;
               a.nEditorKind = nEditorKind;
               if (!bSameList)
                   a.values.Copy(values);
           });
}

const std::shared_ptr<const LOGFONT>& AGridCell::GetOwnFont() const
{
    return Record().pFont;
}

void AGridCell::SetOwnFont(std::shared_ptr<const LOGFONT> pFont)
{
    if (pFont != GetOwnFont())
        Change(kFont, 0, [&pFont](Attributes& a) { a.pFont = std::move(pFont); });
}
