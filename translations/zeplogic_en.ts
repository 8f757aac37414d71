<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>zb::Bindings</name>
    <message>
        <source>ライブラリ %1 の %2 が見つかりません。
プログラムを終了します。</source>
        <translation>The entry %2 of the library %1 cannot be found.
The program ends.</translation>
    </message>
</context>
<context>
    <name>zbatch::Batch</name>
    <message>
        <source>(標準入力)</source>
        <translation>(standard input)</translation>
    </message>
    <message>
        <source>(標準出力)</source>
        <translation>(standard output)</translation>
    </message>
</context>
<context>
    <name>zg::SenkesuForm</name>
    <message>
        <source>曲線編集するグラフを
指定して下さい</source>
        <translation>Select the curve
to edit</translation>
    </message>
    <message>
        <source>クリップボードに出力する
グラフを指定して下さい</source>
        <translation>Select the curve to copy
to the clipboard</translation>
    </message>
    <message>
        <source>消去するグラフを指定して下さい</source>
        <translation>Select the curve to erase</translation>
    </message>
    <message>
        <source>データ編集するグラフを
指定して下さい</source>
        <translation>Select the curve
to edit its data</translation>
    </message>
</context>
<context>
    <name>zl::Autoscale</name>
    <message>
        <source>データの%1の値が大きすぎます。
</source>
        <translation>The %1 values of the data are too large.
</translation>
    </message>
    <message>
        <source>データの%1の値が小さすぎます。
</source>
        <translation>The %1 values of the data are too small.
</translation>
    </message>
    <message>
        <source>対数・逆数目盛で、%1≦０のデータがあります。
</source>
        <translation>On a logarithmic or reciprocal scale, there are data with %1 ≤ 0.
</translation>
    </message>
    <message>
        <source>Ｘ</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Ｙ</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>通常目盛に変更します。
</source>
        <translation>The scale is changed to linear.
</translation>
    </message>
    <message>
        <source>グラフのスケールを調整します。</source>
        <translation>The scales of the graph are adjusted.</translation>
    </message>
    <message>
        <source>グラフのスケールを調整しますか？</source>
        <translation>Adjust the scales of the graph?</translation>
    </message>
</context>
<context>
    <name>zl::AxisDetail</name>
    <message>
        <source>軸・目盛線の太さは 0.1～3 mm にして下さい。</source>
        <translation>The width of the axes and ticks must be 0.1 to 3 mm.</translation>
    </message>
    <message>
        <source>目盛線の長さは １～４０ mm にして下さい。</source>
        <translation>The length of the ticks must be 1 to 40 mm.</translation>
    </message>
    <message>
        <source>数字のサイズは ２～５０ mm にして下さい。</source>
        <translation>The size of the numbers must be 2 to 50 mm.</translation>
    </message>
    <message>
        <source>目盛と数字の距離は -100～100 mm にして下さい。</source>
        <translation>The distance between the numbers and the axis must be -100 to 100 mm.</translation>
    </message>
</context>
<context>
    <name>zl::AxisSettings</name>
    <message>
        <source>You must be joking!</source>
        <translation>You must be joking!</translation>
    </message>
    <message>
        <source>論理座標の値が不適当です</source>
        <translation>The logical coordinates are not valid</translation>
    </message>
    <message>
        <source>格子のピッチの値が不適当です</source>
        <translation>The grid pitch is not valid</translation>
    </message>
    <message>
        <source>ピッチの値が不正です</source>
        <translation>The pitch is not valid</translation>
    </message>
    <message>
        <source>拡大／縮小率は 0.01～10 の値にしてください</source>
        <translation>The factor must be 0.01 to 10</translation>
    </message>
    <message>
        <source>目盛間隔の倍率は 0.01～10 の値または０にしてください</source>
        <translation>The tick spacing factor must be 0.01 to 10, or 0</translation>
    </message>
    <message>
        <source>拡大／縮小の範囲が，座標軸の範囲をはずれています。</source>
        <translation>The range to magnify or reduce lies outside the range of the axis.</translation>
    </message>
</context>
<context>
    <name>zl::BoxSettings</name>
    <message>
        <source>サイズは１～300 mmの範囲にしてください</source>
        <translation>The size must be 1 to 300 mm</translation>
    </message>
    <message>
        <source>線の太さは 0.1～10 mmの範囲にしてください</source>
        <translation>The line width must be 0.1 to 10 mm</translation>
    </message>
    <message>
        <source>コーナーの半径は 1～20 mmの範囲にしてください</source>
        <translation>The corner radius must be 1 to 20 mm</translation>
    </message>
    <message>
        <source>影の灰色の濃さは 0～100 %の範囲にしてください</source>
        <translation>The grey level of the shadow must be 0 to 100 %</translation>
    </message>
    <message>
        <source>影の幅は 0.5～20 mmの範囲にしてください</source>
        <translation>The shadow width must be 0.5 to 20 mm</translation>
    </message>
</context>
<context>
    <name>zl::CanvasEdit</name>
    <message>
        <source>マウスでドラッグして動かせます。Shift=水平/垂直，Ctrl=コピー, Alt=格子点</source>
        <translation>Drag with the mouse to move it. Shift=horizontal/vertical, Ctrl=copy, Alt=grid points</translation>
    </message>
    <message>
        <source>｢図形｣-｢独立マーク｣で変更できます。マウスで動かせます。Shift=水平/垂直，Ctrl=コピー, Alt=格子点</source>
        <translation>Change it with Draw - Free Mark. Drag with the mouse to move it. Shift=horizontal/vertical, Ctrl=copy, Alt=grid points</translation>
    </message>
    <message>
        <source>｢図形｣メニューの「図形｣で変更できます。</source>
        <translation>Change it with Figure in the Draw menu.</translation>
    </message>
    <message>
        <source>｢図形｣メニューの「枠｣で楕円や影つきに変更できます。</source>
        <translation>Make it an ellipse or give it a shadow with Box in the Draw menu.</translation>
    </message>
    <message>
        <source>F1 を押すとヘルプが表示されます</source>
        <translation>Press F1 for help</translation>
    </message>
</context>
<context>
    <name>zl::Clipcopy</name>
    <message>
        <source>Ｘ座標は単調増加・単調減少、または
すべての系列のＸ座標が等しいかの
どちらかである必要があります。
今の場合は｢一部コピー｣によりコピーして下さい。</source>
        <translation>The X coordinates must either increase or decrease
monotonically, or be the same in every series.
Copy the curves one at a time with Copy Part instead.</translation>
    </message>
    <message>
        <source>曲線データをタブ区切りテキスト形式で
クリップボードへコピーします</source>
        <translation>Copies the curve data to the clipboard
as tab-separated text</translation>
    </message>
</context>
<context>
    <name>zl::ConsoleUiPort</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>再試行</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>無視</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>zl::Ctrlpoints</name>
    <message>
        <source>Ｘの値は単調増加または単調減少になるようにして下さい</source>
        <translation>The X values must increase or decrease monotonically</translation>
    </message>
    <message>
        <source>Zep-Graph 曲線編集 [%1]</source>
        <translation>Zep-Graph Curve Editing [%1]</translation>
    </message>
    <message>
        <source>編集した曲線のデータを保持しますか？</source>
        <translation>Keep the data of the edited curve?</translation>
    </message>
</context>
<context>
    <name>zl::CurveChoice</name>
    <message>
        <source>1250個以上のデータは編集できません</source>
        <translation>Curves of 1250 or more points cannot be edited</translation>
    </message>
    <message>
        <source>誤差棒のあるデータは編集できません
内容を確認するだけにして下さい</source>
        <translation>Data with error bars cannot be edited;
you can only look at them</translation>
    </message>
    <message>
        <source>線の番号: %1</source>
        <translation>Curve number: %1</translation>
    </message>
    <message>
        <source>点の数: %1</source>
        <translation>Points: %1</translation>
    </message>
</context>
<context>
    <name>zl::CurveStyles</name>
    <message>
        <source>結び方</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source> 0 - 折れ線</source>
        <translation> 0 - Polyline</translation>
    </message>
    <message>
        <source> 1 - SPLINE曲線</source>
        <translation> 1 - Spline</translation>
    </message>
    <message>
        <source> 2 - 準ｴﾙﾐｰﾄ曲線</source>
        <translation> 2 - Quasi-Hermite</translation>
    </message>
    <message>
        <source> 3 - 結ばない</source>
        <translation> 3 - Not joined</translation>
    </message>
    <message>
        <source> 4 - 最小二乗直線</source>
        <translation> 4 - Least squares</translation>
    </message>
    <message>
        <source> 5 - 平滑SPLINE曲線</source>
        <translation> 5 - Smooth spline</translation>
    </message>
    <message>
        <source> 6 - 平滑ｴﾙﾐｰﾄ曲線</source>
        <translation> 6 - Smooth quasi-Hermite</translation>
    </message>
    <message>
        <source>線の太さ</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>線の種類</source>
        <translation>Line style</translation>
    </message>
    <message>
        <source> 0 - 実線</source>
        <translation> 0 - Solid</translation>
    </message>
    <message>
        <source> 1 - 点線</source>
        <translation> 1 - Dotted</translation>
    </message>
    <message>
        <source> 2 - 破線</source>
        <translation> 2 - Dashed</translation>
    </message>
    <message>
        <source> 3 - 一点鎖線</source>
        <translation> 3 - Dash-dot</translation>
    </message>
    <message>
        <source> 4 - 二点鎖線</source>
        <translation> 4 - Dash-dot-dot</translation>
    </message>
    <message>
        <source>マークの種類</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source> 0 - なし</source>
        <translation> 0 - None</translation>
    </message>
    <message>
        <source> 1 - ○</source>
        <translation> 1 - ○</translation>
    </message>
    <message>
        <source> 2 - □</source>
        <translation> 2 - □</translation>
    </message>
    <message>
        <source> 3 - ◇</source>
        <translation> 3 - ◇</translation>
    </message>
    <message>
        <source> 4 - △</source>
        <translation> 4 - △</translation>
    </message>
    <message>
        <source> 5 - ▽</source>
        <translation> 5 - ▽</translation>
    </message>
    <message>
        <source> 6 - ×</source>
        <translation> 6 - ×</translation>
    </message>
    <message>
        <source> 7 - ＋</source>
        <translation> 7 - ＋</translation>
    </message>
    <message>
        <source> 8 - ＊</source>
        <translation> 8 - ＊</translation>
    </message>
    <message>
        <source> 9 - ●</source>
        <translation> 9 - ●</translation>
    </message>
    <message>
        <source>10 - ■</source>
        <translation>10 - ■</translation>
    </message>
    <message>
        <source>11 - ◆</source>
        <translation>11 - ◆</translation>
    </message>
    <message>
        <source>12 - ▲</source>
        <translation>12 - ▲</translation>
    </message>
    <message>
        <source>13 - ▼</source>
        <translation>13 - ▼</translation>
    </message>
    <message>
        <source>マークの大きさ</source>
        <translation>Mark size</translation>
    </message>
    <message>
        <source>線／マークの色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source> 0 - 黒</source>
        <translation> 0 - Black</translation>
    </message>
    <message>
        <source> 1 - オレンジ</source>
        <translation> 1 - Orange</translation>
    </message>
    <message>
        <source> 2 - 紫</source>
        <translation> 2 - Purple</translation>
    </message>
    <message>
        <source> 3 - 赤</source>
        <translation> 3 - Red</translation>
    </message>
    <message>
        <source> 4 - 緑</source>
        <translation> 4 - Green</translation>
    </message>
    <message>
        <source> 5 - ピンク</source>
        <translation> 5 - Pink</translation>
    </message>
    <message>
        <source> 6 - 青</source>
        <translation> 6 - Blue</translation>
    </message>
    <message>
        <source> 7 - 茶色</source>
        <translation> 7 - Brown</translation>
    </message>
    <message>
        <source>準ｴﾙﾐｰﾄ</source>
        <translation>quasi-Hermite</translation>
    </message>
    <message>
        <source>
結び方を変更してください   Number(%1)</source>
        <translation>
Change the connection   Number(%1)</translation>
    </message>
    <message>
        <source>最小二乗直線の設定</source>
        <translation>Least-Squares Line Settings</translation>
    </message>
    <message>
        <source>平滑SPLINE曲線の編集</source>
        <translation>Edit Smoothing Spline</translation>
    </message>
    <message>
        <source>平滑ｴﾙﾐｰﾄ曲線の編集</source>
        <translation>Edit Smoothing Quasi-Hermite Curve</translation>
    </message>
    <message>
        <source>データが変更されている場合，確定してから
曲線編集に移ります</source>
        <translation>Changed data are confirmed first;
then curve editing starts</translation>
    </message>
    <message>
        <source>Zep-Graph曲線編集</source>
        <translation>Zep-Graph Curve Editing</translation>
    </message>
    <message>
        <source>スプライン，準エルミート曲線では２点以上のデータが必要です</source>
        <translation>Spline and quasi-Hermite curves need at least 2 data points</translation>
    </message>
    <message>
        <source>1250個以上のデータ点のあるグラフは%1曲線にできません。</source>
        <translation>A curve of 1250 or more data points cannot be drawn as a %1 curve.</translation>
    </message>
    <message>
        <source>この関数(%1)のＸ座標は単調増加または単調減少のみ有効です</source>
        <translation>For this function (%1) the X coordinates must increase or decrease monotonically</translation>
    </message>
    <message>
        <source>勾配：%1    切片：%2</source>
        <translation>Slope: %1    Intercept: %2</translation>
    </message>
    <message>
        <source>座標軸の範囲で指定して下さい。</source>
        <translation>Give a range within the range of the axis.</translation>
    </message>
</context>
<context>
    <name>zl::DataEditor</name>
    <message>
        <source>データ編集</source>
        <translation>Edit Data</translation>
    </message>
    <message>
        <source>誤差棒のあるデータは編集できません
キャンセルして下さい</source>
        <translation>Data with error bars cannot be edited;
please press Cancel</translation>
    </message>
    <message>
        <source>すべてのデータを消去します</source>
        <translation>All data will be erased</translation>
    </message>
    <message>
        <source>データの並び替え</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Ｘ座標の小さい順に並べ替えします
Ｘ座標のないデータは無視します</source>
        <translation>Sorts the rows by ascending X;
rows without an X value are dropped</translation>
    </message>
    <message>
        <source>行の挿入</source>
        <translation>Insert Row</translation>
    </message>
    <message>
        <source>データの入ったセルがシートからはみだします
挿入できません</source>
        <translation>Cells holding data would be pushed off the sheet;
the rows cannot be inserted</translation>
    </message>
    <message>
        <source>この関数(SPLINE)では２点以上のデータが必要です</source>
        <translation>This function (SPLINE) needs at least 2 data points</translation>
    </message>
    <message>
        <source>この関数(準ｴﾙﾐｰﾄ)では３点以上のデータが必要です</source>
        <translation>This function (quasi-Hermite) needs at least 3 data points</translation>
    </message>
    <message>
        <source>データ点が２つ以上ないと最小二乗直線がひけません</source>
        <translation>A least-squares line needs at least 2 data points</translation>
    </message>
    <message>
        <source>異なるＸの値が２つ以上ないと最小二乗直線がひけません</source>
        <translation>A least-squares line needs at least 2 different X values</translation>
    </message>
    <message>
        <source>グラフのデータ点の総数が16000を越えるため、データを書き込めません</source>
        <translation>The data cannot be written: the graph would hold more than 16000 data points in all</translation>
    </message>
    <message>
        <source>シートに入りきらない行は貼り付けませんでした</source>
        <translation>The rows that do not fit on the sheet were not pasted</translation>
    </message>
    <message>
        <source>名前をつけてファイルを保存</source>
        <translation>Save File As</translation>
    </message>
    <message>
        <source>Data File (*.TXT)|*.TXT|All Files (*.*)|*.*</source>
        <translation>Data File (*.TXT)|*.TXT|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>このデータは 関数(%1) を使用しています
Ｘ座標は単調増加または単調減少のみ有効です
データを入れ直すか,キャンセルしてグラフの設定で
線の種類を変更してください              ERROR=X(%2)</source>
        <translation>These data use the function (%1):
the X coordinates must increase or decrease monotonically.
Enter the data again, or cancel and change the line style
in Graph Settings              ERROR=X(%2)</translation>
    </message>
    <message>
        <source>Ｙ座標に対するＸ座標がありません X(%1)</source>
        <translation>A Y value without an X value X(%1)</translation>
    </message>
    <message>
        <source>Ｘ座標に対するＹ座標がありません Y(%1)</source>
        <translation>An X value without a Y value Y(%1)</translation>
    </message>
    <message>
        <source>準ｴﾙﾐｰﾄ</source>
        <translation>quasi-Hermite</translation>
    </message>
</context>
<context>
    <name>zl::Document</name>
    <message>
        <source>すべてのグラフのデータを消去します</source>
        <translation>The data of all curves will be erased</translation>
    </message>
    <message>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>zl::FigureSize</name>
    <message>
        <source>枠線の太さは０～10mmの値にして下さい。
通常は0.3～1.0くらいです。</source>
        <translation>The frame width must be 0 to 10 mm.
It is usually about 0.3 to 1.0.</translation>
    </message>
    <message>
        <source>原型のサイズ： 幅%1 mm&#x3000;&#x3000;高さ %2 mm</source>
        <translation>Original size: width%1 mm    height%2 mm</translation>
    </message>
</context>
<context>
    <name>zl::Figures</name>
    <message>
        <source>50個以上の図は挿入できません</source>
        <translation>No more than 50 figures can be inserted</translation>
    </message>
    <message>
        <source>指定したファイルはメタファイルではありません</source>
        <translation>The file chosen is not a metafile</translation>
    </message>
    <message>
        <source>クリップボードにメタファイルデータがありません</source>
        <translation>There is no metafile on the clipboard</translation>
    </message>
    <message>
        <source>メモリーに入りません</source>
        <translation>It does not fit into memory</translation>
    </message>
    <message>
        <source>Metafile recordが異常に大きいです。
record no.%1
position(ii)=%2
recordsize=%3
function=%4
metasize2=%5</source>
        <translation>A metafile record is abnormally large.
record no.%1
position(ii)=%2
recordsize=%3
function=%4
metasize2=%5</translation>
    </message>
</context>
<context>
    <name>zl::FileIo</name>
    <message>
        <source>ディスク容量が不足です</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>ファイル名が無効です</source>
        <translation>The file name is not valid</translation>
    </message>
    <message>
        <source>ファイルを読み込めません</source>
        <translation>The file cannot be read</translation>
    </message>
    <message>
        <source>ファイルに書き込みできません</source>
        <translation>The file cannot be written</translation>
    </message>
    <message>
        <source>ディスクが準備されていません</source>
        <translation>The disk is not ready</translation>
    </message>
    <message>
        <source>エラーが発生しました</source>
        <translation>An error occurred</translation>
    </message>
    <message>
        <source>%1 (Err=%2)</source>
        <translation>%1 (Err=%2)</translation>
    </message>
    <message>
        <source>FIFO やデバイスなど、通常のファイルでないものは読み込めません</source>
        <translation>A FIFO, a device or anything else that is not an ordinary file cannot be read</translation>
    </message>
    <message>
        <source>FIFO やデバイスなど、通常のファイルでないものには保存できません</source>
        <translation>A FIFO, a device or anything else that is not an ordinary file cannot be saved to</translation>
    </message>
</context>
<context>
    <name>zl::Filecmds</name>
    <message>
        <source>Zep-Graph [%1] の内容が変更されています
現在のグラフを保存しますか？</source>
        <translation>Zep-Graph [%1] has been changed.
Save the current graph?</translation>
    </message>
    <message>
        <source>現在，テンプレート(型紙)は設定されていません。</source>
        <translation>No template is set at present.</translation>
    </message>
    <message>
        <source>現在のテンプレート(型紙)は次のファイルです。
%1</source>
        <translation>The current template is this file:
%1</translation>
    </message>
    <message>
        <source>
テンプレートファイルを設定すると，新規作成するたびに
そのファイルを読み込むので，類似の図を多く作るとき便利です。</source>
        <translation>
When a template file is set, it is read every time a new graph
is made, which helps when making many similar graphs.</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>テンプレートの読み込み</source>
        <translation>Load Template</translation>
    </message>
    <message>
        <source>Graph File (*.ZEP)|*.ZEP|All Files (*.*)|*.*|</source>
        <translation>Graph File (*.ZEP)|*.ZEP|All Files (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>zl::Graphfile</name>
    <message>
        <source>ファイル %1 はすでに存在します。
上書きしますか？</source>
        <translation>The file %1 already exists.
Overwrite it?</translation>
    </message>
    <message>
        <source>名前をつけてファイルを保存</source>
        <translation>Save File As</translation>
    </message>
    <message>
        <source>Graph File (*.ZEP)|*.ZEP|All Files (*.*)|*.*|</source>
        <translation>Graph File (*.ZEP)|*.ZEP|All Files (*.*)|*.*|</translation>
    </message>
    <message>
        <source>指定したファイルは存在しません</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>Zep-Graph のデータではありません</source>
        <translation>This is not a Zep-Graph graph file</translation>
    </message>
    <message>
        <source>グラフファイルが壊れているか、途中で切れています
読み込みを中止しました</source>
        <translation>The graph file is damaged or cut short.
Nothing was read.</translation>
    </message>
</context>
<context>
    <name>zl::LabelText</name>
    <message>
        <source>「%1」(%2)</source>
        <translation>“%1” (%2)</translation>
    </message>
    <message>
        <source>文字 %1 はグラフファイルに保存できないため、入力できません。</source>
        <translation>The character %1 cannot be stored in a graph file and cannot be entered.</translation>
    </message>
</context>
<context>
    <name>zl::Legend</name>
    <message>
        <source>凡例にする系列がありません</source>
        <translation>There is no curve for the legend</translation>
    </message>
    <message>
        <source>凡例を作るには文字列%1個、線%2個、記号%3個が必要ですが、
文字列・線・記号はそれぞれ50個までしか置けません</source>
        <translation>The legend needs %1 labels, %2 lines and %3 marks,
but a graph holds at most 50 of each</translation>
    </message>
    <message>
        <source>系列 %1</source>
        <translation>Curve %1</translation>
    </message>
</context>
<context>
    <name>zl::MetafileSettings</name>
    <message>
        <source>余白は 0 ～ 50 mm にしてください</source>
        <translation>Give a margin of 0 to 50 mm</translation>
    </message>
</context>
<context>
    <name>zl::Metaout</name>
    <message>
        <source>グラフのクリップボードへのコピー</source>
        <translation>Copy Graph to Clipboard</translation>
    </message>
    <message>
        <source>グラフを図形(ﾒﾀﾌｧｲﾙ)としてクリップボードへ転送します。</source>
        <translation>Copies the graph to the clipboard as a figure (metafile).</translation>
    </message>
    <message>
        <source>図形としてファイルに保存</source>
        <translation>Save as Metafile</translation>
    </message>
    <message>
        <source>図形としてメタファイル形式(WMF)で保存します。</source>
        <translation>Saves the graph as a figure in the metafile format (WMF).</translation>
    </message>
    <message>
        <source>Graph File (*.WMF)|*.WMF|Enhanced Metafile (*.EMF)|*.EMF|All Files (*.*)|*.*|</source>
        <translation>Windows Metafile (*.WMF)|*.WMF|Enhanced Metafile (*.EMF)|*.EMF|All Files (*.*)|*.*|</translation>
    </message>
    <message>
        <source>現在の用紙サイズの場合、
縮小率は&#x3000;10 ～%1 ％の範囲にしてください</source>
        <translation>For the current paper size,
the scale must be 10 to%1 %</translation>
    </message>
</context>
<context>
    <name>zl::PrintPaper</name>
    <message>
        <source>プリンタの用紙 (%1 × %2 mm) にはグラフの用紙 (%3 × %4 mm) が収まりません。
グラフの一部が印刷されません。このまま印刷しますか？
([プリンタの設定]で用紙の方向とサイズを変えられます。)</source>
        <translation>The graph&apos;s paper (%3 × %4 mm) does not fit on the printer&apos;s paper (%1 × %2 mm).
Part of the graph will not be printed. Print it anyway?
(Printer Setup changes the orientation and size of the paper.)</translation>
    </message>
    <message>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>印刷を開始できません。
[プリンタの設定]でプリンタを確認して下さい。</source>
        <translation>Printing cannot start.
Check the printer with Printer Setup.</translation>
    </message>
</context>
<context>
    <name>zl::Reading</name>
    <message>
        <source>数値の数が32000以上あり、読めません</source>
        <translation>Cannot read: 32000 or more numbers</translation>
    </message>
    <message>
        <source>行数が16000以上あり、読めません</source>
        <translation>Cannot read: 16000 or more lines</translation>
    </message>
    <message>
        <source>項目の数が128000以上あり、読めません</source>
        <translation>Cannot read: 128000 or more items</translation>
    </message>
    <message>
        <source>オーバーしました</source>
        <translation>Too much data</translation>
    </message>
    <message>
        <source>1行の文字数が%1を越える行があり、読めません</source>
        <translation>Cannot read: a line is longer than %1 characters</translation>
    </message>
    <message>
        <source>誤差データの数に誤りがあります
読み込みを中止します</source>
        <translation>The number of error values is wrong.
Reading is abandoned.</translation>
    </message>
    <message>
        <source>誤差データの合計数が200を越えます
読み込みを中止します</source>
        <translation>There are more than 200 error values in all.
Reading is abandoned.</translation>
    </message>
    <message>
        <source>データ点の数が16000を越えます
読み込みを中止します</source>
        <translation>There are more than 16000 data points.
Reading is abandoned.</translation>
    </message>
    <message>
        <source>データ系列の数が%1以上になりました
読み込みを中止します</source>
        <translation>The number of data series has reached %1.
Reading is abandoned.</translation>
    </message>
    <message>
        <source>データがありません</source>
        <translation>There are no data</translation>
    </message>
    <message>
        <source>グラフの総本数が%1本を越えてしまいます
%1本以上のグラフは表示できません
読み込みを中止します</source>
        <translation>The number of curves would exceed %1.
No more than %1 curves can be shown.
Reading is abandoned.</translation>
    </message>
    <message>
        <source>データを開く</source>
        <translation>Open Data</translation>
    </message>
    <message>
        <source>Data Files (*.TXT;*.CSV;*.DAT)|*.TXT;*.CSV;*.DAT|Text File (*.TXT)|*.TXT|CSV File (*.CSV)|*.CSV|Data File (*.DAT)|*.DAT|All Files (*.*)|*.*|</source>
        <translation>Data Files (*.TXT;*.CSV;*.DAT)|*.TXT;*.CSV;*.DAT|Text File (*.TXT)|*.TXT|CSV File (*.CSV)|*.CSV|Data File (*.DAT)|*.DAT|All Files (*.*)|*.*|</translation>
    </message>
    <message>
        <source>....（以下省略）....</source>
        <translation>....(rest omitted)....</translation>
    </message>
    <message>
        <source>････（以下省略）････</source>
        <translation>････(rest omitted)････</translation>
    </message>
    <message>
        <source>テキストの行数が%1を越えるため、読み込みを中止します</source>
        <translation>The text has more than %1 lines: the reading stops</translation>
    </message>
    <message>
        <source>テキストの大きさが%1バイトを越えるため、読み込みを中止します</source>
        <translation>The text is larger than %1 bytes: the reading stops</translation>
    </message>
</context>
<context>
    <name>zl::ReadingSettings</name>
    <message>
        <source>(0はすべて,-1は改行を無視)</source>
        <translation>(0 for all, -1 ignores line ends)</translation>
    </message>
    <message>
        <source>(0はすべて)</source>
        <translation>(0 for all)</translation>
    </message>
    <message>
        <source>X座標の列</source>
        <translation>X column</translation>
    </message>
    <message>
        <source>X座標の行</source>
        <translation>X row</translation>
    </message>
    <message>
        <source>Y座標の列</source>
        <translation>Y column</translation>
    </message>
    <message>
        <source>Y座標の行</source>
        <translation>Y row</translation>
    </message>
</context>
<context>
    <name>zl::Recovery</name>
    <message>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Zep-Graph が前回正しく終了しなかったため、保存されていない変更の控えが残っています。
ファイル: %1
控えの時刻: %2

この控えから復元しますか？</source>
        <translation>Zep-Graph did not end properly last time, and a copy of unsaved changes is left.
File: %1
Copy made: %2

Restore the graph from this copy?</translation>
    </message>
    <message>
        <source>変更の控えが壊れているため、復元できません。
控えは %1 に移しました。</source>
        <translation>The recovery copy is damaged and cannot be restored.
It has been moved to %1.</translation>
    </message>
</context>
<context>
    <name>zl::Redraw</name>
    <message>
        <source>用紙</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>用紙の計算</source>
        <translation>Paper calculation</translation>
    </message>
    <message>
        <source>格子</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>目盛</source>
        <translation>Ticks</translation>
    </message>
    <message>
        <source>計算</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌ</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>枠</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>線･矢印</source>
        <translation>Lines, arrows</translation>
    </message>
    <message>
        <source>記号</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>実験のマーク</source>
        <translation>Data marks</translation>
    </message>
    <message>
        <source>曲線のマーク</source>
        <translation>Control points</translation>
    </message>
</context>
<context>
    <name>zl::RecentFiles</name>
    <message>
        <source>%1 が見つかりません。
最近使ったファイルの一覧から削除します。</source>
        <translation>%1 cannot be found.
It is taken off the list of recent files.</translation>
    </message>
</context>
<context>
    <name>zl::Render</name>
    <message>
        <source>解像度は 10 ～ 1200 dpi にしてください</source>
        <translation>The resolution must be 10 to 1200 dpi</translation>
    </message>
    <message>
        <source>メモリーが不足しているため、図を作成できません</source>
        <translation>There is not enough memory to make the picture</translation>
    </message>
</context>
<context>
    <name>zl::ValueEntry</name>
    <message>
        <source>正確に数値を入力してください</source>
        <translation>Enter a valid number</translation>
    </message>
    <message>
        <source>サイズ(&amp;S):</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>文字列のサイズは１～ 50 mm にしてください</source>
        <translation>The text size must be 1 to 50 mm</translation>
    </message>
    <message>
        <source>倍率(&amp;V):</source>
        <translation>&amp;Zoom:</translation>
    </message>
    <message>
        <source>倍率は50～ 500 % にしてください</source>
        <translation>The zoom must be 50 to 500 %</translation>
    </message>
    <message>
        <source>太さ(&amp;W):</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>線の太さは0.1～ 5 mm にしてください</source>
        <translation>The line width must be 0.1 to 5 mm</translation>
    </message>
    <message>
        <source>長さ(&amp;L):</source>
        <translation>&amp;Length:</translation>
    </message>
    <message>
        <source>矢じりの長さはは１～ 30 mm にしてください</source>
        <translation>The arrowhead length must be 1 to 30 mm</translation>
    </message>
</context>
<context>
    <name>zl::WindowSettings</name>
    <message>
        <source>グリッドの間隔は１～ 50 mm にしてください</source>
        <translation>The grid spacing must be 1 to 50 mm</translation>
    </message>
    <message>
        <source>折れ線を一度に引くときの最大点数は４～4000にして下さい</source>
        <translation>The most points drawn in one polyline must be 4 to 4000</translation>
    </message>
    <message>
        <source>点の数の多い折れ線グラフを描けないときは、Windowsのドライバーの問題が考えられます。
標準値は1000ですが、これを200くらいに減らしてみてください。</source>
        <translation>When polylines with many points cannot be drawn, the graphics driver may be the cause.
The standard value is 1000; try lowering it to about 200.</translation>
    </message>
</context>
</TS>
