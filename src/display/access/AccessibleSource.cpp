// SPDX-License-Identifier: MIT
#include "display/access/AccessibleSource.h"

#include "display/access/EntryListAccessible.h"
#include "display/access/FormAccessible.h"
#include "display/core/AccessibleEntries.h"
#include "display/core/DescribedWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QObject>
#include <QWidget>

#include <memory>
#include <variant>

namespace display {

namespace {

// The interface a description asks for. Each is handed straight to Qt's
// accessibility cache, which owns it and deletes it with the widget.
class InterfaceMaker
{
public:
    explicit InterfaceMaker(QWidget &widget)
        : m_widget(widget)
    {
    }

    QAccessibleInterface *operator()(std::monostate) const { return nullptr; }
    QAccessibleInterface *operator()(AccessibleWindow) const
    {
        return std::make_unique<FormAccessible>(m_widget).release();
    }
    QAccessibleInterface *operator()(std::reference_wrapper<const AccessibleEntries> entries) const
    {
        return std::make_unique<EntryListAccessible>(m_widget, entries.get()).release();
    }
    QAccessibleInterface *operator()(const AccessiblePicture &picture) const
    {
        // Without a name Qt's own interface is as good.
        if (picture.name.empty())
            return nullptr;
        // QAccessibleWidget's destructor is Qt's alone to call.
        return new QAccessibleWidget(&m_widget, QAccessible::Graphic, QString::fromStdString(picture.name));
    }

private:
    QWidget &m_widget;
};

QAccessibleInterface *interfaceFor(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    const auto *described = dynamic_cast<const DescribedWidget *>(object);
    if (!widget || !described)
        return nullptr;
    return std::visit(InterfaceMaker(*widget), described->accessibleKind());
}

} // namespace

void AccessibleSource::installFactory()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(interfaceFor);
}

} // namespace display
