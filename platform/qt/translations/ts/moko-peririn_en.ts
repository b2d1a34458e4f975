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
        <source>Print the ten best games of each kind and exit: lined up in a terminal, tab-separated into a pipe.</source>
        <translation>Print the ten best games of each kind and exit: lined up in a terminal, tab-separated into a pipe.</translation>
    </message>
    <message>
        <source>While an arrow is up, run the clock at PERCENT of the speed, a whole number from %1 to %2, for this run: more time to answer, the rest at its pace.</source>
        <translation>While an arrow is up, run the clock at PERCENT of the speed, a whole number from %1 to %2, for this run: more time to answer, the rest at its pace.</translation>
    </message>
    <message>
        <source>--arrow-speed takes a whole number from %1 to %2, not %3 (try --help)</source>
        <translation>--arrow-speed takes a whole number from %1 to %2, not %3 (try --help)</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>メニュー: 右クリックか F10</source>
        <comment>in the window&apos;s title</comment>
        <translation>Menu: right-click or F10</translation>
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
    <name>GameMenu</name>
    <message>
        <source>新しいゲーム</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>このゲームについて</source>
        <translation>About</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>もこ-ぺりりん</source>
        <translation>Moko-Peririn</translation>
    </message>
    <message>
        <source>豚が木に登るのを手伝うゲームです。
MIT ライセンスの自由なソフトウェアです。</source>
        <translation>Help the pig climb the tree.
Free software under the MIT licence.</translation>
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
    <name>HelpWindow</name>
    <message>
        <source>← ↑ → ↓</source>
        <translation>← ↑ → ↓</translation>
    </message>
    <message>
        <source>答える (キー… で向きごとにもう一つ選べます)</source>
        <translation>answer (Keys… gives each direction one more key)</translation>
    </message>
    <message>
        <source>一時停止、もう一度押すと続きから</source>
        <translation>pause; again to play on</translation>
    </message>
    <message>
        <source>一時停止 (全画面では全画面をやめる、遊び方では戻る)</source>
        <translation>pause (in full screen, leave it; on the rules page, go back)</translation>
    </message>
    <message>
        <source>このヘルプ</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>F10、右クリック</source>
        <translation>F10, right-click</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>the menu</translation>
    </message>
    <message>
        <source>全画面表示、もう一度押すと元に戻す</source>
        <translation>full screen; again to leave it</translation>
    </message>
    <message>
        <source>新しいゲーム (遊んでいるゲームはやめる)</source>
        <translation>new game (the game under way is left)</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>タイトルのボタンを選んで押す</source>
        <translation>choose and press the title&apos;s buttons</translation>
    </message>
    <message>
        <source>もこ-ぺりりん の遊び方</source>
        <translation>How to play Moko-Peririn</translation>
    </message>
    <message>
        <source>目的</source>
        <translation>The goal</translation>
    </message>
    <message>
        <source>豚が木のてっぺんを越えると、一回登りきったことになります。時間切れになる前に十回登りきれば勝ちです (CONGRATURATION!!)。一回の登りの持ち時間は 50 秒で、「残り」が数えます。登りきるとまた 50 秒から数えます。</source>
        <translation>When the pig passes the top of the tree, that is one climb. Ten climbs before the time runs out win the game (CONGRATURATION!!). Each climb has 50 seconds, counted down by the time label; a climb completed starts the count again.</translation>
    </message>
    <message>
        <source>丸と矢印</source>
        <translation>The circle and the arrow</translation>
    </message>
    <message>
        <source>木の横で赤い丸が脈打つ間は待ちます。</source>
        <translation>While the red circle beside the tree pulses, wait.</translation>
    </message>
    <message>
        <source>赤い矢印が出たら、その向きの矢印キーを押します。正しければ豚が一段登ります。</source>
        <translation>When the red arrow shows, press the arrow key it points to: the pig climbs a step.</translation>
    </message>
    <message>
        <source>すべり落ちるとき</source>
        <translation>What makes the pig slide</translation>
    </message>
    <message>
        <source>違うキー、矢印が出る前に押したキー (早すぎ)、矢印が消えた後に押したキー (遅すぎ) では、豚が一段すべり落ちます。矢印が消えた直後のキーは、次の矢印の早すぎになります。</source>
        <translation>A wrong key, a key before the arrow shows (early) or after it has gone (late): the pig slides a step down. A key just after the arrow has gone counts as early for the next one.</translation>
    </message>
    <message>
        <source>矢印の時間は短くなる</source>
        <translation>The arrow&apos;s time shrinks</translation>
    </message>
    <message>
        <source>登りきるたびに、矢印が出ている時間が 1 ティック (50 ms) 短くなります。最初は 11 ティック、十回目の登りではたった 2 ティック (100 ms) です。</source>
        <translation>Each climb leaves the arrow up one tick (50 ms) less: 11 ticks for the first climb, only 2 ticks (100 ms) for the tenth.</translation>
    </message>
    <message>
        <source>速さと矢印の速さ</source>
        <translation>Speed and arrow speed</translation>
    </message>
    <message>
        <source>メニューの「速さ」は、ゲーム全体の時計を 100 % から 20 % まで遅くします。「矢印の速さ」は、矢印が出ている間だけ時計をさらに遅くします (100 % から 10 %)。丸の脈打ちやすべり落ちは元の速さのままです。答えるのに 0.5 秒ほどかかるなら、速さ 100 %、矢印の速さ 10 % (最後の矢印が 1 秒出ている) で勝てます。ルールは変わらず、時間はゲームの秒で数えます。選んだ速さは次回も使われ、ウィンドウのタイトルに出ます。</source>
        <translation>Speed, in the menu, slows the whole game&apos;s clock, from 100 % down to 20 %. Arrow speed slows the clock further only while an arrow is up (100 % down to 10 %); the pulsing circle and the slides keep their pace. If you answer in about half a second, speed 100 % with arrow speed 10 % (the last arrow stays up a second) lets you win. The rules do not change, and the time counts the game&apos;s seconds. Both choices are kept for the next start and shown in the window&apos;s title.</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>画面の合図はすべて音でも聞こえます。丸が脈打つ間は小さな音が刻みます。矢印にはそれぞれの音があります: 上がいちばん高いソ、右がミ、左がド、下がいちばん低いソ (上の 1 オクターブ下)。左は左から、右は右から聞こえます。正しい答えは短く上がる音、違う・早すぎ・遅すぎは低いブザーです。残り 10 秒からは低い音が 1 秒ずつ数えます。メニューの「音」で、音を消したり音量を選んだりできます。</source>
        <translation>Every cue on the screen is also heard. While the circle pulses, a soft tick marks each change. Each arrow has its note: up the highest (G), right E, left C, down the lowest (G an octave below up); left is heard on the left, right on the right. A right answer is a short rising blip, a wrong, early or late one a low buzz. In the last ten seconds a low beat counts each second. Sound, in the menu, turns it off or sets the volume.</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause キー、Esc、メニューの「一時停止」で、またウィンドウから離れると、ゲームは暗くなって止まります (一時停止)。何も失われません。Pause かほかのキー、クリックで続きから遊べます。</source>
        <translation>The Pause key, Escape, Pause in the menu, or leaving the window stops the game, dimmed (Paused); nothing is lost. Pause again, any other key or a click plays on.</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>終わったゲームはすべて記録されます。メニューの「記録…」で、速さごとの上位十ゲームが見られます。新記録のときは木の右の空に順位が出ます。</source>
        <translation>Every finished game is kept. Records…, in the menu, shows the ten best games of each speed; a place among them shows in the sky right of the treetop.</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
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
        <source>矢印キーのほかに、向きごとに
もう一つキーを選べます。
ボタンを押してから、使うキーを押してください。</source>
        <translation>Besides its arrow key,
each direction can have one more key.
Click a direction&apos;s button, then press the key to use.</translation>
    </message>
    <message>
        <source>%1 はゲームのキーです (ヘルプ、メニュー、全画面、一時停止)。</source>
        <translation>%1 is one of the game&apos;s own keys (help, menu, full screen, pause).</translation>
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
        <source>反応の記録はまだありません。矢に正しく答えると、その速さがここに残ります。</source>
        <translation>No reactions kept yet. Answer an arrow right and how quick you were is kept here.</translation>
    </message>
    <message>
        <source>%1 ゲームの反応の中央値: 最新 %2、最高 %3。</source>
        <translation>Median reaction over %1 games: latest %2, best %3.</translation>
    </message>
    <message>
        <source>反応</source>
        <translation>Reaction</translation>
    </message>
    <message>
        <source>最高 %1 ms</source>
        <translation>Best %1 ms</translation>
    </message>
    <message>
        <source>%1 矢 %2 %</source>
        <translation>%1, arrow %2 %</translation>
    </message>
    <message>
        <source>★勝ち</source>
        <translation>★ won</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>読んでいます…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>反応 %1 ms</source>
        <translation>Reaction %1 ms</translation>
    </message>
    <message>
        <source>records.txt in %1 is longer than %2 MiB: only its newest %2 MiB were read; the file is left as it is</source>
        <translation>records.txt in %1 is longer than %2 MiB: only its newest %2 MiB were read; the file is left as it is</translation>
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
    <message>
        <source>赤: ゲームごとの中央値</source>
        <translation>Red: each game&apos;s median</translation>
    </message>
    <message>
        <source>青: そのゲームの最速</source>
        <translation>Blue: its quickest answer</translation>
    </message>
    <message>
        <source>緑の点線: 最高の中央値</source>
        <translation>Green dashes: the best median</translation>
    </message>
    <message>
        <source>(左が古く、右が新しいゲーム)</source>
        <translation>(older games left, newer right)</translation>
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
    <message>
        <source>one of the game&apos;s own keys (help, menu, full screen, pause)</source>
        <translation>one of the game&apos;s own keys (help, menu, full screen, pause)</translation>
    </message>
</context>
<context>
    <name>Speed</name>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>矢印 %1 %</source>
        <comment>the arrow&apos;s speed in the title</comment>
        <translation>arrow %1 %</translation>
    </message>
    <message>
        <source>矢印の速さ</source>
        <translation>Arrow speed</translation>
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
