// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/drawing/layout_widgets.h"

#include "platform/qt/drawing/panel.h"
#include "platform/qt/input/button.h"
#include "platform/qt/translations/shown_text.h"
#include "screen/layout.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace moko {

namespace {

QColor colour(layout::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

Button* newButton(Element element, QWidget* parent)
{
    return new Button(shownText(layout::item(element).caption), parent);
}

}  // namespace

// The constructor body runs in a fixed order: the loop looks the widgets up through find(), so
// they must exist by then, and focus_ takes their pointers, so it is set last. Each widget has the
// window or the help panel as its Qt parent, which deletes it; this class holds plain pointers.
LayoutWidgets::LayoutWidgets(QWidget& window)
    : timeLabel_(shownText(layout::item(Element::Label1).caption),
                 colour(layout::item(Element::Label1).background.value_or(layout::window.background)))
{
    const layout::Item& panel = layout::item(Element::Picture1);
    helpPanel_ =
        new Panel(&window, colour(panel.background.value_or(layout::window.background)), layout::pixels(panel.width));
    helpPanel_->setAccessibleName(shownText(layout::item(Element::aso).caption));  // named for its button
    // A child of the panel, not of the window, so it shows, hides and moves with the panel.
    back_ = newButton(Element::Command1, helpPanel_);
    back_->setCancel(true);  // Escape on the help page
    howToPlay_ = newButton(Element::aso, &window);
    start_ = newButton(Element::start, &window);
    window.setAccessibleDescription(timeLabel_.text());  // what the title shows painted

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const layout::Item& item : layout::items) {
        QWidget* widget = find(item.element);
        if (!widget) continue;
        // The name is passed with its length, so it needs no terminating null.
        widget->setObjectName(QString::fromUtf8(item.name.data(), static_cast<qsizetype>(item.name.size())));
        if (item.kind == layout::Kind::Button) tabOrder.emplace_back(item.tab, widget);
    }
    // The panel covers the buttons while it is open.
    helpPanel_->raise();
    // Pairs compare by tab number first and by pointer on a tie, so two buttons sharing a number
    // would have no fixed order.
    std::ranges::sort(tabOrder);
    // setTabOrder() links two widgets at a time: buttons a, b, c are chained as (a, b), then (b,
    // c). Starting at 1 skips an empty or single-entry list.
    for (std::size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    focus_ = KeyboardFocus(&window, start_, howToPlay_, helpPanel_, back_);
}

QWidget* LayoutWidgets::find(Element element) const
{
    switch (element) {
    case Element::Picture1: return helpPanel_;
    case Element::Command1: return back_;
    case Element::aso: return howToPlay_;
    case Element::start: return start_;
    default: return nullptr;
    }
}

// An element without a widget is ignored. The change goes through focus_ rather than straight to
// the widget, so that hiding a button can also move the keyboard.
void LayoutWidgets::showOrHide(Element element, bool visible)
{
    if (QWidget* widget = find(element)) focus_.showOrHide(widget, visible);
}

}  // namespace moko
