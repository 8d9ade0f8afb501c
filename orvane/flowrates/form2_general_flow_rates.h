#pragma once

#include <QLineEdit>
#include <QDialog>

class Form2 : public QDialog {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    QLineEdit* Text6 = nullptr; // TwoSolutionFlag (hidden)
    QLineEdit* Text7 = nullptr; // TwoSolutionProblem (hidden)
};
