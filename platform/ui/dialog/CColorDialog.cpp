// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CColorDialog and ChooseColor — the colour from a test's answer or Qt's colour
// dialog, and the custom colours.
#include "ui/CColorDialog.h"

#include "ui/dialog/CommonDialogSupport_p.h"
#include "ui/gdi/QtColor_p.h"
#include "ui/window/UiThread_p.h"

#include <QColorDialog>

#include <algorithm>

IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

namespace
{
using namespace tarvik::ui;

constexpr int kCustomColors = 16;

int showColorDialog(LPCHOOSECOLOR lpcc, COLORREF crInitial)
{
    for (int i = 0; i < kCustomColors && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, ToQColor(lpcc->lpCustColors[i]));
    QColorDialog dialog(ToQColor(crInitial), DialogParent(lpcc->hwndOwner));
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    dialog.setWindowTitle(QStringLiteral("Color"));
    const bool bAccepted = ExecModalBox(dialog) == QDialog::Accepted;
    // The custom colours the user edited stay, also after Cancel, as in the system's dialog.
    for (int i = 0; i < kCustomColors && i < QColorDialog::customCount(); ++i)
        lpcc->lpCustColors[i] = FromQColor(QColorDialog::customColor(i));
    if (!bAccepted)
        return IDCANCEL;
    lpcc->rgbResult = FromQColor(dialog.selectedColor());
    return IDOK;
}

BOOL chooseColor(LPCHOOSECOLOR lpcc)
{
    SetCommonDialogError(0);
    const COLORREF crInitial = (lpcc->Flags & CC_RGBINIT) ? lpcc->rgbResult : RGB(0, 0, 0);
    AFX_COMMONDIALOG_REQUEST request;
    request.nKind = AFX_DLG_COLOR;
    request.strTitle = "Color";
    request.dwFlags = lpcc->Flags;
    request.crColor = crInitial;
    request.customColors.assign(lpcc->lpCustColors, lpcc->lpCustColors + kCustomColors);
    auto apply = [&](const AFX_COMMONDIALOG_ANSWER& answer)
    {
        lpcc->rgbResult = answer.crColor != CLR_INVALID ? answer.crColor : crInitial;
        std::copy_n(answer.customColors.begin(), std::min<size_t>(answer.customColors.size(), kCustomColors),
                    lpcc->lpCustColors);
        return IDOK;
    };
    return RunCommonDialog(request, apply, [&] { return showColorDialog(lpcc, crInitial); }) == IDOK;
}
} // namespace

BOOL ChooseColor(LPCHOOSECOLOR lpcc)
{
    if (lpcc == nullptr || lpcc->lpCustColors == nullptr)
    {
        SetCommonDialogError(CDERR_INITIALIZATION);
        return FALSE;
    }
    if (!EnterDialogThread())
        return CallOnUiThread([&] { return chooseColor(lpcc); });
    return chooseColor(lpcc);
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.Flags = dwFlags;
    if (clrInit != 0)
        SetCurrentColor(clrInit);
}

void CColorDialog::SetCurrentColor(COLORREF clr)
{
    m_cc.rgbResult = clr;
    m_cc.Flags |= CC_RGBINIT;
}

COLORREF* PASCAL CColorDialog::GetSavedCustomColors()
{
    static COLORREF s_colors[kCustomColors] = {
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
    return s_colors;
}

INT_PTR CColorDialog::DoModal()
{
    if (m_cc.hwndOwner == nullptr)
        m_cc.hwndOwner = PreModal();
    return ::ChooseColor(&m_cc) ? IDOK : IDCANCEL;
}
