// Window kit shared by the programs: old-style twips placement, centring, the recurring label
// and button styles, Enter on a focused button, and dialogs that ignore Escape and Enter.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>
#include <functional>

class QKeyEvent;
class QPainter;
class QPushButton;
class QWidget;

namespace common {

inline constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels, rounded to the nearest pixel with halves up, (twips + 7) / 15 (a place of
// 10585 twips is 706 px): the one rule every window's layout and its tests share.
constexpr int twipsToPx(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// Left, top, width and height in twips.
constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

// Left, top, width and height in twips.
struct TwipsPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr QRect px() const { return twipsRect(left, top, width, height); }
};

// Whole pixels as twips: the one step from pixels to twips (twipsToPx gives the same pixels back).
constexpr int pxToTwips(int px) {
    return px * kTwipsPerPixel;
}

// A place measured in whole pixels, kept in twips.
constexpr TwipsPlace pxPlace(int left, int top, int width, int height) {
    return {pxToTwips(left), pxToTwips(top), pxToTwips(width), pxToTwips(height)};
}
constexpr TwipsPlace pxPlace(const QRect& px) {
    return pxPlace(px.x(), px.y(), px.width(), px.height());
}

// Places a top-level window in the middle of the available area of its owner's screen (or its own);
// a window wider or taller than that area stands at its left or top edge instead.
void centreOnScreen(QWidget* window);

// `base` with the given size in points and weight; the family stays.
QFont fontWith(QFont base, qreal pointSize, bool bold);
// The Verdana family at `pointSize` (Qt substitutes a similar family where it is missing).
QFont verdana(qreal pointSize, bool bold);

// A caption: text aligned in its place (right and vertically centred by default).
QLabel* makeCaption(QWidget* parent, const QString& text, const QRect& place,
                    Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);

// A label whose text never shows as other characters: a text wider than the label is drawn whole
// in a smaller font, down to kSmallestFitShare of the label's own; a text that does not fit even
// then ends in an overflow mark ("…"), and the tooltip shows it whole. A text that fits is drawn exactly
// as a plain label draws it, and text() is always the whole text.
class FittingLabel : public QLabel {
    Q_OBJECT
  public:
    static constexpr qreal kSmallestFitShare = 0.6;

    using QLabel::QLabel;

    // The font and the text as drawn.
    struct Drawn {
        QFont font;
        QString text;
        bool whole = true; // the whole text, in the label's font or a smaller one
    };
    Drawn drawn() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QRect textRoom() const;
};

struct ResultLabelStyle {
    int frame = QFrame::Box | QFrame::Plain; // frame shape | shadow
    QColor background = Qt::white;
    bool filled = true; // false: the window's background shows through
};
// A result label: framed, filled, text centred (a FittingLabel); empty until a result is written.
QLabel* makeResultLabel(QWidget* parent, const QString& objectName, const QRect& place,
                        const ResultLabelStyle& style = {});

// A push button with its object name, caption, place and font. It is never a dialog's default
// button; Enter and Return press it while it has the focus (installEnterOnButtons).
QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        const QRect& place, const QFont& font);

// Enter and Return press the push button that has the focus, as Space does; elsewhere they press
// nothing, since no window names a default button. One application event filter, installed with
// the first button the kit makes (calling it again does nothing). A field whose leave check
// refused keeps the key from any button of its window, as it does the mouse.
void installEnterOnButtons();

// A window gives its opening focus as Tab gives it: the first focus that reaches a window (a
// top-level window or a frame's child window) since it was created or hidden, given by the program
// or by the window's activation, arrives as Tab's would (a field's text selected, so typing
// replaces it) and the window shows focus frames from then on, as after the first Tab. A click or
// Tab needs nothing. One application event filter, installed with the
// first button, field or frame child the kit makes (calling it again does nothing).
void installOpeningFocus();

// A picture or tile that opens a window, reachable by the keyboard as a button is: Tab reaches it
// (makeKeyboardChoice), Enter, Return and Space press it, and the arrow keys move the focus among
// the choices of its kind beside it: Left and Right to the previous and next in reading order, Up
// and Down to the nearest one above or below in its column (choiceKeyPress, from keyPressEvent:
// true when the key was the choice's). paintFocusFrame draws the frame that shows which one holds
// the focus.
void makeKeyboardChoice(QWidget* choice);
bool choiceKeyPress(QWidget* choice, const QKeyEvent* key, const std::function<void()>& press);
void paintFocusFrame(QWidget* choice, QPainter& painter, const QColor& colour);

// A dialog that neither Escape closes (the windows have no cancel button) nor Enter in a field
// answers with a default button. Closing through the title bar still runs reject().
class Dialog : public QDialog {
    Q_OBJECT
  public:
    using QDialog::QDialog;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace common
