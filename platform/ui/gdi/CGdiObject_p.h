// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: GdiObjectData, the object behind every GDI handle (pen, brush, font,
// bitmap, region), and the process-wide handle table. A handle's value is the address of its
// data. The table owns the data through shared pointers; a device context holds its own shared
// pointer to every object selected into it, so deleting a selected object never leaves the DC
// drawing with freed memory. Used by the GDI classes, CDC and CImageList.
#pragma once

#include "ui/WinGdi.h"

#include <memory>

class CGdiObject;

class GdiObjectData
{
public:
    explicit GdiObjectData(int type) : m_type(type) {}
    virtual ~GdiObjectData() = default;
    GdiObjectData(const GdiObjectData&) = delete;
    GdiObjectData& operator=(const GdiObjectData&) = delete;

    int type() const { return m_type; } // OBJ_*
    HGDIOBJ handle() const { return const_cast<GdiObjectData*>(this); }
    // The Win32 GetObject record (LOGPEN, LOGBRUSH, LOGFONT, BITMAP): with a null buffer returns
    // the size needed; otherwise copies at most cb bytes and returns the number copied.
    virtual int describe(int cb, void* buffer) const = 0;

    bool stock = false; // stock and system-colour objects are never deleted

private:
    int m_type;
};

namespace tarvik::ui::gdi
{
// Enters new data in the handle table and returns its handle.
HGDIOBJ registerObject(std::shared_ptr<GdiObjectData> data);
// The data of a live handle; null for a deleted or unknown handle.
std::shared_ptr<GdiObjectData> find(HGDIOBJ handle);
template <class T> std::shared_ptr<T> findAs(HGDIOBJ handle, int type)
{
    std::shared_ptr<GdiObjectData> data = find(handle);
    if (!data || data->type() != type)
        return nullptr;
    return std::static_pointer_cast<T>(data);
}
// Removes a handle from the table (DeleteObject). Stock objects stay; returns FALSE for an
// unknown handle. Any C++ wrapper of the handle forgets it.
BOOL deleteObject(HGDIOBJ handle);
// Stock object by index (WHITE_BRUSH ... DEFAULT_GUI_FONT); null for an unused index.
std::shared_ptr<GdiObjectData> stockObject(int index);
// The 1x1 monochrome bitmap every new memory DC starts with.
std::shared_ptr<GdiObjectData> defaultBitmap();

// The C++ object that owns a handle (Attach) is its permanent wrapper.
void attachWrapper(HGDIOBJ handle, CGdiObject* wrapper);
void detachWrapper(HGDIOBJ handle, CGdiObject* wrapper);
// The permanent wrapper, or a temporary one of the handle's class made on demand (kept until
// DeleteTempMap); null for an unknown handle.
CGdiObject* wrapperFor(HGDIOBJ handle);
void deleteTempWrappers();
} // namespace tarvik::ui::gdi
