// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

// The default QLocale set for as long as it lives, the one before put back
// after: the program's start-up sets it to the player's language, and Qt
// hands out each language's resources by it.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale &locale)
        : m_before(QLocale())
    {
        QLocale::setDefault(locale);
    }
    ~DefaultLocale() { QLocale::setDefault(m_before); }
    DefaultLocale(const DefaultLocale &) = delete;
    DefaultLocale &operator=(const DefaultLocale &) = delete;

private:
    QLocale m_before;
};
