// The fields of the graph document, one row each, in the order of the record. The record
// (document.h), its reset, the undo history's comparison and copy, the keys of the graph file's setting
// sections (graph_keys.cpp, and so zepbatch's --set) and the graph file's object lines (graphfile.cpp)
// are all made from these rows: a field added here is declared, reset, compared, copied and, where its
// row says so, saved.
//
// The file is included once per use, with the row kinds that use needs defined beforehand; a kind left
// undefined expands to nothing, and every kind is undefined again at the end (so the file has no include
// guard and includes nothing). Line texts are UTF-8 as they read in the file and converted to CP932
// once. Not rows: the figure store and the bookkeeping (file name, caption, ...), in document.h.
//
// ZL_SETTING(section, type, name, reset, values, line, meaning)
//     A number of a setting section (Graph: "*GRAPH", Youshi: "*YOUSHI"), rows in file order. line is
//     the file's text before the value; nullptr pads the name with blanks to the width of the line
//     before and adds "= ". values: kFloat (any float32), kCheck (-1 or 0) or range(low, high).
//     meaning: what zepbatch --list-keys says of it.
// ZL_TICKS(type, stem, suffix, mainReset, secondaryReset, values, meaning, lineMX, lineSX, lineMY, lineSY)
//     A tick group: four fields stem MX suffix, stem SX suffix, stem MY suffix, stem SY suffix, in that
//     order in the record and the file; the secondary axes (SX, SY) reset to secondaryReset. A nullptr
//     line is the key padded as above.
// ZL_OPTION(index, constant, reset, values, line, meaning)
//     One of the options Opval(1..17) ("*OPTION"); constant is the name of its index.
// ZL_FIELD(type, name)
//     Any other content: reset to 0 (every element), compared and copied; the graph file writes and
//     reads it in lines of its own (the data, fits, figures and error values).
// ZL_COUNT(objects, name, line)
//     The count of a section of numbered objects (Labels, Lines, Marks, Figures, Boxes), an int16.
// ZL_ITEM(objects, type, name, closing)
//     A field of each numbered object, std::array<type, kMaxObjects + 1> (element 0 unused), saved in
//     the object's lines as name "(" index closing value; the last item of a section ends an object.
// ZL_VERTICES(objects, nameX, nameY, closingX1, closingY1, closing)
//     The vertices 1..kLineVertices of each object, two fields [object][vertex]; saved as the lines
//     nameX 1 "(", nameY 1 "(", nameX 2 "(" ... with closingX1 and closingY1 for vertex 1, closing else.
//
// Arrays keep the file's numbering: per-curve rows, points and objects count from 1 (element 0 unused,
// except Initxydata[0] = 0); XCurveData, YCurveData, ErrorData and Parte count from 0. Lengths on the
// paper are millimetres, data values world coordinates; flags from check boxes hold -1 or 0.
//
// ZL_EACH_FIELD(name), defined instead of the kinds, is expanded once for every field of the record.
// clang-format off

#ifdef ZL_EACH_FIELD
#define ZL_SETTING(section, type, name, ...) ZL_EACH_FIELD(name)
#define ZL_TICKS(type, stem, suffix, ...) ZL_EACH_FIELD(stem##MX##suffix) ZL_EACH_FIELD(stem##SX##suffix) ZL_EACH_FIELD(stem##MY##suffix) ZL_EACH_FIELD(stem##SY##suffix)
#define ZL_FIELD(type, name) ZL_EACH_FIELD(name)
#define ZL_COUNT(objects, name, line) ZL_EACH_FIELD(name)
#define ZL_ITEM(objects, type, name, closing) ZL_EACH_FIELD(name)
#define ZL_VERTICES(objects, nameX, nameY, ...) ZL_EACH_FIELD(nameX) ZL_EACH_FIELD(nameY)
#endif

#ifndef ZL_SETTING
#define ZL_SETTING(section, type, name, reset, values, line, meaning)
#endif
#ifndef ZL_TICKS
#define ZL_TICKS(type, stem, suffix, mainReset, secondaryReset, values, meaning, lineMX, lineSX, lineMY, lineSY)
#endif
#ifndef ZL_OPTION
#define ZL_OPTION(index, constant, reset, values, line, meaning)
#endif
#ifndef ZL_FIELD
#define ZL_FIELD(type, name)
#endif
#ifndef ZL_COUNT
#define ZL_COUNT(objects, name, line)
#endif
#ifndef ZL_ITEM
#define ZL_ITEM(objects, type, name, closing)
#endif
#ifndef ZL_VERTICES
#define ZL_VERTICES(objects, nameX, nameY, closingX1, closingY1, closing)
#endif

// Scales and axes ("*GRAPH").
ZL_SETTING(Graph, float, XScalemin, 0, kFloat, "XScalemin        :Ｘ軸論理座標最小値                = ", "start of the main X axis (bottom), world units")
ZL_SETTING(Graph, float, YScalemin, 0, kFloat, "YScalemin        :Ｙ軸論理座標最小値                = ", "start of the main Y axis (left)")
ZL_SETTING(Graph, float, XScalemax, 1000, kFloat, "XScalemax        :Ｘ軸論理座標最大値                = ", "end of the main X axis")
ZL_SETTING(Graph, float, YScalemax, 1000, kFloat, "YScalemax        :Ｙ軸論理座標最大値                = ", "end of the main Y axis")
ZL_SETTING(Graph, float, SXScalemin, 0, kFloat, "SXScalemin       :副Ｘ軸論理座標最小値              = ", "start of the secondary X axis (top)")
ZL_SETTING(Graph, float, SYScalemin, 0, kFloat, "SYScalemin       :副Ｙ軸論理座標最小値              = ", "start of the secondary Y axis (right)")
ZL_SETTING(Graph, float, SXScalemax, 1000, kFloat, "SXScalemax       :副Ｘ軸論理座標最大値              = ", "end of the secondary X axis")
ZL_SETTING(Graph, float, SYScalemax, 1000, kFloat, "SYScalemax       :副Ｙ軸論理座標最大値              = ", "end of the secondary Y axis")
// 0..10; 10 draws neither axes nor ticks.
ZL_SETTING(Graph, int16_t, JikuStyle, 3, range(0, 10), "JikuStyle        :軸の種類(0-10)                    = ", "axis arrangement, the pictures of 軸の設定; 3 a frame, 10 no axes")
ZL_SETTING(Graph, float, JikuCrXM, 500, kFloat, "JikuCrXM         :軸の交点の座標　　　　　　　　　　= ", "axis crossing of the axis dialog, X")
ZL_SETTING(Graph, float, JikuCrYM, 500, kFloat, "JikuCrYM                                            = ", "axis crossing of the axis dialog, Y")
ZL_SETTING(Graph, float, JikuCrXM2, 0, kFloat, "JikuCrXM2                                           = ", "second axis crossing of the axis dialog, X")
ZL_SETTING(Graph, float, JikuCrYM2, 0, kFloat, "JikuCrYM2                                           = ", "second axis crossing of the axis dialog, Y")
ZL_SETTING(Graph, float, JikuCrossX, 0, kFloat, "JikuCrossX                                          = ", "X of the point where the drawn axes cross")
ZL_SETTING(Graph, float, JikuCrossY, 0, kFloat, "JikuCrossY                                          = ", "Y of the point where the drawn axes cross")
ZL_SETTING(Graph, float, KoushiX, 100, kFloat, "KoushiX          :格子のピッチ　　　　　　　　　　　= ", "pitch of the X grid lines, world units")
ZL_SETTING(Graph, float, KoushiY, 100, kFloat, "KoushiY                                             = ", "pitch of the Y grid lines")
ZL_SETTING(Graph, int16_t, KoushiXFlag, 0, kCheck, "KoushiXFlag      :格子を打つ  　　　　　　　　　　　= ", "-1 draws the X grid lines")
ZL_SETTING(Graph, int16_t, KoushiYFlag, 0, kCheck, "KoushiYFlag                                         = ", "-1 draws the Y grid lines")

// Tick groups of the four axes; axisFields() gives them by axis. The secondary axes carry no ticks
// until asked for.
ZL_TICKS(float, NMemh, 1, 0, 0, kFloat, "first numbered tick", "NMemhMX1         :数字付き目盛りの範囲最小値        = ", nullptr, nullptr, nullptr)
ZL_TICKS(float, LMemh, 1, 0, 0, kFloat, "first long tick", "LMemhMX1         :長目盛りの範囲最小値              = ", nullptr, nullptr, nullptr)
ZL_TICKS(float, SMemh, 1, 0, 0, kFloat, "first short tick", "SMemhMX1         :短目盛りの範囲最小値              = ", nullptr, nullptr, nullptr)
ZL_TICKS(float, NMemh, 2, 1000, 1000, kFloat, "last numbered tick", "NMemhMX2         :数字付き目盛りの範囲最大値        = ", nullptr, nullptr, nullptr)
ZL_TICKS(float, LMemh, 2, 1000, 1000, kFloat, "last long tick", "LMemhMX2         :長目盛りの範囲最大値              = ", nullptr, nullptr, nullptr)
ZL_TICKS(float, SMemh, 2, 1000, 1000, kFloat, "last short tick", "SMemhMX2         :短目盛りの範囲最大値              = ", nullptr, nullptr, nullptr)
ZL_TICKS(float, NMemP, , 500, 500, kFloat, "pitch of the numbered ticks", "NMemPMX          :数字付き目盛りのピッチ            = ", nullptr, nullptr, nullptr)
ZL_TICKS(float, LMemP, , 100, 100, kFloat, "pitch of the long ticks", "LMemPMX          :長目盛りのピッチ            　　　= ", nullptr, nullptr, nullptr)
ZL_TICKS(float, SMemP, , 50, 50, kFloat, "pitch of the short ticks", "SMemPMX          :短目盛りのピッチ            　　　= ", nullptr, nullptr, nullptr)
ZL_TICKS(int16_t, MemType, , 0, 1, range(0, 1), "side the ticks point to, 0 or 1",
         "MemTypeMX        :目盛りの打ち方 (右-0 左-1)        = ",
         "MemTypeSX                        (上-0 下-1)        = ",
         "MemTypeMY                        (右-0 左-1)        = ",
         "MemTypeSY                        (上-0 下-1)        = ")
ZL_TICKS(int16_t, MinMFlag, , 0, 0, kCheck, "-1 adds a numbered tick at the axis start", "MinMFlagMX        :軸の最小値に目盛を打つ・打たない　= ", nullptr, nullptr, nullptr)
ZL_TICKS(int16_t, MaxMFlag, , 0, 0, kCheck, "-1 adds a numbered tick at the axis end", "MaxMFlagMX        :軸の最大値に目盛を打つ・打たない　= ", nullptr, nullptr, nullptr)
// 0 draws, -1 suppresses.
ZL_TICKS(int16_t, NMCheck, , 0, -1, kCheck, "-1 leaves out the numbered ticks", "NMCheckMX        :数字付き目盛を打つ・打たない      = ", nullptr, nullptr, nullptr)
ZL_TICKS(int16_t, LMCheck, , 0, -1, kCheck, "-1 leaves out the long ticks", "LMCheckMX        :長目盛を打つ・打たない            = ", nullptr, nullptr, nullptr)
ZL_TICKS(int16_t, SMCheck, , 0, -1, kCheck, "-1 leaves out the short ticks", "SMCheckMX        :短目盛を打つ・打たない            = ", nullptr, nullptr, nullptr)

// Dash lengths (mm): the first dash, then the following dashes and gaps.
ZL_SETTING(Graph, float, leng1ten, 2, kFloat, "leng1ten     : 点線の長さ                           = ", "dotted line: first dash (mm)")
ZL_SETTING(Graph, float, leng2ten, 2.5f, kFloat, nullptr, "dotted line: following dashes and gaps (mm)")
ZL_SETTING(Graph, float, leng1ha, 7, kFloat, "leng1ha      : 破線の長さ                           = ", "dashed line: first dash (mm)")
ZL_SETTING(Graph, float, leng2ha, 2.5f, kFloat, nullptr, "dashed line: following dashes and gaps (mm)")
ZL_SETTING(Graph, float, leng1sa, 7, kFloat, "leng1sa      : 鎖線の長さ                           = ", "chain lines: long dash (mm)")
ZL_SETTING(Graph, float, leng2sa, 2.5f, kFloat, nullptr, "chain lines: short dashes and gaps (mm)")
// Scale types: 0 linear, 1 logarithmic, 2 reciprocal, 3 partial magnification.
ZL_SETTING(Graph, int16_t, LogMemoriMX, 0, range(0, 3), "LogMemoriMX  : Ｘ軸が対数-1,逆数-2,通常-0           = ", "scale of the main X axis: 0 linear, 1 logarithmic, 2 reciprocal, 3 partly magnified")
ZL_SETTING(Graph, int16_t, LogMemoriMY, 0, range(0, 3), "LogMemoriMY  : Ｙ軸               ,部分拡大-3       = ", "scale of the main Y axis, as LogMemoriMX")
ZL_SETTING(Graph, int16_t, LogMemoriSX, 0, range(0, 3), "LogMemoriSX  : 上の目盛                             = ", "scale of the secondary X axis, as LogMemoriMX")
ZL_SETTING(Graph, int16_t, LogMemoriSY, 0, range(0, 3), "LogMemoriSY  : 右の目盛                             = ", "scale of the secondary Y axis, as LogMemoriMX")
ZL_SETTING(Graph, float, ErrorBarBold, 0.7f, kFloat, "ErrorBarBold : 誤差棒の太さ     = ", "line width of the error bars (mm)")
ZL_SETTING(Graph, float, ErrorBarLen, 5, kFloat, "ErrorBarLen :  誤差垂直線の長さ = ", "length of the cross line at an error bar's end (mm)")

// Partial magnification ("*BUBUNKAKUDAI"): four values per axis at bases 0 (MX), 4 (MY), 8 (SX),
// 12 (SY), ParteValue gives their places.
ZL_FIELD(ParteValues, Parte)

// Paper ("*YOUSHI").
ZL_SETTING(Youshi, int16_t, PS, 0, range(0, 1), "PS               :紙の横置き(0) / 縦(1)             = ", "orientation: 0 landscape, 1 portrait")
ZL_SETTING(Youshi, int16_t, PT, 1, range(0, 3), "PT               :紙のサイズ B5(0)/A4(1)/B4(2)/A3(3)= ", "paper size: 0 B5, 1 A4, 2 B4, 3 A3")
ZL_SETTING(Youshi, float, Xyohakutate, 40, kFloat, "Xyohakutate      :縦置きの時の下余白                = ", "portrait: left margin to the Y axis (mm)")
ZL_SETTING(Youshi, float, Yyohakutate, 40, kFloat, "Yyohakutate      :縦置きの時の左余白                = ", "portrait: bottom margin to the X axis (mm)")
ZL_SETTING(Youshi, float, Xyohakuyoko, 40, kFloat, "Xyohakuyoko      :横置きの時の下余白                = ", "landscape: left margin to the Y axis (mm)")
ZL_SETTING(Youshi, float, Yyohakuyoko, 30, kFloat, "Yyohakuyoko      :横置きの時の左余白                = ", "landscape: bottom margin to the X axis (mm)")
ZL_SETTING(Youshi, float, Xlengthtate, 140, kFloat, "Xlengthtate      :縦置きの時のＸ軸の長さ            = ", "portrait: length of the X axis (mm)")
ZL_SETTING(Youshi, float, Ylengthtate, 220, kFloat, "Ylengthtate      :縦置きの時のＹ軸の長さ            = ", "portrait: length of the Y axis (mm)")
ZL_SETTING(Youshi, float, Xlengthyoko, 220, kFloat, "Xlengthyoko      :横置きの時のＸ軸の長さ            = ", "landscape: length of the X axis (mm)")
ZL_SETTING(Youshi, float, Ylengthyoko, 150, kFloat, "Ylengthyoko      :横置きの時のＹ軸の長さ            = ", "landscape: length of the Y axis (mm)")
// Working values of the current orientation and paper size, set by applyPaper() (mm).
ZL_FIELD(float, Xyohaku) // left margin
ZL_FIELD(float, Yyohaku) // bottom margin
ZL_FIELD(float, Xlength) // axis lengths
ZL_FIELD(float, Ylength)
ZL_FIELD(float, PaperWidth)
ZL_FIELD(float, PaperHeight)

// Options ("*OPTION"), indexes 1..17 (element 0 unused).
ZL_FIELD(OpvalValues, Opval)
ZL_OPTION(1, kOpvalAxisWidth, 0.8f, kFloat, "Opval( 1 ):軸の太さ    = ", "axis line width (mm)")
ZL_OPTION(2, kOpvalNumberedTickLength, 4, kFloat, "Opval( 2 ):目盛の長さ  = ", "length of the numbered ticks (mm)")
ZL_OPTION(3, kOpvalLongTickLength, 4, kFloat, "Opval( 3 ):            = ", "length of the long ticks (mm)")
ZL_OPTION(4, kOpvalShortTickLength, 2.7f, kFloat, "Opval( 4 ):            = ", "length of the short ticks (mm)")
ZL_OPTION(5, kOpvalNumberedTickWidth, 0.6f, kFloat, "Opval( 5 ):目盛の太さ  = ", "line width of the numbered ticks (mm)")
ZL_OPTION(6, kOpvalLongTickWidth, 0.6f, kFloat, "Opval( 6 ):            = ", "line width of the long ticks (mm)")
ZL_OPTION(7, kOpvalShortTickWidth, 0.4f, kFloat, "Opval( 7 ):            = ", "line width of the short ticks (mm)")
ZL_OPTION(8, kOpvalNumberFace, 3, range(0, 3), "Opval( 8 ):目盛フォント= ", "face of the tick numbers: 0 ＭＳ 明朝, 1 ＭＳ ゴシック, 2 Times New Roman, 3 Arial")
ZL_OPTION(9, kOpvalNumberStyle, 0, range(0, 3), "Opval( 9 ):Bold/Italic = ", "style of the tick numbers: 1 bold + 2 italic")
ZL_OPTION(10, kOpvalNumberSize, 10, kFloat, "Opval( 10 ):Font Size  = ", "size of the tick numbers (mm)")
ZL_OPTION(11, kOpvalNumberGapX, 2, kFloat, "Opval( 11 ):X軸との距離= ", "distance of the numbers from the X axis (mm)")
ZL_OPTION(12, kOpvalNumberGapY, 1.5f, kFloat, "Opval( 12 ):Y軸との距離= ", "distance of the numbers from the Y axis (mm)")
ZL_OPTION(13, kOpvalAlignDecimals, 0, range(0, 1), "Opval( 13 ):桁あわせ   = ", "1 gives the numbers of an axis the same decimals")
ZL_OPTION(14, kOpvalSingleZero, 0, kFloat, "Opval( 14 ):０を１個のみ=", "not 0: one 0 only where the axes meet")
ZL_OPTION(15, kOpvalScriptSize, 60, kFloat, "Opval( 15 ):添字のサイズ=", "size of sub- and superscripts, percent of the text")
ZL_OPTION(16, kOpvalSuperscriptRise, 25, kFloat, "Opval( 16 ):上つきの位置=", "raise of superscripts (percent)")
ZL_OPTION(17, kOpvalSubscriptDrop, 20, kFloat, "Opval( 17 ):下つきの位置=", "drop of subscripts (percent)")

// Data curves ("*DATA").
ZL_FIELD(int16_t, Nseries)
ZL_FIELD(int16_t, DataKosu)
ZL_FIELD(PointColumn, Xdata) // 1..DataKosu
ZL_FIELD(PointColumn, Ydata)
ZL_FIELD(CurveColumn, Ndata)
ZL_FIELD(CurveColumn, Initxydata)  // last point of curve i; Initxydata[0] = 0
ZL_FIELD(StyleRows, Gridata)       // [i][1..6], GridataIndex
ZL_FIELD(FitRows, LSQX)            // [i][0..4], LsqxIndex
ZL_FIELD(CurveColumn, ErrorBarFlag) // 0 none, 1 X, 2 Y, 3 both
// Control points of the smoothing curves (connections 5 and 6), back to back in curve order.
ZL_FIELD(ControlColumn, XCurveData)
ZL_FIELD(ControlColumn, YCurveData)
// Error values: one row per point of every curve with error bars, in curve and point order;
// [k][0..1] X errors, [k][2..3] Y errors.
ZL_FIELD(int16_t, nErrorBar)
ZL_FIELD(ErrorRows, ErrorData)

// Text labels ("*MOJIRETSU"), 1..Labelkazu. Texts are CP932; '^' and '_' raise or drop the next character.
ZL_COUNT(Labels, Labelkazu, "Labelkazu        :ラベルの数                        = ")
ZL_ITEM(Labels, std::string, LabelName, ")   :文字列                            = ")
ZL_ITEM(Labels, float, pMojiX, ")          :文字列の左上のＸ座標              = ")
ZL_ITEM(Labels, float, pMojiY, ")          :文字列の左上のＹ座標              = ")
ZL_ITEM(Labels, float, pLabelsize, ")       :文字の大きさ                      = ")
ZL_ITEM(Labels, int16_t, Angle, ")       :文字の向き (0-7)                  = ")   // 0..7
ZL_ITEM(Labels, int16_t, BoldFlag, ")    :標準-0 太字-1 斜体-2 太+斜-3      = ") // 0 normal, 1 bold, 2 italic, 3 both
ZL_ITEM(Labels, std::string, afontName, ")   :フォント                          = ") // CP932 face name

// Line items ("*LINEARROW"), 1..Honsu; pLineX[i][v] is pLineXv(i), v = 1..6.
ZL_COUNT(Lines, Honsu, "Honsu            :線、矢印の本数の合計　　　　　　　= ")
ZL_VERTICES(Lines, pLineX, pLineY, ")   :線、矢印の座標　　　　　　　　　= ", ") 　　　　　　　　　　　　　　　　　 = ", ")                                    = ")
ZL_ITEM(Lines, int16_t, ArrowType, ")   :直線-0 右向き-1 左向き-2 両端-3  =") // 0 line, 1 right, 2 left, 3 both ends
ZL_ITEM(Lines, int16_t, LineStyle, ") :実線-0 点線-1 破線-2 一点鎖線-3 二点鎖線-4=") // 0 solid .. 4 two-dot chain
ZL_ITEM(Lines, int16_t, LineColor, ") :線／矢印の色                     =")
ZL_ITEM(Lines, float, pArrowheadlen, ")  :矢じりの長さ　　　　　　　　=")
ZL_ITEM(Lines, float, ArrowWidth, ")　　:直線、矢印の太さ　　　　　　 =")

// Free marks ("*KIGOU"), 1..KigouKazu.
ZL_COUNT(Marks, KigouKazu, "KigouKazu        :記号の数                        = ")
ZL_ITEM(Marks, float, KigouX, ")          :中心のＸ座標(mm)          = ")
ZL_ITEM(Marks, float, KigouY, ")          :中心のＹ座標              = ")
ZL_ITEM(Marks, int16_t, KigouShurui, ")     :種類(○-1,□-2,････)      = ")
ZL_ITEM(Marks, int16_t, KigouColor, ")      :色　　　　　　            = ")
ZL_ITEM(Marks, int16_t, KigouSize, ")       :半径(mm)                  = ")

// Boxes ("*BOX"), 1..BoxKazu.
ZL_COUNT(Boxes, BoxKazu, "BoxKazu       枠の個数                    = ")
ZL_ITEM(Boxes, float, BoxX, ")       Ｘ座標(mm)            = ")
ZL_ITEM(Boxes, float, BoxY, ")       Ｙ座標(mm)            = ")
ZL_ITEM(Boxes, float, BoxXsize, ")   幅(mm)                = ")
ZL_ITEM(Boxes, float, BoxYsize, ")   高さ(mm)              = ")
ZL_ITEM(Boxes, float, BoxWaku, ")    枠線の太さ(mm)        = ")
ZL_ITEM(Boxes, float, BoxCorner, ")  コーナーの半径        = ") // 0 rectangle, -1 ellipse, -2, -3 wavy, 1..20 radius
ZL_ITEM(Boxes, int16_t, BoxShadow, ")  影の濃さ(%)           = ") // grey level in percent
ZL_ITEM(Boxes, float, BoxShadowW, ") 影の幅                = ")

// Figures ("*METAPIC"), 1..MetaPicCount, their bytes in the figure store.
ZL_COUNT(Figures, MetaPicCount, "MetaPicCount  図形の個数                  = ")
ZL_ITEM(Figures, float, XMetaPic, ")   Ｘ座標                = ")
ZL_ITEM(Figures, float, YMetaPic, ")   Ｙ座標                = ")
ZL_ITEM(Figures, float, XsizeMetaPic, ") Ｘ方向の大きさ(mm)  = ")
ZL_ITEM(Figures, float, YsizeMetaPic, ") Ｙ方向の大きさ(mm)  = ")
ZL_ITEM(Figures, int32_t, SizeMetaPic, ") データのサイズ(byte) = ") // bytes
ZL_ITEM(Figures, float, BaiMetaPic, ") 倍率(0.1～5.0)        = ")
ZL_ITEM(Figures, float, WakuMetaPic, ") 枠線の太さ(mm)       = ")
ZL_FIELD(ObjectOffsets, OffsetMetaPic) // start in the store (not saved)

#undef ZL_SETTING
#undef ZL_TICKS
#undef ZL_OPTION
#undef ZL_FIELD
#undef ZL_COUNT
#undef ZL_ITEM
#undef ZL_VERTICES
#undef ZL_EACH_FIELD
// clang-format on
