#pragma once
// The model's texts are UTF-8 with CR LF line ends; widgets hold QString
// with LF. The conversions sit here so that every widget does them alike.
#include <QString>
#include <string>

namespace qv {

inline QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string ss(const QString& text) { return text.toStdString(); }

// For showing a model text in a widget: CR LF (and lone CR) become LF.
QString toWidgetText(const std::string& utf8);
// For handing a multi-line widget's text to the model: line ends become CR LF.
std::string toModelText(const QString& text);

}  // namespace qv
