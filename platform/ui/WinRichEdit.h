// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the rich edit control ("RichEdit20A") with its Windows values — messages, the
// character format, selection and stream records, event mask and notifications. Included from
// ui/CommCtrl.h; used by CRichEditCtrl. Positions are bytes of the UTF-8 text, a paragraph break
// counting one ('\r'); WM_GETTEXT gives the breaks as "\r\n". No Qt.
#pragma once

#include "ui/WinControls.h"
#include "ui/WinCustomDraw.h"

#define RICHEDIT_CLASS "RichEdit20A"
#define RICHEDIT_CLASSA RICHEDIT_CLASS

// ---- Messages (those of the plain edit apply as well) ----------------------------------------------------
#define EM_CANPASTE (WM_USER + 50)
#define EM_EXGETSEL (WM_USER + 52)
#define EM_EXLIMITTEXT (WM_USER + 53)
#define EM_EXLINEFROMCHAR (WM_USER + 54)
#define EM_EXSETSEL (WM_USER + 55)
#define EM_FINDTEXT (WM_USER + 56)
#define EM_GETCHARFORMAT (WM_USER + 58)
#define EM_GETEVENTMASK (WM_USER + 59)
#define EM_GETSELTEXT (WM_USER + 62)
#define EM_HIDESELECTION (WM_USER + 63)
#define EM_SELECTIONTYPE (WM_USER + 66)
#define EM_SETBKGNDCOLOR (WM_USER + 67)
#define EM_SETCHARFORMAT (WM_USER + 68)
#define EM_SETEVENTMASK (WM_USER + 69)
#define EM_STREAMIN (WM_USER + 73)
#define EM_STREAMOUT (WM_USER + 74)
#define EM_GETTEXTRANGE (WM_USER + 75)
#define EM_SETOPTIONS (WM_USER + 77)
#define EM_GETOPTIONS (WM_USER + 78)

// ---- Records ----------------------------------------------------------------------------------------
typedef struct _charrange
{
    LONG cpMin;
    LONG cpMax; // -1 with cpMin 0: the whole text
} CHARRANGE;

typedef struct _textrange
{
    CHARRANGE chrg;
    LPSTR lpstrText; // receives the text and a terminating zero; big enough for the range
} TEXTRANGE, TEXTRANGEA;

// EM_SETCHARFORMAT wParam: which text the format applies to.
#define SCF_DEFAULT 0x0000 // the format of text typed into an empty control
#define SCF_SELECTION 0x0001
#define SCF_WORD 0x0002
#define SCF_ALL 0x0004

#define CFM_BOLD 0x00000001
#define CFM_ITALIC 0x00000002
#define CFM_UNDERLINE 0x00000004
#define CFM_STRIKEOUT 0x00000008
#define CFM_PROTECTED 0x00000010
#define CFM_LINK 0x00000020
#define CFM_BACKCOLOR 0x04000000
#define CFM_CHARSET 0x08000000
#define CFM_OFFSET 0x10000000
#define CFM_FACE 0x20000000
#define CFM_COLOR 0x40000000
#define CFM_SIZE 0x80000000
#define CFM_EFFECTS                                                                                          \
    (CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR | CFM_STRIKEOUT | CFE_PROTECTED | CFM_LINK)

#define CFE_BOLD 0x0001
#define CFE_ITALIC 0x0002
#define CFE_UNDERLINE 0x0004
#define CFE_STRIKEOUT 0x0008
#define CFE_PROTECTED 0x0010
#define CFE_LINK 0x0020
#define CFE_AUTOBACKCOLOR CFM_BACKCOLOR
#define CFE_AUTOCOLOR CFM_COLOR // the system text colour instead of crTextColor

#ifndef LF_FACESIZE
#define LF_FACESIZE 32
#endif

// A character format. In EM_GETCHARFORMAT for a selection, dwMask keeps only the properties that
// are the same for the whole selection.
typedef struct _charformat
{
    UINT cbSize;
    DWORD dwMask;    // CFM_: which fields count
    DWORD dwEffects; // CFE_
    LONG yHeight;    // twips (1/1440 inch)
    LONG yOffset;
    COLORREF crTextColor;
    BYTE bCharSet;
    BYTE bPitchAndFamily;
    char szFaceName[LF_FACESIZE];
} CHARFORMAT, CHARFORMATA;

typedef struct _charformat2 : _charformat
{
    WORD wWeight;
    SHORT sSpacing;
    COLORREF crBackColor; // with CFM_BACKCOLOR
    LCID lcid;
    DWORD dwReserved;
    SHORT sStyle;
    WORD wKerning;
    BYTE bUnderlineType;
    BYTE bAnimation;
    BYTE bRevAuthor;
    BYTE bReserved1;
} CHARFORMAT2, CHARFORMAT2A;

// EM_STREAMIN / EM_STREAMOUT: the callback moves up to cb bytes and reports how many in *pcb
// (0 ends the stream); a non-zero answer is an error that stops it and lands in dwError.
typedef DWORD(CALLBACK* EDITSTREAMCALLBACK)(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb);
typedef struct _editstream
{
    DWORD_PTR dwCookie;
    DWORD dwError;
    EDITSTREAMCALLBACK pfnCallback;
} EDITSTREAM;

#define SF_TEXT 0x0001
#define SF_RTF 0x0002 // not supported: the stream is refused
#define SFF_SELECTION 0x8000

// ---- Events -----------------------------------------------------------------------------------------
#define ENM_NONE 0x00000000
#define ENM_CHANGE 0x00000001
#define ENM_UPDATE 0x00000002
#define ENM_SCROLL 0x00000004
#define ENM_KEYEVENTS 0x00010000
#define ENM_MOUSEEVENTS 0x00020000
#define ENM_REQUESTRESIZE 0x00040000
#define ENM_SELCHANGE 0x00080000
#define ENM_LINK 0x04000000

#define EN_MSGFILTER 0x0700
#define EN_REQUESTRESIZE 0x0701
#define EN_SELCHANGE 0x0702 // WM_NOTIFY with SELCHANGE
#define EN_PROTECTED 0x0704
#define EN_LINK 0x070B

#define SEL_EMPTY 0x0000
#define SEL_TEXT 0x0001

typedef struct _selchange
{
    NMHDR nmhdr;
    CHARRANGE chrg;
    WORD seltyp; // SEL_EMPTY or SEL_TEXT
} SELCHANGE;
