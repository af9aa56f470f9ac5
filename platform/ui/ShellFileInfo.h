// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: SHGetFileInfo as the program asks it — the icon of a file or folder in the system
// image list, its icon, display name and type name. The system image lists (16 x 16 and
// 32 x 32) hold one image per kind of file, told apart by the name's extension: see
// SHGetFileIconKind. Users: AUtil::GetFileIconIndex and the FTP browser's lists. No Qt.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#define SHGFI_LARGEICON 0x000000
#define SHGFI_SMALLICON 0x000001
#define SHGFI_OPENICON 0x000002 // folders: the open folder
#define SHGFI_SHELLICONSIZE 0x000004
#define SHGFI_PIDL 0x000008
#define SHGFI_USEFILEATTRIBUTES 0x000010 // the attributes given stand for the file's own
#define SHGFI_ADDOVERLAYS 0x000020
#define SHGFI_OVERLAYINDEX 0x000040
#define SHGFI_ICON 0x000100
#define SHGFI_DISPLAYNAME 0x000200
#define SHGFI_TYPENAME 0x000400
#define SHGFI_ATTRIBUTES 0x000800
#define SHGFI_ICONLOCATION 0x001000
#define SHGFI_EXETYPE 0x002000
#define SHGFI_SYSICONINDEX 0x004000
#define SHGFI_LINKOVERLAY 0x008000
#define SHGFI_SELECTED 0x010000

typedef struct _SHFILEINFO
{
    HICON hIcon; // SHGFI_ICON: a new icon the caller destroys
    int iIcon;   // the image's index in the system image list
    DWORD dwAttributes;
    TCHAR szDisplayName[MAX_PATH];
    TCHAR szTypeName[80];
} SHFILEINFO, *LPSHFILEINFO;
typedef SHFILEINFO SHFILEINFOA;

// Kinds of file the system image lists have an image for; the value is the image's index.
enum SHFILEICONKIND
{
    SHFI_FILE = 0, // any other file
    SHFI_FOLDER = 1,
    SHFI_FOLDEROPEN = 2,
    SHFI_TEXT = 3,     // txt log ini cfg conf csv tsv md
    SHFI_SCRIPT = 4,   // sql pls pks pkb pck prc fnc trg vw ddl dml bas js py sh pl
    SHFI_MARKUP = 5,   // xml xsl xslt xsd htm html dtd
    SHFI_IMAGE = 6,    // bmp gif png jpg jpeg ico tif tiff svg
    SHFI_ARCHIVE = 7,  // zip gz tgz tar bz2 xz 7z rar jar
    SHFI_PROGRAM = 8,  // exe com bat cmd dll so
    SHFI_DOCUMENT = 9, // pdf doc docx rtf odt xls xlsx ods ppt pptx chm hlp
    SHFI_KIND_COUNT = 10
};
// The kind of a name by its extension (case does not matter); folders by the flags.
int SHGetFileIconKind(LPCTSTR pszPath, BOOL bFolder, BOOL bOpen);

// With SHGFI_SYSICONINDEX: sets psfi->iIcon and returns the system image list (HIMAGELIST, small
// with SHGFI_SMALLICON, else large), which lives as long as the process. Otherwise TRUE when the
// asked parts were filled. With SHGFI_USEFILEATTRIBUTES the path need not exist and
// dwFileAttributes (FILE_ATTRIBUTE_DIRECTORY or not) tells a folder from a file; without it the
// path is looked at (0 when it does not exist). User-interface thread for the image lists and
// icons (any other thread carries the call there).
DWORD_PTR SHGetFileInfo(LPCTSTR pszPath, DWORD dwFileAttributes, SHFILEINFO* psfi, UINT cbFileInfo,
                        UINT uFlags);

// The desktop's description of a kind of file named so (the shared MIME database, by the name's
// extension only: nothing is read), e.g. "plain text document" for "readme.txt". FALSE (text
// unchanged) for a name without an extension and for an extension the database does not know.
BOOL SHGetFileTypeDescription(LPCTSTR pszName, CString& strDescription);
