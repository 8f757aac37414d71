// The settings values hold numeric entries as their ASCII texts; these carry them into and out of a
// line entry (a NumEntry or a plain QLineEdit).
#pragma once
#include <QLineEdit>
#include <QString>

#include <string>

namespace zg {

inline void setEntryText(QLineEdit* e, const std::string& s) {
    e->setText(QString::fromLatin1(s.data(), qsizetype(s.size())));
}
inline std::string entryText(const QLineEdit* e) { return e->text().toLatin1().toStdString(); }

} // namespace zg
