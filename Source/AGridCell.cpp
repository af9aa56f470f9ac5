// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridCell, one grid cell with its side record (see AGridCell.h).
#include "AGridCell.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

// Backs a grid cell whose rarer fields sit in an optional side record, and supplies the memory for
// cells. Getters read the record or fall back to a default. Setters leave a cell without a record
// of its own untouched while the value would not change; otherwise they go through MakeSide, which
// creates the record or copies the shared black-text one before writing. Operator new and delete
// route cells of the exact class size to a mutex-guarded block pool.
struct AGridCell::Side
{
    // These initial values must match the fallbacks in the getters, or a cell's other fields would
    // change when its record is made.
    BOOL bNumeric = FALSE;
    int nImage = -1;
    COLORREF crBk = CLR_DEFAULT;
    COLORREF crFg = CLR_DEFAULT;
    LPARAM lParam = 0;
    int nEditorKind = GVET_EDIT;
    CStringArray values;
    std::shared_ptr<const LOGFONT> pFont; // null: the grid font description
};

namespace
{
// The side record of a cell whose only own field is black text; never written.
AGridCell::Side& BlackTextSide()
{
    // One static object gives one address, which OwnsSide compares against to tell shared from
    // owned.
    static AGridCell::Side side = []
    {
        AGridCell::Side s;
        s.crFg = RGB(0, 0, 0);
        return s;
    }();
    return side;
}

// Cells are carved from aligned blocks of kBlockBytes, each with its own list of free places and
// count of live cells; a block whose last cell goes is given back (one spare is kept so a grid
// that shrinks and grows does not churn). The browse thread may make the first cells of a grid
// while another grid works on the user-interface thread, hence the lock.
class CellPool
{
public:
    // Every call must pass the same size, since a block is carved once for it; operator new
    // ensures this.
    void* Take(std::size_t nSize)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pAvailable == nullptr && !NewBlock(nSize))
            throw std::bad_alloc();
        Block* pBlock = m_pAvailable;
        FreePlace* pPlace = pBlock->pFree;
        pBlock->pFree = pPlace->pNext;
        ++pBlock->nLive;
        // A full block leaves the list, so the head of the list always has a free place.
        if (pBlock->pFree == nullptr)
            Unlink(pBlock);
        return pPlace;
    }

    void Give(void* p)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Blocks are aligned to their 64 KB size, so clearing the low 16 bits of a cell's address
        // yields its block header: 0x34560 becomes 0x30000.
        auto* pBlock = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(p) & ~(kBlockBytes - 1));
        auto* pPlace = static_cast<FreePlace*>(p);
        pPlace->pNext = pBlock->pFree;
        pBlock->pFree = pPlace;
        --pBlock->nLive;
        if (!pBlock->bListed)
            Link(pBlock);
        // Being linked first, an empty block with no neighbours is the only one listed and stays
        // as the spare.
        if (pBlock->nLive == 0 && (pBlock->pNext != nullptr || pBlock->pPrev != nullptr))
        {
            Unlink(pBlock);
            std::free(pBlock);
        }
    }

private:
    struct FreePlace
    {
        FreePlace* pNext;
    };
    struct alignas(16) Block
    {
        Block* pPrev = nullptr; // neighbours in the list of blocks with free places
        Block* pNext = nullptr;
        FreePlace* pFree = nullptr;
        std::size_t nLive = 0;
        // Null neighbours alone cannot tell the only listed block from an unlisted one.
        bool bListed = false;
    };
    static constexpr std::uintptr_t kBlockBytes = 64 * 1024;

    bool NewBlock(std::size_t nSize)
    {
        void* pMemory = std::aligned_alloc(kBlockBytes, kBlockBytes);
        if (pMemory == nullptr)
            return false;
        auto* pBlock = new (pMemory) Block;
        auto* pBytes = static_cast<unsigned char*>(pMemory);
        // The link of a free place lies in the cell's own bytes. With a 48-byte header and 64-byte
        // cells, for example, 1023 places fit.
        for (std::size_t offset = sizeof(Block); offset + nSize <= kBlockBytes; offset += nSize)
        {
            auto* pPlace = reinterpret_cast<FreePlace*>(pBytes + offset);
            pPlace->pNext = pBlock->pFree;
            pBlock->pFree = pPlace;
        }
        Link(pBlock);
        return true;
    }

    void Link(Block* pBlock)
    {
        pBlock->pPrev = nullptr;
        pBlock->pNext = m_pAvailable;
        if (m_pAvailable)
            m_pAvailable->pPrev = pBlock;
        m_pAvailable = pBlock;
        pBlock->bListed = true;
    }

    void Unlink(Block* pBlock)
    {
        if (pBlock->pPrev)
            pBlock->pPrev->pNext = pBlock->pNext;
        else
            m_pAvailable = pBlock->pNext;
        if (pBlock->pNext)
            pBlock->pNext->pPrev = pBlock->pPrev;
        // Give reads the neighbours to decide on freeing, so no stale link may remain.
        pBlock->pPrev = pBlock->pNext = nullptr;
        pBlock->bListed = false;
    }

    std::mutex m_mutex;
    Block* m_pAvailable = nullptr;
};

CellPool& Pool()
{
    static CellPool* pPool = new CellPool; // outlives every grid, also static ones
    return *pPool;
}

// GetValueList returns a reference, so the default needs an object that outlives the call.
const CStringArray& EmptyValueList()
{
    static const CStringArray empty;
    return empty;
}

const std::shared_ptr<const LOGFONT>& NoFont()
{
    static const std::shared_ptr<const LOGFONT> none;
    return none;
}
} // namespace

void* AGridCell::operator new(std::size_t nSize)
{
    if (nSize != sizeof(AGridCell))
        return ::operator new(nSize);
    return Pool().Take(nSize);
}

void AGridCell::operator delete(void* p, std::size_t nSize) noexcept
{
    if (p == nullptr)
        return;
    // The same size test as in operator new returns memory to the allocator it came from.
    if (nSize != sizeof(AGridCell))
        ::operator delete(p);
    else
        Pool().Give(p);
}

AGridCell::AGridCell() = default;

AGridCell::~AGridCell()
{
    if (OwnsSide())
        delete m_pSide;
}

BOOL AGridCell::OwnsSide() const
{
    return m_pSide != nullptr && m_pSide != &BlackTextSide();
}

// The result is always the cell's own record; a copy of the shared one keeps the black text.
AGridCell::Side& AGridCell::MakeSide()
{
    if (m_pSide == nullptr)
        m_pSide = new Side;
    else if (!OwnsSide())
        m_pSide = new Side(*m_pSide);
    return *m_pSide;
}

BOOL AGridCell::GetNumeric() const
{
    return m_pSide ? m_pSide->bNumeric : FALSE;
}

void AGridCell::SetNumeric(BOOL bNumeric)
{
    // Once a record is owned, going back to the default is written into it and the record stays.
    if (OwnsSide() || bNumeric != GetNumeric())
        MakeSide().bNumeric = bNumeric;
}

int AGridCell::GetImage() const
{
    return m_pSide ? m_pSide->nImage : -1;
}

void AGridCell::SetImage(int nImage)
{
    if (OwnsSide() || nImage != GetImage())
        MakeSide().nImage = nImage;
}

COLORREF AGridCell::GetBkColour() const
{
    return m_pSide ? m_pSide->crBk : CLR_DEFAULT;
}

void AGridCell::SetBkColour(COLORREF cr)
{
    if (OwnsSide() || cr != GetBkColour())
        MakeSide().crBk = cr;
}

COLORREF AGridCell::GetFgColour() const
{
    return m_pSide ? m_pSide->crFg : CLR_DEFAULT;
}

void AGridCell::SetFgColour(COLORREF cr)
{
    // Black on a plain cell only points at the shared record; setting CLR_DEFAULT afterwards makes
    // an owned copy and resets its colour there.
    if (cr == RGB(0, 0, 0) && (m_pSide == nullptr || m_pSide == &BlackTextSide()))
        m_pSide = &BlackTextSide();
    else if (m_pSide || cr != CLR_DEFAULT)
        MakeSide().crFg = cr;
}

LPARAM AGridCell::GetData() const
{
    return m_pSide ? m_pSide->lParam : 0;
}

void AGridCell::SetData(LPARAM lParam)
{
    if (OwnsSide() || lParam != GetData())
        MakeSide().lParam = lParam;
}

int AGridCell::GetEditorKind() const
{
    return m_pSide ? m_pSide->nEditorKind : GVET_EDIT;
}

void AGridCell::SetEditorKind(int nKind)
{
    if (OwnsSide() || nKind != GetEditorKind())
        MakeSide().nEditorKind = nKind;
}

const CStringArray& AGridCell::GetValueList() const
{
    return m_pSide ? m_pSide->values : EmptyValueList();
}

void AGridCell::SetValueList(const CStringArray& values)
{
    // An empty list matters only to an owned record, where it clears earlier choices.
    if (OwnsSide() || !values.IsEmpty())
        MakeSide().values.Copy(values);
}

const std::shared_ptr<const LOGFONT>& AGridCell::GetOwnFont() const
{
    return m_pSide ? m_pSide->pFont : NoFont();
}

void AGridCell::SetOwnFont(std::shared_ptr<const LOGFONT> pFont)
{
    if (OwnsSide() || pFont)
        MakeSide().pFont = std::move(pFont);
}
