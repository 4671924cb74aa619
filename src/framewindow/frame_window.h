#pragma once

// The window "Устойчивост на рамка": the frame as data on the left (bays, storeys, bases,
// members), its drawing with the buckling mode on the right, and below it λ_cr, the mode and a
// table of every column's μ, exact and by the code. Every edit is solved at once; a bad entry is
// marked where it was typed and the last good result stays, marked as out of date. Files are the
// frame files of tarvel-frame; the calculation sheet is a PDF.
//
// The fields' texts (FrameTexts) are the document: the tables show them and write each edit
// back, and a change of the frame's shape rebuilds the tables from them.

#include "framewindow/frame_results.h"
#include "framewindow/frame_texts.h"
#include "framewindow/section_catalogue.h"
#include "platform/sheet_head.h"

#include <QMainWindow>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

namespace tarvel::framewindow {

class ColumnWidths;
class FrameView;

class FrameWindow : public QMainWindow
{
    Q_OBJECT

public:
    // program: the name and version that the sheet carries.
    FrameWindow(SectionCatalogue catalogue, QString program, QWidget *parent = nullptr);

    // Chooses a file: for opening (existing), for saving a frame, for saving the sheet. An
    // empty answer cancels. Tests replace the file dialogs with these.
    using PathChooser = std::function<QString(QWidget *parent, const QString &proposed)>;
    void setOpenChooser(PathChooser chooser) { m_chooseOpen = std::move(chooser); }
    void setSaveChooser(PathChooser chooser) { m_chooseSave = std::move(chooser); }
    void setSheetChooser(PathChooser chooser) { m_chooseSheet = std::move(chooser); }

    // Opens the file without asking about unsaved changes; false (with the message shown)
    // when it cannot be read, and then nothing changes.
    bool openFile(const QString &path);

    const FrameTexts &texts() const { return m_texts; }
    const std::optional<FrameResults> &results() const { return m_results; }
    bool resultOutOfDate() const { return m_outOfDate; }
    bool isModified() const { return m_modified; }
    const QString &filePath() const { return m_path; }
    // The message about the first bad entry or the unsolvable frame; empty when solved.
    const QString &problem() const { return m_problem; }
    FieldPlace problemPlace() const { return m_problemPlace; }

    // The menu's actions.
    void newFrame();
    void openFrame();
    bool save();
    bool saveAs();
    void saveSheet();
    void copyResults();
    void addBay();
    void removeBay();
    void addStorey();
    void removeStorey();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createEditor();
    QWidget *createHeadBox();
    QWidget *createResults();
    void createMenus();

    void fitColumns();
    void setFirstSize();
    void orderTabs();
    void fillTables();
    void tableEdited(QTableWidgetItem *item);
    void recompute();
    void showResults();
    void markProblem();
    void updateTitle();
    void setModified(bool modified);
    bool confirmDiscard();
    bool writeTo(const QString &path);
    QString lastFolder() const;
    void rememberFolder(const QString &path);
    QChar separator() const;
    platform::SheetHead sheetHead() const;

    SectionCatalogue m_catalogue;
    QString m_program;
    FrameTexts m_texts;
    std::optional<FrameResults> m_results;
    bool m_outOfDate = false;
    QString m_problem;
    FieldPlace m_problemPlace;
    bool m_modified = false;
    bool m_filling = false;
    QString m_path;
    PathChooser m_chooseOpen, m_chooseSave, m_chooseSheet;

    QTableWidget *m_bays = nullptr;
    QTableWidget *m_storeys = nullptr;
    QTableWidget *m_bases = nullptr;
    QTableWidget *m_members = nullptr;
    QLineEdit *m_project = nullptr;
    QLineEdit *m_element = nullptr;
    QLineEdit *m_engineer = nullptr;
    FrameView *m_view = nullptr;
    QLabel *m_lambda = nullptr;
    QLabel *m_mode = nullptr;
    QLabel *m_message = nullptr;
    QTableWidget *m_table = nullptr;
    std::vector<ColumnWidths *> m_widths; // one per table
};

} // namespace tarvel::framewindow
