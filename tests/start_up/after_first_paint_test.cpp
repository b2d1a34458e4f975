// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/start_up/after_first_paint.h"

#include <QWidget>
#include <QtTest>

namespace {

// Checks that the callback given to AfterFirstPaint runs a single time, and not before the
// window's first paint event: the window counts its paint events and the callback notes the count
// it finds.
class CountedPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

class AfterFirstPaintTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnceTheWindowHasBeenPainted()
    {
        CountedPaints window;
        window.resize(40, 30);
        int runs = 0;
        // No paint count can be -1, so a callback that never ran differs from one that ran before
        // any paint.
        int paintsBeforeRun = -1;
        const moko::AfterFirstPaint after(window, [&] {
            ++runs;
            paintsBeforeRun = window.paints;
        });

        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);  // not shown yet

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(runs, 1);
        QCOMPARE(paintsBeforeRun, 1);

        window.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(AfterFirstPaintTest)
#include "after_first_paint_test.moc"
