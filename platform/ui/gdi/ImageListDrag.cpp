// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the drag image of CImageList (BeginDrag ... EndDrag), one per program, shown in a
// frameless window of its own above every other window that takes no input, so that the
// windows below it keep getting the mouse. Used by tree and list drags. UI thread only.
#include "ui/CImageList.h"

#include "ui/CWnd.h"
#include "ui/WindowFunctions.h"
#include "ui/gdi/CImageList_p.h"

#include <QPainter>
#include <QWidget>

#include <memory>

namespace
{
// Lets the windows below show through a little, as drag images do.
constexpr double kDragImageOpacity = 0.7;

class DragImageWidget : public QWidget
{
public:
    explicit DragImageWidget(const QImage& image)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                               Qt::WindowDoesNotAcceptFocus),
          m_image(image)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(image.size());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(kDragImageOpacity);
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

struct DragState
{
    CImageList list; // the copy of the dragged image
    POINT hotSpot = {0, 0};
    HWND lock = nullptr; // the window the positions are relative to; null: the screen
    POINT position = {0, 0};
    bool entered = false; // between DragEnter and DragLeave
    bool shown = false;   // DragShowNolock's state
    std::unique_ptr<DragImageWidget> window;
};

DragState& drag()
{
    static DragState* state = new DragState;
    return *state;
}

// Puts the window where the drag position says, shown or hidden as the state says.
void place(DragState& state)
{
    if (!state.window)
        return;
    POINT origin = {0, 0};
    RECT rect;
    if (state.lock && ::GetWindowRect(state.lock, &rect))
        origin = POINT{rect.left, rect.top};
    state.window->move(origin.x + state.position.x - state.hotSpot.x,
                       origin.y + state.position.y - state.hotSpot.y);
    const bool visible = state.entered && state.shown;
    if (visible && !state.window->isVisible())
        state.window->show();
    else if (!visible && state.window->isVisible())
        state.window->hide();
}
} // namespace

namespace tarvik::ui
{
bool DragImageShown(POINT* pTopLeft)
{
    DragState& state = drag();
    if (!state.window || !state.window->isVisible())
        return false;
    if (pTopLeft)
        *pTopLeft = POINT{state.window->x(), state.window->y()};
    return true;
}
} // namespace tarvik::ui

BOOL ImageList_BeginDrag(HIMAGELIST himlTrack, int iTrack, int dxHotspot, int dyHotspot)
{
    ImageListData* source = ImageListDataOf(himlTrack);
    if (!source || iTrack < 0 || iTrack >= static_cast<int>(source->images.size()))
        return FALSE;
    const QImage image = source->images[static_cast<size_t>(iTrack)];
    ImageList_EndDrag();
    DragState& state = drag();
    if (!state.list.Create(source->cx, source->cy, ILC_COLOR32 | ILC_MASK, 1, 1))
        return FALSE;
    ImageListDataOf(state.list.GetSafeHandle())->images.push_back(image);
    state.hotSpot = POINT{dxHotspot, dyHotspot};
    state.window = std::make_unique<DragImageWidget>(image);
    return TRUE;
}

BOOL ImageList_DragEnter(HWND hwndLock, int x, int y)
{
    DragState& state = drag();
    if (!state.window)
        return FALSE;
    state.lock = hwndLock;
    state.position = POINT{x, y};
    state.entered = true;
    state.shown = true;
    place(state);
    return TRUE;
}

BOOL ImageList_DragMove(int x, int y)
{
    DragState& state = drag();
    if (!state.window)
        return FALSE;
    state.position = POINT{x, y};
    place(state);
    return TRUE;
}

BOOL ImageList_DragShowNolock(BOOL fShow)
{
    DragState& state = drag();
    if (!state.window)
        return FALSE;
    state.shown = fShow != FALSE;
    place(state);
    return TRUE;
}

BOOL ImageList_DragLeave(HWND)
{
    DragState& state = drag();
    if (!state.window)
        return FALSE;
    state.entered = false;
    place(state);
    return TRUE;
}

void ImageList_EndDrag()
{
    DragState& state = drag();
    state.window.reset();
    state.list.DeleteImageList();
    state.lock = nullptr;
    state.entered = state.shown = false;
    state.position = state.hotSpot = POINT{0, 0};
}

HIMAGELIST ImageList_GetDragImage(POINT* ppt, POINT* pptHotspot)
{
    DragState& state = drag();
    if (!state.window)
        return nullptr;
    if (ppt)
        *ppt = state.position;
    if (pptHotspot)
        *pptHotspot = state.hotSpot;
    return state.list.GetSafeHandle();
}

BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot)
{
    return ImageList_BeginDrag(m_hImageList, nImage, ptHotSpot.x, ptHotSpot.y);
}

BOOL PASCAL CImageList::DragEnter(CWnd* pWndLock, CPoint point)
{
    return ImageList_DragEnter(pWndLock ? pWndLock->GetSafeHwnd() : nullptr, point.x, point.y);
}

BOOL PASCAL CImageList::DragMove(CPoint pt)
{
    return ImageList_DragMove(pt.x, pt.y);
}

BOOL PASCAL CImageList::DragShowNolock(BOOL bShow)
{
    return ImageList_DragShowNolock(bShow);
}

BOOL PASCAL CImageList::DragLeave(CWnd* pWndLock)
{
    return ImageList_DragLeave(pWndLock ? pWndLock->GetSafeHwnd() : nullptr);
}

void PASCAL CImageList::EndDrag()
{
    ImageList_EndDrag();
}

CImageList* PASCAL CImageList::GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot)
{
    const HIMAGELIST h = ImageList_GetDragImage(lpPoint, lpPointHotSpot);
    return h ? CImageList::FromHandle(h) : nullptr;
}
