// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/surface.h"

#include <string_view>

// Small handles that let the rules speak of the window's elements by name,
// e.g. houkou.takePicture(ya[dir]); each forwards to the windowing layer.
namespace moko {

class ElementHandle {
public:
    ElementHandle(Surface& surface, Element element) : surface_(&surface), element_(element) {}
    Element element() const { return element_; }

protected:
    Surface& surface() const { return *surface_; }

private:
    Surface* surface_;
    Element element_;
};

class Picture : public ElementHandle {
public:
    using ElementHandle::ElementHandle;
    void takePicture(const Picture& source) const { surface().copyPicture(source.element(), element()); }
    void move(double left, double top) const { surface().move(element(), left, top); }
};

class Control : public ElementHandle {
public:
    using ElementHandle::ElementHandle;
    void show() const { surface().setVisible(element(), true); }
    void hide() const { surface().setVisible(element(), false); }
};

class Label : public ElementHandle {
public:
    using ElementHandle::ElementHandle;
    void setCaption(std::string_view caption) const { surface().setCaption(element(), caption); }
};

// The window itself, or the help panel: both keep the lines written on them.
class TextSurface : public Control {
public:
    using Control::Control;
    void setTextPosition(double x, double y) const { surface().setTextPosition(element(), x, y); }
    void print(std::string_view line) const { surface().writeLine(element(), line); }
};

class Timer : public ElementHandle {
public:
    using ElementHandle::ElementHandle;
    void setPeriod(int milliseconds) const { surface().setTimerPeriod(milliseconds); }
};

}  // namespace moko
