<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ja">
<context>
    <name>Buttons</name>
    <message>
        <source>遊び方</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>もこ-ぺりりん (moko-peririn): help the pig climb the tree. When the arrow
shows beside the tree, press that arrow key; ten climbs before the time
runs out win the game.</source>
        <translation>もこ-ぺりりん (moko-peririn): ぶたさんを木に登らせるゲームです。木の横に矢印が
出たら、その矢印キーを押してください。時間切れまでに10回登れば勝ちです。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and exit.</source>
        <translation>ゲームのバージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1（--help をご覧ください）</translation>
    </message>
    <message>
        <source>Run the game&apos;s clock at PERCENT of its speed, a whole number from %1 to %2, for this run (the window&apos;s menu chooses one for every run).</source>
        <translation>今回だけ、ゲームの時計を PERCENT % の速さで進めます。%1 から %2 までの整数です（毎回の速さはウィンドウのメニューで選べます）。</translation>
    </message>
    <message>
        <source>unknown option %1 (try --help)</source>
        <translation>不明なオプション %1（--help をご覧ください）</translation>
    </message>
    <message>
        <source>unexpected argument %1: the game takes no arguments (try --help)</source>
        <translation>余計な引数 %1: このゲームは引数を取りません（--help をご覧ください）</translation>
    </message>
    <message>
        <source>--speed takes a whole number from %1 to %2, not %3 (try --help)</source>
        <translation>--speed には %1 から %2 までの整数を指定してください。%3 は使えません（--help をご覧ください）</translation>
    </message>
    <message>
        <source>Play without sound for this run (the window&apos;s menu switches it for every run).</source>
        <translation>この回だけ音を出さずに遊びます（毎回の設定はウィンドウのメニューで切り替えます）。</translation>
    </message>
    <message>
        <source>Print the ten best games of each kind and exit: lined up in a terminal, tab-separated into a pipe.</source>
        <translation>種類 (速さと矢の速さ) ごとに上位十ゲームの記録を表示して終了します。端末では桁をそろえ、パイプにはタブ区切りで出します。</translation>
    </message>
    <message>
        <source>While an arrow is up, run the clock at PERCENT of the speed, a whole number from %1 to %2, for this run: more time to answer, the rest at its pace.</source>
        <translation>今回だけ、矢印が出ている間の時計を速さの PERCENT % で進めます。%1 から %2 までの整数です（答える時間が増え、ほかはそのままの速さです）。</translation>
    </message>
    <message>
        <source>--arrow-speed takes a whole number from %1 to %2, not %3 (try --help)</source>
        <translation>--arrow-speed には %1 から %2 までの整数を指定してください。%3 は使えません (--help を参照)</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>メニュー: 右クリックか F10</source>
        <comment>in the window&apos;s title</comment>
        <translation>メニュー: 右クリックか F10</translation>
    </message>
</context>
<context>
    <name>Controllers</name>
    <message>
        <source>no game controllers, the keyboard plays (%1)</source>
        <translation>ゲームコントローラーは使えません。キーボードで遊べます（%1）</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>no installed font can draw the game&apos;s Japanese text, so it shows as boxes; install the package fonts-ipafont-gothic to read it</source>
        <translation>ゲームの日本語を描けるフォントがインストールされていないため、文字が四角で表示されます。読むにはパッケージ fonts-ipafont-gothic をインストールしてください</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>新しいゲーム</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>このゲームについて</source>
        <translation>このゲームについて</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>もこ-ぺりりん</source>
        <translation>もこ-ぺりりん</translation>
    </message>
    <message>
        <source>豚が木に登るのを手伝うゲームです。
MIT ライセンスの自由なソフトウェアです。</source>
        <translation>豚が木に登るのを手伝うゲームです。
MIT ライセンスの自由なソフトウェアです。</translation>
    </message>
</context>
<context>
    <name>GameSound</name>
    <message>
        <source>音</source>
        <translation>音</translation>
    </message>
    <message>
        <source>音を出す</source>
        <translation>音を出す</translation>
    </message>
    <message>
        <source>音量 %1 %</source>
        <translation>音量 %1 %</translation>
    </message>
    <message>
        <source>no sound, the game plays on in silence (%1)</source>
        <translation>音を出せません。ゲームは音なしで続きます（%1）</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>内容</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>制限時間内にぶたさんを木に登らせて下さい。</source>
        <translation>制限時間内にぶたさんを木に登らせて下さい。</translation>
    </message>
    <message>
        <source>操作方法</source>
        <translation>操作方法</translation>
    </message>
    <message>
        <source>「↑」「↓」「←」「→」を右の表示にあわせて押す。</source>
        <translation>「↑」「↓」「←」「→」を右の表示にあわせて押す。</translation>
    </message>
    <message>
        <source>押すタイミングが遅いとずり落ちます。</source>
        <translation>押すタイミングが遅いとずり落ちます。</translation>
    </message>
    <message>
        <source>もこ-ぺりりん  2026</source>
        <translation>もこ-ぺりりん  2026</translation>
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
        <translation>答える (キー… で向きごとにもう一つ選べます)</translation>
    </message>
    <message>
        <source>一時停止、もう一度押すと続きから</source>
        <translation>一時停止、もう一度押すと続きから</translation>
    </message>
    <message>
        <source>一時停止 (全画面では全画面をやめる、遊び方では戻る)</source>
        <translation>一時停止 (全画面では全画面をやめる、遊び方では戻る)</translation>
    </message>
    <message>
        <source>このヘルプ</source>
        <translation>このヘルプ</translation>
    </message>
    <message>
        <source>F10、右クリック</source>
        <translation>F10、右クリック</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>全画面表示、もう一度押すと元に戻す</source>
        <translation>全画面表示、もう一度押すと元に戻す</translation>
    </message>
    <message>
        <source>新しいゲーム (遊んでいるゲームはやめる)</source>
        <translation>新しいゲーム (遊んでいるゲームはやめる)</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>タイトルのボタンを選んで押す</source>
        <translation>タイトルのボタンを選んで押す</translation>
    </message>
    <message>
        <source>もこ-ぺりりん の遊び方</source>
        <translation>もこ-ぺりりん の遊び方</translation>
    </message>
    <message>
        <source>目的</source>
        <translation>目的</translation>
    </message>
    <message>
        <source>豚が木のてっぺんを越えると、一回登りきったことになります。時間切れになる前に十回登りきれば勝ちです (CONGRATURATION!!)。一回の登りの持ち時間は 50 秒で、「残り」が数えます。登りきるとまた 50 秒から数えます。</source>
        <translation>豚が木のてっぺんを越えると、一回登りきったことになります。時間切れになる前に十回登りきれば勝ちです (CONGRATURATION!!)。一回の登りの持ち時間は 50 秒で、「残り」が数えます。登りきるとまた 50 秒から数えます。</translation>
    </message>
    <message>
        <source>丸と矢印</source>
        <translation>丸と矢印</translation>
    </message>
    <message>
        <source>木の横で赤い丸が脈打つ間は待ちます。</source>
        <translation>木の横で赤い丸が脈打つ間は待ちます。</translation>
    </message>
    <message>
        <source>赤い矢印が出たら、その向きの矢印キーを押します。正しければ豚が一段登ります。</source>
        <translation>赤い矢印が出たら、その向きの矢印キーを押します。正しければ豚が一段登ります。</translation>
    </message>
    <message>
        <source>すべり落ちるとき</source>
        <translation>すべり落ちるとき</translation>
    </message>
    <message>
        <source>違うキー、矢印が出る前に押したキー (早すぎ)、矢印が消えた後に押したキー (遅すぎ) では、豚が一段すべり落ちます。矢印が消えた直後のキーは、次の矢印の早すぎになります。</source>
        <translation>違うキー、矢印が出る前に押したキー (早すぎ)、矢印が消えた後に押したキー (遅すぎ) では、豚が一段すべり落ちます。矢印が消えた直後のキーは、次の矢印の早すぎになります。</translation>
    </message>
    <message>
        <source>矢印の時間は短くなる</source>
        <translation>矢印の時間は短くなる</translation>
    </message>
    <message>
        <source>登りきるたびに、矢印が出ている時間が 1 ティック (50 ms) 短くなります。最初は 11 ティック、十回目の登りではたった 2 ティック (100 ms) です。</source>
        <translation>登りきるたびに、矢印が出ている時間が 1 ティック (50 ms) 短くなります。最初は 11 ティック、十回目の登りではたった 2 ティック (100 ms) です。</translation>
    </message>
    <message>
        <source>速さと矢印の速さ</source>
        <translation>速さと矢印の速さ</translation>
    </message>
    <message>
        <source>メニューの「速さ」は、ゲーム全体の時計を 100 % から 20 % まで遅くします。「矢印の速さ」は、矢印が出ている間だけ時計をさらに遅くします (100 % から 10 %)。丸の脈打ちやすべり落ちは元の速さのままです。答えるのに 0.5 秒ほどかかるなら、速さ 100 %、矢印の速さ 10 % (最後の矢印が 1 秒出ている) で勝てます。ルールは変わらず、時間はゲームの秒で数えます。選んだ速さは次回も使われ、ウィンドウのタイトルに出ます。</source>
        <translation>メニューの「速さ」は、ゲーム全体の時計を 100 % から 20 % まで遅くします。「矢印の速さ」は、矢印が出ている間だけ時計をさらに遅くします (100 % から 10 %)。丸の脈打ちやすべり落ちは元の速さのままです。答えるのに 0.5 秒ほどかかるなら、速さ 100 %、矢印の速さ 10 % (最後の矢印が 1 秒出ている) で勝てます。ルールは変わらず、時間はゲームの秒で数えます。選んだ速さは次回も使われ、ウィンドウのタイトルに出ます。</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>音</source>
        <translation>音</translation>
    </message>
    <message>
        <source>画面の合図はすべて音でも聞こえます。丸が脈打つ間は小さな音が刻みます。矢印にはそれぞれの音があります: 上がいちばん高いソ、右がミ、左がド、下がいちばん低いソ (上の 1 オクターブ下)。左は左から、右は右から聞こえます。正しい答えは短く上がる音、違う・早すぎ・遅すぎは低いブザーです。残り 10 秒からは低い音が 1 秒ずつ数えます。メニューの「音」で、音を消したり音量を選んだりできます。</source>
        <translation>画面の合図はすべて音でも聞こえます。丸が脈打つ間は小さな音が刻みます。矢印にはそれぞれの音があります: 上がいちばん高いソ、右がミ、左がド、下がいちばん低いソ (上の 1 オクターブ下)。左は左から、右は右から聞こえます。正しい答えは短く上がる音、違う・早すぎ・遅すぎは低いブザーです。残り 10 秒からは低い音が 1 秒ずつ数えます。メニューの「音」で、音を消したり音量を選んだりできます。</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Pause キー、Esc、メニューの「一時停止」で、またウィンドウから離れると、ゲームは暗くなって止まります (一時停止)。何も失われません。Pause かほかのキー、クリックで続きから遊べます。</source>
        <translation>Pause キー、Esc、メニューの「一時停止」で、またウィンドウから離れると、ゲームは暗くなって止まります (一時停止)。何も失われません。Pause かほかのキー、クリックで続きから遊べます。</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>終わったゲームはすべて記録されます。メニューの「記録…」で、速さごとの上位十ゲームが見られます。新記録のときは木の右の空に順位が出ます。</source>
        <translation>終わったゲームはすべて記録されます。メニューの「記録…」で、速さごとの上位十ゲームが見られます。新記録のときは木の右の空に順位が出ます。</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>KeyChoice</name>
    <message>
        <source>キー…</source>
        <translation>キー…</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>キー</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>テンキー 8 4 6 2</source>
        <translation>テンキー 8 4 6 2</translation>
    </message>
    <message>
        <source>矢印キーだけにする</source>
        <translation>矢印キーだけにする</translation>
    </message>
    <message>
        <source>左 ←</source>
        <translation>左 ←</translation>
    </message>
    <message>
        <source>上 ↑</source>
        <translation>上 ↑</translation>
    </message>
    <message>
        <source>右 →</source>
        <translation>右 →</translation>
    </message>
    <message>
        <source>下 ↓</source>
        <translation>下 ↓</translation>
    </message>
    <message>
        <source>キーを押してください (Esc で取り消し)</source>
        <translation>キーを押してください (Esc で取り消し)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Shift、Ctrl、Alt などの修飾キーや、それを押しながらのキーは使えません。</source>
        <translation>Shift、Ctrl、Alt などの修飾キーや、それを押しながらのキーは使えません。</translation>
    </message>
    <message>
        <source>そのキーはゲームに届きません。</source>
        <translation>そのキーはゲームに届きません。</translation>
    </message>
    <message>
        <source>%1 はもう「%2」のキーです。</source>
        <translation>%1 はもう「%2」のキーです。</translation>
    </message>
    <message>
        <source>矢印キーのほかに、向きごとに
もう一つキーを選べます。
ボタンを押してから、使うキーを押してください。</source>
        <translation>矢印キーのほかに、向きごとに
もう一つキーを選べます。
ボタンを押してから、使うキーを押してください。</translation>
    </message>
    <message>
        <source>%1 はゲームのキーです (ヘルプ、メニュー、全画面、一時停止)。</source>
        <translation>%1 はゲームのキーです (ヘルプ、メニュー、全画面、一時停止)。</translation>
    </message>
    <message>
        <source>Esc キーは選べません。ゲームのページを閉じるキーです。</source>
        <translation>Esc キーは選べません。ゲームのページを閉じるキーです。</translation>
    </message>
</context>
<context>
    <name>Label</name>
    <message>
        <source>残り %1</source>
        <translation>残り %1</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>一時停止</source>
        <translation>一時停止</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>記録…</source>
        <translation>記録…</translation>
    </message>
    <message>
        <source>速さ %1 %</source>
        <translation>速さ %1 %</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>スコア</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>まだ記録がありません。</source>
        <translation>まだ記録がありません。</translation>
    </message>
    <message>
        <source>新記録！</source>
        <translation>新記録！</translation>
    </message>
    <message>
        <source>%1位！</source>
        <translation>%1位！</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>records.txt in %1 cannot be read (%2); it is left as it is</source>
        <translation>%1 の records.txt が読めません (%2)。そのままにしてあります。</translation>
    </message>
    <message>
        <source>lines of records.txt in %1 that are no game were passed over (%2 of them); the file is left as it is</source>
        <translation>%1 の records.txt の読めない行は飛ばしました (%2 行)。ファイルはそのままです。</translation>
    </message>
    <message>
        <source>this game&apos;s result could not be kept in records.txt in %1 (%2)</source>
        <translation>このゲームの記録を %1 の records.txt に残せませんでした (%2)。</translation>
    </message>
    <message>
        <source>this game&apos;s result could not be kept: there is no data folder (neither HOME nor XDG_DATA_HOME is set)</source>
        <translation>このゲームの記録を残せませんでした: データのフォルダがありません (HOME も XDG_DATA_HOME もありません)。</translation>
    </message>
    <message>
        <source>反応の記録はまだありません。矢に正しく答えると、その速さがここに残ります。</source>
        <translation>反応の記録はまだありません。矢に正しく答えると、その速さがここに残ります。</translation>
    </message>
    <message>
        <source>%1 ゲームの反応の中央値: 最新 %2、最高 %3。</source>
        <translation>%1 ゲームの反応の中央値: 最新 %2、最高 %3。</translation>
    </message>
    <message>
        <source>反応</source>
        <translation>反応</translation>
    </message>
    <message>
        <source>最高 %1 ms</source>
        <translation>最高 %1 ms</translation>
    </message>
    <message>
        <source>%1 矢 %2 %</source>
        <translation>%1 矢 %2 %</translation>
    </message>
    <message>
        <source>★勝ち</source>
        <translation>★勝ち</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>読んでいます…</source>
        <translation>読んでいます…</translation>
    </message>
    <message>
        <source>反応 %1 ms</source>
        <translation>反応 %1 ms</translation>
    </message>
    <message>
        <source>records.txt in %1 is longer than %2 MiB: only its newest %2 MiB were read; the file is left as it is</source>
        <translation>%1 の records.txt は %2 MiB を超えるので、新しい方の %2 MiB だけを読みました。ファイルはそのままです。</translation>
    </message>
    <message>
        <source>赤: ゲームごとの中央値</source>
        <translation>赤: ゲームごとの中央値</translation>
    </message>
    <message>
        <source>青: そのゲームの最速</source>
        <translation>青: そのゲームの最速</translation>
    </message>
    <message>
        <source>緑の点線: 最高の中央値</source>
        <translation>緑の点線: 最高の中央値</translation>
    </message>
    <message>
        <source>(左が古く、右が新しいゲーム)</source>
        <translation>(左が古く、右が新しいゲーム)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>%1 から %2 までの整数</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2 in steps of %3</source>
        <translation>%1 から %2 までの %3 刻みの整数</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>%1 のいずれか</translation>
    </message>
    <message>
        <source>a key&apos;s name or none</source>
        <translation>キーの名前か none</translation>
    </message>
    <message>
        <source>a size as @Size(WIDTH HEIGHT)</source>
        <translation>@Size(幅 高さ) の形の大きさ</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>テキストではありません</translation>
    </message>
    <message>
        <source>it is over 64 KiB</source>
        <translation>64 KiB を超えています</translation>
    </message>
    <message>
        <source>another copy of the game holds its folder</source>
        <translation>別に起動しているゲームがフォルダーを使っています</translation>
    </message>
    <message>
        <source>settings, line %1: %2 is not name=value; the game leaves it aside</source>
        <translation>設定の %1 行目: %2 は 名前=値 の形ではありません。この行は使いません</translation>
    </message>
    <message>
        <source>settings, line %1: the game has no setting %2; it leaves it aside</source>
        <translation>設定の %1 行目: %2 という設定はありません。この行は使いません</translation>
    </message>
    <message>
        <source>settings, line %1: %2 is %3, not %4; the game leaves it aside</source>
        <translation>設定の %1 行目: %2 が %3 で、%4ではありません。この値は使いません</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); it is set aside whole as %3 and the game starts with its defaults</source>
        <translation>設定ファイル %1 が壊れています（%2）。そのまま %3 という名前で残し、初期設定で始めます</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2) and stays as it is; the game starts with its defaults and keeps its settings for this run only</source>
        <translation>設定ファイル %1 が壊れています（%2）。ファイルには手を触れず、初期設定で始め、変更は今回だけ使います</translation>
    </message>
    <message>
        <source>no folder for the settings (HOME and XDG_CONFIG_HOME are unset or not absolute paths); the game keeps them for this run only</source>
        <translation>設定を置くフォルダーがありません（HOME と XDG_CONFIG_HOME が未設定か絶対パスではありません）。設定は今回だけ使います</translation>
    </message>
    <message>
        <source>the settings file %1 is a symbolic link; the game reads it but never writes through it, and keeps changes for this run only</source>
        <translation>設定ファイル %1 はシンボリックリンクです。読み込みますが書き込みはせず、変更は今回だけ使います</translation>
    </message>
    <message>
        <source>the settings file %1 is not a regular file; the game leaves it alone and keeps its settings for this run only</source>
        <translation>設定ファイル %1 は通常のファイルではありません。手を触れず、設定は今回だけ使います</translation>
    </message>
    <message>
        <source>cannot read the settings file %1 (%2); the game starts with its defaults and keeps its settings for this run only</source>
        <translation>設定ファイル %1 を読めません（%2）。初期設定で始め、設定は今回だけ使います</translation>
    </message>
    <message>
        <source>settings: %1 more lines left aside</source>
        <translation>設定: ほかに %1 行を使いませんでした</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the game keeps them for this run only</source>
        <translation>設定を %1 に保存できません（%2）。設定は今回だけ使います</translation>
    </message>
    <message>
        <source>a modifier, or a key with Ctrl, Alt or Super</source>
        <translation>修飾キーか、Ctrl、Alt、Super を押しながらのキー</translation>
    </message>
    <message>
        <source>a media or system key, which never reaches the game</source>
        <translation>ゲームに届かないメディアキーやシステムキー</translation>
    </message>
    <message>
        <source>Escape, which leaves the Keys window and the help page</source>
        <translation>キーの設定画面やヘルプのページを閉じる Esc キー</translation>
    </message>
    <message>
        <source>another direction&apos;s arrow or key</source>
        <translation>ほかの向きの矢印キーかキー</translation>
    </message>
    <message>
        <source>settings, line %1: %2 is %3, which the Keys window refuses: %4; the game leaves it aside</source>
        <translation>設定の %1 行目: %2 の %3 はキーの設定画面でも選べないキー（%4）です。この値は使いません</translation>
    </message>
    <message>
        <source>one of the game&apos;s own keys (help, menu, full screen, pause)</source>
        <translation>ゲーム自身のキー（ヘルプ、メニュー、全画面、一時停止）</translation>
    </message>
</context>
<context>
    <name>Speed</name>
    <message>
        <source>速さ</source>
        <translation>速さ</translation>
    </message>
    <message>
        <source>矢印 %1 %</source>
        <comment>the arrow&apos;s speed in the title</comment>
        <translation>矢印 %1 %</translation>
    </message>
    <message>
        <source>矢印の速さ</source>
        <translation>矢印の速さ</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>a number from 0.1 to 16</source>
        <translation>0.1 から 16 までの数</translation>
    </message>
    <message>
        <source>numbers from 0.1 to 16</source>
        <translation>0.1 から 16 までの数</translation>
    </message>
    <message>
        <source>a whole number from 10 to 1536</source>
        <translation>10 から 1536 までの整数</translation>
    </message>
    <message>
        <source>%1 is %2, not %3; the game leaves it aside and starts at scale 1</source>
        <translation>%1 が %2 で、%3ではありません。この設定は使わず、倍率 1 で始めます</translation>
    </message>
    <message>
        <source>the display has only %1-bit colour; the game needs at least 15-bit colour (thousands of colours)</source>
        <translation>画面の色数が %1 ビットしかありません。このゲームには 15 ビット（数千色）以上が必要です</translation>
    </message>
    <message>
        <source>cannot open the game window: no display could be reached (run it on a desktop, or set DISPLAY)</source>
        <translation>ゲームのウィンドウを開けません: ディスプレイに接続できません（デスクトップで起動するか、DISPLAY を設定してください）</translation>
    </message>
    <message>
        <source>cannot open the game window: the window system could not be started. Qt says:</source>
        <translation>ゲームのウィンドウを開けません: ウィンドウシステムを開始できませんでした。Qt のメッセージ:</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>もこ-ぺりりん</source>
        <translation>もこ-ぺりりん</translation>
    </message>
</context>
<context>
    <name>WindowSize</name>
    <message>
        <source>全画面表示</source>
        <translation>全画面表示</translation>
    </message>
</context>
</TS>
