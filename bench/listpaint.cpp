/*
 * Times one rebuild of the comparison list through to rendered pixels, with the list box shown by
 * a Qt peer inside a local 1000 by 700 widget.
 */
#include "listpaint.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>

#include "platform/qt/controlpeers.h"
#include "stopwatch.h"

namespace bench {

std::optional<double> TimeListPaint(BenchWindow& bench) {
    // The 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char name[] = "quorvane_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    QWidget content;
    content.resize(1000, 700);
    bench.cmpBox->SetLeft(0);
    bench.cmpBox->SetTop(0);
    bench.cmpBox->SetWidth(1000);
    bench.cmpBox->SetHeight(700);
    if (!platform::qt::CreateControlPeer(*bench.cmpBox, &content)) return std::nullopt;
    content.show();
    // The first paint lays out the view; the timed one is the rebuild's.
    QApplication::processEvents();
    content.grab();

    Stopwatch watch;
    bench.window->ChangeComparison();
    QApplication::processEvents();
    QPixmap painted = content.grab();
    double seconds = watch.Seconds();

    // The list box outlives content, which is destroyed on return, so its peer is detached first.
    bench.cmpBox->SetPeer(nullptr);
    return seconds;
}

}  // namespace bench
