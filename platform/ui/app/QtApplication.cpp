// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the Qt application object made on first use (see QtApplication_p.h).
#include "ui/app/QtApplication_p.h"

#include <QApplication>

#include <mutex>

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
    return new QApplication(argc, argv);
}
} // namespace tarvik::ui
