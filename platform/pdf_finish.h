// The finishing pass over the PDF that QPdfWriter writes, for the programs that read it: the page text
// as whole strings (pdf_text_runs.h), every embedded subset font named with its subset tag, and the
// author in the document information. Qt makes a tag for each subset but gives it only to the font
// descriptor, so that readers (pdffonts, LibreOffice) take the fonts for whole ones. The objects are
// rewritten where they stand and the cross-reference table is made anew.
#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

namespace zp {

// The finished document; nothing when pdf is not laid out as QPdfWriter lays a document out (one
// cross-reference table, objects where it says), in which case it is best kept as it is.
std::optional<QByteArray> finishQtPdf(const QByteArray& pdf, const QString& author);

} // namespace zp
