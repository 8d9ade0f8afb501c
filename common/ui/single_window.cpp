/*
 * Sets up a frame child: its name, title and border flags when it is made, then its client and its
 * place in the frame's area once placeIn runs.
 */
#include "single_window.h"

#include "common/ui/main_frame.h"
#include "common/ui/window_kit.h"

namespace common {

FrameChild::FrameChild(const QString& objectName, const QString& title, QWidget* parent, ChildBorder border)
    : QMdiSubWindow(parent) {
    installOpeningFocus();
    setObjectName(objectName);
    setWindowTitle(title);
    if (border == ChildBorder::None) {
        setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_DeleteOnClose, false);
        return;
    }
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void FrameChild::placeIn(MdiFrame& frame, QWidget* client) {
    setWidget(client);
    frame.addChild(this);
    // The size is fixed only after the client is set and the window added, so the border wraps the
    // client's size hint.
    setFixedSize(sizeHint());
}

} // namespace common
