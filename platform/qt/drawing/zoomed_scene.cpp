// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/drawing/zoomed_scene.h"

#include "platform/qt/drawing/pictures.h"
#include "platform/qt/drawing/pixel_art.h"
#include "screen/layout.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace moko {

ZoomedScene::ZoomedScene()
{
    for (const layout::Item& item : layout::items) {
        if (item.kind != layout::Kind::Picture) continue;
        const QRect table = Zoom::tableRect(item);
        placed_[static_cast<std::size_t>(item.element)] = {
            item.picture.empty() ? std::nullopt : std::optional(item.element), table.topLeft(), table.size()};
        paintOrder_.push_back(item.element);
    }
    std::ranges::stable_sort(paintOrder_, {}, [](Element e) { return layout::item(e).layer; });
}

void ZoomedScene::fit(QSize size, double ratio)
{
    const int before = zoom_.factor();
    zoom_.fit(size, ratio);
    if (zoom_.factor() == before) return;
    pictures_ = {};
    made_ = {};
}

ZoomedScene::Placed* ZoomedScene::placed(Element element)
{
    const auto i = static_cast<std::size_t>(element);
    if (i >= placed_.size() || layout::items[i].kind != layout::Kind::Picture) return nullptr;
    return &placed_[i];
}

const ZoomedScene::Placed* ZoomedScene::placed(Element element) const
{
    return const_cast<ZoomedScene*>(this)->placed(element);
}

QRect ZoomedScene::place(Element element) const
{
    const Placed* p = placed(element);
    if (!p) return {};
    return QRect(QPoint(static_cast<int>(std::lround(p->at.x())), static_cast<int>(std::lround(p->at.y()))), p->size);
}

QRect ZoomedScene::copyPicture(Element source, Element target)
{
    Placed* to = placed(target);
    const Placed* from = placed(source);
    if (!to || !from || to->shows == from->shows) return {};
    to->shows = from->shows;
    return zoom_.toWindow(place(target));
}

QRect ZoomedScene::moveTo(Element element, QPointF at)
{
    const QRect before = place(element);
    if (Placed* p = placed(element)) p->at = at;
    return before;
}

const QPixmap& ZoomedScene::picture(Element own) const
{
    // Enlarged once and kept, a picture holds the zoom squared times its
    // pixels (the trunk 574 KiB at zoom 7). The title paints each picture
    // once, so each is enlarged as it is painted; one painted again is one
    // that play repaints (the pig, the indicator and the trunk they pass
    // over), and is kept enlarged from then on. The wide treetop and ground,
    // which play all but never repaints, are always enlarged as painted.
    constexpr int keptEnlargedUpTo = 64 * 64;
    const auto i = static_cast<std::size_t>(own);
    QPixmap& picture = pictures_[i];
    if (!made_[i]) {
        // Read at zoom 1 in the form the screen paints fastest, then enlarged in that form.
        picture = QPixmap::fromImage(pictureOf(own));
        enlargedWhenPainted_[i] = zoom_.factor() > 1 && !picture.isNull();
        made_[i] = true;
    } else if (enlargedWhenPainted_[i] && picture.width() * picture.height() <= keptEnlargedUpTo) {
        picture = QPixmap::fromImage(enlarged(picture.toImage(), zoom_.factor()), Qt::NoFormatConversion);
        enlargedWhenPainted_[i] = false;
    }
    return picture;
}

QRegion ZoomedScene::beginPaint(QPainter& painter, const QRegion& dirty, QSize size) const
{
    const QRegion device = paintInDevicePixels(painter, dirty, zoom_.ratio());
    const QRegion margins = zoom_.margins(size) & device;
    fillRegion(painter, margins, marginColour());
    fillRegion(painter, device - margins, skyColour());
    return device;
}

QColor ZoomedScene::skyColour()
{
    const layout::Rgb sky = layout::window.background;
    return QColor(sky.red, sky.green, sky.blue);
}

void ZoomedScene::paintPictures(QPainter& painter, const QRegion& dirty) const
{
    // A picture that reaches past the scene's edge (the ground) is cut there,
    // as the window's edge cuts it at zoom 1, and leaves the margins alone.
    const QRect scene = zoom_.toDevice(QRect(QPoint(0, 0), Zoom::scene()));
    // Pixel art, never smoothed.
    for (Element element : paintOrder_) {
        const Placed& p = placed_[static_cast<std::size_t>(element)];
        if (!p.shows) continue;
        const QRect at = zoom_.toDevice(place(element));
        // The pictures kept off the scene for the rules to copy from are
        // never read or enlarged until one is shown.
        if (!dirty.intersects(at & scene)) continue;
        const QPixmap& shown = picture(*p.shows);
        const int enlarge = enlargedWhenPainted_[static_cast<std::size_t>(*p.shows)] ? zoom_.factor() : 1;
        paintPicture(painter, shown, enlarge, at, dirty & scene);
    }
}

}  // namespace moko
