// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the dropped-file forwarder (see AFileDropTarget.h).
#include "DockableWindow/AFileDropTarget.h"

#include "ui/WindowFunctions.h"

#include <atomic>

namespace
{
// Drop does the work here: it walks the formats that the data object offers, asks for a file list
// at each step and sends the first list that names a file to a window. The drag callbacks only
// answer S_OK, and the reference count below is kept apart from any object's lifetime.
std::atomic<LONG> g_nReferences{0};
} // namespace

HRESULT AFileDropTarget::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    *ppvObject = nullptr;
    // One pointer serves both identifiers, because IDropTarget derives from IUnknown.
    if (!IsEqualIID(riid, IID_IDropTarget) && !IsEqualIID(riid, IID_IUnknown))
        return E_NOINTERFACE;
    *ppvObject = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
}

ULONG AFileDropTarget::AddRef()
{
    return static_cast<ULONG>(++g_nReferences);
}

ULONG AFileDropTarget::Release()
{
    return static_cast<ULONG>(--g_nReferences);
}

LONG AFileDropTarget::GetReferenceCount()
{
    return g_nReferences;
}

HRESULT AFileDropTarget::DragEnter(IDataObject*, DWORD, POINTL, DWORD*)
{
    return S_OK;
}

HRESULT AFileDropTarget::DragOver(DWORD, POINTL, DWORD*)
{
    return S_OK;
}

HRESULT AFileDropTarget::DragLeave()
{
    return S_OK;
}

HRESULT AFileDropTarget::Drop(IDataObject* pDataObj, DWORD, POINTL pt, DWORD*)
{
    if (pDataObj == nullptr)
        return E_INVALIDARG;
    IEnumFORMATETC* pEnum = nullptr;
    HRESULT hr = pDataObj->EnumFormatEtc(DATADIR_GET, &pEnum);
    if (FAILED(hr) || pEnum == nullptr)
        return FAILED(hr) ? hr : E_FAIL;
    hr = pEnum->Reset();
    if (FAILED(hr))
    {
        pEnum->Release();
        return hr;
    }
    for (;;)
    {
        FORMATETC offered = {};
        ULONG nFetched = 0;
        hr = pEnum->Next(1, &offered, &nFetched);
        // At the end of the formats Next succeeds with nothing fetched, so hr keeps that success
        // code for the return below.
        if (FAILED(hr) || nFetched == 0)
            break;
        // Whatever the format, the file list is what is asked for.
        FORMATETC wanted = {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        STGMEDIUM medium = {};
        hr = pDataObj->GetData(&wanted, &medium);
        // This failure is not final: the next call of Next overwrites hr.
        if (FAILED(hr))
            continue;
        if (medium.tymed != TYMED_HGLOBAL)
        {
            ReleaseStgMedium(&medium);
            continue;
        }
        const auto hDrop = static_cast<HDROP>(medium.hGlobal);
        // The index 0xFFFFFFFF makes DragQueryFile return the number of files instead of a name.
        if (::DragQueryFile(hDrop, 0xFFFFFFFF, nullptr, 0) == 0)
        {
            ReleaseStgMedium(&medium);
            continue;
        }
        const HWND hUnder = ::WindowFromPoint(POINT{pt.x, pt.y});
        const HWND hParent = hUnder ? ::GetParent(hUnder) : nullptr;
        if (hParent && ::IsWindow(hParent))
        {
            ::SendMessage(hParent, WM_DROPFILES, reinterpret_cast<WPARAM>(hDrop), 0);
            // A receiver that finished the list freed it already; freeing twice is harmless.
            ReleaseStgMedium(&medium);
            // Leaving here keeps the successful result of GetData in hr.
            break;
        }
        // Without a parent window to receive it, the list is freed here and the next format is
        // tried.
        ReleaseStgMedium(&medium);
    }
    pEnum->Release();
    return hr;
}
