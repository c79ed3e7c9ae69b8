// The floor of a start-up: a Qt Widgets program that shows one empty window and does
// nothing else. bench/startup.sh times it the same way as the planner.
//
// bare_window [WIDTHxHEIGHT [TEXT]]: the window's size in pixels (Qt's default size
// without one), and a line of text to show in it, in one label: a window that shows any
// text at all loads the fonts, which an empty one never does.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    if (argc > 1) {
        // Read with the C library: the floor should not pay for anything the planner
        // does not do itself.
        int width = 0, height = 0;
        char end = 0;
        if (std::sscanf(argv[1], "%dx%d%c", &width, &height, &end) != 2 || width <= 0 ||
            height <= 0) {
            std::fprintf(stderr, "bare_window: the size is WIDTHxHEIGHT, not %s\n", argv[1]);
            return 2;
        }
        window.setFixedSize(width, height);
    }
    if (argc > 2)
        (new QLabel(QString::fromLocal8Bit(argv[2]), &window))->move(10, 10);
    window.show();
    return QApplication::exec();
}
