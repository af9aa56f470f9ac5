// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: printer DCs (made by CPrintDialog or CreateDC) and their print jobs: StartDoc, StartPage,
// EndPage, EndDoc, AbortDoc, and DeleteDC, which frees a printer DC. A printer DC answers
// GetDeviceCaps with the printer's page and resolution from the start; what is drawn between
// StartPage and EndPage makes one page. The printer is a system printer or a PDF file. No Qt.
#pragma once

#include "core/WinTypes.h"

typedef struct _DOCINFO
{
    int cbSize;
    LPCTSTR lpszDocName; // the job's name
    LPCTSTR lpszOutput;  // a file to print into (PDF) instead of the DC's printer; may be null
    LPCTSTR lpszDatatype;
    DWORD fwType;
} DOCINFO, *LPDOCINFO;
typedef DOCINFO DOCINFOA;

#define SP_ERROR (-1)
#define SP_APPABORT (-2)
#define SP_USERABORT (-3)
#define SP_OUTOFDISK (-4)
#define SP_OUTOFMEMORY (-5)

// The printer settings CreateDC takes as lpInitData; only the fields named in dmFields count.
#define DM_PRINTQUALITY 0x00000400
typedef struct _devicemode
{
    WORD dmSize;
    DWORD dmFields;       // DM_* bits of the fields given
    short dmPrintQuality; // DM_PRINTQUALITY: the resolution in dots per inch (across and down)
} DEVMODE, *LPDEVMODE;

// A printer DC without a dialog: lpszDevice names a system printer (lpszDriver may be null or
// "WINSPOOL"), or lpszDriver or lpszDevice is "PDF" and lpszOutput names the PDF file. NULL for
// an unknown printer or a PDF without a file. lpInitData, when given, is a DEVMODE (a resolution
// that is not positive is ignored). Freed by DeleteDC.
HDC CreateDC(LPCTSTR lpszDriver, LPCTSTR lpszDevice, LPCTSTR lpszOutput, const void* lpInitData);

// Starts the job: a positive job number, or SP_ERROR when the printer (or file) cannot be opened
// or hDC is no printer DC, or a job is running.
int StartDoc(HDC hDC, const DOCINFO* lpdi);
// Begins a page (> 0), or SP_ERROR outside a job.
int StartPage(HDC hDC);
// Ends the page, which goes to the printer; > 0, or SP_ERROR.
int EndPage(HDC hDC);
// Ends the job (the file is complete, the printer prints); > 0, or SP_ERROR.
int EndDoc(HDC hDC);
// Drops the job; > 0, or SP_ERROR.
int AbortDoc(HDC hDC);
// Frees a printer DC (a running job is dropped); FALSE for any other handle, which belongs to its
// CDC object.
BOOL DeleteDC(HDC hDC);
