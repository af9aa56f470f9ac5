// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CFont, a text font described by a LOGFONT, and the Win32 font functions.
// Sizes: the logical dpi is 96, so lfHeight -13 is a character (em) height of 13 pixels,
// lfHeight 16 a cell height (ascent + descent) of 16 pixels, and 10 points are 13 pixels.
// Windows face names are drawn with installed families of the same metrics (see MapFaceName).
#pragma once

#include "core/CString.h"
#include "ui/CGdiObject.h"

class CDC;

class CFont : public CGdiObject
{
    DECLARE_DYNAMIC(CFont)
public:
    CFont() = default;

    static CFont* PASCAL FromHandle(HFONT hFont);
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }

    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename);
    // nPointSize in tenths of a point (100 = 10 pt). With a DC the height is converted to that
    // DC's logical units; without one, to pixels at 96 dpi.
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = nullptr);
    // As CreatePointFont, with lfHeight of the record in tenths of a point.
    BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = nullptr);
    // The LOGFONT the font was made from (the face name as given, not the mapped family).
    int GetLogFont(LOGFONT* pLogFont) { return GetObject(sizeof(LOGFONT), pLogFont); }

    // The installed family a face name is drawn with: Arial, MS Sans Serif, MS Shell Dlg, Tahoma,
    // Verdana, Segoe UI, Helvetica, System -> Liberation Sans; Arial Narrow -> Liberation Sans
    // Narrow; Times New Roman, Times, MS Serif -> Liberation Serif; Courier New, Courier,
    // Fixedsys, Terminal, Lucida Console, Consolas -> Liberation Mono (case does not matter).
    // Another installed family is used as it is; an unknown or empty name goes by the pitch and
    // family bits: fixed pitch or FF_MODERN -> Liberation Mono, FF_ROMAN -> Liberation Serif,
    // else Liberation Sans.
    static CString MapFaceName(LPCTSTR lpszFaceName, BYTE nPitchAndFamily = DEFAULT_PITCH);
    // TRUE when text in the face is drawn with that face's own family or, for a Windows face name
    // of the list above, with its installed stand-in; FALSE for an empty name and for a face that
    // would only be replaced by a family chosen by pitch.
    static BOOL IsFaceInstalled(LPCTSTR lpszFaceName);
    // The desktop's fixed-pitch font: the family its settings name for fixed-pitch text, else
    // fontconfig's "monospace", at the desktop's default point size. Fills the whole record: face
    // = the installed family's name, lfHeight = minus the character height in pixels (points at
    // 96 dpi), FW_NORMAL, DEFAULT_CHARSET, FIXED_PITCH | FF_MODERN, the rest 0.
    static void GetSystemFixedFont(LOGFONT* pLogFont);
};

HFONT CreateFontIndirect(const LOGFONT* lplf);

// ---- Font enumeration ----------------------------------------------------------------------------
// FontType bits of an enumerated font.
#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004

// Called once for each enumerated font; a zero answer ends the enumeration.
typedef int(CALLBACK* FONTENUMPROC)(const LOGFONT* lpelfe, const TEXTMETRIC* lpntme, DWORD FontType,
                                    LPARAM lParam);

// Lists the installed font families, one call per family in collation order, with a LOGFONT whose
// face name is the family name (cut to 31 bytes on a character boundary) and whose pitch bits say
// FIXED_PITCH or VARIABLE_PITCH, a TEXTMETRIC holding only tmPitchAndFamily (TMPF_ bits), and the
// kind: TRUETYPE_FONTTYPE for scalable outline fonts, RASTER_FONTTYPE for bitmap fonts. Private
// (system) families are left out. A face name in lpLogfont lists that family only. Screens,
// memory DCs and printers list the same fonts: this platform has no printer device fonts, so
// DEVICE_FONTTYPE is never reported. hdc, the character set and dwFlags are not used for the choice.
// Returns the last answer of lpProc, 1 when no font was listed, 0 without a procedure.
int EnumFontFamiliesEx(HDC hdc, LPLOGFONT lpLogfont, FONTENUMPROC lpProc, LPARAM lParam, DWORD dwFlags);
