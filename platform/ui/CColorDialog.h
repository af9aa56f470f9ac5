// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CColorDialog, MFC's colour dialog over ChooseColor (CommDlg.h): an initial colour,
// the chosen one, and the 16 custom colours the program's dialogs share. The dialog is Qt's own
// (non-native) colour dialog; tests answer it through CommonDialogTestHooks.h (AFX_DLG_COLOR).
// Users: the colour buttons and the property list's colour values.
#pragma once

#include "ui/CCommonDialog.h"
#include "ui/CommDlg.h"

class CColorDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CColorDialog)
public:
    // A clrInit other than 0 (black) starts the dialog with that colour (CC_RGBINIT). CC_FULLOPEN,
    // CC_ANYCOLOR and CC_SOLIDCOLOR are accepted; the dialog always offers every colour.
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    CHOOSECOLOR m_cc{}; // lpCustColors points at the shared custom colours

    // IDOK with the colour in m_cc.rgbResult (and the custom colours as the user left them).
    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }
    // The colour the dialog starts with.
    void SetCurrentColor(COLORREF clr);
    // The 16 custom colours every CColorDialog of the process starts with (white at first) and
    // writes back. User-interface thread.
    static COLORREF* PASCAL GetSavedCustomColors();
};
