// SPDX-License-Identifier: MIT
// The floor any Qt Widgets program stands on: one window of the play
// window's client size whose 15 ms timer sets its caption, as the physics
// tick sets the play window's caption. With --idle it has no timer: a
// window with nothing to do, the floor of the idle menu's wake-ups.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool idle = QApplication::arguments().contains(QStringLiteral("--idle"));
    QWidget window;
    window.resize(508, 379);
    window.setWindowTitle("Form1");
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        // A new text every tick, so the caption really changes.
        window.setWindowTitle(QString::number(ticks % 100));
    });
    if (!idle)
        timer.start(15);
    window.show();
    return QApplication::exec();
}
