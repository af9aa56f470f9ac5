// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark support: commands dispatched by Qt.
#include "QtCommandReference.h"

#include <QAction>
#include <QObject>

namespace
{
// A signal with a slot, as Qt code wires a command.
class CommandSource : public QObject
{
    Q_OBJECT
signals:
    void openEditor();
};
} // namespace

struct QtCommandReference::Impl
{
    CommandSource source;
    QAction action;
};

QtCommandReference::QtCommandReference(void (*handler)()) : d(new Impl)
{
    QObject::connect(&d->source, &CommandSource::openEditor, handler);
    QObject::connect(&d->action, &QAction::triggered, handler);
}

QtCommandReference::~QtCommandReference() = default;

void QtCommandReference::RunSignals(int nCalls)
{
    for (int i = 0; i < nCalls; ++i)
        emit d->source.openEditor();
}

void QtCommandReference::RunActions(int nCalls)
{
    for (int i = 0; i < nCalls; ++i)
        d->action.trigger();
}

#include "QtCommandReference.moc"
