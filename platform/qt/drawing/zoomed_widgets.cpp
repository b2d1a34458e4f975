// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/drawing/zoomed_widgets.h"

#include "platform/qt/drawing/layout_widgets.h"
#include "platform/qt/drawing/zoom.h"
#include "platform/qt/text/game_fonts.h"
#include "platform/qt/text/text_layer.h"
#include "screen/layout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace moko {

namespace {

// Widgets count Qt's device-independent pixels: a font fitted in device
// pixels is as large on them at the desktop's scale.
QFont onWidgets(QFont font, double ratio)
{
    if (ratio != 1 && font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() / ratio))));
    }
    return font;
}

}  // namespace

void placeWidgetsAtZoom(const Zoom& zoom, const GameFonts& atOne, LayoutWidgets& widgets, TextLayer& windowText,
                        TextLayer& panelText)
{
    const GameFonts shown = atOne.atZoom(zoom.factor());
    const auto widget = [&widgets](Element element) { return widgets.find(element); };
    // The buttons take the window's font, the panel's button the panel's.
    QWidget* window = widget(Element::start)->window();
    window->setFont(onWidgets(shown.buttons, zoom.ratio()));
    widget(Element::Picture1)->setFont(onWidgets(shown.panel, zoom.ratio()));
    // The window paints the label: a new font or place shows at its next paint.
    const layout::Item& label = layout::item(Element::Label1);
    widgets.timeLabel().show(zoom.toDevice(Zoom::tableRect(label)), shown.label, shown.labelIndent);
    window->update(zoom.place(label));
    for (const layout::Item& item : layout::items) {
        if (QWidget* placed = widget(item.element)) placed->setGeometry(zoom.place(item));
    }

    // A line keeps the font it was written in: each of the fonts at zoom 1
    // stands for its fitted self, and one from before a change of fonts for
    // itself enlarged.
    const auto fontAt = [atOne, shown, factor = zoom.factor()](const QFont& font) {
        if (font == atOne.score) return shown.score;
        if (font == atOne.panel) return shown.panel;
        QFont enlarged = font;
        if (font.pixelSize() > 0) enlarged.setPixelSize(font.pixelSize() * factor);
        return enlarged;
    };
    windowText.setZoom(zoom.factor(), zoom.origin(), fontAt);
    panelText.setZoom(zoom.factor(), QPoint(), fontAt);
}

}  // namespace moko
