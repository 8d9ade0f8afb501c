#pragma once

#include <QLineEdit>
#include <QDialog>

class Form3 : public QDialog {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);

    QLineEdit* Text8 = nullptr; // CloseFlag, "1" after Close (hidden)
};
