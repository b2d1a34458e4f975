// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/keys/keys_window.h"

#include "platform/qt/dialogs/dialog_zoom.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace moko {

namespace {

// Builds the dialog in which the player picks extra keys, and edits its own copy of the key map
// until the dialog closes. Clicking a direction's button sets capturing_; the application-wide
// event filter then sends the next key press to take(), which tries it on map_ and either ends the
// capture or shows why it was refused. The ready layouts and the arrows-alone button replace the
// whole map and end a capture too. After a change of map_ or capturing_, showMap() must run to
// bring the buttons up to date.
QString pressAKey() { return QCoreApplication::translate("KeysWindow", "キーを押してください (Esc で取り消し)"); }

// The pad flag goes back into the combination so that the pad's 8 and the plain 8 are shown under
// different names.
QString shownName(Key key)
{
    const Qt::KeyboardModifiers pad = key.keypad ? Qt::KeypadModifier : Qt::NoModifier;
    return QKeySequence(QKeyCombination(pad, static_cast<Qt::Key>(key.key))).toString(QKeySequence::NativeText);
}

}  // namespace

KeysWindow::KeysWindow(const KeyMap& map, QWidget* parent) : QDialog(parent), map_(map)
{
    setObjectName(QStringLiteral("keys"));
    setWindowTitle(QCoreApplication::translate("KeysWindow", "キー"));
    // At the size that goes with the game's zoom, before anything is measured.
    if (parent) fitToZoom(*this, *parent);
    auto* layout = new QVBoxLayout(this);
    // Broken into lines where the text says, between words: Japanese would
    // otherwise break anywhere, inside a word too.
    auto* intro = new QLabel(QCoreApplication::translate("KeysWindow",
                                                         "矢印キーのほかに、向きごとに\n"
                                                         "もう一つキーを選べます。\n"
                                                         "ボタンを押してから、使うキーを押してください。"));
    layout->addWidget(intro);

    auto* grid = new QGridLayout;
    for (Direction direction : directions) {
        const int row = static_cast<int>(index(direction));
        grid->addWidget(new QLabel(directionName(direction)), row, 0);
        auto* button = new QPushButton;
        // Wide enough for its request to press a key, so that the window does not jump.
        const QFontMetrics metrics = button->fontMetrics();
        // Two line heights are added for the button's own margins: a request 200 pixels wide at a
        // line height of 16 gives 232.
        button->setMinimumWidth(metrics.horizontalAdvance(pressAKey()) + 2 * metrics.height());
        button->setObjectName(QStringLiteral("key%1").arg(row));
        // Push buttons in a dialog are auto-default otherwise, and Enter would click the one with
        // the focus.
        button->setAutoDefault(false);
        // A refusal's line makes the Keys window taller; the key buttons keep their height.
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, [this, direction] { capture(direction); });
        keyButtons_[index(direction)] = button;
        grid->addWidget(button, row, 1);
    }
    layout->addLayout(grid);

    said_ = new QLabel;
    said_->setObjectName(QStringLiteral("said"));
    said_->setWordWrap(true);
    layout->addWidget(said_);

    auto* ready = new QHBoxLayout;
    const auto readyButton = [this, ready](const QString& text, auto action) {
        auto* button = new QPushButton(text);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        ready->addWidget(button);
    };
    readyButton(QStringLiteral("W A S D"), [this] { choose(Layout::Wasd); });
    readyButton(QStringLiteral("H J K L"), [this] { choose(Layout::Hjkl); });
    readyButton(QCoreApplication::translate("KeysWindow", "テンキー 8 4 6 2"), [this] { choose(Layout::NumberPad); });
    layout->addLayout(ready);
    auto* alone = new QPushButton(QCoreApplication::translate("KeysWindow", "矢印キーだけにする"));
    alone->setAutoDefault(false);
    connect(alone, &QPushButton::clicked, this, &KeysWindow::arrowsAlone);
    layout->addWidget(alone);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The map is not handed over here: the opener reads map() once the dialog has finished, and on
    // Cancel ignores it.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Needs all four key buttons to exist, since it sets the text of each.
    showMap();
    keyButtons_[0]->setFocus();
    // The key to use reaches the window whichever of its buttons holds the keyboard.
    qApp->installEventFilter(this);
}

QString KeysWindow::directionName(Direction direction)
{
    switch (direction) {
    case Direction::Left: return QCoreApplication::translate("KeysWindow", "左 ←");
    case Direction::Up: return QCoreApplication::translate("KeysWindow", "上 ↑");
    case Direction::Right: return QCoreApplication::translate("KeysWindow", "右 →");
    case Direction::Down: return QCoreApplication::translate("KeysWindow", "下 ↓");
    }
    return {};
}

QString KeysWindow::refusal() const { return said_->text(); }

void KeysWindow::capture(Direction direction)
{
    // Clicking another direction during a capture simply moves the capture there; map_ is
    // untouched until a key is accepted.
    capturing_ = direction;
    said_->clear();
    showMap();
}

void KeysWindow::stopCapturing()
{
    // The refusal's line is left alone; callers clear it themselves.
    capturing_.reset();
    showMap();
}

void KeysWindow::showMap()
{
    for (Direction direction : directions) {
        QPushButton* button = keyButtons_[index(direction)];
        const std::optional<Key> extra = map_.extra(direction);
        // An empty capturing_ equals no direction, so outside a capture the buttons show their
        // keys or the word for none.
        if (capturing_ == direction) {
            button->setText(pressAKey());
        } else {
            button->setText(extra ? shownName(*extra) : QCoreApplication::translate("KeysWindow", "なし"));
        }
    }
}

void KeysWindow::take(int key, Qt::KeyboardModifiers modifiers)
{
    // Must be called during a capture, as the optional is read unchecked; eventFilter makes sure
    // of it.
    const Direction direction = *capturing_;
    // A refusal changes neither the map nor capturing_, so the player can try another key straight
    // away.
    const std::optional<KeyMap::Refusal> refused = map_.give(direction, key, modifiers);
    if (!refused) {
        said_->clear();
        stopCapturing();
        return;
    }
    switch (*refused) {
    case KeyMap::Refusal::Modifier:
        said_->setText(QCoreApplication::translate(
            "KeysWindow", "Shift、Ctrl、Alt などの修飾キーや、それを押しながらのキーは使えません。"));
        break;
    case KeyMap::Refusal::NotAnAnswer:
        said_->setText(QCoreApplication::translate("KeysWindow", "そのキーはゲームに届きません。"));
        break;
    case KeyMap::Refusal::Escape:  // with Shift: alone it ends the choice
        said_->setText(
            QCoreApplication::translate("KeysWindow", "Esc キーは選べません。ゲームのページを閉じるキーです。"));
        break;
    case KeyMap::Refusal::NotAKey: break;  // a name in the settings file, never a key pressed
    case KeyMap::Refusal::Taken: {
        const Key pressed = keyOf(key, modifiers);
        // There is an owner to read: Taken comes from this same search, with the same key and the
        // same direction left out, and the refused give() has not changed the map.
        const Direction owner = *map_.owner(pressed, direction);
        said_->setText(QCoreApplication::translate("KeysWindow", "%1 はもう「%2」のキーです。")
                           .arg(shownName(pressed), directionName(owner)));
        break;
    }
    case KeyMap::Refusal::GameKey:
        said_->setText(
            QCoreApplication::translate("KeysWindow", "%1 はゲームのキーです (ヘルプ、メニュー、全画面、一時停止)。")
                .arg(shownName(keyOf(key, modifiers))));
        break;
    }
    growForTheLine();
}

void KeysWindow::growForTheLine()
{
    QLayout* all = layout();
    // Lays out again with the new text first, or the size below would be that of the old line.
    all->activate();
    // The refusal's line wraps, so the height needed depends on the present width. The window
    // grows but does not shrink back when the line is cleared.
    const int needed = all->hasHeightForWidth() ? all->totalHeightForWidth(width()) : all->totalSizeHint().height();
    if (needed > height()) resize(width(), needed);
}

void KeysWindow::choose(Layout layout)
{
    // Up, Left, Down, Right, as the layouts are said.
    struct Ready {
        std::array<int, 4> keys;
        bool keypad;
    };
    // The rows follow the order of Layout, which indexes them, and the keys in a row follow
    // `order` below: for Hjkl, K goes to Up, H to Left, J to Down and L to Right.
    static constexpr std::array<Ready, 3> ready{{
        {{Qt::Key_W, Qt::Key_A, Qt::Key_S, Qt::Key_D}, false},
        {{Qt::Key_K, Qt::Key_H, Qt::Key_J, Qt::Key_L}, false},
        {{Qt::Key_8, Qt::Key_4, Qt::Key_2, Qt::Key_6}, true},
    }};
    const Ready& chosen = ready[static_cast<std::size_t>(layout)];
    const std::array<Direction, 4> order{Direction::Up, Direction::Left, Direction::Down, Direction::Right};
    // Starts from an empty map, because an old choice could get in the way: with W still on Left,
    // giving W to Up would be refused as Taken.
    KeyMap map;
    for (std::size_t i = 0; i < order.size(); ++i) {
        map.give(order[i], chosen.keys[i], chosen.keypad ? Qt::KeypadModifier : Qt::NoModifier);
    }
    map_ = map;
    said_->clear();
    stopCapturing();
}

void KeysWindow::arrowsAlone()
{
    map_ = KeyMap();
    said_->clear();
    stopCapturing();
}

bool KeysWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The application's filter also sees a key on its way through the native window, which is no
    // widget; letting that pass avoids judging the press there, and makes the cast below valid.
    if (!capturing_ || event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Keys for the game's other windows go their usual way.
    if (widget != this && !isAncestorOf(widget)) return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    // Repeats are swallowed without being tried, or a refused key held down would be refused over
    // and over.
    if (press->isAutoRepeat()) return true;
    // Escape alone ends the capture and, being consumed, does not close the dialog. With Shift it
    // goes to take() and is refused there.
    if (press->key() == Qt::Key_Escape && press->modifiers() == Qt::NoModifier) {
        said_->clear();
        stopCapturing();
    } else {
        take(press->key(), press->modifiers());
    }
    // Consumed even when refused, so that choosing Space, say, does not also press the focused
    // button.
    return true;
}

}  // namespace moko
