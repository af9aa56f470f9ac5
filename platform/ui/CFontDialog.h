// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CFontDialog, MFC's font dialog over ChooseFont (CommDlg.h): a LOGFONT in and out,
// the text colour with CF_EFFECTS, fixed-pitch fonts only with CF_FIXEDPITCHONLY, and the parts of
// the chosen font. The dialog is Qt's own (non-native) font dialog, which lists the installed
// families (a Windows face name starts it on the family it is drawn with, see CFont::MapFaceName);
// tests answer it through CommonDialogTestHooks.h (AFX_DLG_FONT). Users: the option pages and the
// property list's font values.
#pragma once

#include "core/CString.h"
#include "ui/CCommonDialog.h"
#include "ui/CommDlg.h"

class CDC;

class CFontDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CFontDialog)
public:
    // lplfInitial (copied) starts the dialog on that font (CF_INITTOLOGFONTSTRUCT). pdcPrinter is
    // accepted; the dialog lists the screen's fonts.
    explicit CFontDialog(LPLOGFONT lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);

    CHOOSEFONT m_cf{}; // lpLogFont points at m_lf
    LOGFONT m_lf{};    // the initial and then the chosen font

    // IDOK with the font in m_lf, its size in m_cf.iPointSize and the colour in m_cf.rgbColors.
    INT_PTR DoModal() override;

    void GetCurrentFont(LPLOGFONT lplf) const { *lplf = m_lf; }
    CString GetFaceName() const { return CString(m_lf.lfFaceName); }
    // "Regular", "Bold", "Italic" or "Bold Italic".
    CString GetStyleName() const;
    // Tenths of a point.
    int GetSize() const { return m_cf.iPointSize; }
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const { return m_lf.lfWeight; }
    BOOL IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }
    BOOL IsUnderline() const { return m_lf.lfUnderline != 0; }
    BOOL IsBold() const { return m_lf.lfWeight >= FW_BOLD; }
    BOOL IsItalic() const { return m_lf.lfItalic != 0; }
};
