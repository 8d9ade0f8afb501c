// A label whose caption change is an event, for labels that windows use as parameters.
#pragma once

#include <QLabel>

namespace common {

class CaptionLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
    CaptionLabel(const QString& objectName, QWidget* parent) : QLabel(parent) { setObjectName(objectName); }

    // Sets the caption; a different caption raises captionChanged.
    void setCaption(const QString& caption) {
        if (caption == text()) return;
        setText(caption);
        emit captionChanged(caption);
    }

  signals:
    void captionChanged(const QString& caption);
};

} // namespace common
