// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CFontCombo, an owner-drawn drop-down combo box listing the screen (and printer)
// font face names with a TrueType or printer mark, the six most recently chosen names on top
// above a double rule, refusing typed names that are not listed, and previewing the selected name
// in its own font (CTipWnd) while the list is dropped. The options page uses two of them (one
// fixed-pitch only). No Qt; user-interface thread only.
#pragma once

#include "Dialogs/Controls/CTipWnd.h"

#include "core/CMapStringToPtr.h"
#include "core/CObject.h"
#include "core/CString.h"
#include "ui/CComboBox.h"
#include "ui/CImageList.h"

// The two font-kind marks (30 x 12, magenta background): 0 printer font, 1 TrueType font.
#define IDB_FONTTYPE 264

// What the combo knows of one face name.
class CFontInfo : public CObject
{
public:
    explicit CFontInfo(UINT nType) : m_bRecent(FALSE), m_nType(nType) {}

    BOOL m_bRecent; // the name is in the recent part of the list
    UINT m_nType;   // 1 TrueType screen font, 0 other screen font, 2 printer font
};

class CFontCombo : public CComboBox
{
public:
    CFontCombo();
    ~CFontCombo() override;

    // Lists fixed-pitch screen fonts only; call before the list is filled.
    void SetFixedPitchOnly(BOOL bFixedPitchOnly) { m_bFixedPitchOnly = bFixedPitchOnly; }
    // Makes the tip window, lists the fonts sorted by collation and starts the preview timer.
    // Called by WM_CREATE, and by an owner that subclasses a combo box of a dialog.
    void FillFontList();
    // Puts a listed name at the top (the recent part, at most six names, newest first) and, when it
    // was recent already, selects it. Names that are not listed are ignored.
    void AddToRecent(LPCTSTR lpszName);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT) override {}
    void DeleteItem(LPDELETEITEMSTRUCT) override {}

    BOOL m_bFixedPitchOnly;     // FALSE at construction
    CTipWnd m_wndTip;           // the preview window
    CString m_strLastText;      // the edit text when the control last received the focus
    CImageList m_imageList;     // bitmap IDB_FONTTYPE, 15 pixels an image
    CMapStringToPtr m_mapFonts; // face name -> CFontInfo*, owns the records

protected:
    BOOL EnumerateFonts();
    void AddFont(LPCTSTR lpszName, UINT nType);
    // Deletes every font record and empties m_mapFonts.
    void FreeFonts();
    // A typed text that is no entry (and no selection) goes back to m_strLastText.
    void ValidateText();
    static int CALLBACK EnumFontProc(const LOGFONT* lplf, const TEXTMETRIC* lptm, DWORD dwType,
                                     LPARAM lParam);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnSetFocus();
    afx_msg void OnKillFocus();
    afx_msg void OnCloseUp();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bPrinter = FALSE; // the enumeration in progress is the printer's
};
