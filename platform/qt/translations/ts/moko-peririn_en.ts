<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Buttons</name>
    <message>
        <source>遊び方</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>もこ-ぺりりん (moko-peririn): help the pig climb the tree. When the arrow
shows beside the tree, press that arrow key; ten climbs before the time
runs out win the game.</source>
        <translation>Moko-Peririn (moko-peririn): help the pig climb the tree. When the arrow
shows beside the tree, press that arrow key; ten climbs before the time
runs out win the game.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and exit.</source>
        <translation>Show the game&apos;s version and exit.</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (try --help)</translation>
    </message>
    <message>
        <source>Run the game&apos;s clock at PERCENT of its speed, a whole number from %1 to %2, for this run (the window&apos;s menu chooses one for every run).</source>
        <translation>Run the game&apos;s clock at PERCENT of its speed, a whole number from %1 to %2, for this run (the window&apos;s menu chooses one for every run).</translation>
    </message>
    <message>
        <source>unknown option %1 (try --help)</source>
        <translation>unknown option %1 (try --help)</translation>
    </message>
    <message>
        <source>unexpected argument %1: the game takes no arguments (try --help)</source>
        <translation>unexpected argument %1: the game takes no arguments (try --help)</translation>
    </message>
    <message>
        <source>--speed takes a whole number from %1 to %2, not %3 (try --help)</source>
        <translation>--speed takes a whole number from %1 to %2, not %3 (try --help)</translation>
    </message>
    <message>
        <source>Play without sound for this run (the window&apos;s menu switches it for every run).</source>
        <translation>Play without sound for this run (the window&apos;s menu switches it for every run).</translation>
    </message>
    <message>
        <source>Print the ten best games of each speed and exit.</source>
        <translation>Print the ten best games of each speed and exit.</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>no game controllers, the keyboard plays (%1)</source>
        <translation>no game controllers, the keyboard plays (%1)</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>no installed font can draw the game&apos;s Japanese text, so it shows as boxes; install the package fonts-ipafont-gothic to read it</source>
        <translation>no installed font can draw the game&apos;s Japanese text, so it shows as boxes; install the package fonts-ipafont-gothic to read it</translation>
    </message>
</context>
<context>
    <name>GameSound</name>
    <message>
        <source>音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>音を出す</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>音量 %1 %</source>
        <translation>Volume %1 %</translation>
    </message>
    <message>
        <source>no sound, the game plays on in silence (%1)</source>
        <translation>no sound, the game plays on in silence (%1)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>内容</source>
        <translation>What to do</translation>
    </message>
    <message>
        <source>制限時間内にぶたさんを木に登らせて下さい。</source>
        <translation>Help the pig climb the tree within the time limit.</translation>
    </message>
    <message>
        <source>操作方法</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>「↑」「↓」「←」「→」を右の表示にあわせて押す。</source>
        <translation>Press ↑, ↓, ← or → to match the sign on the right.</translation>
    </message>
    <message>
        <source>押すタイミングが遅いとずり落ちます。</source>
        <translation>Press too late and the pig slides down.</translation>
    </message>
    <message>
        <source>もこ-ぺりりん  2026</source>
        <translation>Moko-Peririn  2026</translation>
    </message>
</context>
<context>
    <name>KeyChoice</name>
    <message>
        <source>キー…</source>
        <translation>Keys…</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>矢印キーのほかに、向きごとにもう一つキーを選べます。
ボタンを押してから、使うキーを押してください。</source>
        <translation>Besides its arrow key, each direction can have one more key.
Click a direction&apos;s button, then press the key to use.</translation>
    </message>
    <message>
        <source>テンキー 8 4 6 2</source>
        <translation>Number pad 8 4 6 2</translation>
    </message>
    <message>
        <source>矢印キーだけにする</source>
        <translation>Arrow keys only</translation>
    </message>
    <message>
        <source>左 ←</source>
        <translation>Left ←</translation>
    </message>
    <message>
        <source>上 ↑</source>
        <translation>Up ↑</translation>
    </message>
    <message>
        <source>右 →</source>
        <translation>Right →</translation>
    </message>
    <message>
        <source>下 ↓</source>
        <translation>Down ↓</translation>
    </message>
    <message>
        <source>キーを押してください (Esc で取り消し)</source>
        <translation>Press a key (Esc cancels)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Shift、Ctrl、Alt などの修飾キーや、それを押しながらのキーは使えません。</source>
        <translation>Modifier keys such as Shift, Ctrl and Alt cannot be used, nor keys pressed while Ctrl, Alt or Super is held.</translation>
    </message>
    <message>
        <source>そのキーはゲームに届きません。</source>
        <translation>That key never reaches the game.</translation>
    </message>
    <message>
        <source>%1 はもう「%2」のキーです。</source>
        <translation>%1 is already the key for %2.</translation>
    </message>
    <message>
        <source>Esc キーは選べません。ゲームのページを閉じるキーです。</source>
        <translation>Esc cannot be chosen: it closes the game&apos;s pages.</translation>
    </message>
</context>
<context>
    <name>Label</name>
    <message>
        <source>残り %1</source>
        <translation>Time %1</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>一時停止</source>
        <translation>Paused</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>記録…</source>
        <translation>Records…</translation>
    </message>
    <message>
        <source>速さ %1 %</source>
        <translation>Speed %1 %</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>スコア</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>まだ記録がありません。</source>
        <translation>No games kept yet.</translation>
    </message>
    <message>
        <source>新記録！</source>
        <translation>New best!</translation>
    </message>
    <message>
        <source>%1位！</source>
        <translation>Place %1!</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>records.txt in %1 cannot be read (%2); it is left as it is</source>
        <translation>records.txt in %1 cannot be read (%2); it is left as it is</translation>
    </message>
    <message>
        <source>lines of records.txt in %1 that are no game were passed over (%2 of them); the file is left as it is</source>
        <translation>lines of records.txt in %1 that are no game were passed over (%2 of them); the file is left as it is</translation>
    </message>
    <message>
        <source>this game&apos;s result could not be kept in records.txt in %1 (%2)</source>
        <translation>this game&apos;s result could not be kept in records.txt in %1 (%2)</translation>
    </message>
    <message>
        <source>this game&apos;s result could not be kept: there is no data folder (neither HOME nor XDG_DATA_HOME is set)</source>
        <translation>this game&apos;s result could not be kept: there is no data folder (neither HOME nor XDG_DATA_HOME is set)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2 in steps of %3</source>
        <translation>a whole number from %1 to %2 in steps of %3</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>one of %1</translation>
    </message>
    <message>
        <source>a key&apos;s name or none</source>
        <translation>a key&apos;s name or none</translation>
    </message>
    <message>
        <source>a size as @Size(WIDTH HEIGHT)</source>
        <translation>a size as @Size(WIDTH HEIGHT)</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>it is not text</translation>
    </message>
    <message>
        <source>it is over 64 KiB</source>
        <translation>it is over 64 KiB</translation>
    </message>
    <message>
        <source>another copy of the game holds its folder</source>
        <translation>another copy of the game holds its folder</translation>
    </message>
    <message>
        <source>settings, line %1: %2 is not name=value; the game leaves it aside</source>
        <translation>settings, line %1: %2 is not name=value; the game leaves it aside</translation>
    </message>
    <message>
        <source>settings, line %1: the game has no setting %2; it leaves it aside</source>
        <translation>settings, line %1: the game has no setting %2; it leaves it aside</translation>
    </message>
    <message>
        <source>settings, line %1: %2 is %3, not %4; the game leaves it aside</source>
        <translation>settings, line %1: %2 is %3, not %4; the game leaves it aside</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); it is set aside whole as %3 and the game starts with its defaults</source>
        <translation>the settings file %1 is damaged (%2); it is set aside whole as %3 and the game starts with its defaults</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2) and stays as it is; the game starts with its defaults and keeps its settings for this run only</source>
        <translation>the settings file %1 is damaged (%2) and stays as it is; the game starts with its defaults and keeps its settings for this run only</translation>
    </message>
    <message>
        <source>no folder for the settings (HOME and XDG_CONFIG_HOME are unset or not absolute paths); the game keeps them for this run only</source>
        <translation>no folder for the settings (HOME and XDG_CONFIG_HOME are unset or not absolute paths); the game keeps them for this run only</translation>
    </message>
    <message>
        <source>the settings file %1 is a symbolic link; the game reads it but never writes through it, and keeps changes for this run only</source>
        <translation>the settings file %1 is a symbolic link; the game reads it but never writes through it, and keeps changes for this run only</translation>
    </message>
    <message>
        <source>the settings file %1 is not a regular file; the game leaves it alone and keeps its settings for this run only</source>
        <translation>the settings file %1 is not a regular file; the game leaves it alone and keeps its settings for this run only</translation>
    </message>
    <message>
        <source>cannot read the settings file %1 (%2); the game starts with its defaults and keeps its settings for this run only</source>
        <translation>cannot read the settings file %1 (%2); the game starts with its defaults and keeps its settings for this run only</translation>
    </message>
    <message>
        <source>settings: %1 more lines left aside</source>
        <translation>settings: %1 more lines left aside</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the game keeps them for this run only</source>
        <translation>cannot save the settings in %1 (%2); the game keeps them for this run only</translation>
    </message>
    <message>
        <source>a modifier, or a key with Ctrl, Alt or Super</source>
        <translation>a modifier, or a key with Ctrl, Alt or Super</translation>
    </message>
    <message>
        <source>a media or system key, which never reaches the game</source>
        <translation>a media or system key, which never reaches the game</translation>
    </message>
    <message>
        <source>Escape, which leaves the Keys window and the help page</source>
        <translation>Escape, which leaves the Keys window and the help page</translation>
    </message>
    <message>
        <source>another direction&apos;s arrow or key</source>
        <translation>another direction&apos;s arrow or key</translation>
    </message>
    <message>
        <source>settings, line %1: %2 is %3, which the Keys window refuses: %4; the game leaves it aside</source>
        <translation>settings, line %1: %2 is %3, which the Keys window refuses: %4; the game leaves it aside</translation>
    </message>
</context>
<context>
    <name>Speed</name>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>a number from 0.1 to 16</source>
        <translation>a number from 0.1 to 16</translation>
    </message>
    <message>
        <source>numbers from 0.1 to 16</source>
        <translation>numbers from 0.1 to 16</translation>
    </message>
    <message>
        <source>a whole number from 10 to 1536</source>
        <translation>a whole number from 10 to 1536</translation>
    </message>
    <message>
        <source>%1 is %2, not %3; the game leaves it aside and starts at scale 1</source>
        <translation>%1 is %2, not %3; the game leaves it aside and starts at scale 1</translation>
    </message>
    <message>
        <source>the display has only %1-bit colour; the game needs at least 15-bit colour (thousands of colours)</source>
        <translation>the display has only %1-bit colour; the game needs at least 15-bit colour (thousands of colours)</translation>
    </message>
    <message>
        <source>cannot open the game window: no display could be reached (run it on a desktop, or set DISPLAY)</source>
        <translation>cannot open the game window: no display could be reached (run it on a desktop, or set DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open the game window: the window system could not be started. Qt says:</source>
        <translation>cannot open the game window: the window system could not be started. Qt says:</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>もこ-ぺりりん</source>
        <translation>Moko-Peririn</translation>
    </message>
</context>
<context>
    <name>WindowSize</name>
    <message>
        <source>全画面表示</source>
        <translation>Full screen</translation>
    </message>
</context>
</TS>
