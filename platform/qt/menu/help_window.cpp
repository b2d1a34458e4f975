// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/menu/help_window.h"

#include "platform/qt/dialogs/dialog_zoom.h"
#include "platform/qt/drawing/pictures.h"
#include "platform/qt/menu/own_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace moko {

namespace {

// Assembles the help page as one translated HTML string and shows it in a dialog that does not
// block the game's window. The page refers to its pictures by moko: names, and the constructor
// puts an image under each of those names into the text document before it hands over the HTML.
// openOver() keeps at most one window at a time, tied to the pause from before its first showing
// until it closes.
QString say(const char* source) { return QCoreApplication::translate("HelpWindow", source); }

// The indicator's states, as the game draws them, twice their size.
constexpr std::array<std::pair<const char*, Element>, 4> pictures{{
    {"small", Element::maru1},
    {"large", Element::maru0},
    {"up", Element::ya1},
    {"left", Element::ya0},
}};

// The name must be one from `pictures`, because the constructor registers images under those names
// only.
QString picture(const char* name) { return QStringLiteral("<img src=\"moko:%1\"> ").arg(QLatin1String(name)); }

// Pictures on the left, what they mean on the right.
QString beside(const QString& pictures, const QString& text)
{
    return QStringLiteral("<table cellspacing=\"4\"><tr><td>%1</td><td valign=\"middle\">%2</td></tr></table>")
        .arg(pictures, text);
}

// A body that starts with '<' is taken for ready markup, such as the keys' table or the result of
// beside(); anything else becomes one paragraph. Plain text given here must therefore not begin
// with '<'.
QString section(const QString& heading, const QString& body)
{
    return QStringLiteral("<h3>%1</h3>%2")
        .arg(heading, body.startsWith(QLatin1Char('<')) ? body : QStringLiteral("<p>%1</p>").arg(body));
}

// Turns null by itself when the window is deleted, which is how openOver() knows to build a new
// one.
QPointer<HelpWindow> shown;

}  // namespace

QString HelpWindow::page()
{
    QString keys = QStringLiteral("<table cellspacing=\"2\" cellpadding=\"2\">");
    // QT_TRANSLATE_NOOP only marks a string for the translation tools; say() looks it up in the
    // loop below. Names such as F1 are not marked and come back unchanged when no translation is
    // found.
    const std::array<std::pair<const char*, const char*>, 9> rows{{
        {QT_TRANSLATE_NOOP("HelpWindow", "← ↑ → ↓"),
         QT_TRANSLATE_NOOP("HelpWindow", "答える (キー… で向きごとにもう一つ選べます)")},
        {"Pause", QT_TRANSLATE_NOOP("HelpWindow", "一時停止、もう一度押すと続きから")},
        {"Esc", QT_TRANSLATE_NOOP("HelpWindow", "一時停止 (全画面では全画面をやめる、遊び方では戻る)")},
        {"F1", QT_TRANSLATE_NOOP("HelpWindow", "このヘルプ")},
        {QT_TRANSLATE_NOOP("HelpWindow", "F10、右クリック"), QT_TRANSLATE_NOOP("HelpWindow", "メニュー")},
        {"F11", QT_TRANSLATE_NOOP("HelpWindow", "全画面表示、もう一度押すと元に戻す")},
        {"Ctrl+N", QT_TRANSLATE_NOOP("HelpWindow", "新しいゲーム (遊んでいるゲームはやめる)")},
        {"Ctrl+Q", QT_TRANSLATE_NOOP("HelpWindow", "終了")},
        {"Tab, Space, Enter", QT_TRANSLATE_NOOP("HelpWindow", "タイトルのボタンを選んで押す")},
    }};
    for (const auto& [key, what] : rows) {
        keys += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(say(key), say(what));
    }
    keys += QStringLiteral("</table>");

    // The numbers are written into the text and not read from the rules or the speed settings, so
    // a change there needs one here and in the translations. They hang together: nine finished
    // climbs take 11 ticks down to 2, and 2 ticks of 50 ms at 10 % last 100 / 0.10 = 1000 ms, the
    // one second promised below.
    return QStringLiteral("<h2>%1</h2>").arg(QCoreApplication::translate("HelpWindow", "もこ-ぺりりん の遊び方")) +
           section(QCoreApplication::translate("HelpWindow", "目的"),
                   QCoreApplication::translate(
                       "HelpWindow",
                       "豚が木のてっぺんを越えると、一回登りきったことになります。時間切れになる前に十回"
                       "登りきれば勝ちです (CONGRATURATION!!)。一回の登りの持ち時間は 50 秒で、"
                       "「残り」が数えます。登りきるとまた 50 秒から数えます。")) +
           section(QCoreApplication::translate("HelpWindow", "丸と矢印"),
                   beside(picture("small") + picture("large"),
                          QCoreApplication::translate("HelpWindow", "木の横で赤い丸が脈打つ間は待ちます。")) +
                       beside(picture("up") + picture("left"),
                              QCoreApplication::translate(
                                  "HelpWindow",
                                  "赤い矢印が出たら、その向きの矢印キーを押します。正しければ豚が一段登ります。"))) +
           section(QCoreApplication::translate("HelpWindow", "すべり落ちるとき"),
                   QCoreApplication::translate(
                       "HelpWindow",
                       "違うキー、矢印が出る前に押したキー (早すぎ)、矢印が消えた後に押したキー (遅すぎ) "
                       "では、豚が一段すべり落ちます。矢印が消えた直後のキーは、次の矢印の早すぎになります。")) +
           section(QCoreApplication::translate("HelpWindow", "矢印の時間は短くなる"),
                   QCoreApplication::translate(
                       "HelpWindow",
                       "登りきるたびに、矢印が出ている時間が 1 ティック (50 ms) 短くなります。最初は "
                       "11 ティック、十回目の登りではたった 2 ティック (100 ms) です。")) +
           section(QCoreApplication::translate("HelpWindow", "速さと矢印の速さ"),
                   QCoreApplication::translate(
                       "HelpWindow",
                       "メニューの「速さ」は、ゲーム全体の時計を 100 % から 20 % まで遅くします。"
                       "「矢印の速さ」は、矢印が出ている間だけ時計をさらに遅くします (100 % から 10 %)。"
                       "丸の脈打ちやすべり落ちは元の速さのままです。答えるのに 0.5 秒ほどかかるなら、"
                       "速さ 100 %、矢印の速さ 10 % (最後の矢印が 1 秒出ている) で勝てます。"
                       "ルールは変わらず、時間はゲームの秒で数えます。選んだ速さは次回も使われ、"
                       "ウィンドウのタイトルに出ます。")) +
           section(QCoreApplication::translate("HelpWindow", "キー"), keys) +
           section(QCoreApplication::translate("HelpWindow", "音"),
                   QCoreApplication::translate(
                       "HelpWindow",
                       "画面の合図はすべて音でも聞こえます。丸が脈打つ間は小さな音が刻みます。矢印には"
                       "それぞれの音があります: 上がいちばん高いソ、右がミ、左がド、下がいちばん低いソ "
                       "(上の 1 オクターブ下)。左は左から、右は右から聞こえます。正しい答えは短く上がる音、"
                       "違う・早すぎ・遅すぎは低いブザーです。残り 10 秒からは低い音が 1 秒ずつ数えます。"
                       "メニューの「音」で、音を消したり音量を選んだりできます。")) +
           section(QCoreApplication::translate("HelpWindow", "一時停止"),
                   QCoreApplication::translate(
                       "HelpWindow",
                       "Pause キー、Esc、メニューの「一時停止」で、またウィンドウから離れると、ゲームは"
                       "暗くなって止まります (一時停止)。何も失われません。Pause かほかのキー、クリックで"
                       "続きから遊べます。")) +
           section(QCoreApplication::translate("HelpWindow", "記録"),
                   QCoreApplication::translate(
                       "HelpWindow",
                       "終わったゲームはすべて記録されます。メニューの「記録…」で、速さごとの上位十ゲームが"
                       "見られます。新記録のときは木の右の空に順位が出ます。"));
}

HelpWindow::HelpWindow(QWidget& gameWindow) : QDialog(&gameWindow)
{
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QCoreApplication::translate("HelpWindow", "ヘルプ"));
    fitToZoom(*this, gameWindow);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QTextBrowser;
    text->setObjectName(QStringLiteral("helpText"));
    text->setOpenLinks(false);
    const int enlarge = 2;
    for (const auto& [name, element] : pictures) {
        const QImage image = pictureOf(element);
        // Both sides grow by the same factor, so the shape is kept: at a dialog scale of 1.5, a
        // side of 16 pixels becomes 16 * 2 * 1.5 = 48.
        text->document()->addResource(QTextDocument::ImageResource,
                                      QUrl(QStringLiteral("moko:%1").arg(QLatin1String(name))),
                                      image.scaled(image.size() * enlarge * dialogScale(gameWindow)));
    }
    text->setHtml(page());
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so pressing it emits rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.averageCharWidth() * 70, metrics.height() * 34);
}

HelpWindow* HelpWindow::openOver(QWidget& gameWindow, Pause& pause)
{
    // A second call leaves the pause alone, since the open window's watch already holds it.
    if (shown) {
        shown->raise();
        shown->activateWindow();
        return shown;
    }
    shown = new HelpWindow(gameWindow);
    // Without this a closed window would only be hidden, `shown` would stay set, and the next call
    // would raise a window nobody can see.
    shown->setAttribute(Qt::WA_DeleteOnClose);
    pauseWhileOpen(*shown, pause);
    shown->QDialog::show();
    return shown;
}

}  // namespace moko
