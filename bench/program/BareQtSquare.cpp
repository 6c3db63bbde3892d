// SPDX-License-Identifier: MIT
// The latency yardstick of a plain Qt Widgets program: one widget of the
// play window's client size that repaints itself on a 1/64 s timer, as a
// game loop does, showing a dark square. A key-down moves the square to its
// other place but asks for no repaint; the next tick repaints
// (QWidget::update()), as the game's physics tick shows a key. The timer keeps the game's grid: a single-shot precise QTimer
// re-armed for the next point of 1/64 s from the start.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace {

// The square's two places, in window pixels; the latency benchmark
// (latency.py) reads them from the screen.
constexpr QRect LeftPlace(60, 60, 50, 50);
constexpr QRect RightPlace(120, 60, 50, 50);
constexpr double Period = 1000.0 / 64.0; // ms

class SquareWidget : public QWidget
{
public:
    SquareWidget()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, this, &SquareWidget::tick);
        m_clock.start();
        armTimer();
    }

protected:
    void keyPressEvent(QKeyEvent *) override { m_right = !m_right; }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(m_right ? RightPlace : LeftPlace, Qt::black);
    }

private:
    void tick()
    {
        ++m_tick;
        armTimer();
        update();
    }

    void armTimer()
    {
        const double now = static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
        double due = static_cast<double>(m_tick + 1) * Period;
        if (due <= now) {
            // Fell behind: go on from the next point of the grid.
            m_tick = static_cast<long>(std::floor(now / Period));
            due = static_cast<double>(m_tick + 1) * Period;
        }
        m_timer.start(static_cast<int>(std::ceil(due - now)));
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    long m_tick = 0;
    bool m_right = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SquareWidget window;
    window.resize(508, 379);
    window.setWindowTitle("bare Qt square");
    window.show();
    return QApplication::exec();
}
