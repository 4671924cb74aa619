/*
 * Builds the FrameResults a solve produces: frameResults pairs every column of the model with the
 * solve's exact μ and the code's μ, and the text helpers below turn those rows into the summary
 * sentence and the clipboard table. The rows are fixed once built, so mostUnconservative and the
 * texts only read them.
 */
#include "framewindow/frame_results.h"

#include "calculation/display_format.h"
#include "stability/exact_mu.h"
#include "stability/frame_code.h"

using namespace Qt::Literals::StringLiterals;

namespace tarvel::framewindow {

const ColumnRow *FrameResults::mostUnconservative() const
{
    // Points into columns and stays valid while the FrameResults is unchanged; it is null when no
    // row is unconservative.
    const ColumnRow *worst = nullptr;
    // A row is unconservative only when both μ values exist, so difference is always set here; the
    // most negative difference wins.
    for (const ColumnRow &row : columns)
        if (row.unconservative && (!worst || *row.difference < *worst->difference))
            worst = &row;
    return worst;
}

FrameResults frameResults(framefile::FrameFile frame, stability::FrameSolution solution)
{
    FrameResults results {
        .frame = std::move(frame), .solution = std::move(solution), .columns = {}};
    const stability::FrameModel &model = results.frame.model;
    // Rows go storey by storey and, within a storey, column line by column line; solution.columns
    // is read at the same [s][l].
    for (std::size_t s = 0; s < model.storeys.size(); ++s)
        for (std::size_t l = 0; l < model.lines(); ++l) {
            const stability::CodeMu code = stability::frameCodeMu(model, s, l);
            ColumnRow row {.storey = int(s),
                           .line = int(l),
                           .section = {},
                           .j = model.storeys[s].columns[l].j,
                           .n = model.storeys[s].columns[l].n,
                           .exact = results.solution.columns[s][l],
                           .muCode = code.defined ? std::optional(code.mu) : std::nullopt,
                           .codeOutOfRange = code.defined && code.warnings != 0,
                           .difference = std::nullopt,
                           .unconservative = false};
            // The designation comes from the file's member source when it has one; otherwise
            // section stays empty and the tables show J instead.
            if (s < results.frame.columns.size() && l < results.frame.columns[s].size()
                && results.frame.columns[s][l].section)
                row.section = QString::fromStdString(*results.frame.columns[s][l].section);
            // Example: a code μ of 1.90 against an exact 2.00 gives a difference of −0.05, and the
            // row counts as unconservative when that falls below minus the shortfall constant.
            if (row.exact.defined && row.muCode) {
                row.difference = (*row.muCode - row.exact.mu) / row.exact.mu;
                row.unconservative = *row.difference < -stability::kUnconservativeShortfall;
            }
            results.columns.push_back(std::move(row));
        }
    return results;
}

QString fixedText(double value, int decimals, QChar separator)
{
    // QString::number always writes a point, so it is swapped for the requested separator.
    QString text = QString::number(value, 'f', decimals);
    text.replace(u'.', separator);
    return text;
}

QString numberText(double value, QChar separator)
{
    return QString::fromStdU16String(calculation::formatForDisplay(value, separator.unicode()));
}

QString modeText(bool sway)
{
    return sway ? u"с преместване на етажите"_s : u"без преместване на етажите"_s;
}

QString describeResults(const FrameResults &results, QChar separator)
{
    QString text = u"Критичен коефициент λcr = "_s
        + fixedText(results.solution.loadFactor, 3, separator) + u". Форма: "_s
        + modeText(results.solution.sway) + u"."_s;
    // worst always has muCode and difference set; difference × 100 gives the percent, e.g. −0.05
    // becomes "-5.0 %".
    if (const ColumnRow *worst = results.mostUnconservative())
        text += u" Най-неблагоприятна: етаж "_s + QString::number(worst->storey + 1) + u", ос "_s
            + QString::number(worst->line + 1) + u": μ по нормата "_s
            + fixedText(*worst->muCode, 3, separator) + u" срещу точно "_s
            + fixedText(worst->exact.mu, 3, separator) + u" ("_s
            + fixedText(*worst->difference * 100, 1, separator) + u" %)."_s;
    else
        text += u" Няма колона, за която μ по нормата е с повече от 2 % под точното."_s;
    return text;
}

QString resultsTableText(const FrameResults &results, QChar separator)
{
    QString text = u"Етаж\tОс\tСечение\tN, kN\tNcr, kN\tμ точно\tμ по норма\tРазлика, %\n"_s;
    for (const ColumnRow &row : results.columns) {
        // Storey and line are shown counting from 1; a cell without a value shows a dash.
        text += QString::number(row.storey + 1) + u'\t' + QString::number(row.line + 1) + u'\t'
            + (row.section.isEmpty() ? u"J = "_s + numberText(row.j, separator) : row.section)
            + u'\t' + numberText(row.n, separator) + u'\t'
            + (row.exact.defined ? fixedText(row.exact.nCr, 1, separator) : u"—"_s) + u'\t'
            + (row.exact.defined ? fixedText(row.exact.mu, 3, separator) : u"—"_s) + u'\t'
            + (row.muCode ? fixedText(*row.muCode, 3, separator) : u"—"_s) + u'\t'
            + (row.difference ? fixedText(*row.difference * 100, 1, separator) : u"—"_s) + u'\n';
    }
    return text;
}

} // namespace tarvel::framewindow
