// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: whether anyone can see a window.
#include "ui/app/QtEnvironment_p.h"

#include <QGuiApplication>

#include <cstdlib>

namespace tarvik::ui
{
bool IsHeadlessPlatform()
{
    QString platform;
    if (QCoreApplication::instance() != nullptr &&
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        platform = QGuiApplication::platformName();
    else if (const char* pszPlatform = std::getenv("QT_QPA_PLATFORM"))
        platform = QString::fromUtf8(pszPlatform).section(QLatin1Char(':'), 0, 0);
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}
} // namespace tarvik::ui
