// SPDX-License-Identifier: MIT
#include "display/access/AccessibleSource.h"

#include <QAccessible>
#include <QObject>

namespace display {

namespace {

QAccessibleInterface *interfaceFor(const QString &, QObject *object)
{
    if (auto *source = dynamic_cast<AccessibleSource *>(object))
        return source->makeAccessibleInterface();
    return nullptr;
}

} // namespace

void AccessibleSource::installFactory()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(interfaceFor);
}

} // namespace display
