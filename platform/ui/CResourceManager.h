// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CResourceManager, the registry of the program's resources (string tables,
// bitmaps, icons, cursors), and the MFC/Win32 loading functions over it (AfxLoadString,
// LoadIcon, LoadCursor, LoadImage ...). The program registers its compiled-in resource folder
// at start; tests register folders of their own.
//
// A resource folder (a file-system folder, or a Qt resource path such as ":/tarvik") holds:
//
//     strings/ENGLISH.txt      the string table (layout in CStringTable.h)
//     strings/<LANGUAGE>.txt   the same for another language, e.g. strings/GERMAN.txt
//     bitmaps/<id>.png         bitmap resource <id> (decimal), or bitmaps/<NAME>.png for a named
//                              one; .bmp is read as well
//     icons/<id>.png           icon resource <id>, with its alpha channel
//     cursors/<id>.png         cursor resource <id>; the hot spot is the PNG text entry
//                              "HotSpot" with the value "x,y" (0,0 when absent)
//     scripts/<name>.rc        menus and accelerator tables (layout in CResourceScript.h), added
//                              in name order to the scripts LoadMenu and LoadAccelerators search
//     dialogs/<name>.rc        dialog templates (DIALOG, DIALOGEX; layout in CResourceScript.h),
//                              added after scripts/ in name order, found by CDialog and the forms
//
// When several folders have the same resource, the folder registered last wins. Strings come
// from the table of the current language; a string missing there comes from the English table.
// All functions may be called from any thread.
#pragma once

#include "core/CString.h"
#include "ui/WinGdi.h"

#include <memory>
#include <string>
#include <vector>

// Standard cursors (LoadCursor with a null instance, AfxLoadStandardCursor).
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)
#define IDC_HELP MAKEINTRESOURCE(32651)

// Standard icons (LoadIcon with a null instance, AfxLoadStandardIcon).
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDI_WINLOGO MAKEINTRESOURCE(32517)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK

class CResourceManager
{
public:
    static CResourceManager& Instance();
    ~CResourceManager();

    // Adds a resource folder and reads its resource scripts (scripts/*.rc and dialogs/*.rc); FALSE
    // when it does not exist. A file of dialogs/ named after a number holds that dialog template
    // alone and is read when the template is first looked up (AfxAddDialogScriptFile). Loaded
    // string tables are re-read.
    BOOL AddFolder(LPCTSTR lpszFolder);
    // Forgets all folders, strings and resource scripts (tests).
    void RemoveAllFolders();

    // Chooses the string table by language name ("ENGLISH", "GERMAN"; case does not matter).
    // FALSE for an empty name. A language without tables shows the English strings.
    BOOL SetLanguage(LPCTSTR lpszLanguage);
    CString GetLanguage() const;
    // TRUE when a registered folder has the string table of that language (strings/<LANGUAGE>.txt,
    // the name upper-cased), so the program can tell a missing language from a chosen one.
    BOOL HasLanguage(LPCTSTR lpszLanguage) const;

    // The string nID in the current language, else in English. FALSE and an empty string when
    // neither table has it.
    BOOL LoadString(UINT nID, CString& rString);
    // Path of the image of a resource: lpszKind is "bitmaps", "icons" or "cursors", lpszName a
    // MAKEINTRESOURCE id or a name. Empty when no folder has it.
    CString FindImage(LPCTSTR lpszKind, LPCTSTR lpszName) const;
    // The damaged string-table lines met so far, as "<file>:<line>: <reason>".
    std::vector<std::string> GetErrors() const;

private:
    CResourceManager();
    struct Impl;
    std::unique_ptr<Impl> m;
};

// ---- Strings -----------------------------------------------------------------------------------
BOOL AfxAddResourceFolder(LPCTSTR lpszFolder);
BOOL AfxSetResourceLanguage(LPCTSTR lpszLanguage);
CString AfxGetResourceLanguage();
BOOL AfxHasResourceLanguage(LPCTSTR lpszLanguage);
// Registering a folder installs the resource manager as the string loader of core/StringTable.h,
// so AfxLoadString, CString::LoadString and CString::Format(nID) read the program's string table.
// This is that loader.
BOOL AfxLoadResourceString(UINT nID, CString& rString);
// MFC form: copies the string into lpszBuf (cut at a character boundary to fit nMaxBuf bytes
// with the terminating zero); returns the bytes copied, 0 when there is no such string.
int AfxLoadString(UINT nIDS, LPTSTR lpszBuf, UINT nMaxBuf);

// ---- Raw resources -----------------------------------------------------------------------------
// Bitmap resources (RT_BITMAP) as a program's resource section holds them: the packed DIB of
// ui/WinDib.h, i.e. a .bmp file without its 14-byte file header; a bitmap kept as PNG comes as a
// 32-bit bottom-up DIB. The bytes are read at FindResource and stay loaded until the process ends,
// so LockResource's pointer stays valid. The module handle is not used.
TARVIK_DECLARE_HANDLE(HRSRC);
#define RT_BITMAP MAKEINTRESOURCE(2)
// Null (last error ERROR_RESOURCE_TYPE_NOT_FOUND for another type, ERROR_RESOURCE_NAME_NOT_FOUND
// for a missing or unreadable bitmap) when there is no such resource.
HRSRC FindResource(HMODULE hModule, LPCTSTR lpName, LPCTSTR lpType);
// The loaded bytes of a found resource; null for a null handle.
HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo);
LPVOID LockResource(HGLOBAL hResData);
DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo);
// Resources stay loaded: nothing is freed, FALSE.
BOOL FreeResource(HGLOBAL hResData);

// ---- Icons and cursors -------------------------------------------------------------------------
// Resource icons and cursors are shared: loading the same id twice gives the same handle, and
// DestroyIcon/DestroyCursor leave them alone. Null (last error ERROR_RESOURCE_NAME_NOT_FOUND)
// when there is no such resource.
HICON AfxLoadIcon(UINT nIDResource);
HICON AfxLoadIcon(LPCTSTR lpszResourceName);
HCURSOR AfxLoadCursor(UINT nIDResource);
HCURSOR AfxLoadCursor(LPCTSTR lpszResourceName);
// Decodes the PNG files of the resource icons of the ids on a thread of its own, so that
// AfxLoadIcon finds their pixels decoded when the user-interface thread asks for them later; the
// files are found here, and the thread touches no Qt object (the images and handles are made when
// the icons are asked for). Returns at once. The thread takes them from the last one back, so a
// caller that asks for them in their order meets it halfway instead of decoding the same icons
// beside it. The same handles and images as AfxLoadIcon's; an id without an icon is left out, and
// a file the thread does not decode is decoded when it is asked for. A batch still running is
// stopped first. User-interface thread.
void AfxPrepareIcons(const std::vector<UINT>& ids);
// Stops the batch's thread after the icon it is decoding and waits for it; the icons it had not
// reached are decoded when they are asked for. Nothing when no batch runs. The application's run
// calls it once the start is over.
void AfxFinishPreparingIcons();
// IDC_ARROW ... IDC_HELP; null for another value.
HCURSOR AfxLoadStandardCursor(LPCTSTR lpszCursorName);
// IDI_APPLICATION ... IDI_WINLOGO, 32 x 32 pixels; null for another value.
HICON AfxLoadStandardIcon(LPCTSTR lpszIconName);

// Win32 forms: a null hInstance loads the standard cursor or icon of that id.
HICON LoadIcon(HINSTANCE hInstance, LPCTSTR lpIconName);
HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName);
// IMAGE_BITMAP, IMAGE_ICON or IMAGE_CURSOR; LR_LOADFROMFILE takes lpszName as a file path.
// cx/cy of 0 keep the natural size (LR_DEFAULTSIZE: 32 for icons and cursors). LR_LOADMAP3DCOLORS
// maps the greys to the system 3D colours; LR_LOADTRANSPARENT turns the colour of the top-left
// pixel into COLOR_WINDOW. An icon or cursor so loaded is owned by the caller unless LR_SHARED.
HANDLE LoadImage(HINSTANCE hInst, LPCTSTR lpszName, UINT uType, int cxDesired, int cyDesired, UINT fuLoad);
// Frees an icon made by LoadImage, CopyIcon or CImageList::ExtractIcon; TRUE for shared icons,
// FALSE for an unknown handle.
BOOL DestroyIcon(HICON hIcon);
BOOL DestroyCursor(HCURSOR hCursor);
// A new icon (owned by the caller) with the same image.
HICON CopyIcon(HICON hIcon);
// Size of an icon's image; FALSE for an unknown handle.
BOOL AfxGetIconSize(HICON hIcon, SIZE* pSize);
// Hot spot and two new bitmaps (colour, with transparent pixels black; monochrome mask, white
// where transparent) that the caller deletes. FALSE for an unknown handle.
BOOL GetIconInfo(HICON hIcon, PICONINFO piconinfo);
