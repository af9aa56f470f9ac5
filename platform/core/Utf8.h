// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: stepping over whole UTF-8 characters in CString text (editor caret, grid cell
// widths, CString's own case mapping), and the ANSI code page (Windows-1252) at the edge of
// byte-exact formats, with Win32's MultiByteToWideChar and WideCharToMultiByte.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

// ---- Stepping over characters ------------------------------------------------------------------
// Text is given as a pointer and a length in bytes; a length of -1 means "up to the terminating
// zero". An invalid byte (a stray continuation byte, a truncated, overlong or surrogate sequence,
// a byte that never occurs in UTF-8) counts as one character of one byte, so stepping always
// moves forward and never reads past nLength.

// Replacement character that decoding gives for an invalid byte.
#define AFX_UTF8_REPLACEMENT 0xFFFDu

// Bytes of the character that starts at byte nIndex: 1–4, 1 for an invalid byte, 0 when nIndex
// is outside the text.
int AfxUtf8CharLength(LPCSTR psz, int nLength, int nIndex);
// Byte index of the character after the one at nIndex (the length of the text at the end).
int AfxUtf8NextChar(LPCSTR psz, int nLength, int nIndex);
// Byte index of the character before nIndex (0 at the start). Agrees with AfxUtf8NextChar: stepping
// back from any index that stepping forward reaches gives the previous such index.
int AfxUtf8PrevChar(LPCSTR psz, int nLength, int nIndex);
// Number of characters in the text.
int AfxUtf8CharCount(LPCSTR psz, int nLength);
// Code point of the character at nIndex; AFX_UTF8_REPLACEMENT for an invalid byte, 0 outside the
// text. *pnBytes (optional) receives AfxUtf8CharLength of it. An invalid byte is told from a real
// U+FFFD by its length: the real one takes 3 bytes.
DWORD AfxUtf8Decode(LPCSTR psz, int nLength, int nIndex, int* pnBytes = nullptr);
// Writes the UTF-8 form of nCodePoint to pBuf (room for 4 bytes) and returns its length. A surrogate
// or a value past U+10FFFF is written as AFX_UTF8_REPLACEMENT.
int AfxUtf8Encode(DWORD nCodePoint, char* pBuf);
// Appends the UTF-8 form of nCodePoint (as AfxUtf8Encode) to str.
void AfxUtf8Append(CString& str, DWORD nCodePoint);
// Copies the text into a caller's buffer of cbBuffer bytes as the Win32 text-out calls do: at most
// cbBuffer - 1 bytes, never ending inside a character, and a terminating zero. Returns the bytes
// copied; 0 (nothing written) for a null buffer or cbBuffer <= 0.
int AfxUtf8CopyOut(LPCSTR psz, int nLength, LPSTR pBuffer, int cbBuffer);
// TRUE when the text is well-formed UTF-8 throughout.
BOOL AfxUtf8IsValid(LPCSTR psz, int nLength = -1);

// ---- The ANSI code page -------------------------------------------------------------------------
// The ANSI code page is Windows-1252. Its five unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D
// map to the C1 controls of the same value (as Windows does), so every byte survives a round trip.

// The 1252 bytes as UTF-8 text.
CString AfxAnsiToUtf8(LPCSTR pszAnsi, int nLength = -1);
// UTF-8 text as 1252 bytes; a character 1252 lacks, and an invalid byte, become '?'.
// *pbUsedDefault (optional) tells whether that happened.
CString AfxUtf8ToAnsi(LPCSTR pszUtf8, int nLength = -1, BOOL* pbUsedDefault = nullptr);

// ---- Win32 conversions ----------------------------------------------------------------------------
#define CP_ACP 0
#define CP_OEMCP 1
#define CP_MACCP 2
#define CP_THREAD_ACP 3
#define CP_UTF7 65000
#define CP_UTF8 65001

#define MB_PRECOMPOSED 0x00000001
#define MB_COMPOSITE 0x00000002
#define MB_USEGLYPHCHARS 0x00000004
#define MB_ERR_INVALID_CHARS 0x00000008

#define WC_DISCARDNS 0x00000010
#define WC_SEPCHARS 0x00000020
#define WC_DEFAULTCHAR 0x00000040
#define WC_ERR_INVALID_CHARS 0x00000080
#define WC_COMPOSITECHECK 0x00000200
#define WC_NO_BEST_FIT_CHARS 0x00000400

#ifndef ERROR_INVALID_FLAGS
#define ERROR_INVALID_FLAGS 1004L
#endif
#ifndef ERROR_NO_UNICODE_TRANSLATION
#define ERROR_NO_UNICODE_TRANSLATION 1113L
#endif

// The ANSI and the OEM code page: both 1252 (see MultiByteToWideChar).
UINT GetACP();
UINT GetOEMCP();

// Converts cbMultiByte bytes (-1: up to and including the terminating zero) in code page CodePage
// to wide characters. WCHAR is 32 bits here, so each character is one code point, never a
// surrogate pair. Code pages: CP_ACP, CP_THREAD_ACP and 1252 are Windows-1252; CP_OEMCP is taken
// as 1252 as well, as text that once was OEM is stored in the ANSI code page on this platform;
// CP_UTF8 is UTF-8, where an invalid byte becomes U+FFFD, or fails the call with
// ERROR_NO_UNICODE_TRANSLATION under MB_ERR_INVALID_CHARS. With cchWideChar 0 it returns the
// characters needed and writes nothing. Returns the characters written, or 0 with the last error
// set (ERROR_INSUFFICIENT_BUFFER, ERROR_INVALID_PARAMETER, ERROR_INVALID_FLAGS, ...).
int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar);
// Converts cchWideChar wide characters (-1: up to and including the terminating zero) to code page
// CodePage (as MultiByteToWideChar). For 1252 a character the code page lacks becomes
// *lpDefaultChar (default '?') and *lpUsedDefaultChar is set; for CP_UTF8 both must be null, and a
// surrogate or out-of-range value becomes U+FFFD, or fails under WC_ERR_INVALID_CHARS. With
// cbMultiByte 0 it returns the bytes needed. A UTF-8 sequence is never split at the buffer end.
int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        LPBOOL lpUsedDefaultChar);
