/*
 * Creates the Qt application between holding and releasing start-up messages, then shows the game
 * window and runs the event loop.
 */
#include "platform/qt/game_window.h"
#include "platform/qt/startup_messages.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    moko::holdStartUpMessages(argc, argv);
    QApplication app(argc, argv);
    moko::releaseStartUpMessages();

    moko::GameWindow window;
    window.show();
    return app.exec();
}
