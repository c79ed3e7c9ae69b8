// The floor of a start-up: a Qt Widgets program that shows one empty window and does
// nothing else. bench/startup.sh times it the same way as the planner.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return QApplication::exec();
}
