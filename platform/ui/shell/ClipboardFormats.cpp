// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: clipboard formats as MIME data, and RegisterClipboardFormat /
// GetClipboardFormatName (see ClipboardFormats_p.h and WinClipboard.h).
#include "ui/shell/ClipboardFormats_p.h"

#include "core/WinMemory.h"
#include "ui/shell/ShellDrop_p.h"
#include "ui/WinClipboard.h"

#include <QUrl>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <mutex>

namespace
{
// Translates between Win32 clipboard formats and Qt MIME data, in both directions. Text formats
// map to plain text, CF_HDROP to a list of local file URLs, and other formats to a MIME type built
// by privateType and read back by formatOfType. Registered names live in one mutex-guarded list
// that only grows, so a number stays valid once given. MimeHasFormat, MimeFormatBytes and
// MimeSetFormatBytes have to treat the same formats alike, or data written under a format could
// not be read again.
constexpr UINT firstRegistered = 0xC000;

struct Registry
{
    std::mutex lock;
    std::vector<CString> names; // index + firstRegistered is the number
};

Registry& registry()
{
    static Registry* all = new Registry; // formats stay registered until the process ends
    return *all;
}

bool isText(UINT format)
{
    return format == CF_TEXT || format == CF_OEMTEXT || format == CF_UNICODETEXT;
}

// Formats without a desktop meaning travel under a type of this program only. A registered name
// that already is a MIME type ("text/html") is used as such, so other programs understand it.
QString privateType(UINT format)
{
    const CString name = tarvik::ui::RegisteredFormatName(format);
    // The slash may not come first and no space may occur, so a name such as "My/Own Format" does
    // not pass as a MIME type.
    if (!name.IsEmpty() && name.Find('/') > 0 && name.Find(' ') < 0)
        return QString::fromUtf8(name.GetString());
    // Encoding keeps the type free of spaces and is undone in formatOfType: "My Format" ends up as
    // "My%20Format" behind the prefix.
    if (!name.IsEmpty())
        return QStringLiteral("application/x-tarvik-clipformat-") +
               QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(name.GetString())));
    // A format without a registered name travels by number; 8 gives a type ending in "-8", which
    // formatOfType turns back into 8.
    return QStringLiteral("application/x-tarvik-clipformat-%1").arg(format);
}

// The number of a private type, 0 when it is none of ours.
UINT formatOfType(const QString& type)
{
    static const QString prefix = QStringLiteral("application/x-tarvik-clipformat-");
    if (!type.startsWith(prefix))
    {
        const QByteArray name = type.toUtf8();
        // Plain text and URL lists are left out because MimeFormats reports them as the text
        // formats and CF_HDROP.
        if (type.contains('/') && !type.startsWith(QLatin1String("text/plain")) && type != "text/uri-list")
        {
            // A MIME type registered by name.
            Registry& all = registry();
            std::lock_guard<std::mutex> guard(all.lock);
            for (size_t i = 0; i < all.names.size(); ++i)
            {
                if (all.names[i].CompareNoCase(name.constData()) == 0)
                    return firstRegistered + static_cast<UINT>(i);
            }
        }
        return 0;
    }
    const QString rest = type.mid(prefix.size());
    bool number = false;
    const UINT n = rest.toUInt(&number);
    if (number)
        return n;
    // A name not seen before, for instance from another process, is registered here and gets a
    // number of this process. The call locks the registry itself, so the mutex, which is not
    // recursive, must not be held at this point.
    return RegisterClipboardFormat(QUrl::fromPercentEncoding(rest.toLatin1()).toUtf8().constData());
}

// Plain text proper: the toolkit also calls a list of URLs text, the desktop's file drags do not.
bool hasPlainText(const QMimeData* data)
{
    return data->hasFormat(QStringLiteral("text/plain")) ||
           data->hasFormat(QStringLiteral("text/plain;charset=utf-8"));
}

QString textOf(const QByteArray& bytes)
{
    // Clipboard text ends at its first null, and whatever follows in the block is dropped. Without
    // a null all bytes are text.
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}
} // namespace

namespace tarvik::ui
{
CString RegisteredFormatName(UINT format)
{
    Registry& all = registry();
    std::lock_guard<std::mutex> guard(all.lock);
    // The first test also protects the second: for a smaller format the unsigned subtraction would
    // wrap around.
    if (format < firstRegistered || format - firstRegistered >= all.names.size())
        return CString();
    return all.names[format - firstRegistered];
}

bool MimeHasFormat(const QMimeData* data, UINT format)
{
    if (!data)
        return false;
    if (isText(format))
        return hasPlainText(data);
    if (format == CF_HDROP)
    {
        const QList<QUrl> urls = data->urls();
        // One local file is enough; MimeFormatBytes leaves the other URLs out.
        return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
    }
    return data->hasFormat(privateType(format));
}

std::vector<UINT> MimeFormats(const QMimeData* data)
{
    std::vector<UINT> formats;
    if (!data)
        return formats;
    if (hasPlainText(data))
        formats.insert(formats.end(), {CF_TEXT, CF_UNICODETEXT, CF_OEMTEXT});
    if (MimeHasFormat(data, CF_HDROP))
        formats.push_back(CF_HDROP);
    for (const QString& type : data->formats())
    {
        const UINT format = formatOfType(type);
        // Several MIME types may lead to the same number, and each number is listed once. Zero
        // marks a type without a format.
        if (format != 0 && std::find(formats.begin(), formats.end(), format) == formats.end())
            formats.push_back(format);
    }
    return formats;
}

QByteArray MimeFormatBytes(const QMimeData* data, UINT format)
{
    if (!MimeHasFormat(data, format))
        return QByteArray();
    if (format == CF_UNICODETEXT)
    {
        const std::wstring text = data->text().toStdWString();
        // The terminating null is part of the data: "ab" gives 3 units, which is 12 bytes where
        // wchar_t has 4.
        return QByteArray(reinterpret_cast<const char*>(text.c_str()),
                          static_cast<qsizetype>((text.size() + 1) * sizeof(wchar_t)));
    }
    if (isText(format))
    {
        QByteArray bytes = data->text().toUtf8();
        bytes.append('\0');
        return bytes;
    }
    if (format == CF_HDROP)
    {
        std::vector<CString> files;
        for (const QUrl& url : data->urls())
        {
            if (url.isLocalFile())
                files.emplace_back(url.toLocalFile().toUtf8().constData());
        }
        // The block is only a means to get the DROPFILES layout; its bytes are copied out and it
        // is freed here.
        HGLOBAL block = MakeDropFilesBlock(files);
        QByteArray bytes;
        BytesFromBlock(block, &bytes);
        GlobalFree(block);
        return bytes;
    }
    return data->data(privateType(format));
}

void MimeSetFormatBytes(QMimeData* data, UINT format, const QByteArray& bytes)
{
    if (format == CF_UNICODETEXT)
    {
        // Only whole units count: 7 bytes hold one unit of 4. The wcsnlen below then stops at the
        // first null or at this limit, so the data need not be terminated.
        const size_t units = static_cast<size_t>(bytes.size()) / sizeof(wchar_t);
        const auto* text = reinterpret_cast<const wchar_t*>(bytes.constData());
        data->setText(QString::fromWCharArray(text, static_cast<qsizetype>(wcsnlen(text, units))));
    }
    else if (isText(format))
        data->setText(textOf(bytes));
    else if (format == CF_HDROP)
    {
        HGLOBAL block = BlockFromBytes(bytes);
        std::vector<CString> files;
        // If the block cannot be read as a file list, data is left as it was.
        if (ReadDropFilesBlock(block, &files))
        {
            QList<QUrl> urls;
            for (const CString& file : files)
                urls.append(QUrl::fromLocalFile(QString::fromUtf8(file.GetString())));
            data->setUrls(urls);
        }
        GlobalFree(block);
    }
    else
        data->setData(privateType(format), bytes);
}

// Copies the bytes into a new movable block, which is returned unlocked and belongs to the caller.
// Null means that the block could not be locked.
HGLOBAL BlockFromBytes(const QByteArray& bytes)
{
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(bytes.size()));
    void* p = GlobalLock(hMem);
    if (!p)
    {
        GlobalFree(hMem);
        return nullptr;
    }
    if (!bytes.isEmpty())
        std::memcpy(p, bytes.constData(), static_cast<size_t>(bytes.size()));
    GlobalUnlock(hMem);
    return hMem;
}

bool BytesFromBlock(HGLOBAL hMem, QByteArray* bytes)
{
    // The length is that of the whole block as GlobalSize reports it, not that of a text inside
    // it.
    const SIZE_T size = GlobalSize(hMem);
    const void* p = GlobalLock(hMem);
    if (!p)
        return false;
    *bytes = QByteArray(static_cast<const char*>(p), static_cast<qsizetype>(size));
    GlobalUnlock(hMem);
    return true;
}
} // namespace tarvik::ui

UINT RegisterClipboardFormat(LPCTSTR lpszFormat)
{
    if (!lpszFormat || !*lpszFormat)
        return 0;
    Registry& all = registry();
    // Search and append happen under one lock, so two threads registering the same name cannot
    // enter it twice.
    std::lock_guard<std::mutex> guard(all.lock);
    for (size_t i = 0; i < all.names.size(); ++i)
    {
        // Names are compared without regard to case, so "html format" finds "HTML Format", and the
        // spelling registered first is kept.
        if (all.names[i].CompareNoCase(lpszFormat) == 0)
            return firstRegistered + static_cast<UINT>(i);
    }
    all.names.emplace_back(lpszFormat);
    // The number follows from the position: the third name has index 2 and gets 0xC002. Entries
    // must therefore never be removed or reordered.
    return firstRegistered + static_cast<UINT>(all.names.size() - 1);
}

int GetClipboardFormatName(UINT format, LPTSTR lpszFormatName, int cchMaxCount)
{
    const CString name = tarvik::ui::RegisteredFormatName(format);
    if (name.IsEmpty() || !lpszFormatName || cchMaxCount <= 0)
        return 0;
    // One place is kept for the terminator. "text/html" with room for 5 is cut to "text", the null
    // goes to index 4 and 4 is returned.
    const int n = std::min(name.GetLength(), cchMaxCount - 1);
    std::memcpy(lpszFormatName, name.GetString(), static_cast<size_t>(n));
    lpszFormatName[n] = 0;
    return n;
}
