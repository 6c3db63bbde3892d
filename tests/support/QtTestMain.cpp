// SPDX-License-Identifier: MIT
// Runs the test cases inside a QApplication on Qt's offscreen platform, so
// windows and surfaces are real without a display.
#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The cases see the game in English and the C locale, whatever the
    // developer's desktop speaks; a test of a language chooses it itself.
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
