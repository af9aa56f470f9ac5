// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ToolTipPopup — the bars' tip window on QToolTip (see ToolTipPopup_p.h).
#include "ui/bars/ToolTipPopup_p.h"

#include "ui/window/WindowWidget_p.h"

#include <QPoint>
#include <QString>
#include <QToolTip>

namespace tarvik::ui
{
namespace
{
CString& shownText()
{
    static CString s_text;
    return s_text;
}
} // namespace

void ToolTipPopup::Show(HWND hWnd, const CString& text, POINT pt)
{
    shownText() = text;
    QToolTip::showText(QPoint(pt.x, pt.y), QString::fromUtf8(text.GetString()),
                       WindowWidget::FromHandle(hWnd));
}

void ToolTipPopup::Hide()
{
    if (shownText().IsEmpty())
        return;
    shownText().Empty();
    QToolTip::hideText();
}

CString ToolTipPopup::CurrentText()
{
    return shownText();
}
} // namespace tarvik::ui
