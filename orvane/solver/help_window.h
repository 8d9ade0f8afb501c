// Orvane's help: short HTML pages in Help/ beside the program, shown in a help window at the
// topic of a context number (Help > Software description and F1 open context 4).
#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace orvane {

inline constexpr int kHelpContents = 1;
inline constexpr int kHelpSoftwareDescription = 4;

// Folder of the help pages: Help/ beside the executable unless set otherwise.
QString helpFolder();
// Points the help at another folder (tests); an empty text restores the default.
void setHelpFolder(const QString& folder);
// File name of the page of a context number; the contents page for an unknown number.
QString helpPage(int context);

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Opens the page of `context` from the help folder.
    void showContext(int context);

    QPushButton* contentsButton = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* forwardButton = nullptr;
    QTextBrowser* browser = nullptr;
};

// Shows the help window at `context`, above a modal window that is open (so it takes input).
HelpWindow& showHelp(int context);
HelpWindow* existingHelpWindow();

} // namespace orvane
