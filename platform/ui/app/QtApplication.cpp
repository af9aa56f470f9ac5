// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the Qt application object made on first use (see QtApplication_p.h).
#include "ui/app/QtApplication_p.h"

#include "ui/app/TitleBarIconStyle_p.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

namespace tarvik::ui
{
QApplication* EnsureApplication()
{
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    if (QCoreApplication* existing = QCoreApplication::instance())
        return qobject_cast<QApplication*>(existing);
    // QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "tarvik";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    TitleBarIconStyle::Install();
    return app;
}

namespace
{
std::thread& fontThread()
{
    static std::thread* thread = new std::thread;
    return *thread;
}
} // namespace

void StartPreparingFonts()
{
    if (!fontThread().joinable())
        fontThread() = std::thread([] { FcInit(); });
}

void FinishPreparingFonts()
{
    if (fontThread().joinable())
        fontThread().join();
}
} // namespace tarvik::ui
