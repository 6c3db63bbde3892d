// SPDX-License-Identifier: MIT
#pragma once

#include "app/startup/Messages.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace app {

// What the player asked hopsel for; an empty name: not asked.
struct Options
{
    QString record;
    QString playBack;
};

// The arguments as text; nothing when one is not UTF-8 (said), since
// such a file name would come back from the text as another name.
std::optional<QStringList> argumentsOf(int argc, char *argv[], const Messages &messages);

// The options, or the status to end with at once (help, version, a
// mistake, said in one line). Read before Qt starts: none of it needs a
// display.
std::variant<Options, int> readOptions(const QStringList &arguments, const Messages &messages);

} // namespace app
