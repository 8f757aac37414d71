<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>zg::SenkesuForm</name>
    <message>
        <location filename="../graph/logic/fit/ctrlpoints.cpp" line="26"/>
        <source>曲線編集するグラフを
指定して下さい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/clipcopy.cpp" line="18"/>
        <source>クリップボードに出力する
グラフを指定して下さい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_choice.cpp" line="15"/>
        <source>消去するグラフを指定して下さい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_choice.cpp" line="17"/>
        <source>データ編集するグラフを
指定して下さい</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::Autoscale</name>
    <message>
        <location filename="../graph/logic/fit/autoscale.cpp" line="199"/>
        <source>データの%1の値が大きすぎます。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/fit/autoscale.cpp" line="202"/>
        <source>データの%1の値が小さすぎます。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/fit/autoscale.cpp" line="206"/>
        <source>対数・逆数目盛で、%1≦０のデータがあります。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/fit/autoscale.cpp" line="210"/>
        <source>Ｘ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/fit/autoscale.cpp" line="211"/>
        <source>Ｙ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/fit/autoscale.cpp" line="216"/>
        <source>通常目盛に変更します。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/fit/autoscale.cpp" line="219"/>
        <source>グラフのスケールを調整します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/fit/autoscale.cpp" line="222"/>
        <source>グラフのスケールを調整しますか？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::AxisDetail</name>
    <message>
        <location filename="../graph/logic/settings/axis_detail.cpp" line="14"/>
        <source>軸・目盛線の太さは 0.1～3 mm にして下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/axis_detail.cpp" line="16"/>
        <source>目盛線の長さは １～４０ mm にして下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/axis_detail.cpp" line="18"/>
        <source>数字のサイズは ２～５０ mm にして下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/axis_detail.cpp" line="20"/>
        <source>目盛と数字の距離は -100～100 mm にして下さい。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::AxisSettings</name>
    <message>
        <location filename="../graph/logic/settings/axis_settings.cpp" line="15"/>
        <source>You must be joking!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/axis_settings.cpp" line="16"/>
        <source>論理座標の値が不適当です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/axis_settings.cpp" line="17"/>
        <source>格子のピッチの値が不適当です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/axis_settings.cpp" line="18"/>
        <source>ピッチの値が不正です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/axis_settings.cpp" line="20"/>
        <source>拡大／縮小率は 0.01～10 の値にしてください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/axis_settings.cpp" line="22"/>
        <source>目盛間隔の倍率は 0.01～10 の値または０にしてください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/axis_settings.cpp" line="24"/>
        <source>拡大／縮小の範囲が，座標軸の範囲をはずれています。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::BoxSettings</name>
    <message>
        <location filename="../graph/logic/settings/box_settings.cpp" line="14"/>
        <source>サイズは１～300 mmの範囲にしてください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/box_settings.cpp" line="16"/>
        <source>線の太さは 0.1～10 mmの範囲にしてください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/box_settings.cpp" line="18"/>
        <source>コーナーの半径は 1～20 mmの範囲にしてください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/box_settings.cpp" line="20"/>
        <source>影の灰色の濃さは 0～100 %の範囲にしてください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/box_settings.cpp" line="22"/>
        <source>影の幅は 0.5～20 mmの範囲にしてください</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::CanvasEdit</name>
    <message>
        <location filename="../graph/logic/edit/object_editing.cpp" line="394"/>
        <source>マウスでドラッグして動かせます。Shift=水平/垂直，Ctrl=コピー, Alt=格子点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/object_editing.cpp" line="398"/>
        <source>｢図形｣-｢独立マーク｣で変更できます。マウスで動かせます。Shift=水平/垂直，Ctrl=コピー, Alt=格子点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/object_editing.cpp" line="403"/>
        <source>｢図形｣メニューの「図形｣で変更できます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/object_editing.cpp" line="406"/>
        <source>｢図形｣メニューの「枠｣で楕円や影つきに変更できます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/object_editing.cpp" line="408"/>
        <source>F1 を押すとヘルプが表示されます</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::Clipcopy</name>
    <message>
        <location filename="../graph/logic/io/clipcopy.cpp" line="13"/>
        <source>Ｘ座標は単調増加・単調減少、または
すべての系列のＸ座標が等しいかの
どちらかである必要があります。
今の場合は｢一部コピー｣によりコピーして下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/clipcopy.cpp" line="20"/>
        <source>曲線データをタブ区切りテキスト形式で
クリップボードへコピーします</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::ConsoleUiPort</name>
    <message>
        <location filename="../graph/logic/model/console_uiport.cpp" line="11"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/model/console_uiport.cpp" line="12"/>
        <source>ｷｬﾝｾﾙ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/model/console_uiport.cpp" line="13"/>
        <source>中止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/model/console_uiport.cpp" line="14"/>
        <source>再試行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/model/console_uiport.cpp" line="15"/>
        <source>無視</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/model/console_uiport.cpp" line="16"/>
        <source>はい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/model/console_uiport.cpp" line="17"/>
        <source>いいえ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::Ctrlpoints</name>
    <message>
        <location filename="../graph/logic/fit/ctrlpoints.cpp" line="19"/>
        <source>Ｘの値は単調増加または単調減少になるようにして下さい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/fit/ctrlpoints.cpp" line="30"/>
        <source>Zep-Graph 曲線編集 [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/fit/ctrlpoints.cpp" line="176"/>
        <source>編集した曲線のデータを保持しますか？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::CurveChoice</name>
    <message>
        <location filename="../graph/logic/settings/curve_choice.cpp" line="12"/>
        <source>1250個以上のデータは編集できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_choice.cpp" line="13"/>
        <source>誤差棒のあるデータは編集できません
内容を確認するだけにして下さい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_choice.cpp" line="48"/>
        <source>線の番号: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_choice.cpp" line="53"/>
        <source>点の数: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::CurveStyles</name>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="23"/>
        <source>結び方</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="24"/>
        <source> 0 - 折れ線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="25"/>
        <source> 1 - SPLINE曲線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="26"/>
        <source> 2 - 準ｴﾙﾐｰﾄ曲線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="27"/>
        <source> 3 - 結ばない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="28"/>
        <source> 4 - 最小二乗直線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="29"/>
        <source> 5 - 平滑SPLINE曲線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="30"/>
        <source> 6 - 平滑ｴﾙﾐｰﾄ曲線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="31"/>
        <source>線の太さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="34"/>
        <source>線の種類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="35"/>
        <source> 0 - 実線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="36"/>
        <source> 1 - 点線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="37"/>
        <source> 2 - 破線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="38"/>
        <source> 3 - 一点鎖線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="39"/>
        <source> 4 - 二点鎖線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="40"/>
        <source>マークの種類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="41"/>
        <source> 0 - なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="41"/>
        <source> 1 - ○</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="42"/>
        <source> 2 - □</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="42"/>
        <source> 3 - ◇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="43"/>
        <source> 4 - △</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="43"/>
        <source> 5 - ▽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="44"/>
        <source> 6 - ×</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="44"/>
        <source> 7 - ＋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="45"/>
        <source> 8 - ＊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="45"/>
        <source> 9 - ●</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="46"/>
        <source>10 - ■</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="46"/>
        <source>11 - ◆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="47"/>
        <source>12 - ▲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="47"/>
        <source>13 - ▼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="48"/>
        <source>マークの大きさ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="51"/>
        <source>線／マークの色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="52"/>
        <source> 0 - 黒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="53"/>
        <source> 1 - オレンジ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="54"/>
        <source> 2 - 紫</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="54"/>
        <source> 3 - 赤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="55"/>
        <source> 4 - 緑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="56"/>
        <source> 5 - ピンク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="57"/>
        <source> 6 - 青</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="58"/>
        <source> 7 - 茶色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="73"/>
        <source>準ｴﾙﾐｰﾄ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="89"/>
        <source>
結び方を変更してください   Number(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="138"/>
        <source>最小二乗直線の設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="139"/>
        <source>平滑SPLINE曲線の編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="140"/>
        <source>平滑ｴﾙﾐｰﾄ曲線の編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="147"/>
        <source>データが変更されている場合，確定してから
曲線編集に移ります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="148"/>
        <source>Zep-Graph曲線編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="192"/>
        <source>スプライン，準エルミート曲線では２点以上のデータが必要です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="196"/>
        <source>1250個以上のデータ点のあるグラフは%1曲線にできません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="203"/>
        <source>この関数(%1)のＸ座標は単調増加または単調減少のみ有効です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="244"/>
        <source>勾配：%1    切片：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/curve_styles.cpp" line="253"/>
        <source>座標軸の範囲で指定して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::DataEditor</name>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="17"/>
        <source>データ編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="19"/>
        <source>誤差棒のあるデータは編集できません
キャンセルして下さい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="20"/>
        <source>すべてのデータを消去します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="21"/>
        <source>データの並び替え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="23"/>
        <source>Ｘ座標の小さい順に並べ替えします
Ｘ座標のないデータは無視します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="24"/>
        <source>行の挿入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="26"/>
        <source>データの入ったセルがシートからはみだします
挿入できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="28"/>
        <source>この関数(SPLINE)では２点以上のデータが必要です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="30"/>
        <source>この関数(準ｴﾙﾐｰﾄ)では３点以上のデータが必要です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="32"/>
        <source>データ点が２つ以上ないと最小二乗直線がひけません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="34"/>
        <source>異なるＸの値が２つ以上ないと最小二乗直線がひけません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="36"/>
        <source>グラフのデータ点の総数が16000を越えるため、データを書き込めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="38"/>
        <source>シートに入りきらない行は貼り付けませんでした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="39"/>
        <source>名前をつけてファイルを保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="41"/>
        <source>Data File (*.TXT)|*.TXT|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="63"/>
        <source>このデータは 関数(%1) を使用しています
Ｘ座標は単調増加または単調減少のみ有効です
データを入れ直すか,キャンセルしてグラフの設定で
線の種類を変更してください              ERROR=X(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="296"/>
        <source>Ｙ座標に対するＸ座標がありません X(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="302"/>
        <source>Ｘ座標に対するＹ座標がありません Y(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/edit/data_editor.cpp" line="439"/>
        <source>準ｴﾙﾐｰﾄ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::Document</name>
    <message>
        <location filename="../graph/logic/model/document.cpp" line="264"/>
        <source>すべてのグラフのデータを消去します</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::FigureSize</name>
    <message>
        <location filename="../graph/logic/settings/figure_size.cpp" line="14"/>
        <source>枠線の太さは０～10mmの値にして下さい。
通常は0.3～1.0くらいです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/figure_size.cpp" line="85"/>
        <source>原型のサイズ： 幅%1 mm&#x3000;&#x3000;高さ %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::Figures</name>
    <message>
        <location filename="../graph/logic/draw/figures.cpp" line="20"/>
        <source>50個以上の図は挿入できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/figures.cpp" line="22"/>
        <source>指定したファイルはメタファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/figures.cpp" line="24"/>
        <source>クリップボードにメタファイルデータがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/figures.cpp" line="25"/>
        <source>メモリーに入りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/figures.cpp" line="124"/>
        <source>Metafile recordが異常に大きいです。
record no.%1
position(ii)=%2
recordsize=%3
function=%4
metasize2=%5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::FileIo</name>
    <message>
        <location filename="../graph/logic/model/file_io.cpp" line="126"/>
        <source>ディスク容量が不足です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/model/file_io.cpp" line="130"/>
        <source>ファイル名が無効です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/model/file_io.cpp" line="132"/>
        <source>ファイルを読み込めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/model/file_io.cpp" line="133"/>
        <source>ファイルに書き込みできません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/model/file_io.cpp" line="136"/>
        <source>ディスクが準備されていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/model/file_io.cpp" line="137"/>
        <source>エラーが発生しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/model/file_io.cpp" line="139"/>
        <source>%1 (Err=%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::Filecmds</name>
    <message>
        <location filename="../graph/logic/io/filecmds.cpp" line="47"/>
        <source>Zep-Graph [%1] の内容が変更されています
現在のグラフを保存しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/filecmds.cpp" line="53"/>
        <source>現在，テンプレート(型紙)は設定されていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/filecmds.cpp" line="54"/>
        <source>現在のテンプレート(型紙)は次のファイルです。
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/filecmds.cpp" line="56"/>
        <source>
テンプレートファイルを設定すると，新規作成するたびに
そのファイルを読み込むので，類似の図を多く作るとき便利です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/filecmds.cpp" line="154"/>
        <source>ファイルを開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/filecmds.cpp" line="159"/>
        <source>テンプレートの読み込み</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/filecmds.h" line="32"/>
        <source>Graph File (*.ZEP)|*.ZEP|All Files (*.*)|*.*|</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::Graphfile</name>
    <message>
        <location filename="../graph/logic/io/graphfile.cpp" line="22"/>
        <source>グラフファイルに壊れた部分があります
読み込めた部分だけを読み込みました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/graphfile.cpp" line="969"/>
        <source>ファイル %1 はすでに存在します。
上書きしますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/graphfile.cpp" line="975"/>
        <source>名前をつけてファイルを保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/graphfile.cpp" line="976"/>
        <source>Graph File (*.ZEP)|*.ZEP|All Files (*.*)|*.*|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/graphfile.cpp" line="1019"/>
        <source>指定したファイルは存在しません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/graphfile.cpp" line="1024"/>
        <source>Zep-Graph のデータではありません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::LabelText</name>
    <message>
        <location filename="../graph/logic/model/label_text.cpp" line="33"/>
        <source>「%1」(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/model/label_text.cpp" line="34"/>
        <source>文字 %1 はグラフファイルに保存できないため、入力できません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::Metaout</name>
    <message>
        <location filename="../graph/logic/io/metaout.cpp" line="25"/>
        <source>グラフのクリップボードへのコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/metaout.cpp" line="27"/>
        <source>グラフを図形(ﾒﾀﾌｧｲﾙ)としてクリップボードへ転送します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/metaout.cpp" line="28"/>
        <source>図形としてファイルに保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/metaout.cpp" line="30"/>
        <source>図形としてメタファイル形式(WMF)で保存します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/metaout.cpp" line="31"/>
        <source>Graph File (*.WMF)|*.WMF|Enhanced Metafile (*.EMF)|*.EMF|All Files (*.*)|*.*|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/metaout.cpp" line="92"/>
        <source>現在の用紙サイズの場合、
縮小率は&#x3000;10 ～%1 ％の範囲にしてください</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::PrintPaper</name>
    <message>
        <location filename="../graph/logic/io/print_paper.cpp" line="28"/>
        <source>プリンタの用紙 (%1 × %2 mm) にはグラフの用紙 (%3 × %4 mm) が収まりません。
グラフの一部が印刷されません。このまま印刷しますか？
([プリンタの設定]で用紙の方向とサイズを変えられます。)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/print_paper.cpp" line="40"/>
        <source>無題</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/print_paper.h" line="29"/>
        <source>印刷を開始できません。
[プリンタの設定]でプリンタを確認して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::Reading</name>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="281"/>
        <source>数値の数が32000以上あり、読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="282"/>
        <source>行数が16000以上あり、読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="283"/>
        <source>項目の数が128000以上あり、読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="284"/>
        <source>オーバーしました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="295"/>
        <source>1行の文字数が%1を越える行があり、読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="346"/>
        <source>誤差データの数に誤りがあります
読み込みを中止します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="348"/>
        <source>誤差データの合計数が200を越えます
読み込みを中止します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="350"/>
        <source>データ点の数が16000を越えます
読み込みを中止します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="354"/>
        <source>データ系列の数が%1以上になりました
読み込みを中止します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="421"/>
        <source>データがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="483"/>
        <source>グラフの総本数が%1本を越えてしまいます
%1本以上のグラフは表示できません
読み込みを中止します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="493"/>
        <source>データを開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="494"/>
        <source>Text File (*.TXT)|*.TXT|All Files (*.*)|*.*|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="519"/>
        <source>....（以下省略）....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/reading.cpp" line="539"/>
        <source>････（以下省略）････</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::ReadingSettings</name>
    <message>
        <location filename="../graph/logic/settings/reading_settings.cpp" line="84"/>
        <source>(0はすべて,-1は改行を無視)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/reading_settings.cpp" line="85"/>
        <source>(0はすべて)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/reading_settings.cpp" line="89"/>
        <source>X座標の列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/reading_settings.cpp" line="90"/>
        <source>X座標の行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/reading_settings.cpp" line="93"/>
        <source>Y座標の列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/reading_settings.cpp" line="94"/>
        <source>Y座標の行</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::Redraw</name>
    <message>
        <location filename="../graph/logic/draw/redraw.h" line="17"/>
        <source>用紙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/redraw.h" line="18"/>
        <source>用紙の計算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/redraw.h" line="19"/>
        <source>格子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/redraw.h" line="20"/>
        <source>目盛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/redraw.h" line="21"/>
        <source>計算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/redraw.h" line="22"/>
        <source>ｸﾞﾗﾌ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/redraw.h" line="23"/>
        <source>枠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/redraw.h" line="24"/>
        <source>文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/redraw.h" line="25"/>
        <source>線･矢印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/redraw.h" line="26"/>
        <source>記号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/redraw.h" line="28"/>
        <source>実験のマーク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/draw/redraw.h" line="29"/>
        <source>曲線のマーク</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::Render</name>
    <message>
        <location filename="../graph/logic/io/render.cpp" line="28"/>
        <source>解像度は 10 ～ 1200 dpi にしてください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/io/render.cpp" line="30"/>
        <source>メモリーが不足しているため、図を作成できません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::ValueEntry</name>
    <message>
        <location filename="../graph/logic/settings/size_value_settings.cpp" line="12"/>
        <source>正確に数値を入力してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/size_value_settings.cpp" line="17"/>
        <source>サイズ(&amp;S):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/size_value_settings.cpp" line="18"/>
        <source>文字列のサイズは１～ 50 mm にしてください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/size_value_settings.cpp" line="19"/>
        <source>倍率(&amp;V):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/size_value_settings.cpp" line="20"/>
        <source>倍率は50～ 500 % にしてください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/size_value_settings.cpp" line="21"/>
        <source>太さ(&amp;W):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/size_value_settings.cpp" line="22"/>
        <source>線の太さは0.1～ 5 mm にしてください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/size_value_settings.cpp" line="23"/>
        <source>長さ(&amp;L):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/size_value_settings.cpp" line="24"/>
        <source>矢じりの長さはは１～ 30 mm にしてください</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zl::WindowSettings</name>
    <message>
        <location filename="../graph/logic/settings/window_settings.cpp" line="13"/>
        <source>グリッドの間隔は１～ 50 mm にしてください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/window_settings.cpp" line="15"/>
        <source>折れ線を一度に引くときの最大点数は４～4000にして下さい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../graph/logic/settings/window_settings.cpp" line="17"/>
        <source>点の数の多い折れ線グラフを描けないときは、Windowsのドライバーの問題が考えられます。
標準値は1000ですが、これを200くらいに減らしてみてください。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
