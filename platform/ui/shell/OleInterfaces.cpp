// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the OLE interfaces of OleInterfaces.h: the data object handed to IDropTarget
// registrations, its format enumerator, the storage medium, and registering drop targets.
#include "ui/OleInterfaces.h"

#include "core/WinMemory.h"
#include "ui/shell/ClipboardFormats_p.h"
#include "ui/shell/OleDragDrop_p.h"
#include "ui/app/QtApplication_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/window/WindowWidget_p.h"

namespace
{
// The formats of a data object at the time it was asked, handed out in turn.
class FormatEnumerator : public IEnumFORMATETC
{
public:
    // next is nonzero only for Clone, which copies a position along with the list.
    explicit FormatEnumerator(std::vector<UINT> formats, size_t next = 0)
        : m_formats(std::move(formats)), m_next(next)
    {
    }
    HRESULT QueryInterface(REFIID riid, void** ppvObject) override
    {
        if (!ppvObject)
            return E_POINTER;
        *ppvObject = nullptr;
        // Only these two interfaces are answered; for any other the caller gets E_NOINTERFACE and
        // the null written above, not a stale pointer.
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IEnumFORMATETC))
            return E_NOINTERFACE;
        *ppvObject = static_cast<IEnumFORMATETC*>(this);
        // The pointer handed out carries its own reference, which the caller gives back with
        // Release.
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override
    {
        // The count is copied first because m_refs is gone once the object has deleted itself.
        const ULONG refs = --m_refs;
        if (refs == 0)
            delete this;
        return refs;
    }
    HRESULT Next(ULONG celt, FORMATETC* rgelt, ULONG* pceltFetched) override
    {
        // COM lets a caller leave out the fetched count only when asking for a single element;
        // with more, it could not tell how many entries were filled.
        if (!rgelt || (celt > 1 && !pceltFetched))
            return E_INVALIDARG;
        ULONG n = 0;
        // Position and count advance together, so the next call goes on where this one stopped.
        // With three formats and celt 2, the first call fills two and returns S_OK, the second
        // fills one and returns S_FALSE.
        for (; n < celt && m_next < m_formats.size(); ++n, ++m_next)
            rgelt[n] = FORMATETC{static_cast<CLIPFORMAT>(m_formats[m_next]), nullptr, DVASPECT_CONTENT, -1,
                                 TYMED_HGLOBAL};
        if (pceltFetched)
            *pceltFetched = n;
        return n == celt ? S_OK : S_FALSE;
    }
    HRESULT Skip(ULONG celt) override
    {
        // The position may pass the end; Next then fetches nothing until Reset. With three formats
        // at position 1, Skip(2) gives 3 and S_OK, while Skip(3) gives 4 and S_FALSE.
        m_next += celt;
        return m_next <= m_formats.size() ? S_OK : S_FALSE;
    }
    HRESULT Reset() override
    {
        m_next = 0;
        return S_OK;
    }
    // The copy has its own list and starts at the current position, after which the two move
    // independently. It is born with one reference, the caller's.
    HRESULT Clone(IEnumFORMATETC** ppenum) override
    {
        if (!ppenum)
            return E_POINTER;
        *ppenum = new FormatEnumerator(m_formats, m_next);
        return S_OK;
    }

private:
    // Private, so that the object can only live on the heap and end through Release.
    virtual ~FormatEnumerator() = default;
    // A copy taken at construction: later changes to the data do not disturb a running
    // enumeration.
    std::vector<UINT> m_formats;
    size_t m_next;
    // Starts at 1 for whoever receives the new object, which is why Clone and EnumFormatEtc hand
    // it out without AddRef.
    ULONG m_refs = 1;
};

// Counted per thread, as OLE is initialized per thread.
thread_local int oleInitCount = 0;
} // namespace

// ---- OleMimeDataObject ---------------------------------------------------------------------------

HRESULT OleMimeDataObject::QueryInterface(REFIID riid, void** ppvObject)
{
    if (!ppvObject)
        return E_POINTER;
    *ppvObject = nullptr;
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDataObject))
        return E_NOINTERFACE;
    *ppvObject = static_cast<IDataObject*>(this);
    AddRef();
    return S_OK;
}

ULONG OleMimeDataObject::Release()
{
    const ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT OleMimeDataObject::QueryGetData(FORMATETC* pformatetc)
{
    if (!pformatetc)
        return E_INVALIDARG;
    // tymed is a bit mask of the media the caller accepts, so it is enough that global memory is
    // among them.
    if (!(pformatetc->tymed & TYMED_HGLOBAL))
        return DV_E_TYMED;
    return tarvik::ui::MimeHasFormat(m_data, pformatetc->cfFormat) ? S_OK : DV_E_FORMATETC;
}

HRESULT OleMimeDataObject::GetData(FORMATETC* pformatetcIn, STGMEDIUM* pmedium)
{
    if (!pmedium)
        return E_INVALIDARG;
    // The same test as QueryGetData, including its null check, so pformatetcIn can be read below
    // and both methods agree on what is on offer.
    const HRESULT hr = QueryGetData(pformatetcIn);
    if (hr != S_OK)
        return hr;
    // Each call makes a new block, so receivers never share memory with one another.
    HGLOBAL hMem = tarvik::ui::BlockFromBytes(tarvik::ui::MimeFormatBytes(m_data, pformatetcIn->cfFormat));
    if (!hMem)
        return E_OUTOFMEMORY;
    pmedium->tymed = TYMED_HGLOBAL;
    pmedium->hGlobal = hMem;
    // Null here tells the receiver that it owns the block and that ReleaseStgMedium is to free it
    // with GlobalFree.
    pmedium->pUnkForRelease = nullptr;
    return S_OK;
}

HRESULT OleMimeDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pformatetcOut)
{
    if (pformatetcOut)
        pformatetcOut->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

HRESULT OleMimeDataObject::EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppenumFormatEtc)
{
    if (!ppenumFormatEtc)
        return E_INVALIDARG;
    *ppenumFormatEtc = nullptr;
    // Only the formats that can be read are listed; asking for those that can be set gives
    // E_NOTIMPL and a null enumerator.
    if (dwDirection != DATADIR_GET)
        return E_NOTIMPL;
    *ppenumFormatEtc = new FormatEnumerator(tarvik::ui::MimeFormats(m_data));
    return S_OK;
}

// ---- Functions ------------------------------------------------------------------------------------

void ReleaseStgMedium(LPSTGMEDIUM pMedium)
{
    if (!pMedium)
        return;
    // A release object takes precedence: the storage then belongs to the provider, and freeing the
    // block here as well would free it twice.
    if (pMedium->pUnkForRelease)
        pMedium->pUnkForRelease->Release();
    else if (pMedium->tymed == TYMED_HGLOBAL)
        GlobalFree(pMedium->hGlobal);
    // With the medium emptied, a second call on it finds nothing to release.
    pMedium->tymed = TYMED_NULL;
    pMedium->hGlobal = nullptr;
    pMedium->pUnkForRelease = nullptr;
}

HRESULT RegisterDragDrop(HWND hwnd, LPDROPTARGET pDropTarget)
{
    TARVIK_ON_UI_THREAD(RegisterDragDrop(hwnd, pDropTarget));
    if (!pDropTarget)
        return E_INVALIDARG;
    if (!tarvik::ui::WindowWidget::FromHandle(hwnd))
        return DRAGDROP_E_INVALIDHWND;
    // A window has one drop target at most; it must be revoked before another can be registered.
    if (OleDropTargetPrivate::ForWindow(hwnd))
        return DRAGDROP_E_ALREADYREGISTERED;
    new OleDropTargetPrivate(nullptr, pDropTarget, hwnd); // lives until RevokeDragDrop or the window's end
    return S_OK;
}

HRESULT RevokeDragDrop(HWND hwnd)
{
    TARVIK_ON_UI_THREAD(RevokeDragDrop(hwnd));
    OleDropTargetPrivate* p = OleDropTargetPrivate::ForWindow(hwnd);
    // An entry without a raw interface counts as not registered here and is left alone.
    if (!p || !p->raw)
        return DRAGDROP_E_NOTREGISTERED;
    delete p;
    return S_OK;
}

HRESULT OleInitialize(LPVOID)
{
    // The first call on a thread returns S_OK, later ones S_FALSE; both count and need their own
    // OleUninitialize.
    return oleInitCount++ == 0 ? S_OK : S_FALSE;
}

void OleUninitialize()
{
    // A surplus call is ignored, so the count never drops below zero and the next OleInitialize
    // still reports a first one.
    if (oleInitCount > 0)
        --oleInitCount;
}
