// Frames of result labels with their captions, shared by the Problem 2 and Problem 3 windows.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <map>
#include <string>

namespace brumel {

// One result label and the caption on its row.
struct LabelRow {
    const char* name;
    const char* caption;
};

// Rows of one height and pitch, in pixels.
class LabelRows {
  public:
    constexpr LabelRows(int heightPx, int pitchPx) : height_(heightPx), pitch_(pitchPx) {}

    // Rows from `top` down: caption at `captionLeft` of `captionWidth`, the label right of it
    // (or at `labelLeft`); every label is also entered into `out` by its name.
    void add(QGroupBox* frame, std::initializer_list<LabelRow> rows, int captionLeft, int captionWidth,
             int labelWidth, int top, std::map<std::string, QLabel*>& out, bool withCaptions = true,
             int labelLeft = -1) const;

  private:
    int height_;
    int pitch_;
};

QGroupBox* makeFrame(QWidget* parent, const char* title, const QRect& place);

// The text of the label or field `name` of `window`, empty when it has none.
QString textOf(QWidget& window, const char* name);

// A result label and its display pattern; no pattern: the number's plain text.
struct ResultCell {
    const char* label;
    const char* pattern;
};

// Shows `value` in the window's label of `cell`, or empties it when `solved` is false.
void showCell(QWidget& window, const ResultCell& cell, double value, bool solved);

// Puts the focus into `field` without running the check of the field it leaves.
void focusField(QWidget* field);

} // namespace brumel
