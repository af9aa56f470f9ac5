// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CFontDialog and ChooseFont — the font from a test's answer or Qt's font dialog,
// converted between LOGFONT (pixels at 96 dpi) and points.
#include "ui/CFontDialog.h"

#include "ui/CFont.h"
#include "ui/dialog/CommonDialogSupport_p.h"
#include "ui/window/UiThread_p.h"

#include <QFontDialog>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Lets a font be chosen and writes it back into the caller's CHOOSEFONT and LOGFONT. ChooseFont
// checks the pointers and moves to the UI thread, and chooseFont then takes either a ready answer
// or the result of QFontDialog. Sizes pass through three units on the way: LOGFONT pixels, Qt
// points and tenths of a point in iPointSize. CFontDialog wraps this with a CHOOSEFONT that points
// at its own LOGFONT, so its getters read the result after DoModal.
IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)

namespace
{
using namespace tarvik::ui;

constexpr int kDefaultPointSize = 100; // tenths: the dialog's size for a font without a height

// Tenths of a point of a LOGFONT height (either sign: the size the user reads in the dialog).
int pointSizeOf(const LOGFONT& lf)
{
    if (lf.lfHeight == 0)
        return kDefaultPointSize;
    // At 96 dpi a pixel is 7.5 tenths of a point: a height of -16 gives 120, which is 12 points,
    // and -13 gives 97.5, rounded to 98.
    return static_cast<int>(std::lround(std::abs(lf.lfHeight) * 720.0 / 96.0));
}

WORD fontTypeOf(const LOGFONT& lf)
{
    // Bold starts at FW_BOLD (700), so a weight of 600 still counts as regular. Italic is added to
    // either one.
    return static_cast<WORD>(SCREEN_FONTTYPE | (lf.lfWeight >= FW_BOLD ? BOLD_FONTTYPE : REGULAR_FONTTYPE) |
                             (lf.lfItalic ? ITALIC_FONTTYPE : 0));
}

void setFaceName(LOGFONT& lf, const CString& face)
{
    // A longer name is cut so that the '\0' still fits into the fixed array.
    const size_t nCopy = std::min<size_t>(face.GetLength(), LF_FACESIZE - 1);
    std::memcpy(lf.lfFaceName, face.GetString(), nCopy);
    lf.lfFaceName[nCopy] = '\0';
}

QFont toQFont(const LOGFONT& lf)
{
    QFont font(ToQt(CFont::MapFaceName(lf.lfFaceName, lf.lfPitchAndFamily)));
    font.setPointSizeF(pointSizeOf(lf) / 10.0);
    // A weight of 0 means the caller does not care and becomes the normal 400. Others are held to
    // 100 to 900, so 950 becomes 900.
    font.setWeight(
        static_cast<QFont::Weight>(lf.lfWeight > 0 ? std::clamp<int>(lf.lfWeight, 100, 900) : 400));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}

// The chosen font over the initial record (character set and the other fields stay).
void fromQFont(const QFont& font, LOGFONT& lf)
{
    // Negative, because in LOGFONT that means the height of the characters and not of the cell. 10
    // points give 13.33 and thus -13.
    lf.lfHeight = -static_cast<LONG>(std::lround(font.pointSizeF() * 96.0 / 72.0));
    // A width of 0 lets it follow from the height; the old width belonged to the old font.
    lf.lfWidth = 0;
    lf.lfWeight = static_cast<LONG>(font.weight());
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    setFaceName(lf, FromQt(font.family()));
}

bool sizeAllowed(const CHOOSEFONT& cf, int nPointSize)
{
    // The limits are in whole points and nPointSize is in tenths. With limits of 8 and 12 the
    // range is 80 to 120, so a height of -13 (98) passes and -17 (128) does not.
    return !(cf.Flags & CF_LIMITSIZE) || (nPointSize >= cf.nSizeMin * 10 && nPointSize <= cf.nSizeMax * 10);
}

int showFontDialog(LPCHOOSEFONT lpcf, const LOGFONT& initial)
{
    QFontDialog dialog(toQFont(initial), DialogParent(lpcf->hwndOwner));
    dialog.setOption(QFontDialog::DontUseNativeDialog, true);
    dialog.setOption(QFontDialog::MonospacedFonts, (lpcf->Flags & CF_FIXEDPITCHONLY) != 0);
    dialog.setOption(QFontDialog::ScalableFonts, (lpcf->Flags & (CF_SCALABLEONLY | CF_TTONLY)) != 0);
    dialog.setWindowTitle(QStringLiteral("Font"));
    if (ExecModalBox(dialog) != QDialog::Accepted)
        return IDCANCEL;
    // Starts from the initial record because fromQFont leaves some fields alone, the character set
    // among them.
    LOGFONT chosen = initial;
    fromQFont(dialog.selectedFont(), chosen);
    *lpcf->lpLogFont = chosen;
    // Taken from Qt's size and not from the rounded pixel height: 10 points are reported as 100,
    // while -13 converted back would give 98.
    lpcf->iPointSize = static_cast<INT>(std::lround(dialog.selectedFont().pointSizeF() * 10));
    lpcf->nFontType = fontTypeOf(chosen);
    return IDOK;
}

BOOL chooseFont(LPCHOOSEFONT lpcf)
{
    SetCommonDialogError(0);
    // Without CF_INITTOLOGFONTSTRUCT the caller's LOGFONT may be uninitialised, so it is not read
    // and the dialog starts from zeros, which means 10 points and normal weight.
    LOGFONT initial{};
    if (lpcf->Flags & CF_INITTOLOGFONTSTRUCT)
        initial = *lpcf->lpLogFont;
    AFX_COMMONDIALOG_REQUEST request;
    request.nKind = AFX_DLG_FONT;
    request.strTitle = "Font";
    request.dwFlags = lpcf->Flags;
    request.logFont = initial;
    request.crColor = lpcf->rgbColors;
    auto apply = [&](const AFX_COMMONDIALOG_ANSWER& answer)
    {
        // An answer without a face name counts as "keep the font" and brings back the initial
        // record as a whole.
        const LOGFONT chosen = answer.logFont.lfFaceName[0] != '\0' ? answer.logFont : initial;
        if (!sizeAllowed(*lpcf, pointSizeOf(chosen)))
            return 0; // the dialog offers no such size
        *lpcf->lpLogFont = chosen;
        lpcf->iPointSize = pointSizeOf(chosen);
        lpcf->nFontType = fontTypeOf(chosen);
        // CLR_INVALID in the answer means no colour was given, and the caller's stays.
        if ((lpcf->Flags & CF_EFFECTS) && answer.crColor != CLR_INVALID)
            lpcf->rgbColors = answer.crColor;
        return IDOK;
    };
    return RunCommonDialog(request, apply, [&] { return showFontDialog(lpcf, initial); }) == IDOK;
}
} // namespace

BOOL ChooseFont(LPCHOOSEFONT lpcf)
{
    // Checked before the thread change, so this error is set on the calling thread.
    if (lpcf == nullptr || lpcf->lpLogFont == nullptr)
    {
        SetCommonDialogError(CDERR_INITIALIZATION);
        return FALSE;
    }
    if (!EnterDialogThread())
        return CallOnUiThread([&] { return chooseFont(lpcf); });
    return chooseFont(lpcf);
}

CFontDialog::CFontDialog(LPLOGFONT lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd)
{
    (void)pdcPrinter;
    m_cf.lStructSize = sizeof(m_cf);
    // The results land in this object's own m_lf, where they remain after DoModal.
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags;
    if (lplfInitial != nullptr)
    {
        m_lf = *lplfInitial;
        // Without this flag chooseFont would ignore the copied font and start from an empty one.
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
}

INT_PTR CFontDialog::DoModal()
{
    // An owner set by the caller beforehand is kept; otherwise PreModal supplies one.
    if (m_cf.hwndOwner == nullptr)
        m_cf.hwndOwner = PreModal();
    return ::ChooseFont(&m_cf) ? IDOK : IDCANCEL;
}

CString CFontDialog::GetStyleName() const
{
    if (IsBold())
        return IsItalic() ? "Bold Italic" : "Bold";
    return IsItalic() ? "Italic" : "Regular";
}
