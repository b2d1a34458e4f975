// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// The game's pictures as the window gets them: sizes, colours, and the pixel
// facts that make the pig, the circles, the arrows and the trunk what they are.

#include "platform/qt/drawing/pictures.h"
#include "screen/element.h"
#include "screen/layout.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <numbers>

using moko::Element;
namespace layout = moko::layout;

Q_DECLARE_METATYPE(moko::Element)

namespace {

constexpr QRgb cyan = qRgb(0, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb darkRed = qRgb(132, 0, 0);
constexpr QRgb yellow = qRgb(255, 255, 0);
constexpr QRgb face = qRgb(255, 181, 173);
constexpr QRgb shade = qRgb(255, 148, 173);
constexpr QRgb pale = qRgb(255, 222, 255);

QImage picture(Element e) { return moko::pictureOf(e).convertToFormat(QImage::Format_ARGB32); }

#define LOAD(var, element)               \
    const QImage var = picture(element); \
    QVERIFY2(!var.isNull(), "the picture does not load")

QRect placed(Element e)
{
    const auto& item = layout::item(e);
    return {layout::pixels(item.left), layout::pixels(item.top), layout::pixels(item.width),
            layout::pixels(item.height)};
}

QString where(int x, int y) { return QStringLiteral("at column %1, row %2").arg(x).arg(y); }

// The bounding box of the pixels of one colour inside a region.
QRect boxOf(const QImage& image, const QRect& region, QRgb colour)
{
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixel(x, y) == colour) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void sizeAndColours_data();
    void sizeAndColours();
    void indicatorHasNoPicture();
    void sceneryCoversTheTrunk_data();
    void sceneryCoversTheTrunk();
    void pigFaces();
    void blocks_data();
    void blocks();
    void outlines_data();
    void outlines();
    void hoovesOnTheTrunk_data();
    void hoovesOnTheTrunk();
    void discs_data();
    void discs();
    void arrows_data();
    void arrows();
    void barkLines_data();
    void barkLines();
    void trunkIsRedBetweenTheLines();
};

void PicturesTest::sizeAndColours_data()
{
    QTest::addColumn<Element>("element");
    QTest::addColumn<QList<QRgb>>("colours");

    const QList<QRgb> pig{black, darkRed, cyan, yellow, shade, face, pale};
    const QList<QRgb> arrow{black, red, cyan};
    QTest::newRow("Image2 treetop")
        << Element::Image2
        << QList<QRgb>{black, qRgb(0, 148, 0), qRgb(33, 148, 0), qRgb(74, 148, 0), qRgb(107, 148, 0), cyan};
    QTest::newRow("Image4 ground") << Element::Image4 << QList<QRgb>{black, qRgb(0, 181, 0), qRgb(107, 107, 0), cyan};
    QTest::newRow("Image1 trunk") << Element::Image1 << QList<QRgb>{darkRed, black};
    QTest::newRow("buta(0)") << Element::buta0 << pig;
    QTest::newRow("buta(1)") << Element::buta1 << pig;
    QTest::newRow("buta(2)") << Element::buta2 << pig;
    QTest::newRow("maru(0)") << Element::maru0 << QList<QRgb>{red, cyan};
    QTest::newRow("maru(1)") << Element::maru1 << QList<QRgb>{red, cyan};
    QTest::newRow("ya(0)") << Element::ya0 << arrow;
    QTest::newRow("ya(1)") << Element::ya1 << arrow;
    QTest::newRow("ya(2)") << Element::ya2 << arrow;
    QTest::newRow("ya(3)") << Element::ya3 << arrow;
}

// Each picture has its element's size, is opaque, and uses exactly the
// colours it is drawn in: every one of them, and no other.
void PicturesTest::sizeAndColours()
{
    QFETCH(Element, element);
    QFETCH(QList<QRgb>, colours);
    LOAD(image, element);

    QCOMPARE(image.size(), placed(element).size());
    QSet<QRgb> used;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            QVERIFY2(qAlpha(pixel) == 255, qPrintable("see-through " + where(x, y)));
            QVERIFY2(colours.contains(pixel),
                     qPrintable(QStringLiteral("colour %1 ").arg(pixel, 8, 16, QLatin1Char('0')) + where(x, y)));
            used.insert(pixel);
        }
    QCOMPARE(used, QSet<QRgb>(colours.begin(), colours.end()));
}

void PicturesTest::indicatorHasNoPicture() { QVERIFY(moko::pictureOf(Element::houkou).isNull()); }

void PicturesTest::sceneryCoversTheTrunk_data()
{
    QTest::addColumn<Element>("element");
    QTest::addColumn<Element>("standsAs");

    QTest::newRow("treetop over the top of the trunk") << Element::Image2 << Element::Image2;
    QTest::newRow("ground over the foot of the trunk") << Element::Image4 << Element::Image4;
    QTest::newRow("pig hugging the trunk") << Element::buta0 << Element::buta0;
    QTest::newRow("alarmed pig hugging the trunk") << Element::buta1 << Element::buta0;
}

// The pictures are opaque and painted over the trunk, so where they overlap
// it a single cyan pixel would punch a hole in the tree.
void PicturesTest::sceneryCoversTheTrunk()
{
    QFETCH(Element, element);
    QFETCH(Element, standsAs);
    LOAD(image, element);

    const QRect at = placed(standsAs);
    const QRect overlap = at.intersected(placed(Element::Image1)).translated(-at.topLeft());
    QVERIFY(!overlap.isEmpty());
    for (int y = overlap.top(); y <= overlap.bottom(); ++y)
        for (int x = overlap.left(); x <= overlap.right(); ++x)
            QVERIFY2(image.pixel(x, y) != cyan, qPrintable("sky over the trunk " + where(x, y)));
}

// buta(2) restores buta(0), and the alarmed face buta(1) changes only rows 9 to 17.
void PicturesTest::pigFaces()
{
    LOAD(pig, Element::buta0);
    LOAD(stock, Element::buta2);
    LOAD(alarmed, Element::buta1);

    QCOMPARE(stock, pig);
    bool changed = false;
    for (int y = 0; y < pig.height(); ++y)
        for (int x = 0; x < pig.width(); ++x) {
            if (y >= 9 && y <= 17)
                changed |= alarmed.pixel(x, y) != pig.pixel(x, y);
            else
                QVERIFY2(alarmed.pixel(x, y) == pig.pixel(x, y), qPrintable("alarmed face differs " + where(x, y)));
        }
    QVERIFY(changed);
}

void PicturesTest::blocks_data()
{
    QTest::addColumn<Element>("element");
    QTest::addColumn<QRect>("block");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<bool>("exact");  // no pixel of the colour right around it

    QTest::newRow("buta(0) left eye 2x3") << Element::buta0 << QRect(6, 6, 2, 3) << black << true;
    QTest::newRow("buta(0) right eye 2x3") << Element::buta0 << QRect(24, 6, 2, 3) << black << true;
    QTest::newRow("buta(0) left nostril 2x2") << Element::buta0 << QRect(11, 13, 2, 2) << black << true;
    QTest::newRow("buta(0) right nostril 2x2") << Element::buta0 << QRect(19, 13, 2, 2) << black << true;
    QTest::newRow("buta(0) pale snout between the nostrils") << Element::buta0 << QRect(13, 11, 6, 6) << pale << false;
    QTest::newRow("buta(1) left block 5x4") << Element::buta1 << QRect(8, 12, 5, 4) << black << true;
    QTest::newRow("buta(1) right block 5x4") << Element::buta1 << QRect(19, 12, 5, 4) << black << true;
    QTest::newRow("buta(1) oval filled with the face") << Element::buta1 << QRect(13, 10, 6, 7) << face << false;
}

void PicturesTest::blocks()
{
    QFETCH(Element, element);
    QFETCH(QRect, block);
    QFETCH(QRgb, colour);
    QFETCH(bool, exact);
    LOAD(image, element);

    const QRect ring = block.adjusted(-1, -1, 1, 1);
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x = ring.left(); x <= ring.right(); ++x) {
            if (block.contains(x, y))
                QVERIFY2(image.pixel(x, y) == colour, qPrintable("missing " + where(x, y)));
            else if (exact)
                QVERIFY2(image.pixel(x, y) != colour, qPrintable("block too big " + where(x, y)));
        }
}

void PicturesTest::outlines_data()
{
    QTest::addColumn<Element>("element");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QRect>("box");  // of the black pixels in the region

    QTest::newRow("buta(0) snout: columns 7-24, rows 10-17")
        << Element::buta0 << QRect(QPoint(5, 9), QPoint(26, 18)) << QRect(QPoint(7, 10), QPoint(24, 17));
    QTest::newRow("buta(1) oval sides: columns 3-28")
        << Element::buta1 << QRect(QPoint(2, 10), QPoint(29, 16)) << QRect(QPoint(3, 10), QPoint(28, 16));
    QTest::newRow("buta(1) oval top and bottom: rows 9-17")
        << Element::buta1 << QRect(QPoint(8, 9), QPoint(23, 18)) << QRect(QPoint(8, 9), QPoint(23, 17));
}

// The snout and the alarmed oval: where their black outlines reach, looked at
// inside a region one pixel larger than the shape where the face allows it.
void PicturesTest::outlines()
{
    QFETCH(Element, element);
    QFETCH(QRect, region);
    QFETCH(QRect, box);
    LOAD(image, element);

    QCOMPARE(boxOf(image, region, black), box);
}

void PicturesTest::hoovesOnTheTrunk_data()
{
    QTest::addColumn<Element>("element");
    QTest::newRow("buta(0)") << Element::buta0;
    QTest::newRow("buta(1)") << Element::buta1;
}

// The left edge is trunk, dark red, except for the yellow hooves in rows 18-20
// and 27-29, and there is no yellow in any other row.
void PicturesTest::hoovesOnTheTrunk()
{
    QFETCH(Element, element);
    LOAD(image, element);

    for (int y = 0; y < image.height(); ++y) {
        const bool hoof = (y >= 18 && y <= 20) || (y >= 27 && y <= 29);
        QVERIFY2(image.pixel(0, y) == (hoof ? yellow : darkRed), qPrintable(where(0, y)));
        if (!hoof)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(image.pixel(x, y) != yellow, qPrintable("yellow " + where(x, y)));
    }
}

void PicturesTest::discs_data()
{
    QTest::addColumn<Element>("element");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("diameter");

    QTest::newRow("maru(1) small") << Element::maru1 << QRect(QPoint(10, 9), QPoint(22, 21)) << 13;
    QTest::newRow("maru(0) large") << Element::maru0 << QRect(QPoint(4, 4), QPoint(27, 27)) << 24;
}

// A round, filled red disc exactly in its box: each row of it one unbroken run,
// the same seen from every side, and about as much red as a circle holds.
void PicturesTest::discs()
{
    QFETCH(QRect, box);
    QFETCH(int, diameter);
    QFETCH(Element, element);
    LOAD(image, element);

    QCOMPARE(boxOf(image, image.rect(), red), box);
    QCOMPARE(box.width(), diameter);
    QCOMPARE(box.height(), diameter);

    int area = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        int runs = 0;
        for (int x = box.left(); x <= box.right(); ++x) {
            const bool in = image.pixel(x, y) == red;
            area += in;
            runs += in && (x == box.left() || image.pixel(x - 1, y) != red);
            const int u = x - box.left(), v = y - box.top(), last = diameter - 1;
            const QPoint mirrors[] = {{last - u, v}, {u, last - v}, {v, u}};
            for (const QPoint& m : mirrors)
                QVERIFY2((image.pixel(box.topLeft() + m) == red) == in, qPrintable("lopsided " + where(x, y)));
        }
        QVERIFY2(runs == 1, qPrintable(QStringLiteral("row %1 is not one run").arg(y)));
    }
    const double circle = std::numbers::pi * diameter * diameter / 4;
    QVERIFY2(std::abs(area - circle) < 0.06 * circle, qPrintable(QStringLiteral("area %1").arg(area)));
}

void PicturesTest::arrows_data()
{
    QTest::addColumn<Element>("element");
    QTest::addColumn<int>("direction");

    QTest::newRow("ya(0) points left") << Element::ya0 << 0;
    QTest::newRow("ya(1) points up") << Element::ya1 << 1;
    QTest::newRow("ya(2) points right") << Element::ya2 << 2;
    QTest::newRow("ya(3) points down") << Element::ya3 << 3;
}

// Every arrow is checked as if it were turned to point left: column c, row r of
// that view. Pointing left: the apex on column 0 over rows 13-18, the head
// widening to its base on column 15 over all 32 rows, the shaft over rows
// 10-21 from there to column 31; red inside a black outline one pixel thick.
void PicturesTest::arrows()
{
    QFETCH(Element, element);
    QFETCH(int, direction);
    LOAD(image, element);

    const auto spot = [direction](int c, int r) {
        switch (direction) {
        case 0: return QPoint(c, r);
        case 1: return QPoint(r, c);
        case 2: return QPoint(31 - c, r);
        default: return QPoint(r, 31 - c);
        }
    };
    const auto inside = [](int c, int r) { return c >= 0 && c < 32 && r >= 0 && r < 32; };
    const auto ink = [&](int c, int r) { return inside(c, r) && image.pixel(spot(c, r)) != cyan; };
    const auto inkRows = [&](int c) {
        QList<int> rows;
        for (int r = 0; r < 32; ++r)
            if (ink(c, r)) rows << r;
        return rows;
    };
    const auto span = [](int from, int to) {
        QList<int> rows;
        for (int r = from; r <= to; ++r) rows << r;
        return rows;
    };

    QCOMPARE(inkRows(0), span(13, 18));
    int top = 13;
    for (int c = 1; c <= 15; ++c) {
        const QList<int> rows = inkRows(c);
        QVERIFY2(!rows.isEmpty() && rows.first() <= top, qPrintable(QStringLiteral("head column %1").arg(c)));
        top = rows.first();
        QCOMPARE(rows, span(top, 31 - top));
    }
    QCOMPARE(top, 0);
    for (int c = 16; c < 32; ++c) QCOMPARE(inkRows(c), span(10, 21));

    for (int c = 0; c < 32; ++c)
        for (int r = 0; r < 32; ++r) {
            if (!ink(c, r)) continue;
            const QPoint p = spot(c, r);
            const bool rim = !ink(c - 1, r) || !ink(c + 1, r) || !ink(c, r - 1) || !ink(c, r + 1);
            bool deep = true;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr) deep &= ink(c + dc, r + dr);
            if (rim) QVERIFY2(image.pixel(p) == black, qPrintable("no outline " + where(p.x(), p.y())));
            if (deep) QVERIFY2(image.pixel(p) == red, qPrintable("not red " + where(p.x(), p.y())));
        }
}

void PicturesTest::barkLines_data()
{
    QTest::addColumn<int>("row");
    for (int row : {40, 80, 120, 160}) QTest::addRow("row %d", row) << row;
}

// A black line two or three pixels high across the trunk, dark red above and below.
void PicturesTest::barkLines()
{
    QFETCH(int, row);
    LOAD(trunk, Element::Image1);

    for (int x = 0; x < trunk.width(); ++x) {
        QVERIFY2(trunk.pixel(x, row - 1) == darkRed, qPrintable(where(x, row - 1)));
        QVERIFY2(trunk.pixel(x, row) == black, qPrintable(where(x, row)));
        QVERIFY2(trunk.pixel(x, row + 1) == black, qPrintable(where(x, row + 1)));
        QVERIFY2(trunk.pixel(x, row + 3) == darkRed, qPrintable(where(x, row + 3)));
    }
}

void PicturesTest::trunkIsRedBetweenTheLines()
{
    LOAD(trunk, Element::Image1);

    for (int y = 0; y < trunk.height(); ++y) {
        if (y >= 40 && y % 40 <= 2 && y < 163) continue;
        for (int x = 0; x < trunk.width(); ++x) QVERIFY2(trunk.pixel(x, y) == darkRed, qPrintable(where(x, y)));
    }
}

QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
