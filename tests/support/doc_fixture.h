// Documents for the logic tests: a reset document on the heap, and curves appended to it.
#pragma once
#include "model/document.h"

#include <memory>
#include <vector>

namespace zt {

inline std::unique_ptr<zl::Document> newDocument() {
    auto doc = std::make_unique<zl::Document>();
    zl::resetDocument(*doc);
    return doc;
}

// Appends the points as a new curve with the default style; returns its number.
inline int addCurve(zl::Document& doc, const std::vector<float>& x, const std::vector<float>& y) {
    int first = doc.DataKosu;
    for (size_t k = 0; k < x.size(); ++k) {
        doc.Xdata[first + 1 + k] = x[k];
        doc.Ydata[first + 1 + k] = y[k];
    }
    doc.DataKosu = int16_t(first + x.size());
    zl::appendCurve(doc, int16_t(x.size()));
    return doc.Nseries;
}

} // namespace zt
