// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/start_up/command_line.h"

#include "platform/qt/speed/game_speed.h"
#include "platform/qt/start_up/identity.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

namespace moko {

namespace {

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

std::optional<int> answerCommandLine(const QStringList& arguments, StartOptions& options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "もこ-ぺりりん (moko-peririn): help the pig climb the tree. When the arrow\n"
        "shows beside the tree, press that arrow key; ten climbs before the time\n"
        "runs out win the game."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the game's version and exit."));
    const QCommandLineOption speed(
        QStringLiteral("speed"),
        QStringLiteral("Run the game's clock at PERCENT of its speed, a whole number from %1 to %2, for this run "
                       "(the window's menu chooses one for every run).")
            .arg(GameSpeed::slowest)
            .arg(GameSpeed::fastest),
        QStringLiteral("PERCENT"));
    // -platform and the like are single words, so an error names them whole.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(speed);

    const QString program = QString::fromUtf8(identity::name);
    if (!parser.parse(arguments)) {
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.'))) error.chop(1);
        print(stderr, program + QStringLiteral(": ") + error + QStringLiteral(" (try --help)\n"));
        return 1;
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        print(stderr, program + QStringLiteral(": unexpected argument '") + extra.first() +
                          QStringLiteral("': the game takes no arguments (try --help)\n"));
        return 1;
    }
    if (parser.isSet(help)) {
        // With no application object yet, Qt cannot know the program's name.
        print(stdout, parser.helpText().replace(QStringLiteral("<executable_name>"), program));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, program + QLatin1Char(' ') + QString::fromUtf8(identity::version) + QLatin1Char('\n'));
        return 0;
    }
    if (parser.isSet(speed)) {
        const QString value = parser.value(speed);
        options.speed = GameSpeed::parse(value);
        if (!options.speed) {
            print(stderr, program + QStringLiteral(": --speed takes a whole number from %1 to %2, not '%3' (try --help)\n")
                                        .arg(GameSpeed::slowest)
                                        .arg(GameSpeed::fastest)
                                        .arg(value));
            return 1;
        }
    }
    return std::nullopt;
}

}  // namespace moko
