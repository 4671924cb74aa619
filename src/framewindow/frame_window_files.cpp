// The frame window's files: new, open, save and save as in the frame file format of
// tarvel-frame, the question before unsaved changes are lost, the last folder remembered, the
// title, and the calculation sheet.

#include "framewindow/frame_window.h"

#include "framewindow/frame_sheet.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::framewindow {

namespace {

// Window title, and the title of every message box here; updateTitle adds the file name and a
// modified mark to it.
const QString Title = u"Устойчивост на рамка"_s;
const QString FrameFilter = u"Рамки (*.json);;Всички файлове (*)"_s;
// A frame of 100 × 100 members is well under a megabyte.
constexpr qint64 LargestFile = qint64(16) << 20;

// Settings under a fixed organisation and application name, so the last folder is kept between
// runs.
QSettings settings()
{
    return QSettings(u"Tarvel"_s, u"tarvel-frame"_s);
}

// A modal warning whose one button is relabelled; it blocks until the user closes it.
void warn(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, Title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(u"Добре"_s);
    box.exec();
}

} // namespace

// The stored folder, or the home folder when none was stored or the stored one no longer exists.
QString FrameWindow::lastFolder() const
{
    const QString folder = settings().value(u"lastFolder"_s).toString();
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

// Stores the folder that holds the given file, not the file itself.
void FrameWindow::rememberFolder(const QString &path)
{
    QSettings s = settings();
    s.setValue(u"lastFolder"_s, QFileInfo(path).absolutePath());
}

void FrameWindow::updateTitle()
{
    QString title = Title;
    if (!m_path.isEmpty())
        title += u" — "_s + QFileInfo(m_path).fileName();
    if (m_modified)
        title += u"*"_s;
    setWindowTitle(title);
}

void FrameWindow::setModified(bool modified)
{
    // The title is redrawn only when the flag actually changes.
    if (m_modified == modified)
        return;
    m_modified = modified;
    updateTitle();
}

// Returns true when the caller may go on: nothing is unsaved, Discard was chosen, or a save
// succeeded. Cancel, Escape, a failed save, or a save whose dialog was cancelled all return false
// and keep the frame.
bool FrameWindow::confirmDiscard()
{
    if (!m_modified)
        return true;
    QMessageBox box(QMessageBox::Question, Title,
                    u"Рамката е променена. Да се запазят ли промените?"_s,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(u"&Запази"_s);
    box.button(QMessageBox::Discard)->setText(u"&Не запазвай"_s);
    box.button(QMessageBox::Cancel)->setText(u"&Отказ"_s);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Save))
        return save();
    return box.clickedButton() == box.button(QMessageBox::Discard);
}

void FrameWindow::newFrame()
{
    if (!confirmDiscard())
        return;
    m_texts = framewindow::newFrame();
    m_path.clear();
    // The old results are dropped before recompute, so that if the new texts do not read, nothing
    // from the previous frame is shown as stale.
    m_results.reset();
    fillTables();
    recompute();
    // The flag is set directly, not through setModified, because the title must be redrawn for the
    // cleared path even when the flag did not change.
    m_modified = false;
    updateTitle();
}

void FrameWindow::openFrame()
{
    if (!confirmDiscard())
        return;
    // A chooser set in m_chooseOpen replaces the file dialog; an empty path means the choice was
    // cancelled.
    const QString path = m_chooseOpen
        ? m_chooseOpen(this, lastFolder())
        : QFileDialog::getOpenFileName(this, u"Отвори рамка"_s, lastFolder(), FrameFilter);
    if (!path.isEmpty())
        openFile(path);
}

bool FrameWindow::openFile(const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(this, u"Файлът „%1“ не може да се отвори: %2"_s.arg(name, file.errorString()));
        return false;
    }
    // Larger files are refused before reading; 16 << 20 bytes is 16 MiB.
    if (file.size() > LargestFile) {
        warn(this, u"Файлът „%1“ е твърде голям за рамка."_s.arg(name));
        return false;
    }
    const QByteArray bytes = file.readAll();
    const framefile::ReadFrame read
        = framefile::readFrame(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!read.frame) {
        warn(this,
             u"Файлът „%1“ не е рамка, която може да се прочете.\n\n%2"_s.arg(
                 name, QString::fromStdString(read.error)));
        return false;
    }
    // Numbers become texts with the current regional separator, so they read back the same way
    // from the tables.
    m_texts = textsOf(*read.frame, separator().unicode());
    // The absolute path is kept, so the title and later saves do not depend on the working folder.
    m_path = QFileInfo(path).absoluteFilePath();
    m_results.reset();
    rememberFolder(path);
    fillTables();
    recompute();
    m_modified = false;
    updateTitle();
    return true;
}

bool FrameWindow::save()
{
    // With no path yet, saving asks where to save.
    return m_path.isEmpty() ? saveAs() : writeTo(m_path);
}

bool FrameWindow::saveAs()
{
    // The proposal is the current path, or a default name in the last folder.
    const QString proposed
        = m_path.isEmpty() ? QDir(lastFolder()).filePath(u"рамка.json"_s) : m_path;
    const QString path = m_chooseSave
        ? m_chooseSave(this, proposed)
        : QFileDialog::getSaveFileName(this, u"Запази рамката"_s, proposed, FrameFilter);
    if (path.isEmpty())
        return false;
    // The path and folder are taken over only after a successful write, so a failed save as keeps
    // the earlier path.
    if (!writeTo(path))
        return false;
    m_path = QFileInfo(path).absoluteFilePath();
    rememberFolder(path);
    updateTitle();
    return true;
}

bool FrameWindow::writeTo(const QString &path)
{
    // The file is written from the frame read out of the texts, so a frame whose entries do not
    // read cannot be saved; one that reads but fails to solve can.
    const ReadTexts read = readTexts(m_texts, separator().unicode(), m_catalogue);
    if (!read.frame) {
        warn(this, u"Рамката не може да се запише, докато има грешка:\n\n%1"_s.arg(read.message));
        return false;
    }
    const std::string bytes = framefile::writeFrame(*read.frame);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())
        || !file.commit()) {
        warn(this,
             u"Файлът „%1“ не може да се запише: %2"_s.arg(QDir::toNativeSeparators(path),
                                                           file.errorString()));
        return false;
    }
    setModified(false);
    return true;
}

void FrameWindow::saveSheet()
{
    // A sheet needs fresh results; with none, or only stale ones, the current problem is given as
    // the reason.
    if (!m_results || m_outOfDate) {
        warn(this, u"Няма изчислена рамка за листа: %1"_s.arg(m_problem));
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    // The proposal is the frame's base name, or a default name, followed by the time as
    // -yyyyMMdd-HHmm and .pdf, in the last folder.
    const QString proposed
        = QDir(lastFolder())
              .filePath((m_path.isEmpty() ? u"рамка"_s : QFileInfo(m_path).completeBaseName())
                        + now.toString(u"-yyyyMMdd-HHmm"_s) + u".pdf"_s);
    const QString path = m_chooseSheet
        ? m_chooseSheet(this, proposed)
        : QFileDialog::getSaveFileName(this, u"Запази като PDF"_s, proposed, u"PDF (*.pdf)"_s);
    if (path.isEmpty())
        return;
    // The sheet carries the same time as the proposed name, and a file name only when the frame
    // has been saved.
    const FrameSheet sheet {.results = *m_results,
                            .program = m_program,
                            .fileName = m_path.isEmpty() ? QString() : QFileInfo(m_path).fileName(),
                            .date = now,
                            .head = sheetHead(),
                            .separator = separator()};
    // saveFrameSheet returns an empty string on success and the reason otherwise; the folder is
    // remembered only on success.
    if (const QString error = saveFrameSheet(path, sheet); !error.isEmpty())
        warn(
            this,
            u"Листът не може да се запише в „%1“: %2"_s.arg(QDir::toNativeSeparators(path), error));
    else
        rememberFolder(path);
}

} // namespace tarvel::framewindow
