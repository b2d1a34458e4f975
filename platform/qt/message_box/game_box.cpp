// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/message_box/game_box.h"

#include "platform/qt/input/box_keyboard.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>

#ifdef MOKO_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace moko {

namespace {

#ifdef MOKO_XCB
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}
#endif

// Tells the window manager the box is modal to the window it is transient
// for, as EWMH asks of a mapped window: Qt only says so of boxes modal to it.
void markModal([[maybe_unused]] QWidget& box)
{
#ifdef MOKO_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t modal = atom(connection, "_NET_WM_STATE_MODAL");
    if (state == XCB_ATOM_NONE || modal == XCB_ATOM_NONE) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(box.winId());
    message.type = state;
    message.data.data32[0] = 1;  // add
    message.data.data32[1] = modal;
    message.data.data32[3] = 1;  // from an application
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
#endif
}

}  // namespace

void showGameBox(QWidget* window, const QString& prompt, const QString& title, const QFont& face, const bool& closing)
{
    QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, window,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setWindowModality(Qt::NonModal);
    box.setFont(face);
    // Wide enough for a title bar, with its own bolder font and its buttons,
    // to show the whole title.
    const int titleWidth = QFontMetrics(QGuiApplication::font()).horizontalAdvance(box.windowTitle());
    box.setStyleSheet(QStringLiteral("QLabel { min-width: %1px; }").arg(titleWidth * 6 / 5 + 100));
    box.setDefaultButton(QMessageBox::Ok);
    bool closed = false;
    QObject::connect(&box, &QDialog::finished, &box, [&closed] { closed = true; });
    const BoxKeyboard keyboard(window, &box);
    box.show();
    // A box of its size alone: nothing to maximise.
    box.setFixedSize(box.size());
    markModal(box);
    box.activateWindow();
    while (!closed && !closing) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace moko
