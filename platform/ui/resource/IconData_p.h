// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: IconData, what an HICON or HCURSOR stands for (an image with alpha and
// a hot spot, or one of Qt's standard cursor shapes), and the table of live icon handles. The
// window layer turns a cursor handle into a QCursor with toCursor().
#pragma once

#include "ui/WinGdi.h"

#include <QCursor>
#include <QImage>
#include <QPoint>

#include <memory>

class IconData
{
public:
    QImage image;   // Format_ARGB32_Premultiplied; empty for a standard cursor
    QPoint hotSpot; // cursors only
    bool cursor = false;
    int shape = -1;      // Qt::CursorShape of a standard cursor, else -1
    bool shared = false; // resource and standard icons: DestroyIcon leaves them

    HICON handle() const { return reinterpret_cast<HICON>(const_cast<IconData*>(this)); }
    // The cursor to show for this handle (a standard shape, or the image with its hot spot).
    QCursor toCursor() const;

    // Enters an icon in the handle table and returns its handle.
    static HICON registerIcon(std::shared_ptr<IconData> data);
    // The data of a live icon or cursor handle; null otherwise.
    static std::shared_ptr<IconData> find(HICON handle);
    // Removes an owned icon; TRUE for shared ones (which stay), FALSE for unknown handles.
    static BOOL destroy(HICON handle);
};
