// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: the toolkit side of drag and drop. OleDataObjectPrivate reads MIME data
// (a drag's or the clipboard's); OleDropTargetPrivate watches a registered window's widget for
// the toolkit's drag events and turns them into COleDropTarget calls; OleDragSession runs a drag
// (the toolkit's own, or a path a test queued, see DragDropTestHooks.h).
#pragma once

#include "ui/COleDropTarget.h"
#include "ui/OleDragDrop.h"
#include "ui/OleInterfaces.h"

#include <QMimeData>
#include <QObject>
#include <QPointer>

#include <vector>

class COleDataSource;

class OleDataObjectPrivate
{
public:
    // The data read: the clipboard's (live), a drag's (not owned), or none.
    bool clipboard = false;
    const QMimeData* data = nullptr; // a drag's data lives as long as the drag
    size_t nextFormat = 0;
    std::vector<UINT> formats;

    const QMimeData* current() const;
};

// An IDataObject over MIME data that lives at least as long as the object is used (a drag's).
class OleMimeDataObject : public IDataObject
{
public:
    explicit OleMimeDataObject(const QMimeData* data) : m_data(const_cast<QMimeData*>(data)) {}

    HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override;
    HRESULT GetData(FORMATETC* pformatetcIn, STGMEDIUM* pmedium) override;
    HRESULT GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT QueryGetData(FORMATETC* pformatetc) override;
    HRESULT GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pformatetcOut) override;
    HRESULT SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppenumFormatEtc) override;
    HRESULT DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    virtual ~OleMimeDataObject() = default;
    QPointer<QMimeData> m_data; // a receiver that keeps the object past the drag finds it empty

    ULONG m_refs = 1;
};

class OleDropTargetPrivate : public QObject
{
public:
    // Serves a COleDropTarget (q) or an IDropTarget (raw, AddRef'd while registered).
    OleDropTargetPrivate(COleDropTarget* q, IDropTarget* raw, HWND hWnd);
    ~OleDropTargetPrivate() override;

    // The registered target of a window; null when none.
    static OleDropTargetPrivate* ForWindow(HWND hWnd);

    COleDropTarget* q;
    IDropTarget* raw;
    HWND hwnd;

    // The window went without RevokeDragDrop: forget the registration without calling the
    // target, which its owner may have freed already.
    void windowGone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DROPEFFECT enterOrOver(bool bEnter, const QMimeData* data, DWORD keyState, const QPoint& widgetPos,
                           DROPEFFECT allowed);
    DROPEFFECT drop(const QMimeData* data, DWORD keyState, const QPoint& widgetPos, DROPEFFECT allowed);
    void leave();
    CWnd* window() const;
    CPoint clientPoint(const QPoint& widgetPos) const;

    POINTL screenPoint(const QPoint& widgetPos) const;
    DROPEFFECT rawEnterOrOver(bool bEnter, const QMimeData* data, DWORD keyState, const QPoint& widgetPos,
                              DROPEFFECT allowed);

    COleDataObject* m_dataObject = nullptr; // during a drag over the window
    OleMimeDataObject* m_rawData = nullptr; // the same for an IDropTarget
};

namespace tarvik::ui
{
// The toolkit's actions for drop effects and back.
Qt::DropActions DropActionsOf(DROPEFFECT effects);
Qt::DropAction DropActionOf(DROPEFFECT effect);
DROPEFFECT EffectOf(Qt::DropAction action);
DROPEFFECT EffectsOf(Qt::DropActions actions);
// An effect the source does not allow becomes the other of copy and move when allowed, else none.
DROPEFFECT FilterDropEffect(DROPEFFECT effect, DROPEFFECT allowed);
// New MIME data holding the given cached formats of a data source.
QMimeData* MimeDataOf(const COleDataSource& source, const std::vector<UINT>& formats);
// Runs the drag of data; the queued test path when there is one, else the toolkit's drag (none
// at all on a headless platform). Returns the effect.
DROPEFFECT RunDrag(QMimeData* data, DROPEFFECT allowed);
} // namespace tarvik::ui
