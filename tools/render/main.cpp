// tarvel_render: draws the program's SVG pictures into PNG or 24-bit BMP files at build time.
// Runs without a display (QT_QPA_PLATFORM=offscreen).
#include "render_job.h"
#include "tahoma_fonts.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    QStringList arguments = QGuiApplication::arguments();
    // The program name is removed so that parseRenderJob sees only the given arguments.
    arguments.removeFirst();
    QString error;
    const std::optional<RenderJob> job = parseRenderJob(arguments, &error);
    if (!job) {
        err << error << Qt::endl;
        return 2;
    }
    registerTahomaIfMissing();
    // Each scale renders and saves its own image. The first failure ends the run with exit code 1,
    // and files written for earlier scales remain.
    for (const qreal scale : job->scales) {
        const QImage image = renderJob(*job, &error, scale);
        if (image.isNull() || !saveRendered(image, scaledOutputName(job->output, scale), &error)) {
            err << "tarvel_render: " << error << Qt::endl;
            return 1;
        }
        // The pixel file is written only for the scale of 1, and only when the job asks for it.
        if (scale == 1 && job->pixels) {
            QFile file(pixelsOutputName(job->output));
            if (!file.open(QIODevice::WriteOnly) || file.write(encodePixels(image)) < 0) {
                err << "tarvel_render: cannot write \"" << file.fileName() << '"' << Qt::endl;
                return 1;
            }
        }
    }
    return 0;
}
