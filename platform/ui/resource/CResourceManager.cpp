// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CResourceManager (resource folders, string tables, image lookup) and the icon,
// cursor and image loading functions.
#include "ui/CResourceManager.h"
#include "core/Utf8.h"
#include "core/StringTable.h"

#include "core/Diagnostics.h"
#include "core/WinError.h"
#include "ui/gdi/CBitmap_p.h"
#include "ui/CResourceScript.h"
#include "ui/CStringTable.h"
#include "ui/resource/IconData_p.h"
#include "ui/resource/PngPixels_p.h"
#include "ui/app/QtApplication_p.h"
#include "ui/SystemMetrics.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>

#include <atomic>
#include <condition_variable>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tarvik::ui;

namespace
{
// Changes just the letters a to z, whatever the locale, and leaves the bytes of multi-byte UTF-8
// characters as they are. Language names are compared and turned into file names in this form.
std::string upperAscii(std::string s)
{
    for (char& c : s)
    {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

QString resourceName(LPCTSTR lpszName)
{
    // An integer resource is looked up by its decimal number: MAKEINTRESOURCE(128) gives "128", so
    // its file is 128.png or 128.bmp.
    if (IS_INTRESOURCE(lpszName))
        return QString::number(static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(lpszName)));
    return QString::fromUtf8(lpszName);
}

// Goes through QFile, so it also reads folders compiled into the program, which readFileBytes
// cannot. An empty file counts as read here.
bool readFile(const QString& path, std::string& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    bytes.assign(data.constData(), static_cast<size_t>(data.size()));
    return true;
}

// The whole of a file, with plain system calls (the icon preparing thread reads with it too).
bool readFileBytes(const char* path, std::string& bytes)
{
    bytes.clear();
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // Directories, devices and empty files leave bytes empty, which the last line reports as
    // failure.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    {
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        // One read may return less than was asked for, so reading goes on until the size is
        // reached. An interrupted call is repeated; an error or an early end of file stops the
        // loop.
        while (done < bytes.size())
        {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        // Cut to what really arrived, in case the file became shorter after its size was taken.
        bytes.resize(done);
    }
    ::close(fd);
    return !bytes.empty();
}

// A resource image read in one go and decoded by the format its name gives (the content decides
// when that fails): a start loads some hundred icons, and a file device with format probing costs
// several times the file-system calls of the decoding itself.
bool loadResourceImage(const char* path, QImage& image)
{
    // A folder compiled into the program (":/...") is Qt's to read.
    if (path[0] == ':')
        return image.load(QString::fromUtf8(path));
    std::string data;
    if (!readFileBytes(path, data))
        return false;
    // Wraps the bytes without copying them, so data has to outlive each use of this array.
    const QByteArray bytes = QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size()));
    const char* dot = std::strrchr(path, '.');
    const char* format = dot == nullptr                   ? nullptr
                         : ::strcasecmp(dot, ".png") == 0 ? "PNG"
                         : ::strcasecmp(dot, ".bmp") == 0 ? "BMP"
                                                          : nullptr;
    // A wrong or unknown extension costs a second attempt, in which Qt finds the format from the
    // content.
    return (format && image.loadFromData(bytes, format)) || image.loadFromData(bytes);
}

// Qt::CursorShape of a standard cursor id, or -1.
int standardCursorShape(ULONG_PTR id)
{
    // Several ids may share a shape, as 32640 and 32646 do. AfxLoadStandardCursor turns the -1 of
    // an unknown id into a null handle.
    switch (id)
    {
    case 32512:
        return Qt::ArrowCursor;
    case 32513:
        return Qt::IBeamCursor;
    case 32514:
        return Qt::WaitCursor;
    case 32515:
        return Qt::CrossCursor;
    case 32516:
        return Qt::UpArrowCursor;
    case 32640:
    case 32646:
        return Qt::SizeAllCursor;
    case 32641:
        return Qt::ArrowCursor;
    case 32642:
        return Qt::SizeFDiagCursor;
    case 32643:
        return Qt::SizeBDiagCursor;
    case 32644:
        return Qt::SizeHorCursor;
    case 32645:
        return Qt::SizeVerCursor;
    case 32648:
        return Qt::ForbiddenCursor;
    case 32649:
        return Qt::PointingHandCursor;
    case 32650:
        return Qt::BusyCursor;
    case 32651:
        return Qt::WhatsThisCursor;
    default:
        return -1;
    }
}

int standardIconPixmap(ULONG_PTR id)
{
    // The numbers overlap those of the cursors but mean other things here: 32513 is the I-beam as
    // a cursor and the critical message sign as an icon.
    switch (id)
    {
    case 32512:
        return QStyle::SP_DesktopIcon;
    case 32513:
        return QStyle::SP_MessageBoxCritical;
    case 32514:
        return QStyle::SP_MessageBoxQuestion;
    case 32515:
        return QStyle::SP_MessageBoxWarning;
    case 32516:
        return QStyle::SP_MessageBoxInformation;
    case 32517:
        return QStyle::SP_DesktopIcon;
    default:
        return -1;
    }
}

// Exact match on red, green and blue; alpha is ignored in the comparison and replaced along with
// the colour. The image must have 32 bits per pixel, since each scan line is read as QRgb values.
void mapColor(QImage& image, QRgb from, QRgb to)
{
    for (int y = 0; y < image.height(); ++y)
    {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            if ((line[x] & 0x00FFFFFFu) == (from & 0x00FFFFFFu))
                line[x] = to;
        }
    }
}

QRgb toQRgb(COLORREF c)
{
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

std::shared_ptr<IconData> iconFromImage(const QImage& image, bool cursor, int cx, int cy)
{
    auto icon = std::make_shared<IconData>();
    icon->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A size of 0 in either direction keeps the image as it is. Otherwise it is stretched to the
    // exact size without regard to its proportions.
    if (cx > 0 && cy > 0 && (icon->image.width() != cx || icon->image.height() != cy))
        icon->image = icon->image.scaled(cx, cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    icon->cursor = cursor;
    if (cursor)
    {
        // The hot spot comes from the image's "HotSpot" text, such as "3,5" for x 3 and y 5. It is
        // read from the image passed in, before any conversion. Without a text of two parts,
        // hotSpot keeps its initial value.
        const QStringList spot = image.text(QStringLiteral("HotSpot")).split(QLatin1Char(','));
        if (spot.size() == 2)
            icon->hotSpot = QPoint(spot[0].trimmed().toInt(), spot[1].trimmed().toInt());
    }
    return icon;
}
} // namespace

// State behind the manager. The methods below that touch it take the lock first; loadTable and
// ensureStrings take none and rely on their caller holding it, as the mutex is not recursive.
struct CResourceManager::Impl
{
    mutable std::mutex lock;
    std::vector<QString> folders;
    // The files FindImage found, by kind and name, while the folders stay as they are: a start
    // asks for some images twice (the icons read ahead, then taken), and each try is a file-system
    // call.
    std::unordered_map<std::string, CString> foundImages;
    std::string language = "ENGLISH";
    // False means the tables no longer match the folders or the language. They are parsed again at
    // the next request for a string or for the errors, so several folders can be added for the
    // price of one parse.
    bool stringsLoaded = false;
    CStringTable english;
    CStringTable current; // the chosen language, when it is not English
    std::vector<std::string> errors;

    // Reads the language's file from each folder, in the order the folders were added, into one
    // table. A folder without the file is passed over and is not an error.
    void loadTable(const std::string& lang, CStringTable& table)
    {
        table.RemoveAll();
        for (const QString& folder : folders)
        {
            const QString path =
                folder + QStringLiteral("/strings/") + QString::fromStdString(lang) + QStringLiteral(".txt");
            std::string bytes;
            if (QFileInfo::exists(path) && readFile(path, bytes))
                table.Parse(bytes, path.toStdString(), errors);
        }
    }

    void ensureStrings()
    {
        if (stringsLoaded)
            return;
        // Emptied before a new parse, so the list describes the present tables and does not grow
        // with each reload.
        errors.clear();
        // English is loaded whatever the chosen language, because LoadString falls back on it for
        // ids a translation lacks.
        loadTable("ENGLISH", english);
        if (language != "ENGLISH")
            loadTable(language, current);
        else
            current.RemoveAll();
        for (const std::string& e : errors)
            TRACE("String table: %s\n", e.c_str());
        stringsLoaded = true;
    }
};

CResourceManager::CResourceManager() : m(std::make_unique<Impl>()) {}

CResourceManager::~CResourceManager() = default;

CResourceManager& CResourceManager::Instance()
{
    // Never destroyed: strings may be loaded while other statics are torn down.
    static CResourceManager* instance = new CResourceManager;
    return *instance;
}

BOOL CResourceManager::AddFolder(LPCTSTR lpszFolder)
{
    if (!lpszFolder || !*lpszFolder)
        return FALSE;
    QString folder = QString::fromUtf8(lpszFolder);
    // Trailing slashes go, since paths are built by adding "/strings/" and the like; a lone "/"
    // stays.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (!QFileInfo(folder).isDir())
        return FALSE;
    {
        // The lock covers the lists alone. It is released before the string change is announced
        // and the scripts are registered.
        std::lock_guard<std::mutex> guard(m->lock);
        m->folders.push_back(folder);
        // The new folder is searched first, so files found earlier may no longer be the right
        // ones.
        m->foundImages.clear();
        m->stringsLoaded = false;
    }
    AfxStringTableChanged();
    // Menus, accelerator tables and dialog templates live in resource scripts, which have a list
    // of their own. A file of dialogs/ named after a number holds that dialog template alone and
    // is read when the dialog is first made.
    const QString scripts = folder + QLatin1String("/scripts");
    // Sorted by name, so the scripts are registered in the same order on each system.
    for (const QString& name : QDir(scripts).entryList({QStringLiteral("*.rc")}, QDir::Files, QDir::Name))
        AfxAddResourceScriptFile((scripts + QLatin1Char('/') + name).toUtf8().constData());
    const QString dialogs = folder + QLatin1String("/dialogs");
    for (const QString& name : QDir(dialogs).entryList({QStringLiteral("*.rc")}, QDir::Files, QDir::Name))
    {
        const QByteArray path = (dialogs + QLatin1Char('/') + name).toUtf8();
        bool bNumber = false;
        // "129.rc" gives 129 and is registered for that one dialog, while "129a.rc" does not
        // convert and is added as an ordinary script.
        const uint nID = QFileInfo(name).completeBaseName().toUInt(&bNumber);
        if (bNumber && nID > 0 && nID <= 0xFFFF)
            AfxAddDialogScriptFile(path.constData(), nID);
        else
            AfxAddResourceScriptFile(path.constData());
    }
    return TRUE;
}

// Drops folders, found files, string tables and script registrations together. The chosen language
// stays, and so do icon handles already given out, which live in the shared icon cache.
void CResourceManager::RemoveAllFolders()
{
    std::lock_guard<std::mutex> guard(m->lock);
    m->folders.clear();
    m->foundImages.clear();
    m->english.RemoveAll();
    m->current.RemoveAll();
    m->errors.clear();
    m->stringsLoaded = false;
    AfxRemoveAllResourceScripts();
    AfxStringTableChanged();
}

// Succeeds for any non-empty name, even one without a string file: its table then stays empty and
// strings come from English. HasLanguage tells beforehand whether a file exists.
BOOL CResourceManager::SetLanguage(LPCTSTR lpszLanguage)
{
    if (!lpszLanguage || !*lpszLanguage)
        return FALSE;
    bool bChanged = false;
    {
        std::lock_guard<std::mutex> guard(m->lock);
        const std::string language = upperAscii(lpszLanguage);
        // Choosing the present language again keeps the parsed tables and announces nothing.
        if (language != m->language)
        {
            m->language = language;
            m->stringsLoaded = false;
            bChanged = true;
        }
    }
    // Announced after the lock is released, so a listener that asks for strings at once does not
    // block on it.
    if (bChanged)
        AfxStringTableChanged();
    return TRUE;
}

CString CResourceManager::GetLanguage() const
{
    std::lock_guard<std::mutex> guard(m->lock);
    return CString(m->language);
}

BOOL CResourceManager::HasLanguage(LPCTSTR lpszLanguage) const
{
    if (!lpszLanguage || !*lpszLanguage)
        return FALSE;
    // The file name is built in capitals: "german" looks for /strings/GERMAN.txt in each folder.
    const QString file = QStringLiteral("/strings/") + QString::fromStdString(upperAscii(lpszLanguage)) +
                         QStringLiteral(".txt");
    std::lock_guard<std::mutex> guard(m->lock);
    for (const QString& folder : m->folders)
    {
        if (QFileInfo::exists(folder + file))
            return TRUE;
    }
    return FALSE;
}

BOOL CResourceManager::LoadString(UINT nID, CString& rString)
{
    std::lock_guard<std::mutex> guard(m->lock);
    // The first call after a change of folder or language parses the files here, under the lock.
    m->ensureStrings();
    if (m->language != "ENGLISH" && m->current.Lookup(nID, rString))
        return TRUE;
    return m->english.Lookup(nID, rString);
}

CString CResourceManager::FindImage(LPCTSTR lpszKind, LPCTSTR lpszName) const
{
    if (!lpszKind || !lpszName)
        return CString();
    const QString name = resourceName(lpszName);
    // The name becomes part of a path, so separators and ".." are refused and the search stays
    // inside the kind's own folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1String("..")))
        return CString();
    std::lock_guard<std::mutex> guard(m->lock);
    // Kind and name together, as in "icons/128", because an icon and a cursor may share a number.
    const std::string key = std::string(lpszKind) + '/' + name.toStdString();
    if (auto found = m->foundImages.find(key); found != m->foundImages.end())
        return found->second;
    // Folders added last are searched first, so a later one can replace images of an earlier one.
    // Within a folder .png comes before .bmp, but the folder weighs more: a .bmp in the last
    // folder beats a .png in the first.
    for (auto it = m->folders.rbegin(); it != m->folders.rend(); ++it)
    {
        for (const char* ext : {".png", ".bmp"})
        {
            const QString path = *it + QLatin1Char('/') + QString::fromUtf8(lpszKind) + QLatin1Char('/') +
                                 name + QLatin1String(ext);
            // Just hits are remembered. A name that was not found is looked for again at each
            // call.
            if (QFileInfo::exists(path))
                return m->foundImages.emplace(key, CString(path.toUtf8().toStdString())).first->second;
        }
    }
    return CString();
}

std::vector<std::string> CResourceManager::GetErrors() const
{
    std::lock_guard<std::mutex> guard(m->lock);
    // Parses the tables when that is still due, so errors are reported even if no string has been
    // asked for yet.
    m->ensureStrings();
    return m->errors;
}

// ---- Strings -----------------------------------------------------------------------------------

BOOL AfxAddResourceFolder(LPCTSTR lpszFolder)
{
    if (!CResourceManager::Instance().AddFolder(lpszFolder))
        return FALSE;
    // Installed once a folder has been accepted; a folder that was refused leaves the string
    // loader as it was.
    AfxSetStringLoader(AfxLoadResourceString);
    return TRUE;
}

BOOL AfxSetResourceLanguage(LPCTSTR lpszLanguage)
{
    return CResourceManager::Instance().SetLanguage(lpszLanguage);
}

CString AfxGetResourceLanguage()
{
    return CResourceManager::Instance().GetLanguage();
}

BOOL AfxHasResourceLanguage(LPCTSTR lpszLanguage)
{
    return CResourceManager::Instance().HasLanguage(lpszLanguage);
}

BOOL AfxLoadResourceString(UINT nID, CString& rString)
{
    return CResourceManager::Instance().LoadString(nID, rString);
}

int AfxLoadString(UINT nIDS, LPTSTR lpszBuf, UINT nMaxBuf)
{
    if (!lpszBuf || nMaxBuf == 0)
        return 0;
    CString text;
    if (!AfxLoadString(nIDS, text))
    {
        // A missing string leaves an empty, terminated buffer, so the caller may use it without
        // checking the result.
        lpszBuf[0] = 0;
        return 0;
    }
    return AfxUtf8CopyOut(text, text.GetLength(), lpszBuf, nMaxBuf);
}

// ---- Icons and cursors -------------------------------------------------------------------------

namespace
{
// The shared resource icons and cursors by kind, name and file, and the icons being prepared on a
// worker (AfxPrepareIcons). Never freed, so a worker still running at the process's end finds it.
// The worker touches no Qt object: the user-interface thread gives it the batch's cache keys and
// file paths, it decodes the files into plain pixels, and the user-interface thread makes the
// images and handles from them when the icons are asked for.
struct SharedIcons
{
    struct Prepared
    {
        std::string key;  // in the cache
        std::string path; // the file
    };
    std::mutex lock; // the cache, the prepared pixels and what the worker decodes
    // An entry stays once made, which is why repeated loads of one icon give the same handle.
    std::map<std::string, HICON> cache;
    std::map<std::string, PngPixels> prepared; // by file, until the icon is asked for
    std::string decoding;                      // the file the worker is decoding now
    std::condition_variable decoded;           // the worker has done with `decoding`
    std::mutex batchLock;                      // held while a batch is started or finished
    // Changed just while no worker is running, which lets the worker read it without taking a
    // lock.
    std::vector<Prepared> batch;
    std::atomic<size_t> left{0}; // the batch's icons its thread has not taken, from the front
    std::thread worker;
};

SharedIcons& sharedIcons()
{
    static SharedIcons* icons = new SharedIcons;
    return *icons;
}

std::string sharedIconKey(const char* kind, LPCTSTR lpszName, const CString& path)
{
    // Gives keys such as "icons/128|/res/icons/128.png". With the file in the key, a folder added
    // later that replaces the image gets an entry of its own instead of the old handle.
    return std::string(kind) + "/" + resourceName(lpszName).toStdString() + "|" + path.str();
}

// A PNG icon file decoded as the preparing thread decodes it (libpng into plain pixels); false for
// another file, and for one that is left to Qt's decoder.
bool decodeIconFile(const std::string& path, std::string& bytes, PngPixels& pixels)
{
    const size_t dot = path.rfind('.');
    // The tests run from cheap to costly, so a file of another type is turned away before it is
    // opened. The bytes buffer is the caller's, which lets the worker use one for its whole batch.
    return dot != std::string::npos && ::strcasecmp(path.c_str() + dot, ".png") == 0 && path[0] != ':' &&
           readFileBytes(path.c_str(), bytes) && DecodePngPixels(bytes, pixels);
}

// Tries the cache, then the pixels the worker has prepared, then decodes on this thread. The lock
// is let go while decoding, so the cache is looked at again before a handle is registered.
HICON loadSharedIcon(const char* kind, LPCTSTR lpszName, bool cursor)
{
    const CString path = CResourceManager::Instance().FindImage(kind, lpszName);
    const std::string key = sharedIconKey(kind, lpszName, path);
    SharedIcons& icons = sharedIcons();
    PngPixels pixels;
    bool prepared = false;
    {
        std::unique_lock<std::mutex> guard(icons.lock);
        auto it = icons.cache.find(key);
        if (it != icons.cache.end())
            return it->second;
        // If the worker is on this very file, waiting for it is cheaper than decoding it a second
        // time. Its pixels are stored in the same locked step that clears `decoding`, so they are
        // there on waking, unless decoding failed and this thread has to try.
        icons.decoded.wait(guard, [&] { return path.IsEmpty() || icons.decoding != path.str(); });
        auto ready = icons.prepared.find(path.str());
        if (ready != icons.prepared.end())
        {
            // Moved out and erased, since the cached handle serves all later calls.
            pixels = std::move(ready->second);
            icons.prepared.erase(ready);
            prepared = true;
        }
    }
    // Decoded without the lock; should two callers have decoded one icon, the first one entered is
    // the one handed out.
    QImage image;
    std::string bytes;
    if (prepared || (!path.IsEmpty() && decodeIconFile(path.str(), bytes, pixels)))
        image = PngPixelsImage(pixels);
    else if (path.IsEmpty() || !loadResourceImage(path.GetString(), image))
    {
        // Reached for a name without a file as well as for a file that cannot be decoded. Neither
        // is cached, so a later call tries again.
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    std::shared_ptr<IconData> icon = iconFromImage(image, cursor, 0, 0);
    icon->shared = true;
    std::lock_guard<std::mutex> guard(icons.lock);
    icons.prepared.erase(path.str()); // the worker's pixels of an icon decoded here
    // Another caller may have finished the same icon in the meantime. Its handle is returned and
    // the image made here is dropped unregistered.
    auto it = icons.cache.find(key);
    if (it != icons.cache.end())
        return it->second;
    HICON h = IconData::registerIcon(icon);
    icons.cache[key] = h;
    return h;
}

// Decodes the batch's files from the last one back, until the batch is done or stopped. A file
// whose icon is loaded already is passed over; one that libpng does not decode is left to the
// user-interface thread.
void prepareBatchIcons(SharedIcons& icons)
{
    std::string bytes;
    for (size_t left = icons.left.load(); left > 0; left = icons.left.load())
    {
        // An entry is claimed by lowering the counter from the value just read: 3 becomes 2 and
        // batch[2] is this round's. If AfxFinishPreparingIcons has set it to 0 in between, the
        // exchange fails and the loop ends; a plain decrement would run past zero.
        if (!icons.left.compare_exchange_weak(left, left - 1))
            continue;
        const SharedIcons::Prepared& next = icons.batch[left - 1];
        {
            std::lock_guard<std::mutex> guard(icons.lock);
            if (icons.cache.count(next.key) || icons.prepared.count(next.path))
                continue;
            // Set under the lock before decoding starts, so loadSharedIcon sees that this file is
            // in work and waits for it.
            icons.decoding = next.path;
        }
        PngPixels pixels;
        const bool ok = decodeIconFile(next.path, bytes, pixels);
        {
            std::lock_guard<std::mutex> guard(icons.lock);
            // The cache is checked again because the icon may have been loaded during the
            // decoding, and its pixels would then lie here unused.
            if (ok && !icons.cache.count(next.key))
                icons.prepared.emplace(next.path, std::move(pixels));
            icons.decoding.clear();
        }
        // Sent after a failed decode too, or a caller waiting for this file would not wake.
        icons.decoded.notify_all();
    }
}
} // namespace

void AfxPrepareIcons(const std::vector<UINT>& ids)
{
    // The earlier worker must have ended before its batch is cleared, and assigning to a thread
    // that is still joinable would end the program. The call comes before the lock below because
    // it takes batchLock itself.
    AfxFinishPreparingIcons();
    SharedIcons& icons = sharedIcons();
    std::lock_guard<std::mutex> guard(icons.batchLock);
    icons.batch.clear();
    for (UINT id : ids)
    {
        // A folder compiled into the program is Qt's to read, on this thread when it is asked for.
        const CString path = CResourceManager::Instance().FindImage("icons", MAKEINTRESOURCE(id));
        if (!path.IsEmpty() && path.GetString()[0] != ':')
            icons.batch.push_back({sharedIconKey("icons", MAKEINTRESOURCE(id), path), path.str()});
    }
    // Set before the thread starts, as a worker that finds 0 ends at once.
    icons.left = icons.batch.size();
    icons.worker = std::thread([&icons] { prepareBatchIcons(icons); });
}

void AfxFinishPreparingIcons()
{
    SharedIcons& icons = sharedIcons();
    std::lock_guard<std::mutex> guard(icons.batchLock);
    if (!icons.worker.joinable())
        return;
    // Tells the worker to take no further file. The join then waits for the one in work at most,
    // and pixels already prepared stay available to loadSharedIcon.
    icons.left = 0;
    icons.worker.join();
}

HICON AfxLoadIcon(UINT nIDResource)
{
    return loadSharedIcon("icons", MAKEINTRESOURCE(nIDResource), false);
}

HICON AfxLoadIcon(LPCTSTR lpszResourceName)
{
    return loadSharedIcon("icons", lpszResourceName, false);
}

HCURSOR AfxLoadCursor(UINT nIDResource)
{
    return loadSharedIcon("cursors", MAKEINTRESOURCE(nIDResource), true);
}

HCURSOR AfxLoadCursor(LPCTSTR lpszResourceName)
{
    return loadSharedIcon("cursors", lpszResourceName, true);
}

HCURSOR AfxLoadStandardCursor(LPCTSTR lpszCursorName)
{
    const ULONG_PTR id = reinterpret_cast<ULONG_PTR>(lpszCursorName);
    // A name given as a string is not a standard cursor and ends in a null handle, like an unknown
    // number.
    const int shape = IS_INTRESOURCE(lpszCursorName) ? standardCursorShape(id) : -1;
    if (shape < 0)
        return nullptr;
    static std::mutex lock;
    static std::map<ULONG_PTR, HCURSOR> cache;
    // Held until the handle is in the cache, so each id gets a single handle even when two threads
    // ask together.
    std::lock_guard<std::mutex> guard(lock);
    auto it = cache.find(id);
    if (it != cache.end())
        return it->second;
    auto icon = std::make_shared<IconData>();
    icon->cursor = true;
    // Holds a toolkit shape instead of an image, so AfxGetIconSize reports 0 by 0 for such a
    // cursor.
    icon->shape = shape;
    icon->shared = true;
    HCURSOR h = IconData::registerIcon(icon);
    cache[id] = h;
    return h;
}

HICON AfxLoadStandardIcon(LPCTSTR lpszIconName)
{
    const ULONG_PTR id = reinterpret_cast<ULONG_PTR>(lpszIconName);
    const int pixmap = IS_INTRESOURCE(lpszIconName) ? standardIconPixmap(id) : -1;
    if (pixmap < 0)
        return nullptr;
    static std::mutex lock;
    static std::map<ULONG_PTR, HICON> cache;
    std::lock_guard<std::mutex> guard(lock);
    auto it = cache.find(id);
    if (it != cache.end())
        return it->second;
    QApplication* app = EnsureApplication();
    // The transparent square stands in when there is no application or style to supply the
    // picture.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (app && app->style())
        image =
            app->style()->standardIcon(static_cast<QStyle::StandardPixmap>(pixmap)).pixmap(32, 32).toImage();
    // The size is passed so that a style whose pixmap comes out larger or smaller is still brought
    // to 32 by 32.
    std::shared_ptr<IconData> icon = iconFromImage(image, false, 32, 32);
    icon->shared = true;
    HICON h = IconData::registerIcon(icon);
    cache[id] = h;
    return h;
}

HICON LoadIcon(HINSTANCE hInstance, LPCTSTR lpIconName)
{
    // A null instance asks for one of the system's own icons, any other for a file in the resource
    // folders. LoadCursor follows the same rule.
    return hInstance ? AfxLoadIcon(lpIconName) : AfxLoadStandardIcon(lpIconName);
}

HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName)
{
    return hInstance ? AfxLoadCursor(lpCursorName) : AfxLoadStandardCursor(lpCursorName);
}

// Looks up or opens the file, decodes it, then goes separate ways: icons and cursors are scaled
// and registered as such, while bitmaps go through size and colour changes first. Apart from the
// shared case just below, each call makes a new handle.
HANDLE LoadImage(HINSTANCE hInst, LPCTSTR lpszName, UINT uType, int cxDesired, int cyDesired, UINT fuLoad)
{
    if (!lpszName)
        return nullptr;
    const char* kind = uType == IMAGE_BITMAP ? "bitmaps" : uType == IMAGE_ICON ? "icons" : "cursors";
    if (uType > IMAGE_CURSOR)
        return nullptr;
    // The shared cache holds images at their natural size, so a request for a certain size or for
    // a file by path does not go through it.
    if (uType != IMAGE_BITMAP && (fuLoad & LR_SHARED) && !(fuLoad & LR_LOADFROMFILE) && cxDesired == 0 &&
        cyDesired == 0)
        return loadSharedIcon(kind, lpszName, uType == IMAGE_CURSOR);

    QString path;
    // A number cannot be a file path; it gives an empty one and ends in ERROR_FILE_NOT_FOUND.
    if (fuLoad & LR_LOADFROMFILE)
        path = IS_INTRESOURCE(lpszName) ? QString() : QString::fromUtf8(lpszName);
    else
        path = QString::fromUtf8(CResourceManager::Instance().FindImage(kind, lpszName).GetString());
    QImage image;
    if (path.isEmpty() || !loadResourceImage(path.toUtf8().constData(), image))
    {
        SetLastError((fuLoad & LR_LOADFROMFILE) ? ERROR_FILE_NOT_FOUND : ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    if ((fuLoad & LR_DEFAULTSIZE) && uType != IMAGE_BITMAP)
    {
        // The default fills in just a size left at 0: a request for 16 by 0 becomes 16 by 32.
        cxDesired = cxDesired ? cxDesired : GetSystemMetrics(SM_CXICON);
        cyDesired = cyDesired ? cyDesired : GetSystemMetrics(SM_CYICON);
    }
    if (uType != IMAGE_BITMAP)
    {
        std::shared_ptr<IconData> icon = iconFromImage(image, uType == IMAGE_CURSOR, cxDesired, cyDesired);
        icon->shared = (fuLoad & LR_SHARED) != 0;
        return IconData::registerIcon(icon);
    }
    // Drops the alpha channel and gives the 32-bit pixels that mapColor needs.
    image = image.convertToFormat(QImage::Format_RGB32);
    // A direction left at 0 keeps its own size, so a 16 by 16 bitmap asked for with a width of 32
    // becomes 32 by 16.
    if (cxDesired > 0 || cyDesired > 0)
        image = image.scaled(cxDesired > 0 ? cxDesired : image.width(),
                             cyDesired > 0 ? cyDesired : image.height());
    // The top left pixel names the background colour, and each pixel of that colour takes the
    // present window colour. The bitmap is not transparent afterwards and does not follow later
    // colour changes.
    if (fuLoad & LR_LOADTRANSPARENT && !image.isNull())
        mapColor(image, image.pixel(0, 0), toQRgb(GetSysColor(COLOR_WINDOW)));
    // Turns the three fixed greys of button artwork into the present button colours. A pixel must
    // match exactly, so shades made by smoothing stay as they are.
    if (fuLoad & LR_LOADMAP3DCOLORS)
    {
        mapColor(image, qRgb(128, 128, 128), toQRgb(GetSysColor(COLOR_BTNSHADOW)));
        mapColor(image, qRgb(192, 192, 192), toQRgb(GetSysColor(COLOR_BTNFACE)));
        mapColor(image, qRgb(223, 223, 223), toQRgb(GetSysColor(COLOR_3DLIGHT)));
    }
    std::shared_ptr<BitmapData> bitmap = BitmapData::fromImage(image);
    return bitmap ? gdi::registerObject(bitmap) : nullptr;
}

BOOL DestroyIcon(HICON hIcon)
{
    return IconData::destroy(hIcon);
}

BOOL DestroyCursor(HCURSOR hCursor)
{
    return IconData::destroy(hCursor);
}

HICON CopyIcon(HICON hIcon)
{
    std::shared_ptr<IconData> source = IconData::find(hIcon);
    if (!source)
        return nullptr;
    auto copy = std::make_shared<IconData>(*source);
    // The copy belongs to the caller even when the source is a shared icon.
    copy->shared = false;
    return IconData::registerIcon(copy);
}

BOOL AfxGetIconSize(HICON hIcon, SIZE* pSize)
{
    std::shared_ptr<IconData> icon = IconData::find(hIcon);
    if (!icon || !pSize)
        return FALSE;
    pSize->cx = icon->image.width();
    pSize->cy = icon->image.height();
    return TRUE;
}

// Splits the icon into a colour bitmap and a mask, both newly registered at each call, so the
// caller has to delete them.
BOOL GetIconInfo(HICON hIcon, PICONINFO piconinfo)
{
    std::shared_ptr<IconData> icon = IconData::find(hIcon);
    if (!icon || !piconinfo)
        return FALSE;
    piconinfo->fIcon = icon->cursor ? FALSE : TRUE;
    // An icon has no hot spot of its own and reports its centre, 16 for a width of 32.
    piconinfo->xHotspot = static_cast<DWORD>(icon->cursor ? icon->hotSpot.x() : icon->image.width() / 2);
    piconinfo->yHotspot = static_cast<DWORD>(icon->cursor ? icon->hotSpot.y() : icon->image.height() / 2);
    QImage color(icon->image.size(), QImage::Format_RGB32);
    QImage mask(icon->image.size(), QImage::Format_RGB32);
    color.fill(0xFF000000u);
    {
        // Painting over black leaves transparent pixels black, as the mask scheme expects. The
        // block ends the painter before the image is used further.
        QPainter painter(&color);
        painter.drawImage(0, 0, icon->image);
    }
    for (int y = 0; y < mask.height(); ++y)
    {
        // White marks pixels to leave alone and black those to draw. Any alpha above 0 counts as
        // drawn, so soft edges become hard in the mask.
        for (int x = 0; x < mask.width(); ++x)
            mask.setPixel(x, y, qAlpha(icon->image.pixel(x, y)) ? 0xFF000000u : 0xFFFFFFFFu);
    }
    std::shared_ptr<BitmapData> colorData = BitmapData::fromImage(color);
    std::shared_ptr<BitmapData> maskData = BitmapData::fromImage(mask);
    if (!colorData || !maskData)
    {
        piconinfo->hbmColor = piconinfo->hbmMask = nullptr;
        // A cursor made from a standard shape has no image; it succeeds with both bitmaps null,
        // while a failure with a real image gives FALSE.
        return !icon->image.isNull() ? FALSE : TRUE;
    }
    maskData->mono = true;
    piconinfo->hbmColor = static_cast<HBITMAP>(gdi::registerObject(colorData));
    piconinfo->hbmMask = static_cast<HBITMAP>(gdi::registerObject(maskData));
    return TRUE;
}
