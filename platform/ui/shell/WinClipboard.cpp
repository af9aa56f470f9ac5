// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the clipboard functions of WinClipboard.h over the desktop clipboard (QClipboard).
// What the program puts is gathered into one MIME data object that is handed to the desktop at
// each SetClipboardData, so every format put so far is offered at once.
#include "ui/WinClipboard.h"

#include "core/WinError.h"
#include "core/WinMemory.h"
#include "ui/shell/ClipboardFormats_p.h"
#include "ui/app/QtApplication_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/WindowFunctions.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>
#include <map>
#include <memory>

namespace
{
using namespace tarvik::ui;

struct ClipboardState
{
    bool open = false;
    HWND opener = nullptr;
    HWND owner = nullptr;
    const QMimeData* ours = nullptr;   // the data last handed to the desktop (owned by it)
    std::map<UINT, QByteArray> put;    // what was put since the last EmptyClipboard
    std::map<UINT, HGLOBAL> handedOut; // blocks GetClipboardData returned; the clipboard frees them
};

ClipboardState& state()
{
    static ClipboardState s; // touched on the user-interface thread only
    return s;
}

void freeHandedOut(ClipboardState& s)
{
    for (auto& [format, hMem] : s.handedOut)
        GlobalFree(hMem);
    s.handedOut.clear();
}

QClipboard* clipboard()
{
    EnsureApplication();
    return QApplication::clipboard();
}

const QMimeData* current()
{
    return clipboard()->mimeData(QClipboard::Clipboard);
}

bool requireOpen()
{
    if (state().open)
        return true;
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return false;
}
} // namespace

BOOL OpenClipboard(HWND hWndNewOwner)
{
    TARVIK_ON_UI_THREAD(OpenClipboard(hWndNewOwner));
    ClipboardState& s = state();
    if (s.open)
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    s.open = true;
    s.opener = hWndNewOwner;
    return TRUE;
}

BOOL CloseClipboard()
{
    TARVIK_ON_UI_THREAD(CloseClipboard());
    ClipboardState& s = state();
    if (!requireOpen())
        return FALSE;
    s.open = false;
    s.opener = nullptr;
    return TRUE;
}

BOOL EmptyClipboard()
{
    TARVIK_ON_UI_THREAD(EmptyClipboard());
    ClipboardState& s = state();
    if (!requireOpen())
        return FALSE;
    freeHandedOut(s);
    s.put.clear();
    s.owner = s.opener;
    s.ours = nullptr;
    clipboard()->clear(QClipboard::Clipboard);
    return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HANDLE hMem)
{
    TARVIK_ON_UI_THREAD(SetClipboardData(uFormat, hMem));
    ClipboardState& s = state();
    if (!requireOpen())
        return nullptr;
    QByteArray bytes;
    if (uFormat == 0 || !BytesFromBlock(hMem, &bytes))
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (s.ours != current())
        s.put.clear(); // someone else took the clipboard since: start afresh, as after emptying
    s.put[uFormat] = bytes;
    auto* data = new QMimeData;
    for (const auto& [format, formatBytes] : s.put)
        MimeSetFormatBytes(data, format, formatBytes);
    clipboard()->setMimeData(data, QClipboard::Clipboard);
    s.ours = data;
    auto old = s.handedOut.find(uFormat);
    if (old != s.handedOut.end())
    {
        GlobalFree(old->second);
        s.handedOut.erase(old);
    }
    // The clipboard owns the block from now on; it keeps the bytes it needs, so the block goes.
    GlobalFree(hMem);
    return hMem;
}

HANDLE GetClipboardData(UINT uFormat)
{
    TARVIK_ON_UI_THREAD(GetClipboardData(uFormat));
    ClipboardState& s = state();
    if (!requireOpen())
        return nullptr;
    const QMimeData* data = current();
    if (!MimeHasFormat(data, uFormat))
        return nullptr;
    HGLOBAL hMem = BlockFromBytes(MimeFormatBytes(data, uFormat));
    if (!hMem)
        return nullptr;
    auto old = s.handedOut.find(uFormat);
    if (old != s.handedOut.end())
        GlobalFree(old->second);
    s.handedOut[uFormat] = hMem;
    return hMem;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    TARVIK_ON_UI_THREAD(IsClipboardFormatAvailable(format));
    return MimeHasFormat(current(), format) ? TRUE : FALSE;
}

UINT EnumClipboardFormats(UINT format)
{
    TARVIK_ON_UI_THREAD(EnumClipboardFormats(format));
    if (!requireOpen())
        return 0;
    SetLastError(NO_ERROR);
    const std::vector<UINT> formats = MimeFormats(current());
    if (format == 0)
        return formats.empty() ? 0 : formats.front();
    auto it = std::find(formats.begin(), formats.end(), format);
    return it == formats.end() || it + 1 == formats.end() ? 0 : *(it + 1);
}

int CountClipboardFormats()
{
    TARVIK_ON_UI_THREAD(CountClipboardFormats());
    return static_cast<int>(MimeFormats(current()).size());
}

HWND GetOpenClipboardWindow()
{
    TARVIK_ON_UI_THREAD(GetOpenClipboardWindow());
    return state().open ? state().opener : nullptr;
}

HWND GetClipboardOwner()
{
    TARVIK_ON_UI_THREAD(GetClipboardOwner());
    ClipboardState& s = state();
    return s.ours != nullptr && s.ours == current() ? s.owner : nullptr;
}
