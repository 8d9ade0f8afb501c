// Orvane: heat-exchanger operating point by effectiveness-NTU, flow rates and reports.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle("Orvane");
    frame.show();
    return app.exec();
}
