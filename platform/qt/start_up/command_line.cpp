// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/start_up/command_line.h"

#include "files/files.h"
#include "platform/qt/menu/game_speed.h"
#include "platform/qt/records/records_table.h"
#include "platform/qt/start_up/identity.h"
#include "platform/qt/translations/game_language.h"
#include "platform/qt/translations/player_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace moko {

namespace {

// Turns the command line into an exit status, or into start options when the game should go on.
// answerCommandLine() parses first and reports errors, then answers help, version and records in
// that order, and only then checks the values meant for this run. Wording goes through say(),
// whose context must match the one in QT_TRANSLATE_NOOP, since that macro only marks a text for
// translation. Words the player typed pass through quoted() before they are put in an error line.
QString say(const char* source) { return gameLanguage::text("CommandLine", source); }

// Writes in the terminal's own encoding and adds no newline, so the text must bring its own.
void print(const QString& text) { std::fputs(text.toLocal8Bit().constData(), stdout); }

// Outside text as it may stand in the one line the game says.
QString quoted(const QString& outside) { return QString::fromStdString(files::quoted(outside.toStdString())); }

// The unknown option as the player typed it, dashes and all (the parser
// gives its name alone).
QString typed(const QStringList& arguments, const QString& name)
{
    // The first argument is the program itself, and after "--" nothing is an option. The name is
    // compared without dashes and without a value: for the name "foo", "--foo=3" is stripped to
    // "foo=3", cut to "foo", and returned as it was typed.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--")) break;
        QString bare = argument;
        while (bare.startsWith(QLatin1Char('-'))) bare.remove(0, 1);
        if (bare.size() == argument.size()) continue;
        if (bare == name || bare.section(QLatin1Char('='), 0, 0) == name) return argument;
    }
    // With no match the bare name still gives the error something to show.
    return name;
}

}  // namespace

std::optional<int> answerCommandLine(const QStringList& arguments, StartOptions& options)
{
    // The program's name alone asks for nothing: `options` keeps its defaults, and no application
    // object or parser is made.
    if (arguments.size() <= 1) return std::nullopt;
    // Qt's own words (the parser's errors, "Usage:", "Options:") are
    // translated only through an application object; this one is gone
    // before the game's own is made.
    int argc = 1;
    char name[] = "moko-peririn";
    char* argv[] = {name, nullptr};
    // Declared after argc, name and argv, so it is destroyed before them: QCoreApplication keeps
    // referring to argc and argv for as long as it lives. Being local, it goes on every return
    // below.
    std::optional<QCoreApplication> app;
    // Qt allows one application object at a time, so one that exists already is used as it is.
    if (!QCoreApplication::instance()) {
        app.emplace(argc, argv);
        gameLanguage::installOnTheApplication(gameLanguage::Among::Terminal);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "もこ-ぺりりん (moko-peririn): help the pig climb the tree. When the arrow\n"
                              "shows beside the tree, press that arrow key; ten climbs before the time\n"
                              "runs out win the game.")));
    // Help and version are options like the rest here: parse() only records them, and the isSet()
    // tests further down act on them.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  say(QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     say(QT_TRANSLATE_NOOP("CommandLine", "Show the game's version and exit.")));
    const QCommandLineOption speed(
        QStringLiteral("speed"),
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "Run the game's clock at PERCENT of its speed, a whole number from %1 to %2, for this "
                              "run (the window's menu chooses one for every run)."))
            .arg(GameSpeed::slowest)
            .arg(GameSpeed::fastest),
        QStringLiteral("PERCENT"));
    const QCommandLineOption arrowSpeed(
        QStringLiteral("arrow-speed"),
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "While an arrow is up, run the clock at PERCENT of the speed, a whole number from %1 "
                              "to %2, for this run: more time to answer, the rest at its pace."))
            .arg(GameSpeed::arrowSlowest)
            .arg(GameSpeed::fastest),
        QStringLiteral("PERCENT"));
    const QCommandLineOption noSound(
        QStringLiteral("no-sound"),
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "Play without sound for this run (the window's menu switches it for every run).")));
    const QCommandLineOption records(
        QStringLiteral("records"),
        say(QT_TRANSLATE_NOOP(
            "CommandLine",
            "Print the ten best games of each kind and exit: lined up in a terminal, tab-separated into a pipe.")));
    // -platform and the like are single words, so an error names them whole.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(speed);
    parser.addOption(arrowSpeed);
    parser.addOption(noSound);
    parser.addOption(records);

    const QString program = QString::fromUtf8(identity::name);
    // parse() reports failure by its result, where process() would print and exit by itself. An
    // error comes before any answer, so "--help --foo" reports --foo and returns 1.
    if (!parser.parse(arguments)) {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
            sayToPlayer(say(QT_TRANSLATE_NOOP("CommandLine", "unknown option %1 (try --help)"))
                            .arg(quoted(typed(arguments, unknown.first()))));
            return 1;
        }
        // What is left is an error in Qt's own words, such as a missing value for --speed. Its
        // full stop is cut because "(try --help)" continues the sentence.
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.'))) error.chop(1);
        sayToPlayer(say(QT_TRANSLATE_NOOP("CommandLine", "%1 (try --help)")).arg(error));
        return 1;
    }
    // Words after "--" count as positional too, so "-- --help" ends here with status 1 and prints
    // no help.
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        sayToPlayer(
            say(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1: the game takes no arguments (try --help)"))
                .arg(quoted(extra.first())));
        return 1;
    }
    // When several of these are given, the first test that holds wins: help, then version, then
    // records. The speed values are not looked at in that case, so "--help --speed=abc" still
    // prints the help and returns 0.
    if (parser.isSet(help)) {
        // With no application object yet, Qt cannot know the program's name.
        print(parser.helpText().replace(QStringLiteral("<executable_name>"), program));
        return 0;
    }
    if (parser.isSet(version)) {
        print(program + QLatin1Char(' ') + QString::fromUtf8(identity::version) + QLatin1Char('\n'));
        return 0;
    }
    if (parser.isSet(records)) return records::printRecords();
    // value() gives the last one when the option is repeated: "--speed=abc --speed=50" runs at 50.
    // Without the option, options.speed is left as the caller passed it.
    if (parser.isSet(speed)) {
        const QString value = parser.value(speed);
        options.speed = GameSpeed::parse(value);
        if (!options.speed) {
            // The player's text is put in last, so a "%1" typed as the value is shown as it stands
            // and not taken for a place to fill.
            sayToPlayer(
                say(QT_TRANSLATE_NOOP("CommandLine", "--speed takes a whole number from %1 to %2, not %3 (try --help)"))
                    .arg(GameSpeed::slowest)
                    .arg(GameSpeed::fastest)
                    .arg(quoted(value)));
            return 1;
        }
    }
    // options.speed may be set already when this value is refused, so `options` counts only when
    // nothing is returned.
    if (parser.isSet(arrowSpeed)) {
        const QString value = parser.value(arrowSpeed);
        options.arrowSpeed = GameSpeed::parseArrow(value);
        if (!options.arrowSpeed) {
            sayToPlayer(program + QStringLiteral(": ") +
                        say(QT_TRANSLATE_NOOP("CommandLine",
                                              "--arrow-speed takes a whole number from %1 to %2, not %3 (try --help)"))
                            .arg(GameSpeed::arrowSlowest)
                            .arg(GameSpeed::fastest)
                            .arg(quoted(value)));
            return 1;
        }
    }
    options.noSound = parser.isSet(noSound);
    return std::nullopt;
}

}  // namespace moko
