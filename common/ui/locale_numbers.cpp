/*
 * Binds the locale-free number parsing and formatting to the separators of the default QLocale.
 * The separators are read again on each call, so a change of the default locale takes effect at
 * once.
 */
#include "common/ui/locale_numbers.h"

#include <QLocale>

namespace common {

NumberSeparators localeSeparators() {
    const QLocale locale;
    return NumberSeparators{locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

bool isNumeric(const QString& text) {
    return toNumber(text).has_value();
}

std::optional<double> toNumber(const QString& text) {
    return parseNumber(text.toStdString(), localeSeparators());
}

double toNumberOr0(const QString& text) {
    return toNumber(text).value_or(0.0);
}

QString fmt(double value, const char* pattern) {
    return QString::fromStdString(formatPattern(value, pattern, localeSeparators()));
}

QString plainText(double value) {
    return QString::fromStdString(formatPlain(value, localeSeparators()));
}

QString withLocaleDecimal(QString text) {
    return text.replace(QLatin1Char('.'), QString::fromStdString(localeSeparators().decimal));
}

QString decimalNote(const QString& base) {
    const QString onePointFive = QLocale().toString(1.5);
    // "1.5" has its point at index 1; a locale that writes "1,5" gives -1 and the note ends in "
    // ,".
    return base + (onePointFive.indexOf('.') == 1 ? " ." : " ,");
}

} // namespace common
