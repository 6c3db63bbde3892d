// SPDX-License-Identifier: MIT
// The floor any Qt Widgets program stands on: one window of the play
// window's client size whose 15 ms timer sets its caption, as the physics
// tick sets the play window's caption.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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
    timer.start(15);
    window.show();
    return QApplication::exec();
}
