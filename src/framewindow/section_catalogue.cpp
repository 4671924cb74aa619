/*
 * Builds the catalogue from the sheet read out of the workbook. Column 0 gives the designation,
 * and columns 1 and 2 give Jx and Jy, each read with a point as the decimal separator. A row is
 * kept only when its designation is not blank and both values are positive. Family starts are
 * recorded as indices into the kept rows. Lookups by designation scan the kept rows in order.
 */
#include "framewindow/section_catalogue.h"

#include "calculation/number_text.h"
#include "sections/section_families.h"
#include "sections/workbook_reader.h"

namespace tarvel::framewindow {

namespace {

QString cell(const sections::Sheet &sheet, int row, int column)
{
    return QString::fromStdString(sections::cellText(sheet.at(row, column), U'.'));
}

// Only a complete number above zero counts; zero, negatives and NaN give nothing, as does any
// other reading status.
std::optional<double> positiveNumber(const QString &text)
{
    const calculation::NumberReading reading = calculation::readNumber(text.toStdU16String(), u'.');
    if (reading.status != calculation::NumberReading::Status::Number || !(reading.value > 0))
        return std::nullopt;
    return reading.value;
}

} // namespace

SectionCatalogue::SectionCatalogue(const QString &workbookFile)
{
    const sections::ReadResult result = sections::readWorkbookFile(workbookFile.toStdString());
    if (!result.ok()) {
        m_error = QString::fromStdString(result.error.message);
        return;
    }
    const sections::Sheet &sheet = *result.sheet;
    for (int row = 0; row < sheet.rowCount; ++row) {
        const QString designation = cell(sheet, row, 0).simplified();
        const std::optional<double> jx = positiveNumber(cell(sheet, row, 1));
        const std::optional<double> jy = positiveNumber(cell(sheet, row, 2));
        // Rows failing any of these checks are skipped and take no index.
        if (designation.isEmpty() || !jx || !jy)
            continue;
        // A family is recorded when a kept row is its first row in the sheet, so a family whose
        // first row was skipped is not listed. Its index counts kept rows, so it points into
        // designations().
        for (const sections::SectionFamily &family : sections::kSectionFamilies)
            if (family.firstRow == row)
                m_families.push_back(
                    {QString::fromUtf8(family.name.data(), qsizetype(family.name.size())),
                     int(m_rows.size())});
        m_rows.push_back({designation, *jx, *jy});
    }
}

QStringList SectionCatalogue::designations() const
{
    QStringList list;
    list.reserve(qsizetype(m_rows.size()));
    for (const Row &row : m_rows)
        list.append(row.designation);
    return list;
}

std::optional<double> SectionCatalogue::j(const QString &designation, framefile::Axis axis) const
{
    const QString wanted = designation.simplified();
    // A linear scan in workbook order; when designations repeat, the first one wins.
    for (const Row &row : m_rows)
        if (row.designation == wanted)
            return axis == framefile::Axis::Y ? row.jy : row.jx;
    return std::nullopt;
}

} // namespace tarvel::framewindow
