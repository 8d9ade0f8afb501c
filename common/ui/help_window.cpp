/*
 * Shows a program's HTML help pages in a single shared help window. The settings, an optional
 * folder override and the window pointer live in function-local statics. configureHelp belongs
 * before the first showHelp, because the window takes its title from the settings when it is
 * built. showHelp creates the window on first use or moves it under the current modal widget.
 * showContext then maps the context number to a page through helpPage and loads it from
 * helpFolder(), or shows a not-found note. The QTextBrowser keeps the back and forward history and
 * enables the two buttons through its availability signals.
 */
#include "help_window.h"

#include "common/ui/program_folder.h"
#include "common/ui/window_kit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace common {
namespace {

HelpSettings& settings() {
    static HelpSettings s;
    return s;
}

QString& folderOverride() {
    static QString folder;
    return folder;
}

// The QPointer turns null when the window is destroyed, for example together with a modal parent,
// and the next showHelp then builds a new one.
QPointer<HelpWindow>& helpSlot() {
    static QPointer<HelpWindow> window;
    return window;
}

int contentsContext() {
    // With no topics this gives 0, helpPage then returns an empty name, and showContext shows the
    // not-found note.
    return settings().topics.empty() ? 0 : settings().topics.front().context;
}

} // namespace

void configureHelp(HelpSettings s) {
    settings() = std::move(s);
}

const HelpSettings& helpSettings() {
    return settings();
}

QString helpFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return QDir(programFolder()).filePath(settings().folderName);
}

void setHelpFolder(const QString& folder) {
    folderOverride() = folder;
}

QString helpPage(int context) {
    for (const HelpTopic& t : settings().topics)
        if (t.context == context) return t.page;
    // Example: with topics {10, "a.htm"} and {20, "b.htm"}, context 20 gives "b.htm" and context
    // 99 falls back to "a.htm".
    return settings().topics.empty() ? QString() : settings().topics.front().page;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle(settings().title);
    // Closing the help window never by itself quits the application, even when it was the last
    // visible window.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(680, 560);

    installEnterOnButtons();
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
    connect(contentsButton, &QPushButton::clicked, this, [this] { showContext(contentsContext()); });
    connect(backButton, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QPushButton::setEnabled);
}

void HelpWindow::showContext(int context) {
    const QString folder = helpFolder();
    const QString page = helpPage(context);
    const QString path = QDir(folder).filePath(page);
    // The help folder is the search path, so relative links and images in a page resolve there.
    browser->setSearchPaths({folder});
    if (!page.isEmpty() && QFileInfo::exists(path)) {
        browser->setSource(QUrl::fromLocalFile(path));
        return;
    }
    // Title, page and folder are HTML-escaped, so a "<" or "&" in them shows as text.
    browser->setHtml(
        QString("<h3>%1</h3><p>The help page <b>%2</b> was not found in the folder <b>%3</b>.</p>")
            .arg(settings().title.toHtmlEscaped(), page.toHtmlEscaped(),
                 QDir::toNativeSeparators(folder).toHtmlEscaped()));
}

HelpWindow& showHelp(int context) {
    // A window below a modal one takes no input, so the help window goes with the modal window.
    QWidget* host = QApplication::activeModalWidget();
    QPointer<HelpWindow>& slot = helpSlot();
    if (!slot) {
        slot = new HelpWindow(host);
    } else if (slot->parentWidget() != host) {
        // setParent hides the widget and can move it, so the geometry is kept and put back; show()
        // below makes it visible again.
        const QRect place = slot->geometry();
        slot->setParent(host, Qt::Window);
        slot->setGeometry(place);
    }
    HelpWindow& w = *slot;
    w.showContext(context);
    w.show();
    // An already open window is raised and activated so it comes to the front.
    w.raise();
    w.activateWindow();
    return w;
}

HelpWindow* existingHelpWindow() {
    return helpSlot().data();
}

} // namespace common
