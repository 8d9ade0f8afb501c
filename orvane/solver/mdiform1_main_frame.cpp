#include "mdiform1_main_frame.h"

#include "common/modal.h"
#include "orvane/orvane_app.h"

namespace {
common::SingleWindow<MDIForm1>& slot()
{
    static common::SingleWindow<MDIForm1> s;
    return s;
}
} // namespace

MDIForm1& mdiForm1() { return slot().get(); }

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {}
