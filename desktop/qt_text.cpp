#include "desktop/qt_text.hpp"

#include "core/text.hpp"

namespace qv {

QString toWidgetText(const std::string& utf8) {
    QString text = qs(utf8);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

std::string toModelText(const QString& text) {
    QString lf = text;
    // A text document separates paragraphs and soft line breaks with their
    // own characters; both are line ends for the model.
    lf.replace(QChar::ParagraphSeparator, QChar('\n'));
    lf.replace(QChar::LineSeparator, QChar('\n'));
    return lfToCrlf(ss(lf));
}

}  // namespace qv
