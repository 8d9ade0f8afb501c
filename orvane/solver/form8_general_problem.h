#pragma once

#include "common/caption_label.h"
#include <QLabel>
#include <QLineEdit>
#include <QDialog>

class Form8 : public QDialog {
    Q_OBJECT
public:
    explicit Form8(QWidget* parent = nullptr);

    // Parameters written by the problem list.
    QLabel* Label9 = nullptr;               // FlowArrangement as shown, "1".."8"
    common::CaptionLabel* Label1 = nullptr; // ProblemNumber "1".."21"; a change prepares the window
    QLineEdit* Text8 = nullptr;             // CloseFlag, "1" after Close (hidden)
};
