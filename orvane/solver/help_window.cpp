#include "help_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <array>

namespace orvane {
namespace {

struct HelpTopic {
    int context;
    const char* page;
};

constexpr std::array<HelpTopic, 9> kTopics{{
    {kHelpContents, "index.html"},
    {2, "modes.html"},
    {3, "arrangements.html"},
    {kHelpSoftwareDescription, "description.html"},
    {5, "general_problems.html"},
    {6, "phase_change_problems.html"},
    {7, "units.html"},
    {8, "decimal_separator.html"},
    {9, "reports.html"},
}};

QString& folderOverride() {
    static QString folder;
    return folder;
}

QPointer<HelpWindow>& helpSlot() {
    static QPointer<HelpWindow> window;
    return window;
}

} // namespace

QString helpFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return QCoreApplication::applicationDirPath() + "/Help";
}

void setHelpFolder(const QString& folder) {
    folderOverride() = folder;
}

QString helpPage(int context) {
    for (const HelpTopic& t : kTopics)
        if (t.context == context) return QString::fromLatin1(t.page);
    return QString::fromLatin1(kTopics.front().page);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle("Orvane Help");
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(680, 560);

    contentsButton = new QPushButton("Contents", this);
    contentsButton->setObjectName("HelpContents");
    backButton = new QPushButton("Back", this);
    backButton->setObjectName("HelpBack");
    forwardButton = new QPushButton("Forward", this);
    forwardButton->setObjectName("HelpForward");
    browser = new QTextBrowser(this);
    browser->setObjectName("HelpBrowser");
    browser->setOpenLinks(true);
    browser->setOpenExternalLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton);
    buttons->addWidget(backButton);
    buttons->addWidget(forwardButton);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(browser, 1);

    backButton->setEnabled(false);
    forwardButton->setEnabled(false);
    connect(contentsButton, &QPushButton::clicked, this, [this] { showContext(kHelpContents); });
    connect(backButton, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QPushButton::setEnabled);
}

void HelpWindow::showContext(int context) {
    const QString folder = helpFolder();
    const QString path = QDir(folder).filePath(helpPage(context));
    browser->setSearchPaths({folder});
    if (QFileInfo::exists(path)) {
        browser->setSource(QUrl::fromLocalFile(path));
        return;
    }
    browser->setHtml(
        QString("<h3>Orvane Help</h3><p>The help page <b>%1</b> was not found in the folder "
                "<b>%2</b>.</p>")
            .arg(helpPage(context).toHtmlEscaped(), QDir::toNativeSeparators(folder).toHtmlEscaped()));
}

HelpWindow& showHelp(int context) {
    // A window below a modal one takes no input, so the help window goes with the modal window.
    QWidget* host = QApplication::activeModalWidget();
    QPointer<HelpWindow>& slot = helpSlot();
    if (!slot) {
        slot = new HelpWindow(host);
    } else if (slot->parentWidget() != host) {
        const QRect place = slot->geometry();
        slot->setParent(host, Qt::Window);
        slot->setGeometry(place);
    }
    HelpWindow& w = *slot;
    w.showContext(context);
    w.show();
    w.raise();
    w.activateWindow();
    return w;
}

HelpWindow* existingHelpWindow() {
    return helpSlot().data();
}

} // namespace orvane
