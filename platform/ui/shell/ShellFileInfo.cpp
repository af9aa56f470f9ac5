// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: SHGetFileInfo and the system image lists, one image per kind of file, drawn from
// the desktop's icon theme where it has the icon and from the widget style's file and folder
// icons otherwise.
#include "ui/ShellFileInfo.h"

#include "core/WinFile.h"
#include "ui/CImageList.h"
#include "ui/resource/IconData_p.h"
#include "ui/app/QtApplication_p.h"
#include "ui/window/UiThread_p.h"

#include <QApplication>
#include <QIcon>
#include <QMimeDatabase>
#include <QStyle>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace
{
using namespace tarvik::ui;

struct KindOfExtensions
{
    int nKind;
    const char* pszExtensions; // separated and surrounded by blanks
};

const KindOfExtensions s_kinds[] = {
    {SHFI_TEXT, " txt log ini cfg conf csv tsv md "},
    {SHFI_SCRIPT, " sql pls pks pkb pck prc fnc trg vw ddl dml bas js py sh pl "},
    {SHFI_MARKUP, " xml xsl xslt xsd htm html dtd "},
    {SHFI_IMAGE, " bmp gif png jpg jpeg ico tif tiff svg "},
    {SHFI_ARCHIVE, " zip gz tgz tar bz2 xz 7z rar jar "},
    {SHFI_PROGRAM, " exe com bat cmd dll so "},
    {SHFI_DOCUMENT, " pdf doc docx rtf odt xls xlsx ods ppt pptx chm hlp "},
};

struct KindLook
{
    const char* pszThemeIcon;
    QStyle::StandardPixmap fallback;
};

// Indexed by SHFILEICONKIND.
const KindLook s_looks[SHFI_KIND_COUNT] = {
    {"text-x-generic", QStyle::SP_FileIcon},
    {"folder", QStyle::SP_DirClosedIcon},
    {"folder-open", QStyle::SP_DirOpenIcon},
    {"text-x-generic", QStyle::SP_FileIcon},
    {"text-x-script", QStyle::SP_FileIcon},
    {"text-html", QStyle::SP_FileIcon},
    {"image-x-generic", QStyle::SP_FileIcon},
    {"package-x-generic", QStyle::SP_FileIcon},
    {"application-x-executable", QStyle::SP_FileIcon},
    {"x-office-document", QStyle::SP_FileIcon},
};

// The picture of each kind, in kind order, drawn into the list's empty images.
void DrawSystemImages(CImageList* pList, int nSize)
{
    EnsureApplication();
    QStyle* pStyle = QApplication::style();
    // The style's icons are made only for the kinds the theme lacks, each of them once: a
    // style icon is a theme lookup of its own and a set of pictures (the kinds share three).
    std::map<QStyle::StandardPixmap, QIcon> fallbacks;
    for (int nKind = 0; nKind < SHFI_KIND_COUNT; ++nKind)
    {
        QIcon icon = QIcon::fromTheme(QString::fromLatin1(s_looks[nKind].pszThemeIcon));
        if ((icon.isNull() || icon.availableSizes().isEmpty()) && pStyle != nullptr)
        {
            auto it = fallbacks.find(s_looks[nKind].fallback);
            if (it == fallbacks.end())
                it = fallbacks.emplace(s_looks[nKind].fallback, pStyle->standardIcon(s_looks[nKind].fallback))
                         .first;
            icon = it->second;
        }
        QImage image = icon.pixmap(nSize, nSize).toImage();
        if (image.isNull())
            continue; // the empty image keeps the indexes
        auto data = std::make_shared<IconData>();
        data->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        HICON hIcon = IconData::registerIcon(data);
        pList->Replace(nKind, hIcon);
        IconData::destroy(hIcon);
    }
}

// A system image list: its handle and its number of images are there from the start; the
// pictures, a theme lookup each, are drawn in once, when the user-interface thread's loop next
// serves its calls (the start makes the windows that show a list before they are on screen) or
// when a picture of it is asked for, whichever comes first.
struct SystemList
{
    explicit SystemList(int nSize) : nSize(nSize)
    {
        EnsureApplication();
        list.Create(nSize, nSize, ILC_MASK, SHFI_KIND_COUNT, 0);
        list.SetImageCount(SHFI_KIND_COUNT);
        if (!UiThread::PostToUiThread([this] { Draw(); }))
            Draw();
    }
    void Draw()
    {
        std::call_once(drawn, [this] { DrawSystemImages(&list, nSize); });
    }
    const int nSize;
    CImageList list;
    std::once_flag drawn;
};

// Each list is made when it is first asked for (the folder trees want only the small one) and
// lives as long as the process; bPictures: the caller takes a picture out of it.
CImageList& SystemImageList(bool bSmall, bool bPictures)
{
    SystemList* pList = nullptr;
    if (bSmall)
    {
        static SystemList* s_pSmall = new SystemList(16);
        pList = s_pSmall;
    }
    else
    {
        static SystemList* s_pLarge = new SystemList(32);
        pList = s_pLarge;
    }
    if (bPictures)
        pList->Draw();
    return pList->list;
}

CString extensionOf(LPCTSTR pszPath)
{
    const CString path(pszPath != nullptr ? pszPath : "");
    const CString name = path.Mid(std::max(path.ReverseFind('/'), path.ReverseFind('\\')) + 1);
    const int nDot = name.ReverseFind('.');
    CString ext = nDot > 0 ? name.Mid(nDot + 1) : CString();
    ext.MakeLower();
    return ext;
}

void copyText(LPTSTR pszDest, size_t nSize, const CString& text)
{
    const size_t nCopy = std::min<size_t>(text.GetLength(), nSize - 1);
    std::memcpy(pszDest, text.GetString(), nCopy);
    pszDest[nCopy] = '\0';
}

DWORD_PTR fileInfo(LPCTSTR pszPath, DWORD dwFileAttributes, SHFILEINFO* psfi, UINT uFlags)
{
    if (!(uFlags & SHGFI_USEFILEATTRIBUTES))
    {
        dwFileAttributes = ::GetFileAttributes(pszPath);
        if (dwFileAttributes == INVALID_FILE_ATTRIBUTES)
            return 0;
    }
    const BOOL bFolder = (dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const int nKind = SHGetFileIconKind(pszPath, bFolder, (uFlags & SHGFI_OPENICON) != 0);
    CImageList& list = SystemImageList((uFlags & SHGFI_SMALLICON) != 0, (uFlags & SHGFI_ICON) != 0);
    if (psfi != nullptr)
    {
        psfi->iIcon = nKind;
        psfi->dwAttributes = 0;
        if (uFlags & SHGFI_ICON)
            psfi->hIcon = list.ExtractIcon(nKind);
        if (uFlags & SHGFI_DISPLAYNAME)
        {
            const CString path(pszPath);
            copyText(psfi->szDisplayName, MAX_PATH, path.Mid(path.ReverseFind('/') + 1));
        }
        if (uFlags & SHGFI_TYPENAME)
        {
            CString type = extensionOf(pszPath);
            type.MakeUpper();
            copyText(psfi->szTypeName, sizeof(psfi->szTypeName),
                     bFolder          ? CString("File folder")
                     : type.IsEmpty() ? CString("File")
                                      : type + " File");
        }
    }
    if (uFlags & SHGFI_SYSICONINDEX)
        return reinterpret_cast<DWORD_PTR>(list.GetSafeHandle());
    return TRUE;
}
} // namespace

int SHGetFileIconKind(LPCTSTR pszPath, BOOL bFolder, BOOL bOpen)
{
    if (bFolder)
        return bOpen ? SHFI_FOLDEROPEN : SHFI_FOLDER;
    const CString ext = extensionOf(pszPath);
    if (ext.IsEmpty() || ext.Find(' ') >= 0)
        return SHFI_FILE;
    const CString key = " " + ext + " ";
    for (const KindOfExtensions& kind : s_kinds)
    {
        if (std::strstr(kind.pszExtensions, key.GetString()) != nullptr)
            return kind.nKind;
    }
    return SHFI_FILE;
}

DWORD_PTR SHGetFileInfo(LPCTSTR pszPath, DWORD dwFileAttributes, SHFILEINFO* psfi, UINT cbFileInfo,
                        UINT uFlags)
{
    if (pszPath == nullptr || (psfi != nullptr && cbFileInfo < sizeof(SHFILEINFO)))
        return 0;
    if (!UiThread::IsUiThread() && !(UiThread::ThreadId() == 0 && UiThread::Ensure()))
        return CallOnUiThread([&] { return fileInfo(pszPath, dwFileAttributes, psfi, uFlags); });
    return fileInfo(pszPath, dwFileAttributes, psfi, uFlags);
}

BOOL SHGetFileTypeDescription(LPCTSTR pszName, CString& strDescription)
{
    const CString name(pszName ? pszName : "");
    const CString ext = extensionOf(pszName ? pszName : "");
    if (ext.IsEmpty() || name.Find('/') >= 0)
        return FALSE;
    // By the extension alone: a glob on the whole name ("README*", "Makefile") is not asked.
    static const QMimeDatabase s_database;
    const QMimeType type = s_database.mimeTypeForFile(QString::fromUtf8("x." + std::string(ext.GetString())),
                                                      QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault() || type.comment().isEmpty())
        return FALSE;
    strDescription = type.comment().toUtf8().constData();
    return TRUE;
}
