// Conversions between the roster box's paragraphs and the roster's CR LF line breaks.
#include "app/RosterBoxText.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace png::app {

QString RosterToBoxText(const std::string& roster) {
    QString text = QString::fromStdString(roster);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string BoxToRosterText(const QPlainTextEdit& box) {
    // The raw text keeps no-break spaces, which toPlainText() would turn into blanks.
    QString text = box.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text.toStdString();
}

}  // namespace png::app
