// SPDX-License-Identifier: MIT
#include "display/core/DisplayError.h"

namespace display {

// Defines the logging category the header declares, so reportSkipped() and the program's message
// handler share it.
Q_LOGGING_CATEGORY(lcFailure, "hopsel.failure")

void reportSkipped(const PictureError &error)
{
    // noquote() keeps QDebug from wrapping the message in quotation marks.
    qCWarning(lcFailure).noquote() << QString::fromStdString(error.what());
}

} // namespace display
