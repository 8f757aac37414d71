// The box form: size, frame line width, shape and shadow of one box.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <string>

namespace zl {

// The shapes by their option buttons, in the form's order.
enum class BoxShape { Rectangle = 0, Ellipse = 1, Rounded = 2, WavyAcross = 3, WavyUpright = 4 };
constexpr int kBoxShapeCount = 5;

// What the form shows; the numeric entries as typed (ASCII).
struct BoxSettings {
    std::string width, height; // mm
    std::string lineWidth;     // mm
    BoxShape shape = BoxShape::Rectangle;
    std::string radius; // corner radius (mm), used for the rounded shape only
    bool shadow = false;
    std::string grey;        // grey level of the shadow (%)
    std::string shadowWidth; // mm

    // The radius entry is enabled for the rounded shape, the two shadow entries with a shadow.
    bool radiusEnabled() const { return shape == BoxShape::Rounded; }
    bool shadowEnabled() const { return shadow; }
};

extern const char* const kBoxSizeMessage;      // "サイズは１～300 mmの範囲にしてください"
extern const char* const kBoxLineWidthMessage; // "線の太さは 0.1～10 mmの範囲にしてください"
extern const char* const kBoxRadiusMessage; // "コーナーの半径は 1～20 mmの範囲にしてください"
extern const char* const kBoxGreyMessage; // "影の灰色の濃さは 0～100 %の範囲にしてください"
extern const char* const kBoxShadowWidthMessage; // "影の幅は 0.5～20 mmの範囲にしてください"

// True when i names one of the document's boxes.
bool isBox(const Document& doc, int i);
// The shape that a BoxCorner value is drawn as (a corner above 0 is a radius, anything unknown a rectangle).
BoxShape boxShapeOf(float corner);

// Box i as the form shows it: width and height as their absolute values with two decimals, the radius
// ("5" unless the box has round corners) and, without a shadow, a grey level of "100".
BoxSettings loadBoxSettings(const Document& doc, int i);
// OK's checks, in order; the first failure is told (exclamation icon) and the result is false.
bool checkBoxSettings(const BoxSettings& s, UiPort& ui);
// Stores the six values into box i (width and height positive) and marks the document modified; no
// shadow, or a shadow of width 0, stores a grey level of 0. False, and nothing changed, for no box.
bool applyBoxSettings(const BoxSettings& s, Document& doc, int i);

} // namespace zl
