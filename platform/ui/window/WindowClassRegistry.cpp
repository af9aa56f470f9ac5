// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: WindowClassRegistry, the table of window classes (see WindowClassRegistry_p.h).
#include "ui/window/WindowClassRegistry_p.h"

#include "ui/controls/ControlClasses_p.h"

#include "core/StringFormat.h"
#include "core/WinError.h"
#include "ui/WindowFunctions.h"

#include <cctype>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarvik::ui
{
namespace
{
// System colour indexes used by the pre-registered classes (brush (HBRUSH)(index + 1)).
constexpr int kColorWindow = 5;
constexpr int kColorBtnFace = 15;
constexpr int kColorAppWorkspace = 12;

std::string key(LPCTSTR lpszName)
{
    std::string k(lpszName ? lpszName : "");
    for (char& c : k)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

struct Table
{
    std::mutex lock;
    std::unordered_map<std::string, WindowClassInfo*> byName;
    std::vector<std::unique_ptr<WindowClassInfo>> all; // records live as long as the process
    ATOM nextAtom = 0xC100;

    Table()
    {
        add("AfxWnd", CS_DBLCLKS, nullptr);
        add("AfxFrameOrView", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, (HBRUSH)(ULONG_PTR)(kColorWindow + 1));
        add("AfxMDIFrame", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, (HBRUSH)(ULONG_PTR)(kColorAppWorkspace + 1));
        add("AfxControlBar", CS_DBLCLKS, (HBRUSH)(ULONG_PTR)(kColorBtnFace + 1));
        // The standard controls exist in every process, as the system registers them on Windows.
        for (const WNDCLASS& wc : StandardControlClasses())
            insert(wc);
    }

    WindowClassInfo* add(LPCTSTR name, UINT style, HBRUSH background)
    {
        WNDCLASS wc = {};
        wc.style = style;
        wc.hbrBackground = background;
        wc.lpszClassName = name;
        return insert(wc);
    }

    // Caller holds the lock (or is the constructor).
    WindowClassInfo* insert(const WNDCLASS& wc)
    {
        auto info = std::make_unique<WindowClassInfo>();
        info->name = wc.lpszClassName;
        info->style = wc.style;
        info->wndProc = wc.lpfnWndProc;
        info->cursor = wc.hCursor;
        info->background = wc.hbrBackground;
        info->icon = wc.hIcon;
        info->atom = nextAtom++;
        WindowClassInfo* raw = info.get();
        all.push_back(std::move(info));
        byName[key(wc.lpszClassName)] = raw;
        return raw;
    }
};

Table& table()
{
    static Table* t = new Table;
    return *t;
}
} // namespace

const WindowClassInfo* WindowClassRegistry::Find(LPCTSTR lpszName)
{
    if (!lpszName || IS_INTRESOURCE(lpszName))
        return nullptr;
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.byName.find(key(lpszName));
    return it == t.byName.end() ? nullptr : it->second;
}

ATOM WindowClassRegistry::Register(const WNDCLASS& wc)
{
    if (!wc.lpszClassName || !*wc.lpszClassName || IS_INTRESOURCE(wc.lpszClassName))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    if (t.byName.count(key(wc.lpszClassName)))
    {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    return t.insert(wc)->atom;
}

BOOL WindowClassRegistry::Unregister(LPCTSTR lpszName)
{
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.byName.find(key(lpszName));
    if (it == t.byName.end())
    {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return FALSE;
    }
    it->second->registered = false;
    t.byName.erase(it);
    return TRUE;
}

CString WindowClassRegistry::RegisterAfx(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    CString name(AfxFormatString("Afx:%x:%p:%p:%p", nClassStyle, static_cast<void*>(hCursor),
                                 static_cast<void*>(hbrBackground), static_cast<void*>(hIcon)));
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    if (!t.byName.count(key(name)))
    {
        WNDCLASS wc = {};
        wc.style = nClassStyle;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.hIcon = hIcon;
        wc.lpszClassName = name;
        t.insert(wc);
    }
    return name;
}
} // namespace tarvik::ui
