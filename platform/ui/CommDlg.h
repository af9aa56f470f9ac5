// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the records and flags of the common dialogs (open and save file, colour, font,
// print) and their Win32 entry points, as the program's dialog classes and CFileDialog,
// CColorDialog, CFontDialog and CPrintDialog use them. Values are those of Win32. No Qt.
//
// File-name buffer layout (OPENFILENAME::lpstrFile) after a successful dialog, as Windows writes
// it with OFN_EXPLORER:
//     one file:       full path '\0'                      nFileOffset -> name, nFileExtension -> ext
//     several files:  folder '\0' name1 '\0' name2 ... '\0' '\0'      nFileOffset -> name1
// Filters (lpstrFilter) are pairs of zero-terminated texts, description then patterns separated
// by ';', ending with an empty text ("Text (*.txt)\0*.txt\0\0").
#pragma once

#include "core/WinTypes.h"
#include "ui/WinGdi.h"

// ---- Open and save ---------------------------------------------------------------------------
#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002 // save: ask before replacing an existing file
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008 // accepted; the dialog never changes the working folder
#define OFN_SHOWHELP 0x00000010
#define OFN_ENABLEHOOK 0x00000020
#define OFN_ENABLETEMPLATE 0x00000040
#define OFN_ENABLETEMPLATEHANDLE 0x00000080
#define OFN_NOVALIDATE 0x00000100
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_EXTENSIONDIFFERENT 0x00000400 // out: the name's extension differs from lpstrDefExt
#define OFN_PATHMUSTEXIST 0x00000800      // the chosen file's folder must exist
#define OFN_FILEMUSTEXIST 0x00001000      // the chosen file must exist (implies the folder)
#define OFN_CREATEPROMPT 0x00002000
#define OFN_SHAREAWARE 0x00004000
#define OFN_NOREADONLYRETURN 0x00008000
#define OFN_NOTESTFILECREATE 0x00010000
#define OFN_NONETWORKBUTTON 0x00020000
#define OFN_NOLONGNAMES 0x00040000
#define OFN_EXPLORER 0x00080000
#define OFN_NODEREFERENCELINKS 0x00100000
#define OFN_LONGNAMES 0x00200000
#define OFN_ENABLEINCLUDENOTIFY 0x00400000
#define OFN_ENABLESIZING 0x00800000
#define OFN_DONTADDTORECENT 0x02000000
#define OFN_FORCESHOWHIDDEN 0x10000000

typedef UINT_PTR(CALLBACK* LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagOFN
{
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCTSTR lpstrFilter; // see the file comment; null: every file
    LPTSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;    // in: the filter shown first (1-based; 0 = 1); out: the one chosen
    LPTSTR lpstrFile;      // in: the initial name (may be empty); out: see the file comment
    DWORD nMaxFile;        // size of lpstrFile in bytes
    LPTSTR lpstrFileTitle; // out, optional: the name of the (first) file
    DWORD nMaxFileTitle;
    LPCTSTR lpstrInitialDir; // the folder the dialog opens in (null: the initial name's or current)
    LPCTSTR lpstrTitle;      // null: "Open" or "Save As"
    DWORD Flags;             // OFN_*
    WORD nFileOffset;
    WORD nFileExtension; // 0 when the name has no extension
    LPCTSTR lpstrDefExt; // appended (after a dot) to a name without extension
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook; // not called: explorer hooks do not exist here
    LPCTSTR lpTemplateName;
    void* pvReserved;
    DWORD dwReserved;
    DWORD FlagsEx;
} OPENFILENAME, *LPOPENFILENAME;
typedef OPENFILENAME OPENFILENAMEA;

// Run the dialog; TRUE when the user chose (the record is filled in), FALSE on Cancel or failure
// (CommDlgExtendedError tells which: 0 for Cancel). Any thread: the dialog runs on the
// user-interface thread.
BOOL GetOpenFileName(LPOPENFILENAME lpofn);
BOOL GetSaveFileName(LPOPENFILENAME lpofn);

// ---- Colour ------------------------------------------------------------------------------------
#define CC_RGBINIT 0x00000001 // start with rgbResult
#define CC_FULLOPEN 0x00000002
#define CC_PREVENTFULLOPEN 0x00000004
#define CC_SHOWHELP 0x00000008
#define CC_ENABLEHOOK 0x00000010
#define CC_ENABLETEMPLATE 0x00000020
#define CC_ENABLETEMPLATEHANDLE 0x00000040
#define CC_SOLIDCOLOR 0x00000080
#define CC_ANYCOLOR 0x00000100

typedef UINT_PTR(CALLBACK* LPCCHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagCHOOSECOLOR
{
    DWORD lStructSize;
    HWND hwndOwner;
    HWND hInstance;
    COLORREF rgbResult;     // in with CC_RGBINIT, out: the chosen colour
    COLORREF* lpCustColors; // 16 custom colours, in and out (required)
    DWORD Flags;            // CC_*
    LPARAM lCustData;
    LPCCHOOKPROC lpfnHook;
    LPCTSTR lpTemplateName;
} CHOOSECOLOR, *LPCHOOSECOLOR;
typedef CHOOSECOLOR CHOOSECOLORA;

BOOL ChooseColor(LPCHOOSECOLOR lpcc);

// ---- Font -------------------------------------------------------------------------------------
#define CF_SCREENFONTS 0x00000001
#define CF_PRINTERFONTS 0x00000002
#define CF_BOTH (CF_SCREENFONTS | CF_PRINTERFONTS)
#define CF_SHOWHELP 0x00000004
#define CF_ENABLEHOOK 0x00000008
#define CF_ENABLETEMPLATE 0x00000010
#define CF_ENABLETEMPLATEHANDLE 0x00000020
#define CF_INITTOLOGFONTSTRUCT 0x00000040 // start with *lpLogFont
#define CF_USESTYLE 0x00000080
#define CF_EFFECTS 0x00000100 // underline, strike-out and colour
#define CF_APPLY 0x00000200
#define CF_ANSIONLY 0x00000400
#define CF_SCRIPTSONLY CF_ANSIONLY
#define CF_NOVECTORFONTS 0x00000800
#define CF_NOOEMFONTS CF_NOVECTORFONTS
#define CF_NOSIMULATIONS 0x00001000
#define CF_LIMITSIZE 0x00002000
#define CF_FIXEDPITCHONLY 0x00004000
#define CF_WYSIWYG 0x00008000
#define CF_FORCEFONTEXIST 0x00010000
#define CF_SCALABLEONLY 0x00020000
#define CF_TTONLY 0x00040000
#define CF_NOFACESEL 0x00080000
#define CF_NOSTYLESEL 0x00100000
#define CF_NOSIZESEL 0x00200000
#define CF_SELECTSCRIPT 0x00400000
#define CF_NOSCRIPTSEL 0x00800000
#define CF_NOVERTFONTS 0x01000000

// CHOOSEFONT::nFontType
#define BOLD_FONTTYPE 0x0100
#define ITALIC_FONTTYPE 0x0200
#define REGULAR_FONTTYPE 0x0400
#define SCREEN_FONTTYPE 0x2000
#define PRINTER_FONTTYPE 0x4000
#define SIMULATED_FONTTYPE 0x8000

typedef UINT_PTR(CALLBACK* LPCFHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagCHOOSEFONT
{
    DWORD lStructSize;
    HWND hwndOwner;
    HDC hDC;
    LPLOGFONT lpLogFont; // in with CF_INITTOLOGFONTSTRUCT, out: the chosen font (required)
    INT iPointSize;      // out: size in tenths of a point
    DWORD Flags;         // CF_*
    COLORREF rgbColors;  // in and out with CF_EFFECTS: the text colour
    LPARAM lCustData;
    LPCFHOOKPROC lpfnHook;
    LPCTSTR lpTemplateName;
    HINSTANCE hInstance;
    LPTSTR lpszStyle;
    WORD nFontType; // out: *_FONTTYPE
    WORD ___MISSING_ALIGNMENT__;
    INT nSizeMin; // with CF_LIMITSIZE, in points
    INT nSizeMax;
} CHOOSEFONT, *LPCHOOSEFONT;
typedef CHOOSEFONT CHOOSEFONTA;

BOOL ChooseFont(LPCHOOSEFONT lpcf);

// ---- Print ----------------------------------------------------------------------------------------
#define PD_ALLPAGES 0x00000000
#define PD_SELECTION 0x00000001
#define PD_PAGENUMS 0x00000002
#define PD_NOSELECTION 0x00000004
#define PD_NOPAGENUMS 0x00000008
#define PD_COLLATE 0x00000010
#define PD_PRINTTOFILE 0x00000020
#define PD_PRINTSETUP 0x00000040
#define PD_NOWARNING 0x00000080
#define PD_RETURNDC 0x00000100
#define PD_RETURNIC 0x00000200
#define PD_RETURNDEFAULT 0x00000400
#define PD_SHOWHELP 0x00000800
#define PD_ENABLEPRINTHOOK 0x00001000
#define PD_ENABLESETUPHOOK 0x00002000
#define PD_ENABLEPRINTTEMPLATE 0x00004000
#define PD_ENABLESETUPTEMPLATE 0x00008000
#define PD_ENABLEPRINTTEMPLATEHANDLE 0x00010000
#define PD_ENABLESETUPTEMPLATEHANDLE 0x00020000
#define PD_USEDEVMODECOPIES 0x00040000
#define PD_USEDEVMODECOPIESANDCOLLATE 0x00040000
#define PD_DISABLEPRINTTOFILE 0x00080000
#define PD_HIDEPRINTTOFILE 0x00100000
#define PD_NONETWORKBUTTON 0x00200000
#define PD_CURRENTPAGE 0x00400000
#define PD_NOCURRENTPAGE 0x00800000

typedef UINT_PTR(CALLBACK* LPPRINTHOOKPROC)(HWND, UINT, WPARAM, LPARAM);
typedef UINT_PTR(CALLBACK* LPSETUPHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagPD
{
    DWORD lStructSize;
    HWND hwndOwner;
    HGLOBAL hDevMode;  // always null here: the printer is kept by the dialog object
    HGLOBAL hDevNames; // always null here
    HDC hDC;           // out with PD_RETURNDC: a printer DC the caller deletes with DeleteDC
    DWORD Flags;       // PD_*
    WORD nFromPage;    // in and out: the page range
    WORD nToPage;
    WORD nMinPage; // the pages a range may name
    WORD nMaxPage;
    WORD nCopies;
    HINSTANCE hInstance;
    LPARAM lCustData;
    LPPRINTHOOKPROC lpfnPrintHook;
    LPSETUPHOOKPROC lpfnSetupHook;
    LPCTSTR lpPrintTemplateName;
    LPCTSTR lpSetupTemplateName;
    HGLOBAL hPrintTemplate;
    HGLOBAL hSetupTemplate;
} PRINTDLG, *LPPRINTDLG;
typedef PRINTDLG PRINTDLGA;

// ---- Errors (CommDlgExtendedError) --------------------------------------------------------------
#define CDERR_DIALOGFAILURE 0xFFFF
#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define CDERR_NOHOOK 0x000B
#define PDERR_NODEFAULTPRN 0x1008
#define PDERR_PRINTERNOTFOUND 0x100B
#define PDERR_CREATEICFAILURE 0x100A
#define CFERR_NOFONTS 0x2001
#define FNERR_SUBCLASSFAILURE 0x3001
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003

// The error of the calling thread's last common dialog; 0 after a success or a Cancel.
DWORD CommDlgExtendedError();
