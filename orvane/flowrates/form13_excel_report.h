#pragma once

#include <QDialog>

class Form13 : public QDialog {
    Q_OBJECT
public:
    explicit Form13(QWidget* parent = nullptr);
};
