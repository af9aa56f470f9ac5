// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CGdiObject, the handle table of all drawing objects, the stock objects and the
// Win32 handle functions.
#include "ui/CGdiObject.h"

#include "ui/CBitmap.h"
#include "ui/gdi/CBitmap_p.h"
#include "ui/CBrush.h"
#include "ui/gdi/CBrush_p.h"
#include "ui/CFont.h"
#include "ui/gdi/CFont_p.h"
#include "ui/CPen.h"
#include "ui/gdi/CPen_p.h"
#include "ui/CRgn.h"
#include "ui/gdi/CRgn_p.h"

#include "core/Diagnostics.h"

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

// Ties GDI handles to the shared data behind them and to the C++ wrappers that speak for them, in
// one table under one mutex. New data enters through registerObject or is made on first request as
// a stock object; find then hands it out as a shared pointer. CGdiObject methods and the Win32
// functions are thin layers over these helpers. A wrapper that took its handle through Attach
// deletes the object when destroyed, while a wrapper made by FromHandle is borrowed and must have
// its handle cleared before it is destroyed.
IMPLEMENT_DYNCREATE(CGdiObject, CObject)

namespace
{
// DEFAULT_GUI_FONT is the highest index makeStock knows, so one more gives slots 0 through
// DEFAULT_GUI_FONT.
constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

// The mutex is not recursive: code holding it must not call another helper that locks the table,
// such as find or stockObject.
struct HandleTable
{
    std::mutex lock;
    std::unordered_map<HGDIOBJ, std::shared_ptr<GdiObjectData>> live;
    // Not owned: an entry must go before its wrapper dies, which Detach sees to.
    std::unordered_map<HGDIOBJ, CGdiObject*> permanent;
    // Owned here, but these wrappers do not own their handles.
    std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>> temporary;
    std::vector<std::unique_ptr<CGdiObject>> retired; // temporaries whose handle was deleted
    std::shared_ptr<GdiObjectData> stock[kStockCount];
    std::shared_ptr<GdiObjectData> defaultBitmap;
};

// Never destroyed: static CFont and CBrush objects of the program are deleted at exit, after
// any ordinary static would be gone.
HandleTable& table()
{
    static HandleTable* t = new HandleTable;
    return *t;
}

// Clearing the whole record leaves unset fields at zero and keeps the face name terminated, since
// at most LF_FACESIZE - 1 characters are copied over it. By LOGFONT convention a positive height
// is the cell height and a negative one, such as -11, the character height.
LOGFONT stockFont(int height, int weight, BYTE pitchAndFamily, const char* face)
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfPitchAndFamily = pitchAndFamily;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// The stock objects as Windows has them; the fonts in the Liberation families of the same metrics.
std::shared_ptr<GdiObjectData> makeStock(int index)
{
    switch (index)
    {
    case WHITE_BRUSH:
        return std::make_shared<BrushData>(BS_SOLID, RGB(255, 255, 255), 0);
    case LTGRAY_BRUSH:
        return std::make_shared<BrushData>(BS_SOLID, RGB(192, 192, 192), 0);
    case GRAY_BRUSH:
        return std::make_shared<BrushData>(BS_SOLID, RGB(128, 128, 128), 0);
    case DKGRAY_BRUSH:
        return std::make_shared<BrushData>(BS_SOLID, RGB(64, 64, 64), 0);
    case BLACK_BRUSH:
        return std::make_shared<BrushData>(BS_SOLID, RGB(0, 0, 0), 0);
    case NULL_BRUSH:
        return std::make_shared<BrushData>(BS_NULL, 0, 0);
    case WHITE_PEN:
        return std::make_shared<PenData>(PS_SOLID, 0, RGB(255, 255, 255));
    case BLACK_PEN:
        return std::make_shared<PenData>(PS_SOLID, 0, RGB(0, 0, 0));
    case NULL_PEN:
        return std::make_shared<PenData>(PS_NULL, 0, 0);
    case OEM_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
        return std::make_shared<FontData>(stockFont(16, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Fixedsys"));
    case ANSI_FIXED_FONT:
        return std::make_shared<FontData>(stockFont(13, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier"));
    case ANSI_VAR_FONT:
        return std::make_shared<FontData>(
            stockFont(13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"));
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
        return std::make_shared<FontData>(stockFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System"));
    case DEFAULT_GUI_FONT:
        return std::make_shared<FontData>(
            stockFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg"));
    default:
        // The index range has gaps; stockObject passes this null on, so GetStockObject returns a
        // null handle for them.
        return nullptr;
    }
}

// The dynamic class matters because callers of FromHandle cast the result down, for example to
// CFont. A type without its own class still gets a plain CGdiObject.
CGdiObject* newWrapperOfType(int type)
{
    switch (type)
    {
    case OBJ_PEN:
        return new CPen;
    case OBJ_BRUSH:
        return new CBrush;
    case OBJ_FONT:
        return new CFont;
    case OBJ_BITMAP:
        return new CBitmap;
    case OBJ_REGION:
        return new CRgn;
    default:
        return new CGdiObject;
    }
}
} // namespace

namespace tarvik::ui::gdi
{
HGDIOBJ registerObject(std::shared_ptr<GdiObjectData> data)
{
    if (!data)
        return nullptr;
    // Read the handle first: the move below empties data.
    HGDIOBJ handle = data->handle();
    HandleTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    t.live[handle] = std::move(data);
    return handle;
}

// The shared pointer keeps the data alive for the caller even if the handle is deleted right after
// the lock is released.
std::shared_ptr<GdiObjectData> find(HGDIOBJ handle)
{
    if (!handle)
        return nullptr;
    HandleTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.live.find(handle);
    return it == t.live.end() ? nullptr : it->second;
}

// Takes the handle out of the live map and clears the m_hObject of its permanent and temporary
// wrappers, so that no later destructor deletes the same handle again. That matters because a
// handle is an address, which a new object may reuse.
BOOL deleteObject(HGDIOBJ handle)
{
    HandleTable& t = table();
    std::shared_ptr<GdiObjectData> doomed; // released after the lock, its destructor may be heavy
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.live.find(handle);
    if (it == t.live.end())
        return FALSE;
    // Reports success but leaves everything in place, so a wrapper around a stock brush can be
    // destroyed while others go on using the brush.
    if (it->second->stock)
        return TRUE;
    doomed = std::move(it->second);
    t.live.erase(it);
    auto owner = t.permanent.find(handle);
    if (owner != t.permanent.end())
    {
        owner->second->m_hObject = nullptr;
        t.permanent.erase(owner);
    }
    auto temp = t.temporary.find(handle);
    if (temp != t.temporary.end())
    {
        // Someone may still hold the temporary wrapper: keep it, empty, until DeleteTempMap.
        temp->second->m_hObject = nullptr;
        t.retired.push_back(std::move(temp->second));
        t.temporary.erase(temp);
    }
    return TRUE;
}

// Makes each stock object on first use and keeps it, so repeated calls return the same handle.
std::shared_ptr<GdiObjectData> stockObject(int index)
{
    if (index < 0 || index >= kStockCount)
        return nullptr;
    HandleTable& t = table();
    {
        std::lock_guard<std::mutex> guard(t.lock);
        if (t.stock[index])
            return t.stock[index];
    }
    // Made outside the lock: building a font may take a while.
    std::shared_ptr<GdiObjectData> made = makeStock(index);
    if (!made)
        return nullptr;
    made->stock = true;
    std::lock_guard<std::mutex> guard(t.lock);
    // Another thread may have filled the slot while this one was building; the first object stays
    // and this one is dropped, so handles already given out remain valid.
    if (!t.stock[index])
    {
        t.stock[index] = made;
        t.live[made->handle()] = made;
    }
    return t.stock[index];
}

std::shared_ptr<GdiObjectData> defaultBitmap()
{
    HandleTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    if (!t.defaultBitmap)
    {
        std::shared_ptr<BitmapData> bitmap = BitmapData::create(1, 1, true);
        bitmap->stock = true;
        t.defaultBitmap = bitmap;
        // Entered like any other object so that find knows the handle; the stock flag set above
        // makes deleteObject keep it.
        t.live[bitmap->handle()] = bitmap;
    }
    return t.defaultBitmap;
}

void attachWrapper(HGDIOBJ handle, CGdiObject* wrapper)
{
    HandleTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    t.permanent[handle] = wrapper;
}

void detachWrapper(HGDIOBJ handle, CGdiObject* wrapper)
{
    HandleTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.permanent.find(handle);
    // Two wrappers can attach the same stock handle, and the later one replaces the earlier in the
    // map. Without this comparison, detaching the earlier would remove the later one's entry.
    if (it != t.permanent.end() && it->second == wrapper)
        t.permanent.erase(it);
}

// Looks for the owner first, then for an earlier temporary, so repeated calls give the same
// pointer until DeleteTempMap. A new temporary is made only for a live handle.
CGdiObject* wrapperFor(HGDIOBJ handle)
{
    if (!handle)
        return nullptr;
    HandleTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto owner = t.permanent.find(handle);
    if (owner != t.permanent.end())
        return owner->second;
    auto temp = t.temporary.find(handle);
    if (temp != t.temporary.end())
        return temp->second.get();
    auto data = t.live.find(handle);
    if (data == t.live.end())
        return nullptr;
    std::unique_ptr<CGdiObject> wrapper(newWrapperOfType(data->second->type()));
    wrapper->m_hObject = handle;
    CGdiObject* result = wrapper.get();
    t.temporary[handle] = std::move(wrapper);
    return result;
}

void deleteTempWrappers()
{
    // Swapped out under the lock and destroyed after it, when these locals go out of scope.
    // Clearing the handles first is essential: ~CGdiObject would otherwise delete objects that
    // belong to someone else.
    std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>> temporary;
    std::vector<std::unique_ptr<CGdiObject>> retired;
    {
        HandleTable& t = table();
        std::lock_guard<std::mutex> guard(t.lock);
        temporary.swap(t.temporary);
        retired.swap(t.retired);
    }
    // Temporary wrappers never own their handle.
    for (auto& entry : temporary)
        entry.second->m_hObject = nullptr;
}
} // namespace tarvik::ui::gdi

using namespace tarvik::ui;

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return gdi::wrapperFor(hObject);
}

void PASCAL CGdiObject::DeleteTempMap()
{
    gdi::deleteTempWrappers();
}

// Takes ownership of the handle. Attaching the handle already held changes nothing; a null handle
// is refused and leaves the current object attached.
BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (!hObject)
        return FALSE;
    if (m_hObject == hObject)
        return TRUE;
    if (m_hObject)
    {
        // Windows code re-creating a font into a wrapper that still holds one would leak it;
        // the old object is deleted instead.
        TRACE("CGdiObject::Attach: wrapper already held an object; deleting it\n");
        DeleteObject();
    }
    m_hObject = hObject;
    gdi::attachWrapper(hObject, this);
    return TRUE;
}

// Gives up ownership without deleting; the caller becomes responsible for the returned handle.
HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    if (h)
        gdi::detachWrapper(h, this);
    m_hObject = nullptr;
    return h;
}

// Detaches first, so the wrapper is empty whatever the table answers, and a second call returns
// FALSE.
BOOL CGdiObject::DeleteObject()
{
    HGDIOBJ h = Detach();
    if (!h)
        return FALSE;
    return gdi::deleteObject(h);
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    return ::GetObject(m_hObject, nCount, lpObject);
}

UINT CGdiObject::GetObjectType() const
{
    return ::GetObjectType(m_hObject);
}

// An unused index yields a null handle, which Attach refuses, so the result is FALSE.
BOOL CGdiObject::CreateStockObject(int nIndex)
{
    return Attach(::GetStockObject(nIndex));
}

HGDIOBJ GetStockObject(int fnObject)
{
    std::shared_ptr<GdiObjectData> data = gdi::stockObject(fnObject);
    return data ? data->handle() : nullptr;
}

BOOL DeleteObject(HGDIOBJ hObject)
{
    return hObject ? gdi::deleteObject(hObject) : FALSE;
}

// Returns 0 for an unknown handle or a negative size. The local shared pointer holds the data
// while describe runs outside the table lock.
int GetObject(HGDIOBJ hgdiobj, int cbBuffer, LPVOID lpvObject)
{
    std::shared_ptr<GdiObjectData> data = gdi::find(hgdiobj);
    if (!data || cbBuffer < 0)
        return 0;
    return data->describe(cbBuffer, lpvObject);
}

DWORD GetObjectType(HGDIOBJ h)
{
    std::shared_ptr<GdiObjectData> data = gdi::find(h);
    return data ? static_cast<DWORD>(data->type()) : 0;
}
