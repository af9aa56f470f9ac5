// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: COleDataObject over the MIME data of a drag or of the clipboard.
#include "ui/COleDataObject.h"

#include "core/CSharedFile.h"
#include "ui/shell/ClipboardFormats_p.h"
#include "ui/shell/OleDragDrop_p.h"
#include "ui/window/UiThread_p.h"

// Gives read access to dragged or clipboard data in terms of clipboard formats. The private object
// d yields the current MIME data, and the helpers of tarvik::ui translate between formats and MIME
// types. BeginEnumFormats has to run before GetNextFormat, which walks the list it stored.
COleDataObject::COleDataObject() : d(std::make_unique<OleDataObjectPrivate>()) {}

COleDataObject::~COleDataObject() = default;

BOOL COleDataObject::AttachClipboard()
{
    d->data = nullptr;
    d->clipboard = true;
    return TRUE;
}

void COleDataObject::Release()
{
    d->data = nullptr;
    d->clipboard = false;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC)
{
    TARVIK_ON_UI_THREAD(IsDataAvailable(cfFormat));
    return tarvik::ui::MimeHasFormat(d->current(), cfFormat) ? TRUE : FALSE;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC)
{
    TARVIK_ON_UI_THREAD(GetGlobalData(cfFormat));
    const QMimeData* data = d->current();
    if (!tarvik::ui::MimeHasFormat(data, cfFormat))
        return nullptr;
    return tarvik::ui::BlockFromBytes(tarvik::ui::MimeFormatBytes(data, cfFormat));
}

// The caller owns the returned file and gets null when the format is not there.
CFile* COleDataObject::GetFileData(CLIPFORMAT cfFormat, LPFORMATETC)
{
    HGLOBAL hMem = GetGlobalData(cfFormat);
    if (!hMem)
        return nullptr;
    auto* file = new CSharedFile;
    file->SetHandle(hMem, FALSE);
    return file;
}

void COleDataObject::BeginEnumFormats()
{
    TARVIK_ON_UI_THREAD(BeginEnumFormats());
    // The list is a snapshot: a change of the clipboard during the enumeration does not alter it.
    d->formats = tarvik::ui::MimeFormats(d->current());
    d->nextFormat = 0;
}

BOOL COleDataObject::GetNextFormat(LPFORMATETC lpFormatEtc)
{
    if (d->nextFormat >= d->formats.size())
        return FALSE;
    // A null argument skips the format, since the position still advances.
    if (lpFormatEtc)
        *lpFormatEtc = FORMATETC{static_cast<CLIPFORMAT>(d->formats[d->nextFormat]), nullptr,
                                 DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    ++d->nextFormat;
    return TRUE;
}
