// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the shell's folder chooser as the program calls it — SHBrowseForFolder with
// BROWSEINFO and its callback (BFFM_INITIALIZED, then BFFM_SETSELECTION sent back to pick the
// starting folder), SHGetPathFromIDList, and the shell allocator that frees the item list. The
// dialog is Qt's own (non-native) folder dialog; tests answer it through CommonDialogTestHooks.h
// (kind AFX_DLG_FOLDER). Users: AUtil::BrowseForFolder and the dialogs that pick folders. No Qt.
//
// An item list (LPITEMIDLIST) here is an opaque block that names one file-system path, or none
// for an item that is not a folder on disk; it is freed with the shell allocator, CoTaskMemFree
// or ILFree.
#pragma once

#include "core/WinMessages.h"
#include "core/WinTypes.h"

typedef struct _ITEMIDLIST ITEMIDLIST;
typedef ITEMIDLIST* LPITEMIDLIST;
typedef const ITEMIDLIST* LPCITEMIDLIST;
typedef LPITEMIDLIST PIDLIST_ABSOLUTE;
typedef LPCITEMIDLIST PCIDLIST_ABSOLUTE;

#ifndef S_OK
#define S_OK ((HRESULT)0L)
#endif
#ifndef E_FAIL
#define E_FAIL ((HRESULT)0x80004005L)
#endif
#ifndef SUCCEEDED
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)
#endif
#ifndef NOERROR
#define NOERROR S_OK
#endif

// BROWSEINFO::ulFlags
#define BIF_RETURNONLYFSDIRS 0x00000001 // only folders on disk can be chosen
#define BIF_DONTGOBELOWDOMAIN 0x00000002
#define BIF_STATUSTEXT 0x00000004
#define BIF_RETURNFSANCESTORS 0x00000008
#define BIF_EDITBOX 0x00000010
#define BIF_VALIDATE 0x00000020
#define BIF_NEWDIALOGSTYLE 0x00000040
#define BIF_USENEWUI (BIF_NEWDIALOGSTYLE | BIF_EDITBOX)
#define BIF_BROWSEINCLUDEURLS 0x00000080
#define BIF_UAHINT 0x00000100
#define BIF_NONEWFOLDERBUTTON 0x00000200
#define BIF_NOTRANSLATETARGETS 0x00000400
#define BIF_BROWSEFORCOMPUTER 0x00001000
#define BIF_BROWSEFORPRINTER 0x00002000
#define BIF_BROWSEINCLUDEFILES 0x00004000 // files are shown too
#define BIF_SHAREABLE 0x00008000

// Callback messages (uMsg of BFFCALLBACK).
#define BFFM_INITIALIZED 1 // the dialog is up: the callback may select its starting folder
#define BFFM_SELCHANGED 2  // lParam: the item list of the new selection
#define BFFM_VALIDATEFAILED 3
// Messages the callback sends to the dialog's window.
#define BFFM_SETSTATUSTEXT (WM_USER + 100) // lParam: text
#define BFFM_ENABLEOK (WM_USER + 101)      // lParam: TRUE enables OK
#define BFFM_SETSELECTION (WM_USER + 102)  // wParam TRUE: lParam is a path; FALSE: an item list
#define BFFM_SETOKTEXT (WM_USER + 105)
#define BFFM_SETEXPANDED (WM_USER + 106)

typedef int(CALLBACK* BFFCALLBACK)(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

typedef struct _browseinfo
{
    HWND hwndOwner;
    PCIDLIST_ABSOLUTE pidlRoot; // null: the whole file system
    LPTSTR pszDisplayName;      // out, optional (MAX_PATH bytes): the chosen folder's name
    LPCTSTR lpszTitle;          // the text over the folders
    UINT ulFlags;               // BIF_*
    BFFCALLBACK lpfn;           // optional
    LPARAM lParam;              // passed to lpfn as lpData
    int iImage;                 // out: 0
} BROWSEINFO, *LPBROWSEINFO, *PBROWSEINFO;
typedef BROWSEINFO BROWSEINFOA;

// The shell allocator: frees what SHBrowseForFolder returns.
struct IMalloc
{
    virtual void* Alloc(SIZE_T cb) = 0;
    virtual void* Realloc(void* pv, SIZE_T cb) = 0;
    virtual void Free(void* pv) = 0;
    virtual SIZE_T GetSize(void* pv) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IMalloc() = default;
};
typedef IMalloc* LPMALLOC;

// Runs the folder chooser; the chosen item's list (the caller frees it), or null on Cancel.
// Any thread: the dialog runs on the user-interface thread, and so does the callback.
LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO lpbi);
// Copies the item's path into pszPath (MAX_PATH bytes); FALSE, with an empty text, for an item
// without a file-system path or a path that does not fit.
BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPTSTR pszPath);
// An item list for a path (SHBrowseForFolder's result kind; null path: an item without one).
LPITEMIDLIST ILCreateFromPath(LPCTSTR pszPath);
// The process's shell allocator (always available here); the caller calls Release.
HRESULT SHGetMalloc(LPMALLOC* ppMalloc);
void CoTaskMemFree(void* pv);
void ILFree(LPITEMIDLIST pidl);
