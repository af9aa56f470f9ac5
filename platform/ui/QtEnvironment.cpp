// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the Qt environment of menus and message boxes.
#include "ui/QtEnvironment_p.h"

#include <QApplication>
#include <QThread>

#include <cstdlib>

namespace tarvik::ui
{
bool IsUserInterfaceThread()
{
    QCoreApplication* pApp = QCoreApplication::instance();
    return pApp == nullptr || QThread::currentThread() == pApp->thread();
}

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
