// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: COleDataSource, cached global blocks offered to the clipboard and to drags.
#include "ui/COleDataSource.h"

#include "core/WinMemory.h"
#include "ui/shell/ClipboardFormats_p.h"
#include "ui/shell/OleDragDrop_p.h"
#include "ui/app/QtApplication_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/WinClipboard.h"

#include <QApplication>
#include <QClipboard>

#include <memory>

namespace
{
// The data source the clipboard took over, and the data it handed to the desktop.
struct ClipboardSource
{
    std::unique_ptr<COleDataSource> source;
    const QMimeData* data = nullptr;
};

ClipboardSource& clipboardSource()
{
    static ClipboardSource* held = new ClipboardSource; // never destroyed: it may outlive the toolkit
    return *held;
}
} // namespace

COleDataSource::COleDataSource() = default;

COleDataSource::~COleDataSource()
{
    Empty();
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC)
{
    auto it = m_cache.find(cfFormat);
    if (it != m_cache.end() && it->second != hGlobal)
        GlobalFree(it->second);
    m_cache[cfFormat] = hGlobal;
}

void COleDataSource::Empty()
{
    for (auto& [format, hMem] : m_cache)
        GlobalFree(hMem);
    m_cache.clear();
}

HGLOBAL COleDataSource::GetCachedData(CLIPFORMAT cfFormat) const
{
    auto it = m_cache.find(cfFormat);
    return it == m_cache.end() ? nullptr : it->second;
}

std::vector<CLIPFORMAT> COleDataSource::GetCachedFormats() const
{
    std::vector<CLIPFORMAT> formats;
    for (const auto& [format, hMem] : m_cache)
        formats.push_back(format);
    return formats;
}

void COleDataSource::SetClipboard()
{
    TARVIK_ON_UI_THREAD(SetClipboard());
    tarvik::ui::EnsureApplication();
    QMimeData* data = tarvik::ui::MimeDataOf(*this, GetCachedFormats());
    QApplication::clipboard()->setMimeData(data);
    ClipboardSource& held = clipboardSource();
    held.data = data;
    if (held.source.get() != this)
        held.source.reset(this);
}

COleDataSource* PASCAL COleDataSource::GetClipboardOwner()
{
    TARVIK_ON_UI_THREAD(GetClipboardOwner());
    ClipboardSource& held = clipboardSource();
    tarvik::ui::EnsureApplication();
    if (!held.source || held.data != QApplication::clipboard()->mimeData())
        return nullptr;
    return held.source.get();
}

void PASCAL COleDataSource::FlushClipboard()
{
    TARVIK_ON_UI_THREAD(FlushClipboard());
    // The desktop already holds copies of the data: the source can go.
    clipboardSource().source.reset();
    clipboardSource().data = nullptr;
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT, COleDropSource*)
{
    TARVIK_ON_UI_THREAD(DoDragDrop(dwEffects));
    return tarvik::ui::RunDrag(tarvik::ui::MimeDataOf(*this, GetCachedFormats()), dwEffects);
}
