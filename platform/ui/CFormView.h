// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CFormView, a scrolling view whose children are the controls of a dialog template:
// the drawing size is the template's size, the controls take their values from the members at
// the initial update (UpdateData), and the dialog keyboard (Tab, arrows, mnemonics) works inside
// it. Base of the program's property forms.
#pragma once

#include "core/CString.h"
#include "ui/CScrollView.h"

class CFormView : public CScrollView
{
    DECLARE_DYNAMIC(CFormView)
public:
    // Makes the view window and the template's controls in it; FALSE (the object deleted, as
    // for any view) when the template is unknown or a control cannot be made.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;
    // UpdateData(FALSE), then the scroll view's initial update.
    void OnInitialUpdate() override;
    // The frames' accelerators first, then the dialog keyboard of the form.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The control that had the focus when the view was last left gets it back.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // Nothing: the controls draw themselves.
    void OnDraw(CDC* pDC) override;

    LPCTSTR m_lpszTemplateName = nullptr; // MAKEINTRESOURCE(id) or the copied name

protected:
    explicit CFormView(LPCTSTR lpszTemplateName);
    explicit CFormView(UINT nIDTemplate);

    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

private:
    CString m_strTemplateName;  // a named template's name, for m_lpszTemplateName
    HWND m_hWndFocus = nullptr; // the control that had the focus last
    void saveFocusControl();
};
