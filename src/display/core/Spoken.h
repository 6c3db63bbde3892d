// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <concepts>
#include <string>

namespace display {

// Words a person reads or hears, as the std::string the game passes on:
// `translated` is the sentence in the player's language, translated where
// it is written (QCoreApplication::translate, where lupdate finds it), and
// the arguments fill its %1, %2, ... in one pass, so text in an argument
// is never taken for a place holder.
inline QString spokenArgument(const std::string &text)
{
    return QString::fromStdString(text);
}

inline QString spokenArgument(const QString &text)
{
    return text;
}

template<std::integral Number> QString spokenArgument(Number number)
{
    return QString::number(number);
}

template<typename... Arguments> std::string spoken(const QString &translated, const Arguments &...arguments)
{
    if constexpr (sizeof...(Arguments) == 0)
        return translated.toStdString();
    else
        return translated.arg(spokenArgument(arguments)...).toStdString();
}

} // namespace display
