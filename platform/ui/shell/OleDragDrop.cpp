// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the toolkit side of drag and drop (OleDragDrop_p.h): drop-target event
// translation, running a drag, and the drag test hooks of DragDropTestHooks.h.
#include "ui/shell/OleDragDrop_p.h"
#include "ui/window/KeyMap_p.h"

#include "ui/COleDataObject.h"
#include "ui/COleDataSource.h"
#include "ui/CWnd.h"
#include "ui/shell/ClipboardFormats_p.h"
#include "ui/DragDropTestHooks.h"
#include "ui/app/QtApplication_p.h"
#include "ui/app/QtEnvironment_p.h"
#include "ui/window/WindowWidget_p.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QUrl>

#include <deque>
#include <map>

using tarvik::ui::KeyMap;
using tarvik::ui::WindowWidget;

namespace
{
// Registrations by window handle. The constructor adds an entry, and windowGone() or the
// destructor takes it out; the map doesn't own the objects it points to.
std::map<HWND, OleDropTargetPrivate*>& targets()
{
    static std::map<HWND, OleDropTargetPrivate*> all; // user-interface thread only
    return all;
}

// One drag waiting to be replayed: the points to visit, and whether it ends in a drop or is called
// off.
struct QueuedDrag
{
    std::vector<AFX_TEST_DRAG_POINT> path;
    bool drop;
};

// First in, first out: AfxQueueTestDrag appends at the back and RunDrag takes from the front, so
// several drags run in the order they were queued.
std::deque<QueuedDrag>& queuedDrags()
{
    static std::deque<QueuedDrag> all;
    return all;
}

Qt::MouseButtons buttonsOf(DWORD keyState)
{
    return KeyMap::ButtonsOfKeyFlags(keyState);
}

// The drag's modifiers; Alt travels in its own bit of the key state.
Qt::KeyboardModifiers modifiersOf(DWORD keyState)
{
    Qt::KeyboardModifiers modifiers = KeyMap::ModifiersOfKeyFlags(keyState);
    if (keyState & MK_ALT)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

// The way back from buttonsOf and modifiersOf: toolkit event state becomes the key state that drop
// targets are given.
DWORD keyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    DWORD keyState = static_cast<DWORD>(WindowWidget::MouseKeyFlags(buttons, modifiers));
    if (modifiers & Qt::AltModifier)
        keyState |= MK_ALT;
    return keyState;
}

// The widget a drag at a client point of a window reaches, as the toolkit finds it: the deepest
// widget there that takes drops, or one of its ancestors. pos comes back in its coordinates.
QWidget* dropWidgetAt(const AFX_TEST_DRAG_POINT& at, QPoint* pos)
{
    WindowWidget* w = at.pWnd ? WindowWidget::FromHandle(at.pWnd->GetSafeHwnd()) : nullptr;
    if (!w)
        return nullptr;
    // Test points are in client coordinates but childAt wants widget coordinates. With a client
    // origin of (2, 20), the point (10, 5) becomes (12, 25).
    const QPoint inWindow = QPoint(at.x, at.y) + w->ClientOrigin();
    QWidget* target = w->childAt(inWindow);
    // childAt gives null where no child lies, so the window's own widget is tried.
    if (!target)
        target = w;
    // The walk can run off the top of the parent chain; target is then null, and the caller treats
    // the point as being over nothing.
    while (target && !target->acceptDrops())
        target = target->parentWidget();
    // Going through global coordinates works whether the target is the window itself, a child or
    // an ancestor.
    if (target)
        *pos = target->mapFromGlobal(w->mapToGlobal(inWindow));
    return target;
}

// Moves the drag along the path with synthetic toolkit events; returns the drop's effect.
DROPEFFECT runPath(const QMimeData* data, DROPEFFECT allowed, const std::vector<AFX_TEST_DRAG_POINT>& path,
                   bool drop)
{
    const Qt::DropActions actions = tarvik::ui::DropActionsOf(allowed);
    // A handler may destroy the widget while it deals with an event; the QPointer then turns null
    // instead of dangling.
    QPointer<QWidget> over;
    bool accepted = false;
    QPoint pos;
    for (const AFX_TEST_DRAG_POINT& at : path)
    {
        QWidget* target = dropWidgetAt(at, &pos);
        // The old widget hears of the leave before the new one gets its enter, and only if it
        // still exists.
        if (target != over && over)
        {
            QDragLeaveEvent leave;
            QApplication::sendEvent(over, &leave);
            accepted = false;
        }
        // Over nothing, the last widget is forgotten, so coming back to it counts as a fresh
        // enter.
        if (!target)
        {
            over = nullptr;
            continue;
        }
        // The first event on a widget is an enter and later ones are moves. QDragEnterEvent
        // derives from QDragMoveEvent, so one event class with a chosen type serves both.
        const QEvent::Type type = target != over ? QEvent::DragEnter : QEvent::DragMove;
        QDragMoveEvent move(pos, actions, data, buttonsOf(at.dwKeyState), modifiersOf(at.dwKeyState), type);
        // Cleared first, so that an accepted event afterwards means a handler took it.
        move.setAccepted(false);
        QApplication::sendEvent(target, &move);
        // The flag alone isn't enough: eventFilter accepts each enter it handles, even when the
        // target's effect is none, and only the ignored action shows the refusal.
        accepted = move.isAccepted() && move.dropAction() != Qt::IgnoreAction;
        over = target;
    }
    // Reached with an empty path, when the last point was over nothing, or when the last widget
    // has been destroyed.
    if (!over)
        return DROPEFFECT_NONE;
    // The path has at least one point here, since over is set only inside the loop. The mouse
    // buttons count as released at the end: MK_LBUTTON | MK_CONTROL becomes MK_CONTROL.
    const DWORD keyState = path.back().dwKeyState & ~(MK_LBUTTON | MK_RBUTTON | MK_MBUTTON);
    // A drag called off or refused at its last point ends with a leave, so the target can drop its
    // drag state.
    if (!drop || !accepted)
    {
        QDragLeaveEvent leave;
        QApplication::sendEvent(over, &leave);
        return DROPEFFECT_NONE;
    }
    QDropEvent dropEvent(QPointF(pos), actions, data, buttonsOf(keyState), modifiersOf(keyState));
    dropEvent.setAccepted(false);
    QApplication::sendEvent(over, &dropEvent);
    return dropEvent.isAccepted() ? tarvik::ui::EffectOf(dropEvent.dropAction()) : DROPEFFECT_NONE;
}
} // namespace

// ---- OleDataObjectPrivate --------------------------------------------------------------------------

const QMimeData* OleDataObjectPrivate::current() const
{
    // The clipboard is asked on each call, because its MIME data can be replaced between two
    // reads.
    if (clipboard)
    {
        tarvik::ui::EnsureApplication();
        return QApplication::clipboard()->mimeData();
    }
    return data;
}

// ---- OleDropTargetPrivate --------------------------------------------------------------------------

OleDropTargetPrivate::OleDropTargetPrivate(COleDropTarget* target, IDropTarget* rawTarget, HWND hWnd)
    : q(target), raw(rawTarget), hwnd(hWnd)
{
    // This reference is given back in the destructor.
    if (raw)
        raw->AddRef();
    targets()[hWnd] = this;
    // Without a widget the registration is still found by ForWindow, but no drag events arrive.
    if (WindowWidget* w = WindowWidget::FromHandle(hWnd))
    {
        w->installEventFilter(this);
        // The flag must be set before UpdateAcceptDrops, which works out anew whether the widget
        // takes drops.
        w->oleDropTarget = true;
        w->UpdateAcceptDrops();
        // With this as the context object, the connection ends by itself if the registration is
        // deleted before the widget.
        QObject::connect(w, &QObject::destroyed, this, [this] { windowGone(); });
    }
}

void OleDropTargetPrivate::windowGone()
{
    targets().erase(hwnd);
    if (m_rawData)
    {
        m_rawData->Release();
        m_rawData = nullptr;
    }
    // Deleted directly rather than through leave(), which would call OnDragLeave on the target.
    delete m_dataObject;
    m_dataObject = nullptr;
    if (raw)
    {
        // Cleared before the deferred delete, so the destructor makes no call on the target, not
        // even Release.
        raw = nullptr;
        deleteLater(); // nobody else holds this registration
    }
}

OleDropTargetPrivate::~OleDropTargetPrivate()
{
    // A drag still over the window is ended first, while the raw target's reference is still held.
    leave();
    if (raw)
        raw->Release();
    // The entry is erased only if it is this object's own; a later registration under the same
    // handle stays.
    if (ForWindow(hwnd) == this)
        targets().erase(hwnd);
    if (WindowWidget* w = WindowWidget::FromHandle(hwnd))
    {
        w->removeEventFilter(this);
        w->oleDropTarget = false;
        w->UpdateAcceptDrops();
    }
}

OleDropTargetPrivate* OleDropTargetPrivate::ForWindow(HWND hWnd)
{
    // find() is used because operator[] would add a null entry for each window asked about.
    auto it = targets().find(hWnd);
    return it == targets().end() ? nullptr : it->second;
}

CWnd* OleDropTargetPrivate::window() const
{
    return CWnd::FromHandle(hwnd);
}

// The reverse of the shift in dropWidgetAt: widget coordinates minus the client origin. If the
// widget is gone, the point passes through unchanged.
CPoint OleDropTargetPrivate::clientPoint(const QPoint& widgetPos) const
{
    WindowWidget* w = WindowWidget::FromHandle(hwnd);
    const QPoint c = w ? widgetPos - w->ClientOrigin() : widgetPos;
    return CPoint(c.x(), c.y());
}

bool OleDropTargetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    WindowWidget* w = WindowWidget::FromHandle(hwnd);
    // Returning false leaves the event to the widget's normal handling. A widget being torn down
    // no longer reaches the target.
    if (watched != w || !w || w->destroying)
        return false;
    switch (event->type())
    {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    {
        // The cast fits both cases, as a drag enter event is also a drag move event.
        auto* e = static_cast<QDragMoveEvent*>(event);
        const DROPEFFECT effect = enterOrOver(
            event->type() == QEvent::DragEnter, e->mimeData(), keyStateOf(e->buttons(), e->modifiers()),
            e->position().toPoint(), tarvik::ui::EffectsOf(e->possibleActions()));
        // A scroll-only effect maps to the ignored action, yet a move with it is still accepted
        // below because the effect isn't DROPEFFECT_NONE.
        e->setDropAction(tarvik::ui::DropActionOf(effect));
        // Entering is always taken, so the target keeps hearing of moves as the data goes on.
        e->setAccepted(event->type() == QEvent::DragEnter || effect != DROPEFFECT_NONE);
        return true;
    }
    case QEvent::DragLeave:
        leave();
        return true;
    case QEvent::Drop:
    {
        auto* e = static_cast<QDropEvent*>(event);
        const DROPEFFECT effect = drop(e->mimeData(), keyStateOf(e->buttons(), e->modifiers()),
                                       e->position().toPoint(), tarvik::ui::EffectsOf(e->possibleActions()));
        e->setDropAction(tarvik::ui::DropActionOf(effect));
        e->setAccepted(effect != DROPEFFECT_NONE);
        return true;
    }
    default:
        return false;
    }
}

// An IDropTarget is given screen coordinates, whereas COleDropTarget gets client ones from
// clientPoint().
POINTL OleDropTargetPrivate::screenPoint(const QPoint& widgetPos) const
{
    WindowWidget* w = WindowWidget::FromHandle(hwnd);
    const QPoint screen = w ? w->mapToGlobal(widgetPos) : widgetPos;
    return POINTL{screen.x(), screen.y()};
}

DROPEFFECT OleDropTargetPrivate::rawEnterOrOver(bool bEnter, const QMimeData* data, DWORD keyState,
                                                const QPoint& widgetPos, DROPEFFECT allowed)
{
    // The effect goes in as what the source allows and comes back as the target's choice.
    DWORD effect = allowed;
    // A move with no data object at hand is treated as an enter, so the target sees DragEnter
    // before any DragOver.
    if (bEnter || !m_rawData)
    {
        leave();
        // The object starts with one reference, which m_rawData holds until leave(), drop() or
        // windowGone().
        m_rawData = new OleMimeDataObject(data);
        raw->DragEnter(m_rawData, keyState, screenPoint(widgetPos), &effect);
    }
    else
        raw->DragOver(keyState, screenPoint(widgetPos), &effect);
    // Only allowed effects and the scroll bit pass. If copy alone is allowed, an answer of move
    // with scroll leaves just scroll.
    return effect & (allowed | DROPEFFECT_SCROLL);
}

DROPEFFECT OleDropTargetPrivate::enterOrOver(bool bEnter, const QMimeData* data, DWORD keyState,
                                             const QPoint& widgetPos, DROPEFFECT allowed)
{
    if (raw)
        return rawEnterOrOver(bEnter, data, keyState, widgetPos, allowed);
    if (bEnter || !m_dataObject)
    {
        leave(); // a new drag without a leave of the old one
        m_dataObject = new COleDataObject;
        // Makes a move that starts a new data object call OnDragEnter rather than OnDragOver.
        bEnter = true;
    }
    // Set anew on each event, since the MIME data belongs to the drag and isn't kept by this
    // object.
    m_dataObject->GetPrivate()->data = data;
    const CPoint point = clientPoint(widgetPos);
    // Scrolling is asked first; while it reports DROPEFFECT_SCROLL, neither OnDragEnter nor
    // OnDragOver is called for this event.
    DROPEFFECT effect = q->OnDragScroll(window(), keyState, point);
    if ((effect & DROPEFFECT_SCROLL) == 0)
    {
        effect = bEnter ? q->OnDragEnter(window(), m_dataObject, keyState, point)
                        : q->OnDragOver(window(), m_dataObject, keyState, point);
    }
    return tarvik::ui::FilterDropEffect(effect, allowed);
}

DROPEFFECT OleDropTargetPrivate::drop(const QMimeData* data, DWORD keyState, const QPoint& widgetPos,
                                      DROPEFFECT allowed)
{
    if (raw)
    {
        // Takes over the reference held since the enter, or makes a new object if there is none.
        // Either way exactly one reference is owned here, matched by the Release below.
        OleMimeDataObject* pData = m_rawData ? m_rawData : new OleMimeDataObject(data);
        // Cleared before the call, so a leave() running during Drop can't release the object a
        // second time.
        m_rawData = nullptr;
        DWORD effect = allowed;
        raw->Drop(pData, keyState, screenPoint(widgetPos), &effect);
        pData->Release();
        return effect & allowed;
    }
    if (!m_dataObject)
        m_dataObject = new COleDataObject;
    m_dataObject->GetPrivate()->data = data;
    CWnd* pWnd = window();
    const CPoint point = clientPoint(widgetPos);
    // The target is asked once more at the drop point, so the effect fits the final position and
    // keys. A move answered where only copy is allowed becomes copy; the scroll bit is removed.
    DROPEFFECT effect =
        tarvik::ui::FilterDropEffect(q->OnDragOver(pWnd, m_dataObject, keyState, point), allowed) &
        ~DROPEFFECT_SCROLL;
    // OnDropEx goes first. An answer of -1 means it didn't handle the drop, and OnDrop is tried if
    // there is an effect; any other answer is the result as it stands.
    const DROPEFFECT answer = q->OnDropEx(pWnd, m_dataObject, effect, allowed, point);
    if (answer != static_cast<DROPEFFECT>(-1))
        effect = answer;
    else if (effect != DROPEFFECT_NONE && !q->OnDrop(pWnd, m_dataObject, effect, point))
        effect = DROPEFFECT_NONE;
    // A drop that came to nothing is closed with OnDragLeave, so the target can undo its drag
    // feedback.
    if (effect == DROPEFFECT_NONE)
        q->OnDragLeave(pWnd);
    delete m_dataObject;
    m_dataObject = nullptr;
    return effect;
}

void OleDropTargetPrivate::leave()
{
    if (m_rawData)
    {
        // The raw target gets DragLeave only if it had an unfinished DragEnter, as m_rawData
        // exists only between the two.
        m_rawData->Release();
        m_rawData = nullptr;
        raw->DragLeave();
        return;
    }
    // With no drag over the window nothing is called, so leave() may be called repeatedly.
    if (!m_dataObject)
        return;
    // The member is cleared before OnDragLeave runs, so a nested leave() returns at once.
    delete m_dataObject;
    m_dataObject = nullptr;
    q->OnDragLeave(window());
}

// ---- Drags ----------------------------------------------------------------------------------------

namespace tarvik::ui
{
Qt::DropActions DropActionsOf(DROPEFFECT effects)
{
    Qt::DropActions actions;
    if (effects & DROPEFFECT_COPY)
        actions |= Qt::CopyAction;
    if (effects & DROPEFFECT_MOVE)
        actions |= Qt::MoveAction;
    if (effects & DROPEFFECT_LINK)
        actions |= Qt::LinkAction;
    return actions;
}

// Reduces a set of effects to one action, trying move, then copy, then link: copy with link gives
// Qt::CopyAction.
Qt::DropAction DropActionOf(DROPEFFECT effect)
{
    if (effect & DROPEFFECT_MOVE)
        return Qt::MoveAction;
    if (effect & DROPEFFECT_COPY)
        return Qt::CopyAction;
    if (effect & DROPEFFECT_LINK)
        return Qt::LinkAction;
    return Qt::IgnoreAction;
}

DROPEFFECT EffectOf(Qt::DropAction action)
{
    return EffectsOf(action) & (DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
}

DROPEFFECT EffectsOf(Qt::DropActions actions)
{
    DROPEFFECT effects = DROPEFFECT_NONE;
    if (actions & Qt::CopyAction)
        effects |= DROPEFFECT_COPY;
    if (actions & Qt::MoveAction)
        effects |= DROPEFFECT_MOVE;
    if (actions & Qt::LinkAction)
        effects |= DROPEFFECT_LINK;
    return effects;
}

DROPEFFECT FilterDropEffect(DROPEFFECT effect, DROPEFFECT allowed)
{
    // One shared bit is enough to return the effect unchanged, scroll bit included.
    if ((effect & allowed) != 0)
        return effect;
    const DROPEFFECT plain = effect & ~DROPEFFECT_SCROLL;
    // Only a lone copy or move is swapped. Copy with scroll, where only move is allowed, becomes
    // move with scroll; a link that isn't allowed becomes none.
    if (plain == DROPEFFECT_COPY && (allowed & DROPEFFECT_MOVE))
        return DROPEFFECT_MOVE | (effect & DROPEFFECT_SCROLL);
    if (plain == DROPEFFECT_MOVE && (allowed & DROPEFFECT_COPY))
        return DROPEFFECT_COPY | (effect & DROPEFFECT_SCROLL);
    return DROPEFFECT_NONE | (effect & DROPEFFECT_SCROLL);
}

// The caller owns the result. RunDrag takes it over, while AfxTestDragIn keeps it in a unique_ptr.
QMimeData* MimeDataOf(const COleDataSource& source, const std::vector<UINT>& formats)
{
    auto* data = new QMimeData;
    for (UINT format : formats)
    {
        QByteArray bytes;
        // Formats whose cached data isn't a global block are left out.
        if (BytesFromBlock(source.GetCachedData(format), &bytes))
            MimeSetFormatBytes(data, format, bytes);
    }
    return data;
}

// Takes ownership of data on each path: the first two delete it and the last hands it to the
// QDrag.
DROPEFFECT RunDrag(QMimeData* data, DROPEFFECT allowed)
{
    EnsureApplication();
    // Checked before the headless test, so queued drags also run on a platform without a mouse.
    if (!queuedDrags().empty())
    {
        // Copied and removed before it runs, so a drag started by a handler along the way takes
        // the next entry, not this one again.
        const QueuedDrag next = queuedDrags().front();
        queuedDrags().pop_front();
        const DROPEFFECT effect = runPath(data, allowed, next.path, next.drop);
        delete data;
        return effect;
    }
    if (IsHeadlessPlatform())
    {
        delete data; // no mouse to drag with: nobody can take the data
        return DROPEFFECT_NONE;
    }
    QDrag drag(QApplication::instance());
    drag.setMimeData(data);
    // The action proposed when no modifier key chooses another: move if allowed, else copy, else
    // link.
    const Qt::DropAction preferred =
        (allowed & DROPEFFECT_MOVE) ? Qt::MoveAction : DropActionOf(allowed & ~DROPEFFECT_MOVE);
    return EffectOf(drag.exec(DropActionsOf(allowed), preferred));
}
} // namespace tarvik::ui

// ---- Test hooks -----------------------------------------------------------------------------------

void AfxQueueTestDrag(const std::vector<AFX_TEST_DRAG_POINT>& path, BOOL bDrop)
{
    queuedDrags().push_back(QueuedDrag{path, bDrop != FALSE});
}

// Discards drags that were queued but not run; otherwise the next RunDrag would replay them.
void AfxClearTestDrags()
{
    queuedDrags().clear();
}

// Runs the path at once, bypassing the queue, with all the formats the source has cached.
DROPEFFECT AfxTestDragIn(COleDataSource& source, DWORD dwEffects,
                         const std::vector<AFX_TEST_DRAG_POINT>& path, BOOL bDrop)
{
    tarvik::ui::EnsureApplication();
    std::unique_ptr<QMimeData> data(tarvik::ui::MimeDataOf(source, source.GetCachedFormats()));
    return runPath(data.get(), dwEffects, path, bDrop != FALSE);
}

BOOL AfxTestDropFiles(CWnd* pWnd, int x, int y, const std::vector<CString>& files)
{
    WindowWidget* w = pWnd ? WindowWidget::FromHandle(pWnd->GetSafeHwnd()) : nullptr;
    // Events go straight to this window's widget, with no search for a child or ancestor, so it
    // must take drops itself.
    if (!w || !w->acceptDrops())
        return FALSE;
    QMimeData data;
    QList<QUrl> urls;
    for (const CString& file : files)
        urls.append(QUrl::fromLocalFile(QString::fromUtf8(file.GetString())));
    data.setUrls(urls);
    // x and y are client coordinates, shifted to widget coordinates as the events need.
    const QPoint pos = QPoint(x, y) + w->ClientOrigin();
    QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(w, &enter);
    // A refused enter ends the attempt with no drop sent.
    if (!enter.isAccepted())
        return FALSE;
    // Sent with no button down, because the release is what causes the drop.
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(w, &drop);
    return drop.isAccepted() ? TRUE : FALSE;
}
