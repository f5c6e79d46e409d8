// The bare window as a program of its own, built from a recipe file that
// bench_startup reads off the program's window (bench/bare_window_recipe.h):
// what the program's start-up and peak memory are set against.
//
//     bare_window RECIPE
#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <memory>

#include "bench/bare_window_recipe.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    BareRecipe recipe;
    if (argc < 2 || !LoadRecipe(recipe, QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: bare_window RECIPE (a recipe file written by bench_startup)\n");
        return 2;
    }
    const std::unique_ptr<QWidget> window(BuildBareWindow(recipe));
    window->show();
    return application.exec();
}
