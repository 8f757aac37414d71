<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>zg::BoxForm</name>
    <message>
        <source>長方形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>楕円</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>コーナーの丸い長方形</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>２重波線（横）</source>
        <translation>Double wave (horizontal)</translation>
    </message>
    <message>
        <source>２重波線（縦）</source>
        <translation>Double wave (vertical)</translation>
    </message>
    <message>
        <source>枠（長方形･楕円）</source>
        <translation>Box (Rectangle, Ellipse)</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>幅(mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>高さ(mm)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>線の太さ(mm)</source>
        <translation>Line width (mm)</translation>
    </message>
    <message>
        <source>コーナーの半径(mm)</source>
        <translation>Corner radius (mm)</translation>
    </message>
    <message>
        <source>影をつける</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>灰色の濃さ(%)</source>
        <translation>Grey level (%)</translation>
    </message>
    <message>
        <source>影の幅 (mm)</source>
        <translation>Shadow width (mm)</translation>
    </message>
</context>
<context>
    <name>zg::BubunForm</name>
    <message>
        <source>部分拡大目盛の設定</source>
        <translation>Partially Magnified Scale</translation>
    </message>
    <message>
        <source>スケールを部分的に拡大または縮小します</source>
        <translation>Magnifies or reduces part of the scale</translation>
    </message>
    <message>
        <source>拡大／縮小する範囲</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>～</source>
        <translation>to</translation>
    </message>
    <message>
        <source>拡大／縮小率</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>倍</source>
        <translation>times</translation>
    </message>
    <message>
        <source>目盛間隔の倍率</source>
        <translation>Tick spacing factor</translation>
    </message>
</context>
<context>
    <name>zg::ClpdataForm</name>
    <message>
        <source>データ編集</source>
        <translation>Edit Data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>データの保存(&amp;S)...</source>
        <translation>&amp;Save Data...</translation>
    </message>
    <message>
        <source>データの消去(&amp;D)...</source>
        <translation>&amp;Clear Data...</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>行の挿入(&amp;I)</source>
        <translation>&amp;Insert Row</translation>
    </message>
    <message>
        <source>行の削除(&amp;D)</source>
        <translation>&amp;Delete Row</translation>
    </message>
    <message>
        <source>並び替え(&amp;S)</source>
        <translation>&amp;Sort</translation>
    </message>
    <message>
        <source>セルの移動(&amp;M)</source>
        <translation>&amp;Go To</translation>
    </message>
    <message>
        <source>データの最初の行へ(&amp;A)</source>
        <translation>&amp;First Row of Data</translation>
    </message>
    <message>
        <source>データの最後の行へ(&amp;B)</source>
        <translation>&amp;Last Row of Data</translation>
    </message>
</context>
<context>
    <name>zg::DetailForm</name>
    <message>
        <source>座標軸の太さ (mm)</source>
        <translation>Axis width (mm)</translation>
    </message>
    <message>
        <source>数字つき目盛の長さ(mm)</source>
        <translation>Numbered tick length (mm)</translation>
    </message>
    <message>
        <source>数字なし長目盛の長さ</source>
        <translation>Long tick length</translation>
    </message>
    <message>
        <source>短目盛の長さ</source>
        <translation>Short tick length</translation>
    </message>
    <message>
        <source>数字つき目盛の太さ(mm)</source>
        <translation>Numbered tick width (mm)</translation>
    </message>
    <message>
        <source>数字なし長目盛の太さ</source>
        <translation>Long tick width</translation>
    </message>
    <message>
        <source>短目盛の太さ</source>
        <translation>Short tick width</translation>
    </message>
    <message>
        <source>数字のサイズ(mm)</source>
        <translation>Number size (mm)</translation>
    </message>
    <message>
        <source>数字とＸ軸の距離(mm)</source>
        <translation>Numbers to X axis (mm)</translation>
    </message>
    <message>
        <source>数字とＹ軸の距離(mm)</source>
        <translation>Numbers to Y axis (mm)</translation>
    </message>
    <message>
        <source>軸･目盛の詳細設定</source>
        <translation>Axis and Tick Details</translation>
    </message>
    <message>
        <source>数字のフォント</source>
        <translation>Number font</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>小数点以下の桁数をあわせる</source>
        <translation>Same number of decimals</translation>
    </message>
    <message>
        <source>原点には０を１個だけ書く</source>
        <translation>A single 0 at the origin</translation>
    </message>
    <message>
        <source>すべて標準値に戻す</source>
        <translation>Restore all defaults</translation>
    </message>
</context>
<context>
    <name>zg::FormBase</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>zg::GraphWindow</name>
    <message>
        <source>選択</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>線</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>矢印</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>マーク</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>枠</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>新規作成</source>
        <translation>New</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>データファイルを開く</source>
        <translation>Open data file</translation>
    </message>
    <message>
        <source>左 90度回転</source>
        <translation>Rotate left 90°</translation>
    </message>
    <message>
        <source>右 90度回転</source>
        <translation>Rotate right 90°</translation>
    </message>
    <message>
        <source>左右反転</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>上下反転</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>データの貼り付け</source>
        <translation>Paste data</translation>
    </message>
    <message>
        <source>文字列の変更：</source>
        <translation>Change text:</translation>
    </message>
    <message>
        <source>点の追加</source>
        <translation>Add points</translation>
    </message>
    <message>
        <source>F1 を押すとヘルプが表示されます</source>
        <translation>Press F1 for help</translation>
    </message>
    <message>
        <source>クリックした位置を中心に、拡大します (最大500%)</source>
        <translation>Click to zoom in around the point clicked (up to 500%)</translation>
    </message>
    <message>
        <source>線が描けます。Shift=水平/垂直，Ctrl=コピー, Alt=格子点</source>
        <translation>Draws lines. Shift=horizontal/vertical, Ctrl=copy, Alt=grid points</translation>
    </message>
    <message>
        <source>矢印が描けます。Shift=水平/垂直，Ctrl=コピー, Alt=格子点</source>
        <translation>Draws arrows. Shift=horizontal/vertical, Ctrl=copy, Alt=grid points</translation>
    </message>
    <message>
        <source>左ボタンをクリックすると○などのマークを描きます</source>
        <translation>Click the left button to draw a mark such as ○</translation>
    </message>
    <message>
        <source>左ボタンクリックで描画領域にテキストカーソルを表示します</source>
        <translation>Click the left button to place a text cursor in the drawing area</translation>
    </message>
    <message>
        <source>枠(長方形)が描けます。Shift=正方形。あとで楕円に変更できます。</source>
        <translation>Draws boxes (rectangles). Shift=square. A box can be made an ellipse later.</translation>
    </message>
    <message>
        <source>＾は次の１文字を上付きに、＿は次の一文字を下付きにします</source>
        <translation>^ raises the next character (superscript), _ lowers it (subscript)</translation>
    </message>
    <message>
        <source>ヘルプのページが見つかりません。</source>
        <translation>The help pages cannot be found.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>ファイルを開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>ファイルの保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けてファイルの保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>図形としてファイルに保存(&amp;B)...</source>
        <translation>Save as &amp;Metafile...</translation>
    </message>
    <message>
        <source>データファイルを開く(&amp;D)...</source>
        <translation>Open &amp;Data File...</translation>
    </message>
    <message>
        <source>テンプレート(&amp;T)</source>
        <translation>&amp;Template</translation>
    </message>
    <message>
        <source>読み込み(&amp;L)...</source>
        <translation>&amp;Load...</translation>
    </message>
    <message>
        <source>消去(&amp;C)</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>プリンタの設定(&amp;R)...</source>
        <translation>P&amp;rinter Setup...</translation>
    </message>
    <message>
        <source>Zep-Graph の終了(&amp;X)</source>
        <translation>E&amp;xit Zep-Graph</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;Y)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>データ編集(&amp;E)...</source>
        <translation>&amp;Edit Data...</translation>
    </message>
    <message>
        <source>曲線編集(&amp;C)...</source>
        <translation>Edit &amp;Curve...</translation>
    </message>
    <message>
        <source>データの貼り付け(&amp;P)...</source>
        <translation>&amp;Paste Data...</translation>
    </message>
    <message>
        <source>データのコピー(&amp;O)...</source>
        <translation>C&amp;opy Data</translation>
    </message>
    <message>
        <source>すべてコピー(&amp;A)</source>
        <translation>Copy &amp;All</translation>
    </message>
    <message>
        <source>一部コピー(&amp;P)</source>
        <translation>Copy &amp;Part</translation>
    </message>
    <message>
        <source>グラフのコピー(&amp;M)...</source>
        <translation>Copy &amp;Graph...</translation>
    </message>
    <message>
        <source>グラフの消去(&amp;G)</source>
        <translation>Cle&amp;ar Graphs</translation>
    </message>
    <message>
        <source>すべて消去(&amp;A)</source>
        <translation>Clear &amp;All</translation>
    </message>
    <message>
        <source>一部消去(&amp;P)...</source>
        <translation>Clear &amp;Part...</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>複製(&amp;R)</source>
        <translation>Dupl&amp;icate</translation>
    </message>
    <message>
        <source>図形の貼り付け(&amp;Z)</source>
        <translation>Paste &amp;Figure</translation>
    </message>
    <message>
        <source>曲線編集(&amp;C)</source>
        <translation>&amp;Curve</translation>
    </message>
    <message>
        <source>曲線の種類(&amp;T)</source>
        <translation>Curve &amp;Type</translation>
    </message>
    <message>
        <source>ｽﾌﾟﾗｲﾝ曲線(&amp;S)</source>
        <translation>&amp;Spline Curve</translation>
    </message>
    <message>
        <source>準ｴﾙﾐｰﾄ曲線(&amp;E)</source>
        <translation>Quasi-&amp;Hermite Curve</translation>
    </message>
    <message>
        <source>Ｘ座標固定(&amp;F)</source>
        <translation>&amp;Fix X Coordinates</translation>
    </message>
    <message>
        <source>データのコピー(&amp;C)</source>
        <translation>&amp;Copy Data</translation>
    </message>
    <message>
        <source>点の削除(&amp;D)</source>
        <translation>&amp;Delete Point</translation>
    </message>
    <message>
        <source>曲線編集の終了(&amp;X)</source>
        <translation>E&amp;xit Curve Editing</translation>
    </message>
    <message>
        <source>倍率(&amp;V)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>その他(&amp;O)...</source>
        <translation>&amp;Other...</translation>
    </message>
    <message>
        <source>文字(&amp;T&amp;ﾓ)</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>文字列の変更(&amp;C)</source>
        <translation>&amp;Change Text</translation>
    </message>
    <message>
        <source>標準(&amp;P)</source>
        <translation>&amp;Plain</translation>
    </message>
    <message>
        <source>太字(&amp;B)</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>斜体(&amp;I)</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>横書き(&amp;L)</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>縦書き(&amp;V)</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>フォント(&amp;E)</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>サイズ(&amp;S) (mm)</source>
        <translation>&amp;Size (mm)</translation>
    </message>
    <message>
        <source>回転(&amp;O)</source>
        <translation>R&amp;otate</translation>
    </message>
    <message>
        <source>左 90度(&amp;L)</source>
        <translation>&amp;Left 90°</translation>
    </message>
    <message>
        <source>右 90度(&amp;R)</source>
        <translation>&amp;Right 90°</translation>
    </message>
    <message>
        <source>上下つき文字の設定</source>
        <translation>S&amp;uperscripts and Subscripts</translation>
    </message>
    <message>
        <source>図形(&amp;D)</source>
        <translation>&amp;Draw</translation>
    </message>
    <message>
        <source>線の種類(&amp;L)</source>
        <translation>&amp;Line Style</translation>
    </message>
    <message>
        <source>実線</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>点線</source>
        <translation>Dotted</translation>
    </message>
    <message>
        <source>破線</source>
        <translation>Dashed</translation>
    </message>
    <message>
        <source>一点鎖線</source>
        <translation>Dash-dot</translation>
    </message>
    <message>
        <source>二点鎖線</source>
        <translation>Dash-dot-dot</translation>
    </message>
    <message>
        <source>線の太さ(&amp;W) (mm)</source>
        <translation>Line &amp;Width (mm)</translation>
    </message>
    <message>
        <source>線の色(&amp;C)</source>
        <translation>Line &amp;Color</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>オレンジ</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>ピンク</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>茶</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>矢じりの長さ(&amp;H) (mm)</source>
        <translation>Arrow&amp;head Length (mm)</translation>
    </message>
    <message>
        <source>矢印(&amp;A)</source>
        <translation>&amp;Arrow</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>Plain line</translation>
    </message>
    <message>
        <source>右向き</source>
        <translation>Pointing right</translation>
    </message>
    <message>
        <source>左向き</source>
        <translation>Pointing left</translation>
    </message>
    <message>
        <source>両端</source>
        <translation>Both ends</translation>
    </message>
    <message>
        <source>独立マーク(&amp;M)...</source>
        <translation>Free &amp;Mark...</translation>
    </message>
    <message>
        <source>図形(&amp;Z)</source>
        <translation>&amp;Figure</translation>
    </message>
    <message>
        <source>枠(長方形･楕円)(&amp;R)</source>
        <translation>&amp;Box (Rectangle, Ellipse)</translation>
    </message>
    <message>
        <source>左右反転(&amp;H)</source>
        <translation>Flip &amp;Horizontally</translation>
    </message>
    <message>
        <source>上下反転(&amp;V)</source>
        <translation>Flip &amp;Vertically</translation>
    </message>
    <message>
        <source>設定(&amp;P)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>軸･目盛の設定(&amp;J)...</source>
        <translation>&amp;Axes and Ticks...</translation>
    </message>
    <message>
        <source>用紙設定(&amp;Y)...</source>
        <translation>&amp;Paper...</translation>
    </message>
    <message>
        <source>グラフの設定(&amp;G)...</source>
        <translation>&amp;Graph...</translation>
    </message>
    <message>
        <source>表示速度(&amp;S)</source>
        <translation>Display &amp;Speed</translation>
    </message>
    <message>
        <source>低速</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>中速</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>破線・誤差棒(&amp;H)...</source>
        <translation>&amp;Dashes and Error Bars...</translation>
    </message>
    <message>
        <source>グリッドの設定(&amp;K)...</source>
        <translation>G&amp;rid...</translation>
    </message>
    <message>
        <source>ハンドルの大きさ</source>
        <translation>Handle Si&amp;ze</translation>
    </message>
    <message>
        <source>小</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>大</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>ハンドルの色</source>
        <translation>Handle C&amp;olor</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>動作環境</source>
        <translation>&amp;Environment</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>バ－ジョン情報(&amp;A)...</source>
        <translation>&amp;About Zep-Graph...</translation>
    </message>
    <message>
        <source>Zep-Graph 曲線編集 [%1]</source>
        <translation>Zep-Graph Curve Editing [%1]</translation>
    </message>
    <message>
        <source>Return で決定  Escape､クリックでキャンセルします</source>
        <translation>Return accepts; Escape or a click cancels</translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>システムの言語</source>
        <translation>System Language</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>表示する言語は、次に Zep-Graph を起動したときから変わります。</source>
        <translation>The language changes the next time Zep-Graph starts.</translation>
    </message>
    <message>
        <source>凡例の作成(&amp;N)...</source>
        <translation>Le&amp;gend...</translation>
    </message>
</context>
<context>
    <name>zg::GsetteiForm</name>
    <message>
        <source>グラフの設定</source>
        <translation>Graph Settings</translation>
    </message>
</context>
<context>
    <name>zg::HanreiForm</name>
    <message>
        <source>右上</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>凡例の作成</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>凡例にする系列と、その名前:</source>
        <translation>Curves in the legend, and their names:</translation>
    </message>
    <message>
        <source>系列</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>位置:</source>
        <translation>Corner:</translation>
    </message>
    <message>
        <source>文字の大きさ(mm):</source>
        <translation>Text size (mm):</translation>
    </message>
</context>
<context>
    <name>zg::HasenForm</name>
    <message>
        <source>点線</source>
        <translation>Dotted line</translation>
    </message>
    <message>
        <source>黒い部分の長さ</source>
        <translation>Black part</translation>
    </message>
    <message>
        <source>白い部分の長さ</source>
        <translation>White part</translation>
    </message>
    <message>
        <source>破線</source>
        <translation>Dashed line</translation>
    </message>
    <message>
        <source>鎖線</source>
        <translation>Dash-dot line</translation>
    </message>
    <message>
        <source>長い部分の長さ</source>
        <translation>Long part</translation>
    </message>
    <message>
        <source>短い部分の長さ</source>
        <translation>Short part</translation>
    </message>
    <message>
        <source>誤差棒(Error Bar)</source>
        <translation>Error bar</translation>
    </message>
    <message>
        <source>線の太さ</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>垂直線の長さ</source>
        <translation>Cap length</translation>
    </message>
    <message>
        <source>破線・誤差棒</source>
        <translation>Dashes and Error Bars</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>zg::HelpViewer</name>
    <message>
        <source>Zep-Graph ヘルプ</source>
        <translation>Zep-Graph Help</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>戻る(&amp;B)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>進む(&amp;F)</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>zg::InfoForm</name>
    <message>
        <source>Zep-Graph について</source>
        <translation>About Zep-Graph</translation>
    </message>
    <message>
        <source>論文やレポートのためのグラフ作成プログラム</source>
        <translation>Graphs for papers and reports</translation>
    </message>
    <message>
        <source>データの読み込みから印刷まで</source>
        <translation>From reading the data to printing</translation>
    </message>
    <message>
        <source>Linux 版 (Qt %1)</source>
        <translation>Linux edition (Qt %1)</translation>
    </message>
    <message>
        <source>Zep-Graph 開発グループ</source>
        <translation>The Zep-Graph developers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zg::InsatsuDialog</name>
    <message>
        <source>グラフの印刷</source>
        <translation>Print Graph</translation>
    </message>
    <message>
        <source>現在のグラフを印刷します。</source>
        <translation>Prints the current graph.</translation>
    </message>
    <message>
        <source>重ね印刷</source>
        <translation>Overprint</translation>
    </message>
    <message>
        <source>次のグラフを現在のグラフと同じ用紙に重ねて印刷する時はチェックして下さい。</source>
        <translation>Check it to print the next graph on the same sheet as this one.</translation>
    </message>
    <message>
        <source>重ね印刷の最後のグラフではチェックしないで下さい。</source>
        <translation>Leave it unchecked for the last graph of an overprint.</translation>
    </message>
    <message>
        <source>通常の印刷ではチェックしないで下さい。</source>
        <translation>Leave it unchecked for normal printing.</translation>
    </message>
    <message>
        <source>[プリンタの設定]で用紙の方向とサイズが正しいことを確認して下さい。</source>
        <translation>Check the paper&apos;s orientation and size in [Printer Setup].</translation>
    </message>
</context>
<context>
    <name>zg::KankyouForm</name>
    <message>
        <source>動作環境</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>折れ線を一度に引くときの最大点数</source>
        <translation>Most points drawn in one polyline</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Explain</translation>
    </message>
</context>
<context>
    <name>zg::KigouForm</name>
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
        <source> 0 - 0.5(mm)</source>
        <translation> 0 - 0.5 (mm)</translation>
    </message>
    <message>
        <source> 1 - 1.0(mm)</source>
        <translation> 1 - 1.0 (mm)</translation>
    </message>
    <message>
        <source> 2 - 1.5(mm)</source>
        <translation> 2 - 1.5 (mm)</translation>
    </message>
    <message>
        <source> 3 - 2.0(mm)</source>
        <translation> 3 - 2.0 (mm)</translation>
    </message>
    <message>
        <source> 4 - 2.5(mm)</source>
        <translation> 4 - 2.5 (mm)</translation>
    </message>
    <message>
        <source> 5 - 3.0(mm)</source>
        <translation> 5 - 3.0 (mm)</translation>
    </message>
    <message>
        <source> 6 - 3.5(mm)</source>
        <translation> 6 - 3.5 (mm)</translation>
    </message>
    <message>
        <source> 7 - 4.0(mm)</source>
        <translation> 7 - 4.0 (mm)</translation>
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
        <source>独立マーク</source>
        <translation>Free Mark</translation>
    </message>
    <message>
        <source>独立マークを使うと凡例などを書けます。</source>
        <translation>Free marks let you draw legends and the like.</translation>
    </message>
    <message>
        <source>マークの種類</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>大きさ(半径)</source>
        <translation>Size (radius)</translation>
    </message>
    <message>
        <source>マークの色</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>zg::LlsqForm</name>
    <message>
        <source>最小二乗直線</source>
        <translation>Least-Squares Line</translation>
    </message>
    <message>
        <source>直線をひく範囲</source>
        <translation>Range of the line</translation>
    </message>
    <message>
        <source>～</source>
        <translation>to</translation>
    </message>
    <message>
        <source>原点を通る直線</source>
        <translation>Line through the origin</translation>
    </message>
</context>
<context>
    <name>zg::MetadiaForm</name>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>グラフのクリップボードへのコピー</source>
        <translation>Copy Graph to Clipboard</translation>
    </message>
    <message>
        <source>縮小率:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>％</source>
        <translation>%</translation>
    </message>
    <message>
        <source>描いた範囲で切り抜く</source>
        <translation>Crop to the drawing</translation>
    </message>
    <message>
        <source>余白(mm):</source>
        <translation>Margin (mm):</translation>
    </message>
</context>
<context>
    <name>zg::Msettei2Form</name>
    <message>
        <source>目盛りの設定</source>
        <translation>Tick Settings</translation>
    </message>
    <message>
        <source>設定する座標軸をクリックして下さい</source>
        <translation>Click the axis to set</translation>
    </message>
    <message>
        <source>目盛りを描ける範囲</source>
        <translation>Range of the ticks</translation>
    </message>
    <message>
        <source>～</source>
        <translation>to</translation>
    </message>
    <message>
        <source>数字付き目盛り</source>
        <translation>Numbered ticks</translation>
    </message>
    <message>
        <source>長目盛り</source>
        <translation>Long ticks</translation>
    </message>
    <message>
        <source>短目盛り</source>
        <translation>Short ticks</translation>
    </message>
    <message>
        <source>毎</source>
        <translation>step</translation>
    </message>
    <message>
        <source>打たない</source>
        <translation>None</translation>
    </message>
    <message>
        <source>目盛りの打ち方</source>
        <translation>Tick direction</translation>
    </message>
    <message>
        <source>通常目盛</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>対数目盛</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>逆数目盛</source>
        <translation>Reciprocal</translation>
    </message>
    <message>
        <source>部分拡大目盛</source>
        <translation>Partial</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set...</translation>
    </message>
    <message>
        <source>軸の位置</source>
        <translation>Axis position</translation>
    </message>
    <message>
        <source>軸との切片</source>
        <translation>-intercept</translation>
    </message>
    <message>
        <source>上向き</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>右向き</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>下向き</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>左向き</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>左端に目盛りを打つ</source>
        <translation>Tick at the left end</translation>
    </message>
    <message>
        <source>下端に目盛りを打つ</source>
        <translation>Tick at the bottom end</translation>
    </message>
    <message>
        <source>右端に目盛りを打つ</source>
        <translation>Tick at the right end</translation>
    </message>
    <message>
        <source>上端に目盛りを打つ</source>
        <translation>Tick at the top end</translation>
    </message>
    <message>
        <source>Ｙ</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Ｘ</source>
        <translation>X</translation>
    </message>
</context>
<context>
    <name>zg::MsetteiForm</name>
    <message>
        <source>軸の設定</source>
        <translation>Axis Settings</translation>
    </message>
    <message>
        <source>論理座標</source>
        <translation>Logical coordinates</translation>
    </message>
    <message>
        <source>Ｘ軸</source>
        <translation>X</translation>
    </message>
    <message>
        <source>～</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Ｙ軸</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>格子の設定</source>
        <translation>Grid lines</translation>
    </message>
    <message>
        <source>毎</source>
        <translation>step</translation>
    </message>
    <message>
        <source>描く (Ｘ軸)</source>
        <translation>Draw (X axis)</translation>
    </message>
    <message>
        <source>描く (Ｙ軸)</source>
        <translation>Draw (Y axis)</translation>
    </message>
    <message>
        <source>軸の種類</source>
        <translation>Kind of axes</translation>
    </message>
    <message>
        <source>目盛設定(&amp;G)...</source>
        <translation>&amp;Ticks...</translation>
    </message>
    <message>
        <source>詳細設定</source>
        <translation>Details...</translation>
    </message>
</context>
<context>
    <name>zg::MuladdForm</name>
    <message>
        <source>乗数とシフト量の設定</source>
        <translation>Multiplier and Shift</translation>
    </message>
    <message>
        <source>データをファイルまたはクリップボードから読み込むとき、一定の数を掛けたり、加えたりします。</source>
        <translation>Data read from a file or the clipboard can be multiplied by a constant, or have a constant added.</translation>
    </message>
    <message>
        <source>Ｘ座標</source>
        <translation>X coordinates</translation>
    </message>
    <message>
        <source>Ｙ座標</source>
        <translation>Y coordinates</translation>
    </message>
    <message>
        <source>乗数</source>
        <translation>Multiply by</translation>
    </message>
    <message>
        <source>加える数</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>乗数とシフト量(加える数)の両方を指定した場合は、乗数を掛けてから、シフト量を加えます。</source>
        <translation>When both are given, the data are multiplied first and the shift is added after.</translation>
    </message>
</context>
<context>
    <name>zg::PicgridForm</name>
    <message>
        <source>グリッドの設定</source>
        <translation>Grid Settings</translation>
    </message>
    <message>
        <source>グリッドへ配置</source>
        <translation>Snap to grid</translation>
    </message>
    <message>
        <source>グリッドの表示</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>グリッドの間隔</source>
        <translation>Grid spacing</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>zg::PrinterSession</name>
    <message>
        <source>プリンタの設定</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PDF ファイルへの印刷</source>
        <translation>Print to PDF File</translation>
    </message>
    <message>
        <source>PDF File (*.PDF)|*.PDF|All Files (*.*)|*.*|</source>
        <translation>PDF File (*.PDF)|*.PDF|All Files (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>zg::QtUiPort</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>中止(&amp;A)</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>再試行(&amp;R)</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>無視(&amp;I)</source>
        <translation>&amp;Ignore</translation>
    </message>
</context>
<context>
    <name>zg::SaishoWindow</name>
    <message>
        <source>Graphs for papers and reports, from data to print</source>
        <translation>Graphs for papers and reports, from data to print</translation>
    </message>
    <message>
        <source>Linux edition on Qt 6</source>
        <translation>Linux edition on Qt 6</translation>
    </message>
</context>
<context>
    <name>zg::SenkesuForm</name>
    <message>
        <source>線の指定</source>
        <translation>Choose Curve</translation>
    </message>
</context>
<context>
    <name>zg::SizebaiForm</name>
    <message>
        <source>設定</source>
        <translation>Setting</translation>
    </message>
</context>
<context>
    <name>zg::SubscriForm</name>
    <message>
        <source>文字サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>上つき位置</source>
        <translation>Superscript</translation>
    </message>
    <message>
        <source>下つき位置</source>
        <translation>Subscript</translation>
    </message>
    <message>
        <source>上下つき文字の設定</source>
        <translation>Superscripts and Subscripts</translation>
    </message>
    <message>
        <source>文字列の中に上付きの文字を入れる場合は、その文字の前に＾（ハット記号)を書きます。</source>
        <translation>To raise a character of a text (superscript), write ^ (a caret) before it.</translation>
    </message>
    <message>
        <source>下つきの文字を入れる場合は＿（アンダーライン）をつけます。</source>
        <translation>To lower one (subscript), write _ (an underscore) before it.</translation>
    </message>
    <message>
        <source>例</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>標準値に戻す</source>
        <translation>Restore defaults</translation>
    </message>
</context>
<context>
    <name>zg::YomikomiForm</name>
    <message>
        <source>クリップボードからデータを読み込みます。</source>
        <translation>Reads data from the clipboard.</translation>
    </message>
    <message>
        <source>ファイル %1 からデータを読み込みます。</source>
        <translation>Reads data from the file %1.</translation>
    </message>
    <message>
        <source>データの読み込み</source>
        <translation>Read Data</translation>
    </message>
    <message>
        <source>先頭の読みとばし行</source>
        <translation>Skip the first</translation>
    </message>
    <message>
        <source>行</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>読み込む行数</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>スキップする行</source>
        <translation>Read one in every</translation>
    </message>
    <message>
        <source>行ごと</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>Ｘの範囲の指定</source>
        <translation>X range</translation>
    </message>
    <message>
        <source>～</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Tabをスペースと同じにみなす</source>
        <translation>Tabs count as spaces</translation>
    </message>
    <message>
        <source>誤差</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>読み込む
セクションの番号</source>
        <translation>Number of the
section to read</translation>
    </message>
    <message>
        <source>(０はすべて)</source>
        <translation>(0 for all)</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>横（行方向）</source>
        <translation>In rows</translation>
    </message>
    <message>
        <source>縦（列方向）</source>
        <translation>In columns</translation>
    </message>
    <message>
        <source>Ｙ座標のみ</source>
        <translation>Y values only</translation>
    </message>
    <message>
        <source>Ｘの初期値</source>
        <translation>First X</translation>
    </message>
    <message>
        <source>     増分</source>
        <translation>     Step</translation>
    </message>
    <message>
        <source>スケールを調整</source>
        <translation>Adjust the scale</translation>
    </message>
    <message>
        <source>乗数とシフト量の設定</source>
        <translation>Multiplier and Shift...</translation>
    </message>
</context>
<context>
    <name>zg::YoushiForm</name>
    <message>
        <source>用紙設定</source>
        <translation>Paper Settings</translation>
    </message>
    <message>
        <source>用紙サイズ</source>
        <translation>Paper size</translation>
    </message>
    <message>
        <source>横置き</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>縦置き</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>余白</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>軸の長さ</source>
        <translation>Axis lengths</translation>
    </message>
    <message>
        <source>Ｘ軸</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Ｙ軸</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>zg::ZukeiForm</name>
    <message>
        <source>倍率（％）</source>
        <translation>Scale (%)</translation>
    </message>
    <message>
        <source>幅 (mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>高さ (mm)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>図形の設定</source>
        <translation>Figure Settings</translation>
    </message>
    <message>
        <source>現在選択されている図形の設定をします。</source>
        <translation>Sets the figure now selected.</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>枠を描く</source>
        <translation>Draw a frame</translation>
    </message>
    <message>
        <source>枠線の太さ(mm)</source>
        <translation>Frame width (mm)</translation>
    </message>
</context>
</TS>
