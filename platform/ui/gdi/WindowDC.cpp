// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: WindowDC, the device context drawing into a window's backing image (see
// WindowDC_p.h).
#include "ui/gdi/WindowDC_p.h"

#include "ui/gdi/CDC_p.h"
#include "ui/window/WindowWidget_p.h"

#include <mutex>
#include <unordered_map>

namespace tarvik::ui
{
namespace
{
// Open window DCs by handle (user-interface thread).
std::unordered_map<HDC, WindowDC*>& openDCs()
{
    static auto* map = new std::unordered_map<HDC, WindowDC*>;
    return *map;
}
} // namespace

HDC WindowDC::Open(WindowWidget* w, bool bWholeWindow, const QRegion& clientClip)
{
    if (!w || w->destroying)
        return nullptr;
    auto* dc = new WindowDC;
    CDCPrivate* p = dc->CreatePrivate();
    QImage& image = w->Backing();
    bool ok;
    if (bWholeWindow)
    {
        ok = p->begin(&image, QRegion(image.rect()), QPoint());
        dc->m_shown = image.rect();
    }
    else
    {
        const QRect client(QPoint(), w->ClientSize());
        const QRegion clip = clientClip.isEmpty() ? QRegion(client) : (clientClip & client);
        ok = p->begin(&image, clip, w->ClientOrigin());
        dc->m_shown = clip.boundingRect().translated(w->ClientOrigin());
    }
    if (!ok)
    {
        delete dc;
        return nullptr;
    }
    dc->m_hWndOwner = w->hwnd;
    ++w->dcCount;
    openDCs()[dc->m_hDC] = dc;
    return dc->m_hDC;
}

BOOL WindowDC::Close(HDC hDC)
{
    auto it = openDCs().find(hDC);
    if (it == openDCs().end())
        return FALSE;
    WindowDC* dc = it->second;
    openDCs().erase(it);
    if (CDCPrivate* p = dc->GetPrivate())
        p->end();
    if (WindowWidget* w = WindowWidget::FromHandle(dc->m_hWndOwner))
    {
        --w->dcCount;
        w->Show(dc->m_shown);
    }
    delete dc;
    return TRUE;
}

HWND WindowDC::WindowOf(HDC hDC)
{
    auto it = openDCs().find(hDC);
    return it == openDCs().end() ? nullptr : it->second->m_hWndOwner;
}
} // namespace tarvik::ui
