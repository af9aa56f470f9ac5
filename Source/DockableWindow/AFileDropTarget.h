// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: AFileDropTarget, a drop target that turns files dropped from other programs into
// the dropped-files message: the file list goes as one WM_DROPFILES to the parent of the window
// under the drop point, which handles it as it handles files dropped from the desktop. The
// template page registers one for its template tree (RegisterDragDrop) and frees it itself.
// The object has no state; it takes no part in drag feedback. UI thread only.
#pragma once

#include "ui/OleInterfaces.h"

class AFileDropTarget : public IDropTarget
{
public:
    AFileDropTarget() = default;
    virtual ~AFileDropTarget() = default;

    // S_OK with the object (and AddRef) for IID_IDropTarget and IID_IUnknown; E_NOINTERFACE
    // and null for any other identifier.
    HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
    // Count up or down one counter shared by every object and return its new value; Release
    // never frees the object (its owner does).
    ULONG AddRef() override;
    ULONG Release() override;
    // S_OK; the effect stays as the platform passed it.
    HRESULT DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
    HRESULT DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
    HRESULT DragLeave() override;
    // Tries the file list once per format the data offers; the first list with files goes as
    // WM_DROPFILES (sent, wParam the list) to the parent of the window under pt (screen
    // coordinates), and the list is freed afterwards. Returns the result of the last call on
    // the data or its format enumerator: S_OK after a forwarded drop, S_FALSE when the formats
    // ran out without one. The effect stays unchanged.
    HRESULT Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;

    // The shared counter of AddRef and Release (0 at start).
    static LONG GetReferenceCount();
};
