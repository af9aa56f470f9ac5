// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: TitleBarIconStyle, the application's style with the caption buttons'
// icons kept. Every MDI child's sub-window asks the style for its caption and window-menu icons
// when it is made, and the style decodes them from its images each time; this style asks the
// one it wraps once per process and hands out the same icons after that. Everything else is the
// wrapped style's, so nothing on screen changes.
#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <QString>

#include <map>

class QApplication;

namespace tarvik::ui
{
class TitleBarIconStyle final : public QProxyStyle
{
public:
    // Takes ownership of pBase.
    explicit TitleBarIconStyle(QStyle* pBase);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* pOption = nullptr,
                       const QWidget* pWidget = nullptr) const override;

    // Makes the application's style (whatever was chosen: default, -style or the environment)
    // the wrapped one of a TitleBarIconStyle. Call right after the QApplication is made, before
    // any window; does nothing when it is one already.
    static void Install();

private:
    // The icons asked for so far, and the icon theme they were asked under (user-interface
    // thread only, as all painting).
    mutable std::map<int, QIcon> m_icons;
    mutable QString m_themeName;
};
} // namespace tarvik::ui
