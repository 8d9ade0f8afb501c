/*
 * Runs dialogs through a replaceable runner, by default QDialog::exec; installing an empty runner
 * restores that default and hands back the previous one.
 */
#include "modal.h"

namespace common {
namespace {
int execDialog(QDialog& dialog) { return dialog.exec(); }

ModalRunner& runner()
{
    static ModalRunner r = execDialog;
    return r;
}
} // namespace

int runModal(QDialog& dialog) { return runner()(dialog); }

ModalRunner setModalRunner(ModalRunner r)
{
    ModalRunner old = std::move(runner());
    runner() = r ? std::move(r) : ModalRunner(execDialog);
    return old;
}

} // namespace common
