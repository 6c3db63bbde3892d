// SPDX-License-Identifier: MIT
// The start-up tests make their own application object where they need
// one: the guard's tests each a GuardedApplication of their own.
#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
