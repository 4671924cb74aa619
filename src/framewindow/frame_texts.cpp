/*
 * Converts between the window's text fields for a frame and the FrameFile model. readTexts runs a
 * fresh Reader over the bays, bases and storeys, parses each number with the chosen decimal
 * separator and takes J from the section catalogue when a designation is given. It then validates
 * the model, and the first failure stops it and is reported with its FieldPlace. textsOf goes the
 * other way. The add and remove methods keep the arrays aligned: one base per column line and, in
 * each storey, one column per line and one beam per bay.
 */
#include "framewindow/frame_texts.h"

#include "calculation/display_format.h"
#include "calculation/number_text.h"
#include "framewindow/section_catalogue.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::framewindow {

using Field = FieldPlace::Field;

namespace {

// A storey of −1 marks the bay and base fields, which belong to no storey.
FieldPlace at(Field field, int storey, int index, bool column = false)
{
    FieldPlace place;
    place.field = field;
    place.column = column;
    place.storey = storey;
    place.index = index;
    return place;
}

MemberTexts section(const QString &designation)
{
    MemberTexts member;
    member.section = designation;
    return member;
}

QString shown(double value, char16_t separator)
{
    return QString::fromStdU16String(calculation::formatForDisplay(value, separator));
}

class Reader
{
public:
    Reader(char16_t separator, const SectionCatalogue &catalogue)
        : m_separator(separator)
        , m_catalogue(catalogue)
    { }

    // Only the first failure is kept, since read stops there; returning false lets callers write
    // return fail(...).
    bool fail(const FieldPlace &place, const QString &what)
    {
        if (m_result.message.isEmpty()) {
            m_result.place = place;
            m_result.message = placeName(place) + u": "_s + what;
        }
        return false;
    }

    // A number of the field: positive, or not negative where zero is allowed.
    bool number(const QString &text, const FieldPlace &place, bool zeroAllowed, double &out)
    {
        // Blank or spaces-only text gets its own message before any parsing.
        if (text.trimmed().isEmpty())
            return fail(place, u"въведете число"_s);
        const calculation::NumberReading reading
            = calculation::readNumber(text.toStdU16String(), m_separator);
        if (reading.status == calculation::NumberReading::Status::Overflow)
            return fail(place, u"числото е твърде голямо"_s);
        if (reading.status != calculation::NumberReading::Status::Number)
            return fail(place,
                        u"„"_s + text.trimmed() + u"“ не е число (десетичен знак „"_s
                            + QChar(m_separator) + u"“)"_s);
        out = reading.value;
        // Example: "0" passes for N, where zeroAllowed is set, but fails for a height or a bay;
        // negative and non-finite values fail everywhere.
        if (!std::isfinite(out) || out < 0 || (!zeroAllowed && out == 0))
            return fail(place,
                        zeroAllowed ? u"трябва да е 0 или повече"_s
                                    : u"трябва да е по-голямо от 0"_s);
        return true;
    }

    bool member(const MemberTexts &texts, FieldPlace place, double &j,
                framefile::MemberSource &source)
    {
        // A non-blank designation wins over any typed J, and the error place switches to the
        // Section or J field to match. The designation is stored with its whitespace collapsed.
        if (!texts.section.trimmed().isEmpty()) {
            place.field = Field::Section;
            source.section = texts.section.simplified().toStdString();
            source.axis = texts.axis;
            // An empty catalogue gets a message apart from an unknown designation, so the message
            // can point to entering J.
            if (m_catalogue.empty())
                return fail(place, u"каталогът на сеченията не е зареден; въведете J"_s);
            // The lookup gives J about the chosen axis; no value means the designation is not in
            // the catalogue.
            const std::optional<double> fromCatalogue = m_catalogue.j(texts.section, texts.axis);
            if (!fromCatalogue)
                return fail(place,
                            u"сечението „"_s + texts.section.simplified()
                                + u"“ го няма в каталога"_s);
            j = *fromCatalogue;
            return true;
        }
        place.field = Field::J;
        return number(texts.j, place, false, j);
    }

    ReadTexts read(const FrameTexts &texts)
    {
        framefile::FrameFile frame;
        stability::FrameModel &model = frame.model;
        // Each early return hands back m_result with its message and no frame, because the frame
        // is assigned only after validation.
        for (std::size_t b = 0; b < texts.bays.size(); ++b) {
            double width = 0;
            if (!number(texts.bays[b], at(Field::Bay, -1, int(b)), false, width))
                return std::move(m_result);
            model.bays.push_back(width);
        }
        for (std::size_t l = 0; l < texts.bases.size(); ++l) {
            stability::FrameBase base {texts.bases[l].kind, 0};
            // Stiffness is read only for elastic bases; hinged and fixed ones keep 0.
            if (base.kind == stability::FrameBase::Kind::Elastic
                && !number(texts.bases[l].stiffness, at(Field::BaseStiffness, -1, int(l)), false,
                           base.stiffness))
                return std::move(m_result);
            model.bases.push_back(base);
        }
        frame.baseIsArray = true;
        for (std::size_t s = 0; s < texts.storeys.size(); ++s) {
            const StoreyTexts &st = texts.storeys[s];
            stability::FrameStorey storey;
            storey.braced = st.braced;
            if (!number(st.height, at(Field::Height, int(s), -1), false, storey.height))
                return std::move(m_result);
            // The source vectors are built in step with the storey's members, so
            // frame.columns[s][l] matches model.storeys[s].columns[l].
            std::vector<framefile::MemberSource> columns(st.columns.size()), beams(st.beams.size());
            storey.columns.resize(st.columns.size());
            storey.beams.resize(st.beams.size());
            for (std::size_t l = 0; l < st.columns.size(); ++l) {
                const FieldPlace place = at(Field::None, int(s), int(l), true);
                // The source path names the member in the file's own form, e.g.
                // "storeys[0].columns[1]".
                columns[l].path
                    = "storeys[" + std::to_string(s) + "].columns[" + std::to_string(l) + "]";
                if (!member(st.columns[l], place, storey.columns[l].j, columns[l])
                    || !number(st.columns[l].n, at(Field::N, int(s), int(l), true), true,
                               storey.columns[l].n))
                    return std::move(m_result);
            }
            for (std::size_t b = 0; b < st.beams.size(); ++b) {
                beams[b].path
                    = "storeys[" + std::to_string(s) + "].beams[" + std::to_string(b) + "]";
                if (!member(st.beams[b], at(Field::None, int(s), int(b)), storey.beams[b].j,
                            beams[b]))
                    return std::move(m_result);
            }
            // The model's storey and the file's sources are pushed together, so storey indexes
            // agree in both.
            model.storeys.push_back(std::move(storey));
            frame.columns.push_back(std::move(columns));
            frame.beams.push_back(std::move(beams));
        }
        const stability::FrameProblem problem = stability::validateFrame(model);
        // A frame with no load is still accepted; any other problem is mapped to the field that
        // caused it.
        if (problem && problem.kind != stability::FrameProblem::Kind::NoLoad) {
            fail(placeOfProblem(problem, frame), QString::fromStdString(problem.message));
            return std::move(m_result);
        }
        m_result.frame = std::move(frame);
        return std::move(m_result);
    }

private:
    char16_t m_separator;
    const SectionCatalogue &m_catalogue;
    ReadTexts m_result;
};

} // namespace

void FrameTexts::addBay()
{
    // New entries copy the rightmost ones, so a new bay looks like its neighbour; an empty frame
    // starts with a width of 600 and an IPE 300 beam.
    bays.push_back(bays.empty() ? u"600"_s : bays.back());
    bases.push_back(bases.empty() ? BaseTexts {} : bases.back());
    for (StoreyTexts &storey : storeys) {
        storey.columns.push_back(storey.columns.empty() ? MemberTexts {} : storey.columns.back());
        MemberTexts beam = storey.beams.empty() ? section(u"IPE 300"_s) : storey.beams.back();
        storey.beams.push_back(beam);
    }
}

void FrameTexts::removeBay(std::size_t bay)
{
    if (bay >= bays.size())
        return;
    // The bay goes with the column line at its right, so the lines to its left keep theirs.
    bays.erase(bays.begin() + std::ptrdiff_t(bay));
    bases.erase(bases.begin() + std::ptrdiff_t(bay + 1));
    for (StoreyTexts &storey : storeys) {
        storey.columns.erase(storey.columns.begin() + std::ptrdiff_t(bay + 1));
        storey.beams.erase(storey.beams.begin() + std::ptrdiff_t(bay));
    }
}

void FrameTexts::addStorey()
{
    // The new storey copies the top one, or the default frame's storey when there are none.
    StoreyTexts storey = storeys.empty() ? newFrame().storeys.front() : storeys.back();
    storeys.push_back(std::move(storey));
}

void FrameTexts::removeStorey(std::size_t storey)
{
    // removeStorey never removes the last storey, and an index out of range is ignored.
    if (storey < storeys.size() && storeys.size() > 1)
        storeys.erase(storeys.begin() + std::ptrdiff_t(storey));
}

FieldPlace placeOfProblem(const stability::FrameProblem &problem, const framefile::FrameFile &frame)
{
    using Item = stability::FrameProblem::Item;
    FieldPlace place = at(Field::None, problem.storey, problem.index);
    // True only when the member at problem.storey and problem.index exists in the file and came
    // from the catalogue, so its error lands on the section field.
    const auto fromCatalogue = [&](bool column) {
        const auto &sources = column ? frame.columns : frame.beams;
        return problem.storey >= 0 && problem.index >= 0
            && std::size_t(problem.storey) < sources.size()
            && std::size_t(problem.index) < sources[std::size_t(problem.storey)].size()
            && sources[std::size_t(problem.storey)][std::size_t(problem.index)].section;
    };
    switch (problem.item) {
    case Item::Bay:
        place.field = Field::Bay;
        break;
    case Item::Base:
        place.field = Field::BaseStiffness;
        break;
    case Item::Height:
        place.field = Field::Height;
        break;
    case Item::ColumnJ:
        place.column = true;
        place.field = fromCatalogue(true) ? Field::Section : Field::J;
        break;
    case Item::ColumnN:
        place.column = true;
        place.field = Field::N;
        break;
    case Item::BeamJ:
        place.field = fromCatalogue(false) ? Field::Section : Field::J;
        break;
    // Item::None keeps Field::None, which placeName shows as the whole frame.
    case Item::None:
        break;
    }
    return place;
}

FrameTexts newFrame()
{
    // One bay of 600 cm, two default bases, and one storey of 400 cm with two HEB 200 columns at N
    // = 500 and an IPE 300 beam.
    MemberTexts column = section(u"HEB 200"_s);
    column.n = u"500"_s;
    FrameTexts texts;
    texts.bays = {u"600"_s};
    texts.bases.assign(2, BaseTexts {});
    StoreyTexts storey;
    storey.height = u"400"_s;
    storey.columns = {column, column};
    storey.beams = {section(u"IPE 300"_s)};
    texts.storeys.push_back(std::move(storey));
    return texts;
}

ReadTexts readTexts(const FrameTexts &texts, char16_t separator, const SectionCatalogue &catalogue)
{
    // A fresh Reader for each call, so no earlier message carries over.
    return Reader(separator, catalogue).read(texts);
}

FrameTexts textsOf(const framefile::FrameFile &frame, char16_t separator)
{
    const stability::FrameModel &model = frame.model;
    FrameTexts texts;
    for (const double width : model.bays)
        texts.bays.push_back(shown(width, separator));
    for (const stability::FrameBase &base : model.bases)
        texts.bases.push_back({base.kind,
                               base.kind == stability::FrameBase::Kind::Elastic
                                   ? shown(base.stiffness, separator)
                                   : QString()});
    // Members with a designation show it and its axis with J left blank; the others show J. This
    // undoes what Reader::member reads.
    const auto member = [&](const framefile::MemberSource *source, double j) {
        MemberTexts out;
        if (source && source->section) {
            out.section = QString::fromStdString(*source->section);
            out.axis = source->axis;
        } else {
            out.j = shown(j, separator);
        }
        return out;
    };
    for (std::size_t s = 0; s < model.storeys.size(); ++s) {
        const stability::FrameStorey &storey = model.storeys[s];
        StoreyTexts st;
        st.height = shown(storey.height, separator);
        st.braced = storey.braced;
        for (std::size_t l = 0; l < storey.columns.size(); ++l) {
            // A member without a source entry falls back to showing J.
            const bool known = s < frame.columns.size() && l < frame.columns[s].size();
            MemberTexts column
                = member(known ? &frame.columns[s][l] : nullptr, storey.columns[l].j);
            column.n = shown(storey.columns[l].n, separator);
            st.columns.push_back(column);
        }
        for (std::size_t b = 0; b < storey.beams.size(); ++b) {
            const bool known = s < frame.beams.size() && b < frame.beams[s].size();
            st.beams.push_back(member(known ? &frame.beams[s][b] : nullptr, storey.beams[b].j));
        }
        texts.storeys.push_back(std::move(st));
    }
    return texts;
}

QString placeName(const FieldPlace &place)
{
    // Storey and member numbers are shown counting from 1; bay and base places use only their
    // index.
    const QString storey = u"Етаж "_s + QString::number(place.storey + 1);
    const QString member = place.column ? storey + u", колона "_s + QString::number(place.index + 1)
                                        : storey + u", ригел "_s + QString::number(place.index + 1);
    switch (place.field) {
    case Field::Bay:
        return u"Отвор "_s + QString::number(place.index + 1) + u", ширина"_s;
    case Field::BaseStiffness:
        return u"Опора "_s + QString::number(place.index + 1) + u", S"_s;
    case Field::Height:
        return storey + u", височина"_s;
    case Field::Section:
        return member + u", сечение"_s;
    case Field::J:
        return member + u", J"_s;
    case Field::N:
        return member + u", N"_s;
    case Field::None:
        break;
    }
    return u"Рамката"_s;
}

} // namespace tarvel::framewindow
