// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the Win32 base types, constants and macros the program's code is written
// against (BOOL, DWORD, LPCTSTR, RGB, POINT/RECT/SIZE, HIWORD ...). Text is UTF-8, so TCHAR is
// char and _T() leaves its literal alone. No Qt, no system headers beyond the C++ library.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Integer types ---------------------------------------------------------------------------
typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
// Fixed at 32 bits, because unsigned long has 64 on many non-Windows systems; tick wrap-around and
// the two halves of a FILETIME depend on this width.
typedef uint32_t DWORD;
typedef uint64_t DWORDLONG;
typedef uint64_t ULONGLONG;
typedef int64_t LONGLONG;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int INT;
typedef unsigned int UINT;
typedef short SHORT;
typedef unsigned short USHORT;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef float FLOAT;
typedef double DOUBLE;
// The _PTR types follow the pointer width, so a pointer cast to one and back survives in a 64-bit
// build. A DWORD would lose its upper half.
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t DWORD_PTR;
typedef ULONG_PTR SIZE_T;
typedef LONG_PTR SSIZE_T;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
// Signed, so a code with the top bit set, which marks failure, compares below 0.
typedef LONG HRESULT;
typedef WORD ATOM;
typedef DWORD COLORREF;
typedef DWORD LCID;

typedef BOOL* LPBOOL;
typedef BYTE* LPBYTE;
typedef const BYTE* LPCBYTE;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef int* LPINT;
typedef UINT* LPUINT;
typedef UINT* PUINT;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef void* PVOID;
typedef COLORREF* LPCOLORREF;

// ---- Text types: UTF-8 throughout ----------------------------------------------------------
typedef char TCHAR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef char* LPTSTR;
typedef const char* LPCTSTR;
// wchar_t is 2 bytes on Windows but usually 4 elsewhere, so sizes in bytes must come from
// sizeof(WCHAR).
typedef wchar_t WCHAR;
typedef wchar_t* LPWSTR;
typedef const wchar_t* LPCWSTR;
#ifndef _T
#define _T(x) x
#endif
#ifndef TEXT
#define TEXT(x) x
#endif

// ---- Handles ----------------------------------------------------------------------------------
// Kernel objects (events, mutexes, semaphores, threads) are all HANDLEs; the rest are distinct
// pointer types so that overloads on them stay apart, as on Windows.
typedef void* HANDLE;
typedef HANDLE* LPHANDLE;
// Each use declares its own struct and a pointer to it, so passing an HDC where an HWND is
// expected does not compile. The closing semicolon is left to the user of the macro.
#define TARVIK_DECLARE_HANDLE(name)                                                                          \
    struct name##__                                                                                          \
    {                                                                                                        \
        int unused;                                                                                          \
    };                                                                                                       \
    typedef struct name##__* name
TARVIK_DECLARE_HANDLE(HWND);
TARVIK_DECLARE_HANDLE(HINSTANCE);
TARVIK_DECLARE_HANDLE(HKEY);
TARVIK_DECLARE_HANDLE(HDC);
TARVIK_DECLARE_HANDLE(HMENU);
TARVIK_DECLARE_HANDLE(HICON);
TARVIK_DECLARE_HANDLE(HBITMAP);
TARVIK_DECLARE_HANDLE(HBRUSH);
TARVIK_DECLARE_HANDLE(HPEN);
TARVIK_DECLARE_HANDLE(HFONT);
TARVIK_DECLARE_HANDLE(HRGN);
TARVIK_DECLARE_HANDLE(HPALETTE);
TARVIK_DECLARE_HANDLE(HACCEL);
TARVIK_DECLARE_HANDLE(HIMAGELIST);
TARVIK_DECLARE_HANDLE(HGLOBAL_);
// The same type as HICON, so a function cannot be overloaded on the two.
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
// A plain void pointer: pens, brushes, fonts and bitmaps convert to it silently, but the way back
// needs a cast.
typedef void* HGDIOBJ;
typedef HKEY* PHKEY;
typedef void (*FARPROC)(); // GCC exempts this type from -Wcast-function-type

// All bits set, hence different from a null handle; a test against NULL does not catch it.
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)

// ---- Boolean and null -------------------------------------------------------------------------
#ifndef FALSE
#define FALSE 0
#endif
#ifndef TRUE
#define TRUE 1
#endif
#ifndef NULL
#define NULL nullptr
#endif
#ifndef MAX_PATH
#define MAX_PATH 4096
#endif
#define _MAX_PATH MAX_PATH
#define _MAX_FNAME 256
#define _MAX_EXT 256
#define _MAX_DIR MAX_PATH
#define _MAX_DRIVE 3

// The largest DWORD, so the longest finite wait is 0xFFFFFFFE ms.
#define INFINITE 0xFFFFFFFFu
#define CALLBACK
#define WINAPI
#define APIENTRY
#define PASCAL
#define FAR
#define NEAR
#define far
#define near
// The neighbouring words expand to nothing so that Windows declarations compile as written. The
// preprocessor removes them everywhere after this header, so names such as far, near, IN or OUT
// cannot be used for variables.
#define CONST const
#define IN
#define OUT
#define OPTIONAL
#define AFXAPI
#define AFX_CDECL
#define __stdcall
#define __cdecl
#define UNREFERENCED_PARAMETER(p) ((void)(p))

// ---- Word and colour macros -------------------------------------------------------------------
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
// Takes bits 16 to 31 only: 0x12345678 gives 0x1234, and the upper half of a 64-bit value is
// ignored.
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((DWORD_PTR)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((DWORD_PTR)(w)) >> 8) & 0xff))
#define MAKEWORD(a, b)                                                                                       \
    ((WORD)(((BYTE)(((DWORD_PTR)(a)) & 0xff)) | ((WORD)((BYTE)(((DWORD_PTR)(b)) & 0xff))) << 8))
// The low word comes first: MAKELONG(1, 2) is 0x00020001.
#define MAKELONG(a, b)                                                                                       \
    ((LONG)(((WORD)(((DWORD_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((DWORD_PTR)(b)) & 0xffff))) << 16))
// The step through DWORD stops sign extension. With h = 0x8000 the LONG is negative and would fill
// the upper 32 bits of a 64-bit WPARAM with ones.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
// The cast to short restores the sign: 0xFFFF becomes -1, as needed for points left of or above
// the origin, where LOWORD alone gives 65535.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

// Red sits in the lowest byte: RGB(255, 128, 0) is 0x000080FF. Each part is cut to 8 bits, so 256
// counts as 0.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))
// Both markers have a non-zero top byte, which RGB leaves at 0, so they cannot equal a colour made
// with it.
#define CLR_NONE 0xFFFFFFFFu
#define CLR_DEFAULT 0xFF000000u

// Carries a 16-bit number in a pointer; IS_INTRESOURCE recognizes it by the zero bits above. Test
// for it before reading the text, as MAKEINTRESOURCE(101) points at no string. A null pointer
// passes the test too.
#define MAKEINTRESOURCE(i) ((LPTSTR)((ULONG_PTR)((WORD)(i))))
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)

#ifndef min
template <typename A, typename B> constexpr auto min(A a, B b) -> decltype(a < b ? a : b)
{
    return b < a ? b : a;
}
#endif
#ifndef max
template <typename A, typename B> constexpr auto max(A a, B b) -> decltype(a < b ? a : b)
{
    return a < b ? b : a;
}
#endif
// Needs a real array: for char buf[MAX_PATH] it gives 4096, but an array parameter is a pointer
// and gives a meaningless count.
#define _countof(array) (sizeof(array) / sizeof((array)[0]))

// ---- Geometry structures ----------------------------------------------------------------------
typedef struct tagPOINT
{
    LONG x;
    LONG y;
} POINT, *LPPOINT, *PPOINT;
typedef const POINT* LPCPOINT;

typedef struct tagSIZE
{
    LONG cx;
    LONG cy;
} SIZE, *LPSIZE, *PSIZE;
typedef const SIZE* LPCSIZE;

// By Win32 convention right and bottom lie just outside the rectangle, so the width is right -
// left.
typedef struct tagRECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *LPRECT, *PRECT;
typedef const RECT* LPCRECT;

typedef struct tagPOINTS
{
    SHORT x;
    SHORT y;
} POINTS;

typedef struct _SECURITY_ATTRIBUTES
{
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;
