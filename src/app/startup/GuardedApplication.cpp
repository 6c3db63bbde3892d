// SPDX-License-Identifier: MIT
#include "app/startup/GuardedApplication.h"

#include "display/core/Spoken.h"

#include <QEvent>
#include <QMetaEnum>
#include <QWidget>
#include <cstdio>
#include <exception>

namespace app {

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    // The type is read before delivery, so the report never has to touch the event after an
    // exception has gone back through Qt's frames.
    const int type = event->type();
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        // The event's failure becomes one line for fail(), which reports only the first such line
        // and ignores the rest.
        fail(describe(type, receiver, error.what()));
    } catch (...) {
        fail(describe(type, receiver, "an unknown exception"));
    }
    // After a caught exception the event counts as not handled.
    return false;
}

std::string GuardedApplication::describe(int type, const QObject *receiver, const std::string &error)
{
    // valueToKey gives null for a type outside the enum, such as QEvent::User + 5, and the line
    // then says "type 1005".
    const char *name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    const std::string event = name ? name : "type " + std::to_string(type);
    QString target = QCoreApplication::translate("GuardedApplication", "an object");
    if (receiver) {
        const QString objectName = receiver->objectName();
        const QString className = QString::fromLatin1(receiver->metaObject()->className());
        target = objectName.isEmpty()
            ? QCoreApplication::translate("GuardedApplication", "a %1").arg(className)
            : QCoreApplication::translate("GuardedApplication", "a %1 named %2").arg(className, objectName);
        // The game's windows say which one they are by their caption.
        const auto *widget = qobject_cast<const QWidget *>(receiver);
        // The caption is added only when the top window has one, e.g. "a QPushButton named ok in
        // the window "Settings"".
        if (widget && !widget->window()->windowTitle().isEmpty())
            target = QCoreApplication::translate("GuardedApplication", "%1 in the window \"%2\"")
                         .arg(target, widget->window()->windowTitle());
    }
    return display::spoken(QCoreApplication::translate("GuardedApplication", "the %1 event of %2 failed: %3"), event,
                           target, error);
}

void GuardedApplication::fail(const std::string &line)
{
    // A second exception, thrown while the first one ends the program, returns here unreported.
    if (m_failed)
        return;
    m_failed = true;
    if (m_onFailure) {
        m_onFailure(line);
        return;
    }
    // This exit is QCoreApplication::exit: it asks the event loop to return 1, so notify still
    // returns first.
    std::fprintf(stderr, "%s: %s\n", qPrintable(applicationName()), line.c_str());
    std::fflush(stderr);
    exit(1);
}

} // namespace app
