// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the Qt environment of menus and message boxes.
#include "ui/QtEnvironment_p.h"

#include <QApplication>
#include <QThread>

#include <cstdlib>
#include <cstring>

namespace tarvik::ui
{
QApplication* EnsureQApplication()
{
    if (auto* pApp = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return pApp;
    // Made once and never deleted, so no static destructor races with Qt's own clean-up.
    static int s_argc = 1;
    static char s_name[] = "tarvik";
    static char* s_argv[] = {s_name, nullptr};
    return new QApplication(s_argc, s_argv);
}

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
