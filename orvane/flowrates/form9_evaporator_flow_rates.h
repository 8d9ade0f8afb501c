#pragma once

#include <QLineEdit>
#include <QDialog>

class Form9 : public QDialog {
    Q_OBJECT
public:
    explicit Form9(QWidget* parent = nullptr);

    QLineEdit* Text8 = nullptr; // CloseFlag, "1" after Close (hidden)
};
