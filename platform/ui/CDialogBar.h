// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDialogBar, a control bar filled with the controls of a dialog template. Its size
// is the template's; its controls follow their update handlers at idle time (by control id, as
// commands) and their notifications go to the owner (the frame). Used for the field chooser.
// No Qt.
#pragma once

#include "ui/CControlBar.h"

class CDialogBar : public CControlBar
{
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar();
    ~CDialogBar() override;

    // A bar of dialog template lpszTemplateName; nStyle: CBRS_ bar style (with WS_ bits),
    // nID: the bar's control id. FALSE when the template is unknown or its controls cannot be made.
    virtual BOOL Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID);
    virtual BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
    {
        return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, nID);
    }

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // Tab and arrow keys move among the bar's controls.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CSize m_sizeDefault; // the template's size in pixels
};
