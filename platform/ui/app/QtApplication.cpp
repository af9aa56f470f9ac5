// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the Qt application object made on first use (see QtApplication_p.h).
#include "ui/app/QtApplication_p.h"

#include "ui/app/TitleBarIconStyle_p.h"

#include "ui/CResourceScript.h"

#include <QApplication>
#include <QDBusConnection>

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
// The start's helper threads, each run once beside the start and waited for by its Finish call;
// never freed, so none is destroyed while it may still be running.
enum HelperThread
{
    kFonts,
    kResourceSymbols,
    kSessionBus,
    kHelperThreads
};

std::thread& helperThread(HelperThread which)
{
    static auto* threads = new std::thread[kHelperThreads];
    return threads[which];
}

void startHelper(HelperThread which, void (*fn)())
{
    if (!helperThread(which).joinable())
        helperThread(which) = std::thread(fn);
}

void finishHelper(HelperThread which)
{
    if (helperThread(which).joinable())
        helperThread(which).join();
}
} // namespace

void StartPreparingFonts()
{
    startHelper(kFonts, [] { FcInit(); });
}

void FinishPreparingFonts()
{
    finishHelper(kFonts);
}

void StartPreparingResourceSymbols()
{
    startHelper(kResourceSymbols, &CResourceScript::PreparePlatformSymbols);
}

void FinishPreparingResourceSymbols()
{
    finishHelper(kResourceSymbols);
}

void StartConnectingSessionBus()
{
    // Only the X11 platform's bridge asks for the bus (the offscreen one of the tests does not).
    if (QCoreApplication::instance() && QGuiApplication::platformName() == QLatin1String("xcb"))
        startHelper(kSessionBus, [] { QDBusConnection::sessionBus(); });
}

void FinishConnectingSessionBus()
{
    finishHelper(kSessionBus);
}
} // namespace tarvik::ui
