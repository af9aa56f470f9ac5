// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CFont, FontData (a LOGFONT turned into a Qt font with Windows-style metrics) and
// the face-name mapping.
#include "ui/CFont.h"

#include "ui/CDC.h"
#include "ui/gdi/CFont_p.h"
#include "ui/app/QtApplication_p.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Turns a LOGFONT into a Qt font whose size, width and metrics follow GDI conventions, and lists
// the faces a program can choose. The CFont create calls fill or convert a LOGFONT and end in the
// global CreateFontIndirect, which builds a FontData and registers it for a handle. FontData picks
// a family with mapFamily, sizes the font in makeFont and then measures the result, so the metrics
// describe the substituted font. The face table is shared by creation, the installed check and the
// enumeration, which keeps their answers consistent. Font database queries come after
// EnsureApplication, since Qt needs its application object first.
IMPLEMENT_DYNAMIC(CFont, CGdiObject)

using namespace tarvik::ui;

namespace
{
// These families are both the targets of the face table and the last resort of mapFamily, which
// returns them without checking that they are installed.
const char* const kSans = "Liberation Sans";
const char* const kSerif = "Liberation Serif";
const char* const kMono = "Liberation Mono";

// Pairs a Windows face name, matched without regard to case, with the family drawn in its place.
struct FaceMapping
{
    const char* face;
    const char* family;
};

const FaceMapping kFaceMappings[] = {
    {"Arial", kSans},
    {"MS Sans Serif", kSans},
    {"Microsoft Sans Serif", kSans},
    {"MS Shell Dlg", kSans},
    {"MS Shell Dlg 2", kSans},
    {"Tahoma", kSans},
    {"Verdana", kSans},
    {"Segoe UI", kSans},
    {"Helvetica", kSans},
    {"System", kSans},
    {"Small Fonts", kSans},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", kSerif},
    {"Times", kSerif},
    {"MS Serif", kSerif},
    {"Courier New", kMono},
    {"Courier", kMono},
    {"Fixedsys", kMono},
    {"Terminal", kMono},
    {"Lucida Console", kMono},
    {"Consolas", kMono},
};

// The Windows face names that the font enumeration lists beside the installed families.
const char* const kListedWindowsFaces[] = {"Arial", "Courier New", "MS Sans Serif", "Tahoma",
                                           "Times New Roman"};

// The character frequencies TrueType uses for the average width of Latin text (a to z, then
// space, in thousandths); Windows reports tmAveCharWidth from this same weighting.
const int kLowercaseWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                   56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
// Together with the 26 letter weights (834) this makes 1000, the divisor in averageCharWidth. A
// changed weight must keep that sum, or every average width shifts.
const int kSpaceWeight = 166;

// Halves round away from zero: 12.5 gives 13 and -12.5 gives -13.
int roundToInt(double v)
{
    return static_cast<int>(std::lround(v));
}

// Pixel (em) size for a LOGFONT height in device pixels.
int pixelSizeFor(QFont font, double height)
{
    // A negative height already is the em size, so only the sign is dropped; zero falls through
    // and is treated as a 16-pixel cell.
    if (height < 0)
        return std::max(1, roundToInt(-height));
    // A positive height is the cell height (ascent + descent).
    const double cell = height > 0 ? height : 16.0;
    // Measuring at a large size makes the em-to-cell ratio nearly free of rounding. The font is a
    // by-value copy, so the caller's font keeps its size.
    font.setPixelSize(256);
    const QFontMetricsF probe(font);
    const double ratio = 256.0 / std::max(1.0, probe.ascent() + probe.descent());
    int px = std::max(1, roundToInt(cell * ratio));
    // Whole-pixel ascent and descent round separately and can exceed the cell, so the estimate is
    // walked down until they fit. With 320 units of ascent plus descent at 256, a 16-pixel cell
    // gives 12.8, tried as 13; if that measures 17, the result is 12.
    for (; px > 1; --px)
    {
        font.setPixelSize(px);
        const QFontMetrics m(font);
        if (m.ascent() + m.descent() <= roundToInt(cell))
            break;
    }
    return px;
}

// Computes a weighted mean of the advances of a to z and space: if each is 8 pixels wide, the sum
// is 8000 and the result 8. It never returns less than 1, so makeFont can divide by it.
int averageCharWidth(const QFont& font)
{
    const QFontMetricsF m(font);
    double sum = 0;
    for (int i = 0; i < 26; ++i)
        sum += kLowercaseWeights[i] * m.horizontalAdvance(QChar('a' + i));
    sum += kSpaceWeight * m.horizontalAdvance(QChar(' '));
    return std::max(1, roundToInt(sum / 1000.0));
}

TEXTMETRIC measure(const QFont& font, const QFontMetrics& fm, const LOGFONT& lf)
{
    TEXTMETRIC tm;
    std::memset(&tm, 0, sizeof tm);
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // Internal leading is the part of the cell beyond the em size: a height of 16 with a pixel
    // size of 14 gives 2.
    tm.tmInternalLeading = std::max(0, static_cast<int>(tm.tmHeight) - font.pixelSize());
    tm.tmExternalLeading = std::max(0, fm.leading());
    tm.tmAveCharWidth = averageCharWidth(font);
    tm.tmMaxCharWidth = fm.maxWidth();
    tm.tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = ' ';
    tm.tmLastChar = '~';
    tm.tmDefaultChar = '?';
    tm.tmBreakChar = ' ';
    tm.tmItalic = lf.lfItalic ? 1 : 0;
    tm.tmUnderlined = lf.lfUnderline ? 1 : 0;
    tm.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    const QFontInfo info(font);
    BYTE family = FF_SWISS;
    // Pitch is tested first, so a fixed-pitch serif face counts as FF_MODERN. The Sans test keeps
    // names such as "Sans Serif" out of FF_ROMAN.
    if (info.fixedPitch())
        family = FF_MODERN;
    else if (info.family().contains(QLatin1String("Serif")) && !info.family().contains(QLatin1String("Sans")))
        family = FF_ROMAN;
    // TMPF_FIXED_PITCH has the reverse of its name's meaning in the Windows API: the bit is set
    // for a variable-pitch font.
    tm.tmPitchAndFamily = family | TMPF_TRUETYPE | TMPF_VECTOR | (info.fixedPitch() ? 0 : TMPF_FIXED_PITCH);
    tm.tmCharSet = lf.lfCharSet;
    return tm;
}

// Puts the name into the record's face name, cut to 31 bytes without splitting a UTF-8 sequence.
void putFaceName(LOGFONT& lf, const QString& name)
{
    const QByteArray face = name.toUtf8();
    int n = std::min<int>(static_cast<int>(face.size()), LF_FACESIZE - 1);
    // face[n] is the first byte left out. If it is a continuation byte, the cut moves back to the
    // lead byte: a two-byte character at bytes 30 and 31 is dropped whole and 30 bytes remain. A
    // name that fits skips this, as there is no byte to inspect.
    if (n < face.size())
        while (n > 0 && (static_cast<unsigned char>(face[n]) & 0xC0) == 0x80)
            --n;
    std::memcpy(lf.lfFaceName, face.constData(), static_cast<size_t>(n));
    lf.lfFaceName[n] = 0;
}

// Converts tenths of a point to a negative lfHeight, meaning em size, whatever the sign of the
// input. The record is a copy, so the caller's stays unchanged.
LOGFONT pointFontToPixels(LOGFONT lf, CDC* pDC)
{
    // lfHeight arrives in tenths of a point.
    const int dpi = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
    const long long tenths = lf.lfHeight;
    // 720 is 72 points per inch times ten, and 360 is half of it, for rounding. 100 tenths at 96
    // dpi give (9600 + 360) / 720 = 13. The product is formed in 64 bits so a large height does
    // not overflow it.
    const int device = static_cast<int>((tenths * dpi + (tenths >= 0 ? 360 : -360)) / 720);
    if (pDC)
    {
        // Converting the height and the origin and taking their difference cancels any window or
        // viewport origin, leaving only the mapping's scale.
        POINT pt = {0, device};
        POINT origin = {0, 0};
        pDC->DPtoLP(&pt);
        pDC->DPtoLP(&origin);
        lf.lfHeight = -std::abs(static_cast<int>(pt.y - origin.y));
    }
    else
        lf.lfHeight = -std::abs(device);
    return lf;
}
} // namespace

// Resolves a face name in a fixed order: the table, then an installed family of that name, then
// the pitch and family bits. The table wins even when the real Windows face is installed. A null
// or blank face goes straight to the bits, and with none of them matching the answer is the sans
// family.
QString FontData::mapFamily(const char* face, BYTE pitchAndFamily)
{
    const QString name = QString::fromUtf8(face ? face : "").trimmed();
    for (const FaceMapping& m : kFaceMappings)
    {
        if (name.compare(QLatin1String(m.face), Qt::CaseInsensitive) == 0)
            return QLatin1String(m.family);
    }
    if (!name.isEmpty())
    {
        EnsureApplication();
        if (QFontDatabase::hasFamily(name))
            return name;
    }
    // The low two bits hold the pitch and the high four the family, so each is masked before it is
    // compared.
    if ((pitchAndFamily & 0x03) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN)
        return QLatin1String(kMono);
    if ((pitchAndFamily & 0xF0) == FF_ROMAN)
        return QLatin1String(kSerif);
    return QLatin1String(kSans);
}

QFont FontData::makeFont(const LOGFONT& lf, double scale)
{
    EnsureApplication();
    // The extra byte guarantees a terminator even when all LF_FACESIZE bytes of the record's name
    // are in use.
    char face[LF_FACESIZE + 1];
    std::memcpy(face, lf.lfFaceName, LF_FACESIZE);
    face[LF_FACESIZE] = 0;
    QFont font(mapFamily(face, lf.lfPitchAndFamily));
    font.setKerning(false);
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    // Zero means "don't care" in a LOGFONT and becomes normal weight; the upper limit is the top
    // of Qt's weight scale.
    const int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::min<int>(lf.lfWeight, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    if (lf.lfQuality == NONANTIALIASED_QUALITY)
        font.setStyleStrategy(QFont::NoAntialias);
    // The size is set after family, slant and weight because pixelSizeFor probes the font with
    // them. Only the magnitude of the scale counts: a mirrored mapping must not flip the sign of
    // lfHeight, which chooses between em and cell height.
    font.setPixelSize(pixelSizeFor(font, lf.lfHeight * std::fabs(scale)));
    if (lf.lfWidth > 0)
    {
        // The natural width is measured at the final pixel size, then stretched in percent: a
        // wanted 10 over a natural 8 gives 125. The clamp is the range setStretch accepts.
        const int natural = averageCharWidth(font);
        const double wanted = lf.lfWidth * std::fabs(scale);
        font.setStretch(std::clamp(roundToInt(100.0 * wanted / natural), 1, 4000));
    }
    return font;
}

// The stored LOGFONT keeps its unscaled values, while the font and its metrics are at the scaled
// size.
FontData::FontData(const LOGFONT& logFont, double scale)
    : GdiObjectData(OBJ_FONT), lf(logFont), font(makeFont(logFont, scale)), fm(font)
{
    lf.lfFaceName[LF_FACESIZE - 1] = 0;
    tm = measure(font, fm, lf);
}

int FontData::describe(int cb, void* buffer) const
{
    // Without a buffer the answer is the size needed; a buffer shorter than a LOGFONT receives
    // only the leading part of the record.
    if (!buffer)
        return sizeof(LOGFONT);
    const int n = cb < static_cast<int>(sizeof(LOGFONT)) ? cb : static_cast<int>(sizeof(LOGFONT));
    std::memcpy(buffer, &lf, n);
    return n;
}

HFONT CreateFontIndirect(const LOGFONT* lplf)
{
    if (!lplf)
        return nullptr;
    return static_cast<HFONT>(gdi::registerObject(std::make_shared<FontData>(*lplf)));
}

CFont* PASCAL CFont::FromHandle(HFONT hFont)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(hFont));
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    // The global qualifier is essential: an unqualified call would find this member again and
    // recurse.
    return Attach(::CreateFontIndirect(lpLogFont));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                       BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    LOGFONT lf;
    // Zeroing first also terminates the face name, because strncpy copies at most LF_FACESIZE - 1
    // characters and adds no terminator to a longer name.
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    lf.lfWeight = nWeight;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = cStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfOutPrecision = nOutPrecision;
    lf.lfClipPrecision = nClipPrecision;
    lf.lfQuality = nQuality;
    lf.lfPitchAndFamily = nPitchAndFamily;
    if (lpszFacename)
        std::strncpy(lf.lfFaceName, lpszFacename, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

// The size is in tenths of a point: 120 means 12 points, which is 16 pixels without a DC.
BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfHeight = nPointSize;
    if (lpszFaceName)
        std::strncpy(lf.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&lf, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    if (!lpLogFont)
        return FALSE;
    const LOGFONT lf = pointFontToPixels(*lpLogFont, pDC);
    return CreateFontIndirect(&lf);
}

CString CFont::MapFaceName(LPCTSTR lpszFaceName, BYTE nPitchAndFamily)
{
    return CString(FontData::mapFamily(lpszFaceName, nPitchAndFamily).toUtf8().toStdString());
}

// Unlike mapFamily this has no fallback, so an unknown name gives FALSE. A Windows face counts as
// installed when its substitute is.
BOOL CFont::IsFaceInstalled(LPCTSTR lpszFaceName)
{
    const QString name = QString::fromUtf8(lpszFaceName ? lpszFaceName : "").trimmed();
    if (name.isEmpty())
        return FALSE;
    EnsureApplication();
    for (const FaceMapping& m : kFaceMappings)
    {
        if (name.compare(QLatin1String(m.face), Qt::CaseInsensitive) == 0)
            return QFontDatabase::hasFamily(QLatin1String(m.family)) ? TRUE : FALSE;
    }
    return QFontDatabase::hasFamily(name) ? TRUE : FALSE;
}

void CFont::GetSystemFixedFont(LOGFONT* pLogFont)
{
    if (!pLogFont)
        return;
    EnsureApplication();
    // A desktop theme names its fixed-pitch font; without one Qt hands out the general font. The
    // "monospace" alias may name a family that is not fixed-pitch either (Noto Sans Mono is not
    // marked so), so the last word is the font database's: the first family it knows to be fixed.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // QFontInfo describes the font Qt actually resolved, not the one requested, so it exposes a
    // substitute that is not fixed-pitch.
    if (!QFontInfo(fixed).fixedPitch())
    {
        const qreal desktopPoints = QGuiApplication::font().pointSizeF();
        fixed = QFont(QStringLiteral("monospace"));
        fixed.setStyleHint(QFont::TypeWriter);
        fixed.setPointSizeF(desktopPoints);
        if (!QFontInfo(fixed).fixedPitch())
        {
            // Two well-known families are tried before the database's own order. If no candidate
            // passes, the "monospace" font stays.
            QStringList families{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")};
            families += QFontDatabase::families();
            for (const QString& family : families)
            {
                if (!QFontDatabase::hasFamily(family) || !QFontDatabase::isFixedPitch(family))
                    continue;
                QFont candidate(family);
                candidate.setPointSizeF(desktopPoints);
                if (QFontInfo(candidate).fixedPitch())
                {
                    fixed = candidate;
                    break;
                }
            }
        }
    }
    double points = fixed.pointSizeF();
    // Qt reports a point size of -1 for a font sized in pixels; the application font's size, then
    // 10 points, stands in.
    if (points <= 0)
        points = QGuiApplication::font().pointSizeF() > 0 ? QGuiApplication::font().pointSizeF() : 10.0;
    std::memset(pLogFont, 0, sizeof *pLogFont);
    // Heights here assume 96 dpi: 10 points give 13.33, stored as -13.
    pLogFont->lfHeight = -std::max(1, roundToInt(points * 96.0 / 72.0));
    pLogFont->lfWeight = FW_NORMAL;
    pLogFont->lfCharSet = DEFAULT_CHARSET;
    pLogFont->lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    // Stores the resolved family rather than an alias such as "monospace".
    putFaceName(*pLogFont, QFontInfo(fixed).family());
}

int EnumFontFamiliesEx(HDC /*hdc*/, LPLOGFONT lpLogfont, FONTENUMPROC lpProc, LPARAM lParam,
                       DWORD /*dwFlags*/)
{
    if (!lpProc)
        return 0;
    EnsureApplication();
    QString only;
    if (lpLogfont && lpLogfont->lfFaceName[0])
    {
        char face[LF_FACESIZE + 1];
        std::memcpy(face, lpLogfont->lfFaceName, LF_FACESIZE);
        face[LF_FACESIZE] = 0;
        only = QString::fromUtf8(face);
    }
    // The installed families, then the Windows face names whose mapped family is installed, so a
    // face name stored by the program (preference.xml: "Courier New") is a choice as well.
    QStringList names;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            names.append(family);
    for (const char* face : kListedWindowsFaces)
    {
        const QString name = QLatin1String(face);
        if (!names.contains(name, Qt::CaseInsensitive) &&
            QFontDatabase::hasFamily(FontData::mapFamily(face, 0)))
            names.append(name);
    }
    // The result is the callback's last answer, or 1 when no name matched; a zero from the
    // callback ends the enumeration.
    int answer = 1;
    for (const QString& name : names)
    {
        if (!only.isEmpty() && name.compare(only, Qt::CaseInsensitive) != 0)
            continue;
        // The name is mapped again so that the pitch and outline flags describe the family that
        // will draw, while the callback still sees the listed name: "Courier New" is reported with
        // Liberation Mono's properties.
        const QString family = FontData::mapFamily(name.toUtf8().constData(), 0);
        LOGFONT lf;
        std::memset(&lf, 0, sizeof lf);
        lf.lfCharSet = lpLogfont ? lpLogfont->lfCharSet : ANSI_CHARSET;
        lf.lfWeight = FW_NORMAL;
        putFaceName(lf, name);
        const bool fixed = QFontDatabase::isFixedPitch(family);
        const bool outline = QFontDatabase::isSmoothlyScalable(family);
        lf.lfPitchAndFamily = fixed ? FIXED_PITCH : VARIABLE_PITCH;
        TEXTMETRIC tm;
        std::memset(&tm, 0, sizeof tm);
        tm.tmPitchAndFamily =
            static_cast<BYTE>((fixed ? 0 : TMPF_FIXED_PITCH) | (outline ? TMPF_VECTOR | TMPF_TRUETYPE : 0));
        tm.tmCharSet = lf.lfCharSet;
        tm.tmWeight = FW_NORMAL;
        answer = lpProc(&lf, &tm, outline ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE, lParam);
        if (!answer)
            break;
    }
    return answer;
}
