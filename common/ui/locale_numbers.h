// The numeric test, conversion and display formats in the user's locale (QLocale()).
#pragma once

#include "common/core/number_text.h"

#include <QString>
#include <optional>

namespace common {

// Separators of the current default locale.
NumberSeparators localeSeparators();

bool isNumeric(const QString& text);
std::optional<double> toNumber(const QString& text);
// An empty or non-numeric text reads as 0: a blank box or label counts as zero where a calculation
// reads it.
double toNumberOr0(const QString& text);

QString fmt(double value, const char* pattern);
QString plainText(double value);

// `text`, written with a point, with the current locale's decimal separator in its place (test
// data and literals shown in boxes).
QString withLocaleDecimal(QString text);

// Status-bar note: base + " ." when the locale writes 1.5 with a point, else " ,".
QString decimalNote(const QString& base);

} // namespace common
