// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: COleDataObject, the receiving side of a data transfer: the data a drop target is
// offered during a drag, or the clipboard (AttachClipboard). Users: drop targets, paste commands.
// No Qt.
#pragma once

#include "ui/OleDragDrop.h"

#include <memory>

class CFile;
class OleDataObjectPrivate;

class COleDataObject
{
public:
    COleDataObject();
    ~COleDataObject();
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    // Reads the clipboard as it is at each call; TRUE.
    BOOL AttachClipboard();
    // Forgets the data it reads (the drag's or the clipboard).
    void Release();
    // Whether the data offers the format (lpFormatEtc may be null; only its format counts).
    BOOL IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
    // A new global block with the data of the format (layout in WinClipboard.h), which the caller
    // frees with GlobalFree; NULL when the format is not offered.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
    // The data as a new memory file positioned at its start, which the caller deletes; null when
    // the format is not offered.
    CFile* GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
    // Steps through the formats offered: BeginEnumFormats, then GetNextFormat until FALSE.
    void BeginEnumFormats();
    BOOL GetNextFormat(LPFORMATETC lpFormatEtc);

    // The platform side (the data-transfer classes attach a drag's data through it).
    OleDataObjectPrivate* GetPrivate() const { return d.get(); }

private:
    std::unique_ptr<OleDataObjectPrivate> d;
};
