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

HDC WindowDC::Open(WindowWidget* w, bool bWholeWindow, const QRegion& clientClip, bool bDeferred)
{
    if (!w || w->destroying)
        return nullptr;
    auto* dc = new WindowDC;
    CDCPrivate* p = dc->CreatePrivate();
    dc->m_hWndOwner = w->hwnd;
    dc->m_bWholeWindow = bWholeWindow;
    dc->m_clientClip = clientClip;
    if (bDeferred)
        p->deferBinding(
            [dc]
            {
                WindowWidget* owner = WindowWidget::FromHandle(dc->m_hWndOwner);
                if (owner && !owner->destroying)
                    dc->Bind(owner);
            });
    else if (!dc->Bind(w))
    {
        delete dc;
        return nullptr;
    }
    openDCs()[dc->m_hDC] = dc;
    return dc->m_hDC;
}

bool WindowDC::Bind(WindowWidget* w)
{
    QImage& image = w->ImageForDC();
    // What the DC may draw on: the whole window, or the client area (clipped), in widget
    // coordinates from origin.
    QRegion area = QRegion(image.rect());
    QPoint origin;
    if (!m_bWholeWindow)
    {
        const QRect client(QPoint(), w->ClientSize());
        area = m_clientClip.isEmpty() ? QRegion(client) : (m_clientClip & client);
        origin = w->ClientOrigin();
    }
    // A window with nothing to draw on (not laid out yet, or sized to nothing) still gets a DC,
    // as on Windows: it measures text in the fonts selected into it, as every other DC does, and
    // draws nothing. Without it a control made at size 0 would measure every text as empty.
    if (!image.isNull() && !area.isEmpty())
    {
        if (!GetPrivate()->begin(&image, area, origin))
            return false;
        m_shown = area.boundingRect().translated(origin);
    }
    m_bBound = true;
    ++w->dcCount;
    return true;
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
    if (WindowWidget* w = dc->m_bBound ? WindowWidget::FromHandle(dc->m_hWndOwner) : nullptr)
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
