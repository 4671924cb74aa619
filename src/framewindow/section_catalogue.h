#pragma once

// The section catalogue as the frame window offers it: the same workbook the main window's
// pickers read, its designations in the workbook's order split into the same families, and each
// section's Jx and Jy as numbers. Read once when the window is made; a workbook that cannot be
// read leaves the catalogue empty with the reason, and the window then takes typed J only.

#include "framefile/frame_file.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tarvel::framewindow {

class SectionCatalogue
{
public:
    SectionCatalogue() = default;
    // Reads the workbook; error() says why when it could not be read.
    explicit SectionCatalogue(const QString &workbookFile);

    bool empty() const { return m_rows.empty(); }
    const QString &error() const { return m_error; }

    // Every designation, top to bottom.
    QStringList designations() const;
    // The families that the catalogue holds, with the index of their first designation.
    struct Family
    {
        QString name;
        int first = 0;
    };
    const std::vector<Family> &families() const { return m_families; }

    // J in cm⁴ of the section on the axis; nothing when the catalogue does not hold it. Spaces
    // are trimmed and runs of them collapsed, as the command does.
    std::optional<double> j(const QString &designation, framefile::Axis axis) const;

private:
    struct Row
    {
        QString designation;
        double jx = 0, jy = 0;
    };
    std::vector<Row> m_rows;
    std::vector<Family> m_families;
    QString m_error;
};

} // namespace tarvel::framewindow
