// SPDX-License-Identifier: MIT
#pragma once

#include "app/language/Language.h"

#include <QProcessEnvironment>

// The game's language read from a made-up environment, as it reads the
// real one.
inline app::Language::Environment lookupIn(const QProcessEnvironment &environment)
{
    return [environment](const char *name) { return environment.value(QString::fromLatin1(name)); };
}
