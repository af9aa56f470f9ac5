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
    QImage& image = w->ImageForDC();
    // What the DC may draw on: the whole window, or the client area (clipped), in widget
    // coordinates from origin.
    QRegion area = QRegion(image.rect());
    QPoint origin;
    if (!bWholeWindow)
    {
        const QRect client(QPoint(), w->ClientSize());
        area = clientClip.isEmpty() ? QRegion(client) : (clientClip & client);
        origin = w->ClientOrigin();
    }
    // A window with nothing to draw on (not laid out yet, or sized to nothing) still gets a DC,
    // as on Windows: it measures text in the fonts selected into it, as every other DC does, and
    // draws nothing. Without it a control made at size 0 would measure every text as empty.
    if (!image.isNull() && !area.isEmpty())
    {
        if (!p->begin(&image, area, origin))
        {
            delete dc;
            return nullptr;
        }
        dc->m_shown = area.boundingRect().translated(origin);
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
