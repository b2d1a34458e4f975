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
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>moko-peririn: no game controllers, the keyboard plays (%1)</source>
        <translation>moko-peririn: no game controllers, the keyboard plays (%1)</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>moko-peririn: no installed font can draw the game&apos;s Japanese text, so it shows as boxes; install the package fonts-ipafont-gothic to read it</source>
        <translation>moko-peririn: no installed font can draw the game&apos;s Japanese text, so it shows as boxes; install the package fonts-ipafont-gothic to read it</translation>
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
        <source>moko-peririn: settings, line %1: %2 is not name=value; the game leaves it aside</source>
        <translation>moko-peririn: settings, line %1: %2 is not name=value; the game leaves it aside</translation>
    </message>
    <message>
        <source>moko-peririn: settings, line %1: the game has no setting %2; it leaves it aside</source>
        <translation>moko-peririn: settings, line %1: the game has no setting %2; it leaves it aside</translation>
    </message>
    <message>
        <source>a size as @Size(WIDTH HEIGHT)</source>
        <translation>a size as @Size(WIDTH HEIGHT)</translation>
    </message>
    <message>
        <source>moko-peririn: settings, line %1: %2 is %3, not %4; the game leaves it aside</source>
        <translation>moko-peririn: settings, line %1: %2 is %3, not %4; the game leaves it aside</translation>
    </message>
    <message>
        <source>moko-peririn: the settings file %1 is damaged (%2); it is set aside whole as %3 and the game starts with its defaults</source>
        <translation>moko-peririn: the settings file %1 is damaged (%2); it is set aside whole as %3 and the game starts with its defaults</translation>
    </message>
    <message>
        <source>moko-peririn: the settings file %1 is damaged (%2) and stays as it is; the game starts with its defaults and keeps its settings for this run only</source>
        <translation>moko-peririn: the settings file %1 is damaged (%2) and stays as it is; the game starts with its defaults and keeps its settings for this run only</translation>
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
        <source>moko-peririn: no folder for the settings (HOME and XDG_CONFIG_HOME are unset or not absolute paths); the game keeps them for this run only</source>
        <translation>moko-peririn: no folder for the settings (HOME and XDG_CONFIG_HOME are unset or not absolute paths); the game keeps them for this run only</translation>
    </message>
    <message>
        <source>moko-peririn: the settings file %1 is a symbolic link; the game reads it but never writes through it, and keeps changes for this run only</source>
        <translation>moko-peririn: the settings file %1 is a symbolic link; the game reads it but never writes through it, and keeps changes for this run only</translation>
    </message>
    <message>
        <source>moko-peririn: the settings file %1 is not a regular file; the game leaves it alone and keeps its settings for this run only</source>
        <translation>moko-peririn: the settings file %1 is not a regular file; the game leaves it alone and keeps its settings for this run only</translation>
    </message>
    <message>
        <source>moko-peririn: cannot read the settings file %1 (%2); the game starts with its defaults and keeps its settings for this run only</source>
        <translation>moko-peririn: cannot read the settings file %1 (%2); the game starts with its defaults and keeps its settings for this run only</translation>
    </message>
    <message>
        <source>moko-peririn: settings: %1 more lines left aside</source>
        <translation>moko-peririn: settings: %1 more lines left aside</translation>
    </message>
    <message>
        <source>moko-peririn: cannot save the settings in %1 (%2); the game keeps them for this run only</source>
        <translation>moko-peririn: cannot save the settings in %1 (%2); the game keeps them for this run only</translation>
    </message>
    <message>
        <source>another copy of the game holds its folder</source>
        <translation>another copy of the game holds its folder</translation>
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
        <source>moko-peririn: cannot open the game window: no display could be reached (run it on a desktop, or set DISPLAY)</source>
        <translation>moko-peririn: cannot open the game window: no display could be reached (run it on a desktop, or set DISPLAY)</translation>
    </message>
    <message>
        <source>moko-peririn: cannot open the game window: the window system could not be started. Qt says:</source>
        <translation>moko-peririn: cannot open the game window: the window system could not be started. Qt says:</translation>
    </message>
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
        <source>moko-peririn: the display has only %1-bit colour; the game needs at least 15-bit colour (thousands of colours)</source>
        <translation>moko-peririn: the display has only %1-bit colour; the game needs at least 15-bit colour (thousands of colours)</translation>
    </message>
    <message>
        <source>moko-peririn: %1 is %2, not %3; the game leaves it aside and starts at scale 1</source>
        <translation>moko-peririn: %1 is %2, not %3; the game leaves it aside and starts at scale 1</translation>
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
