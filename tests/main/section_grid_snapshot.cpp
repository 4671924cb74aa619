// Renders three section grids side by side to a PNG for review: as after start-up, after a
// jump to row 48, and scrolled sideways with a dragged range. Usage: snapshot <file.png>

#include "main/section_grid.h"

#include "catalogue_sheet.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextStream>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Without exactly one output path the program prints its usage and exits with 2; a failed save
    // exits with 1.
    if (argc != 2) {
        QTextStream(stderr) << "usage: " << argv[0] << " <file.png>\n";
        return 2;
    }
    // Tahoma is registered from the Wine font folder when it is there; when it is not, Qt
    // substitutes another font.
    for (const char *file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }

    QWidget window;
    window.setFont(QFont(QStringLiteral("Tahoma"), 8));
    auto *layout = new QHBoxLayout(&window);
    tarvel::ui::SectionGrid *grids[3];
    for (auto *&grid : grids) {
        grid = new tarvel::ui::SectionGrid(&window);
        grid->setFixedSize(241, 268);
        layout->addWidget(grid);
    }
    // The second grid uses a comma as its decimal separator, and the third is built from a
    // differently sized sheet that is scrolled sideways below.
    grids[0]->load(tarvel::test::catalogueSheet(), U'.');
    grids[1]->load(tarvel::test::catalogueSheet(), U',');
    grids[2]->load(tarvel::test::catalogueSheet(tarvel::test::CatalogueRows, 3), U'.');
    window.show();
    // Processing events lays the grids out before the jumps and the scroll.
    QApplication::processEvents();

    // Jumping to row 378 first scrolls far down, so row 48 is then above the rows shown.
    grids[1]->GotoCell(0, 378);
    grids[1]->GotoCell(0, 48);
    // Press, drag and release go straight to the model, selecting the range between the two cells
    // without mouse events.
    grids[2]->gridModel().press(2, 3);
    grids[2]->gridModel().dragTo(3, 5);
    grids[2]->gridModel().release();
    grids[2]->horizontalScrollBar()->setValue(1);
    QApplication::processEvents();

    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
