// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: COleDataSource, the giving side of a data transfer: global blocks cached by
// format, offered to the clipboard (SetClipboard) or dragged (DoDragDrop) to any window of this
// or another program. Users: the grid, the editors' drag sources. No Qt.
#pragma once

#include "core/CCmdTarget.h"
#include "core/CRect.h"
#include "ui/OleDragDrop.h"

#include <map>
#include <vector>

class COleDropSource;

class COleDataSource : public CCmdTarget
{
public:
    COleDataSource();
    ~COleDataSource() override;

    // Offers the block in the format; the data source owns it from now on (frees it with itself
    // or when Empty or another block for the same format replaces it).
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = nullptr);
    // Frees every cached block.
    void Empty();
    // The cached block of a format (still owned by the source); NULL when none.
    HGLOBAL GetCachedData(CLIPFORMAT cfFormat) const;
    // The formats cached, in increasing order.
    std::vector<CLIPFORMAT> GetCachedFormats() const;

    // Puts every cached format on the clipboard; the clipboard owns the data source from then on
    // (it is deleted when something else is put on the clipboard): the caller must not delete it.
    void SetClipboard();
    // Whether the data source last put on the clipboard is still there; and making the clipboard
    // keep its data while the source goes.
    static COleDataSource* PASCAL GetClipboardOwner();
    static void PASCAL FlushClipboard();

    // Drags the data with the mouse until the button is released or Escape pressed; returns the
    // effect the drop target chose among dwEffects (DROPEFFECT_NONE when the drag was cancelled
    // or nobody took the data). The caller keeps the data source. Runs a modal loop; windows of
    // the program get their drop-target calls meanwhile. lpRectStartDrag and pDropSource are
    // accepted and not used: the drag starts at once.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT lpRectStartDrag = nullptr, COleDropSource* pDropSource = nullptr);

private:
    std::map<CLIPFORMAT, HGLOBAL> m_cache;
};
