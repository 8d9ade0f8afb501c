#include "modal.h"

namespace common {
namespace {
int execDialog(QDialog& dialog) {
    return dialog.exec();
}

ModalRunner& runner() {
    static ModalRunner r = execDialog;
    return r;
}
} // namespace

int runModal(QDialog& dialog) {
    return runner()(dialog);
}

int runModal(QDialog& dialog, QWidget* owner) {
    if (owner && dialog.parentWidget() != owner) dialog.setParent(owner, dialog.windowFlags() | Qt::Dialog);
    return runModal(dialog);
}

ModalRunner setModalRunner(ModalRunner r) {
    ModalRunner old = std::move(runner());
    runner() = r ? std::move(r) : ModalRunner(execDialog);
    return old;
}

} // namespace common
