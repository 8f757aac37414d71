#include "model/ui_text.h"

#include <QCoreApplication>
#include <QString>

namespace zl {

std::string uiText(const char* context, const char* sourceUtf8) {
    if (!sourceUtf8) return {};
    // Without an application there is no translator to ask (zepbatch's tests, some tools).
    if (!QCoreApplication::instance()) return sourceUtf8;
    const QString source = QString::fromUtf8(sourceUtf8);
    const QString text = QCoreApplication::translate(context, sourceUtf8);
    // Untranslated, the text keeps its own bytes rather than a round trip's.
    return text == source ? std::string(sourceUtf8) : text.toStdString();
}

std::string fillArgs(const std::string& text, std::initializer_list<std::string> args) {
    const std::string* a = args.begin();
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t k = size_t(text[i + 1] - '1');
            if (k < args.size()) {
                out += a[k];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace zl
