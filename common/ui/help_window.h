// A program's help: short HTML pages in a help folder, shown in one help window at the page of a
// context number. Each program configures its title and context-to-page table once.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QPushButton;
class QTextBrowser;

namespace common {

struct HelpTopic {
    int context;
    QString page; // file name in the help folder
};

struct HelpSettings {
    QString title;                               // window title ("Orvane Help")
    std::vector<HelpTopic> topics;               // the first is the contents page
    QString folderName = QStringLiteral("Help"); // beside the executable
};

void configureHelp(HelpSettings settings);
const HelpSettings& helpSettings();

// Folder of the help pages: the configured folder beside the executable unless set otherwise.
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

} // namespace common
