// A bare Qt window of the program's size: what the program's peak memory is
// set against in bench/run_benchmarks.sh.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(733, 584);
    window.show();
    return application.exec();
}
