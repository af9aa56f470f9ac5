// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: TitleBarIconStyle — the caption buttons' icons kept once per process (see
// TitleBarIconStyle_p.h).
#include "ui/app/TitleBarIconStyle_p.h"

#include <QApplication>
#include <QStyleFactory>

namespace tarvik::ui
{
namespace
{
// The caption and window-menu icons: they depend on neither an option nor the widget.
bool isTitleBarIcon(QStyle::StandardPixmap standardIcon)
{
    switch (standardIcon)
    {
    case QStyle::SP_TitleBarMenuButton:
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarShadeButton:
    case QStyle::SP_TitleBarUnshadeButton:
    case QStyle::SP_TitleBarContextHelpButton:
        return true;
    default:
        return false;
    }
}
} // namespace

TitleBarIconStyle::TitleBarIconStyle(QStyle* pBase) : QProxyStyle(pBase) {}

QIcon TitleBarIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* pOption,
                                      const QWidget* pWidget) const
{
    if (pOption != nullptr || !isTitleBarIcon(standardIcon))
        return QProxyStyle::standardIcon(standardIcon, pOption, pWidget);
    // A new icon theme may bring other icons.
    const QString themeName = QIcon::themeName();
    if (themeName != m_themeName)
    {
        m_icons.clear();
        m_themeName = themeName;
    }
    auto it = m_icons.find(standardIcon);
    if (it == m_icons.end())
        it = m_icons.emplace(standardIcon, QProxyStyle::standardIcon(standardIcon, nullptr, pWidget)).first;
    return it->second;
}

void TitleBarIconStyle::Install()
{
    QStyle* pCurrent = QApplication::style();
    if (pCurrent == nullptr || dynamic_cast<TitleBarIconStyle*>(pCurrent) != nullptr)
        return;
    QStyle* pBase = QStyleFactory::create(pCurrent->name());
    if (pBase == nullptr)
        return;
    QApplication::setStyle(new TitleBarIconStyle(pBase));
}
} // namespace tarvik::ui
