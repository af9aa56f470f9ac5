// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the raw bytes of bitmap resources (FindResource, LoadResource, LockResource,
// SizeofResource; see CResourceManager.h).
#include "ui/CResourceManager.h"

#include "core/WinError.h"
#include "ui/WinDib.h"

#include <QFile>
#include <QImage>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{
// Loads bitmap resources from image files and serves their bytes through the Win32 resource calls.
// FindResource resolves the name to a path, reads the file on first use and caches the result as a
// packed DIB, that is, info header first and no file header. The handle it returns is the address
// of the cached ResourceBytes, which LoadResource passes on and LockResource and SizeofResource
// read. Cached entries stay for the life of the process, so handles and locked pointers do not
// expire.
struct ResourceBytes
{
    std::vector<BYTE> bytes;
};

struct Loaded
{
    std::mutex lock;
    std::map<std::string, std::unique_ptr<ResourceBytes>> byPath; // never shrinks
};

Loaded& loaded()
{
    static Loaded* s = new Loaded; // outlives every static user
    return *s;
}

// A .bmp file without its file header; empty when it is no bitmap file.
std::vector<BYTE> FromBmpFile(const QByteArray& file)
{
    // Both headers must fit, 14 + 40 = 54 bytes, before the signature is looked at.
    if (file.size() < static_cast<int>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) ||
        file[0] != 'B' || file[1] != 'M')
        return {};
    return std::vector<BYTE>(file.begin() + sizeof(BITMAPFILEHEADER), file.end());
}

// A 32-bit bottom-up packed DIB of the image; empty for an image that cannot be read.
std::vector<BYTE> FromImage(const QImage& read)
{
    const QImage image = read.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return {};
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = image.width();
    header.biHeight = image.height();
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    // Rows of 32-bit pixels are multiples of 4 bytes already, so a DIB needs no padding: 3 by 2
    // pixels take 3 * 4 * 2 = 24 bytes.
    header.biSizeImage = static_cast<DWORD>(image.width()) * 4 * static_cast<DWORD>(image.height());
    std::vector<BYTE> bytes(sizeof header + header.biSizeImage);
    std::memcpy(bytes.data(), &header, sizeof header);
    BYTE* rows = bytes.data() + sizeof header;
    // QImage counts rows from the top, while a positive biHeight means the bottom row comes first.
    // With height 2, row 0 is copied to place 1 and row 1 to place 0.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(rows + static_cast<size_t>(image.height() - 1 - y) * image.width() * 4,
                    image.constScanLine(y),
                    static_cast<size_t>(image.width()) * 4); // B, G, R, X as a DIB keeps them
    return bytes;
}
} // namespace

HRSRC FindResource(HMODULE, LPCTSTR lpName, LPCTSTR lpType)
{
    if (lpType != RT_BITMAP)
    {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    const CString path = CResourceManager::Instance().FindImage("bitmaps", lpName);
    if (path.IsEmpty())
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    Loaded& all = loaded();
    // Held while the file is read as well, so two threads asking for the same path load it once
    // and get the same handle.
    std::lock_guard<std::mutex> guard(all.lock);
    // Creates an empty slot for a new path; a null pointer in it means not loaded yet.
    std::unique_ptr<ResourceBytes>& entry = all.byPath[std::string(path.GetString())];
    if (!entry)
    {
        const QString file = QString::fromUtf8(path.GetString());
        std::vector<BYTE> bytes;
        if (file.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        {
            QFile in(file);
            if (in.open(QIODevice::ReadOnly))
                bytes = FromBmpFile(in.readAll());
        }
        else
            bytes = FromImage(QImage(file));
        if (bytes.empty())
        {
            // Takes the empty slot out again, so a later call tries the file anew. The reference
            // entry is dangling from here on.
            all.byPath.erase(std::string(path.GetString()));
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
            return nullptr;
        }
        entry = std::make_unique<ResourceBytes>();
        entry->bytes = std::move(bytes);
    }
    return reinterpret_cast<HRSRC>(entry.get());
}

HGLOBAL LoadResource(HMODULE, HRSRC hResInfo)
{
    return reinterpret_cast<HGLOBAL>(hResInfo);
}

LPVOID LockResource(HGLOBAL hResData)
{
    auto* entry = reinterpret_cast<ResourceBytes*>(hResData);
    // Points into the cache itself, so all callers that lock this resource share the same bytes.
    return entry ? entry->bytes.data() : nullptr;
}

DWORD SizeofResource(HMODULE, HRSRC hResInfo)
{
    auto* entry = reinterpret_cast<ResourceBytes*>(hResInfo);
    return entry ? static_cast<DWORD>(entry->bytes.size()) : 0;
}

// Nothing is released, as the cache keeps the bytes. Zero is the success value of this call in
// Win32.
BOOL FreeResource(HGLOBAL)
{
    return FALSE;
}
