#pragma once

#include "common/caption_label.h"
#include <QDialog>

class Form6 : public QDialog {
    Q_OBJECT
public:
    explicit Form6(QWidget* parent = nullptr);

    common::CaptionLabel* Label7 = nullptr; // PhaseChangeProblem "1".."5"; a change prepares the window
};
