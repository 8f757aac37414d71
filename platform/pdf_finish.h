// The finishing pass over the PDF that QPdfWriter writes, for the programs that read it: the page text
// as whole strings (pdf_text_runs.h), every embedded subset font named with its subset tag, the
// author in the document information, and when asked the page at its exact size. Qt makes a tag for each
// subset but gives it only to the font descriptor, so that readers (pdffonts, LibreOffice) take the fonts for
// whole ones. The objects are rewritten where they stand and the cross-reference table is made anew.
// Every stream the pass rewrites, and every one the writer left in stored blocks (deflate_entry.h), is
// compressed once, with libdeflate.
#pragma once
#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <optional>

namespace zp {

// The finished document; nothing when pdf is not laid out as QPdfWriter lays a document out (one
// cross-reference table, objects where it says), in which case it is best kept as it is. QPdfWriter
// makes a page whole points (a sheet of A4 is 595 x 842, as readers know it); pagePoints, when given,
// is the size every page gets instead, to a ten-thousandth of a point, with the drawing kept against
// the page's top edge as Qt placed it there.
std::optional<QByteArray> finishQtPdf(const QByteArray& pdf, const QString& author,
                                      std::optional<QSizeF> pagePoints = std::nullopt);

} // namespace zp
