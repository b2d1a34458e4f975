// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/qt/text/text_layer.h"

#include <QWidget>

namespace moko {

// The help panel: a plain surface that keeps the lines written on it.
class Panel : public QWidget {
public:
    Panel(QWidget* parent, QColor background, int width);

    TextLayer& text() { return text_; }
    const TextLayer& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    TextLayer text_;
};

}  // namespace moko
