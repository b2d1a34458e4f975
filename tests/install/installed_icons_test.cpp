// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// The installed icon theme files: one per size, each square, on a transparent
// background, and each an exact whole-number enlargement of the drawing it
// comes from, pixel for pixel (no smoothing, no shift).
//   installed_icons_test HICOLOR_DIR ID DRAWINGS_DIR

#include <QColor>
#include <QImage>
#include <QString>
#include <QtTest>

namespace {

QString hicolor;
QString id;
QString drawings;

class InstalledIcons : public QObject {
    Q_OBJECT

private slots:
    void eachSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("drawn");
        // Drawn at each size up to 64; the larger ones the 64 enlarged.
        const std::pair<int, int> sizes[] = {{16, 16}, {22, 22}, {24, 24},  {32, 32},
                                             {48, 48}, {64, 64}, {128, 64}, {256, 64}};
        for (auto [size, drawn] : sizes) QTest::addRow("%dx%d", size, size) << size << drawn;
    }

    void eachSize()
    {
        QFETCH(int, size);
        QFETCH(int, drawn);
        const QImage icon = QImage(QStringLiteral("%1/%2x%2/apps/%3.png").arg(hicolor).arg(size).arg(id))
                                .convertToFormat(QImage::Format_ARGB32);
        const QImage drawing =
            QImage(QStringLiteral("%1/pig-%2.xpm").arg(drawings).arg(drawn)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!icon.isNull(), "the icon file cannot be read");
        QVERIFY2(!drawing.isNull(), "the drawing cannot be read");
        QCOMPARE(drawing.size(), QSize(drawn, drawn));
        QCOMPARE(icon.size(), QSize(size, size));

        const int scale = size / drawn;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb want = drawing.pixel(x / scale, y / scale);
                const QRgb got = icon.pixel(x, y);
                // Fully transparent pixels may carry any colour.
                if (qAlpha(want) == 0 && qAlpha(got) == 0) continue;
                if (got != want) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, the drawing has %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(got, 8, 16, QLatin1Char('0'))
                                         .arg(want, 8, 16, QLatin1Char('0'))));
                }
            }
        }
    }

    // The drawings themselves: the face on transparency, with neither the
    // sprite's cyan background nor half-transparent edges, each drawn anew.
    void drawnPictures_data()
    {
        QTest::addColumn<int>("drawn");
        for (int drawn : {16, 22, 24, 32, 48, 64}) QTest::addRow("%d", drawn) << drawn;
    }

    void drawnPictures()
    {
        QFETCH(int, drawn);
        const QImage drawing =
            QImage(QStringLiteral("%1/pig-%2.xpm").arg(drawings).arg(drawn)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!drawing.isNull());
        int opaque = 0;
        for (int y = 0; y < drawn; ++y) {
            for (int x = 0; x < drawn; ++x) {
                const QRgb pixel = drawing.pixel(x, y);
                QVERIFY2(qAlpha(pixel) == 0 || qAlpha(pixel) == 255, "half-transparent pixel");
                if (qAlpha(pixel) == 0) continue;
                ++opaque;
                QVERIFY2(QColor(pixel) != QColor(Qt::cyan), "the sprite's cyan background");
            }
        }
        for (QPoint corner : {QPoint(0, 0), QPoint(drawn - 1, 0), QPoint(0, drawn - 1), QPoint(drawn - 1, drawn - 1)})
            QCOMPARE(qAlpha(drawing.pixel(corner)), 0);
        // A face, not a speck: at least half the square is the pig.
        QVERIFY2(opaque * 2 >= drawn * drawn, qPrintable(QString::number(opaque)));
        // Drawn at its size, not a smaller drawing enlarged: for every block
        // size that divides it, some block holds more than one colour.
        for (int block = 2; block <= drawn / 8; ++block) {
            if (drawn % block != 0) continue;
            bool blocky = true;
            for (int y = 0; y < drawn && blocky; ++y) {
                for (int x = 0; x < drawn && blocky; ++x)
                    blocky = drawing.pixel(x, y) == drawing.pixel(x - x % block, y - y % block);
            }
            QVERIFY2(!blocky, qPrintable(QStringLiteral("a %1 pixel drawing enlarged").arg(drawn / block)));
        }
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fputs("usage: installed_icons_test HICOLOR_DIR ID DRAWINGS_DIR\n", stderr);
        return 2;
    }
    hicolor = QString::fromLocal8Bit(argv[1]);
    id = QString::fromLocal8Bit(argv[2]);
    drawings = QString::fromLocal8Bit(argv[3]);
    InstalledIcons test;
    return QTest::qExec(&test, 1, argv);
}

#include "installed_icons_test.moc"
