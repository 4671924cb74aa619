/*
 * Reads a frame file from raw bytes into a FrameFile and reports the first problem as one
 * Bulgarian message. readFrame lets Qt parse the JSON and turns a syntax error into a
 * line-and-column prefix. A document whose root is an object goes to a Reader. Reader::read checks
 * the top-level keys, then the bays, then the base, which needs the column-line count that the
 * bays give, then each storey. Each storey is checked through its columns and beams. Every check
 * reports through fail, which keeps only the first message, so each caller returns at once on
 * false and the result carries either a frame or an error.
 */
#include "framefile/frame_file.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <initializer_list>

namespace tarvel::framefile {

namespace {

using stability::FrameBase;

// The syntax error in Bulgarian; Qt's own texts are English.
std::string_view syntaxError(QJsonParseError::ParseError error)
{
    // Each listed Qt error code has its own text; NoError and any code not listed fall out of the
    // switch to the general message below.
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return "незавършен обект: липсва „,“ или „}“";
    case QJsonParseError::MissingNameSeparator:
        return "липсва „:“ след ключа";
    case QJsonParseError::UnterminatedArray:
        return "незавършен масив: липсва „,“ или „]“";
    case QJsonParseError::MissingValueSeparator:
        return "липсва „,“ между стойностите";
    case QJsonParseError::IllegalValue:
        return "недопустима стойност";
    case QJsonParseError::TerminationByNumber:
        return "файлът свършва с число";
    case QJsonParseError::IllegalNumber:
        return "недопустимо число";
    case QJsonParseError::IllegalEscapeSequence:
        return "недопустима „\\“ последователност в текст";
    case QJsonParseError::IllegalUTF8String:
        return "текст, който не е UTF-8";
    case QJsonParseError::UnterminatedString:
        return "незавършен текст: липсват кавички";
    case QJsonParseError::MissingObject:
        return "очаква се стойност";
    case QJsonParseError::DeepNesting:
        return "твърде дълбоко влагане";
    case QJsonParseError::DocumentTooLarge:
        return "файлът е твърде голям";
    case QJsonParseError::GarbageAtEnd:
        return "излишен текст след края на обекта";
    case QJsonParseError::NoError:
        break;
    }
    return "невалиден JSON";
}

// Line and column (from 1, the column in bytes) of a byte offset.
std::string lineAndColumn(std::string_view bytes, qsizetype offset)
{
    const std::size_t end = std::min(bytes.size(), std::size_t(std::max<qsizetype>(offset, 0)));
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (bytes[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "ред " + std::to_string(line) + ", колона " + std::to_string(column);
}

// Paths and messages are built as std::string holding UTF-8, so keys and section names from Qt are
// converted through here.
std::string utf8(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// "x" or "y", in either case.
std::optional<Axis> parseAxis(const QString &word)
{
    // Case-insensitive, so "X" and "y" are accepted; anything else gives nullopt, which member
    // reports as an error on the axis key.
    if (word.compare(QLatin1StringView("x"), Qt::CaseInsensitive) == 0)
        return Axis::X;
    if (word.compare(QLatin1StringView("y"), Qt::CaseInsensitive) == 0)
        return Axis::Y;
    return std::nullopt;
}

// Builds the paths of messages, e.g. indexed("storeys[1].columns", 2) gives
// "storeys[1].columns[2]".
std::string indexed(const std::string &path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

// Reads the document; the first problem ends it, kept in error.
class Reader
{
public:
    // Returns the frame, or nullopt with error set by the first failing check.
    std::optional<FrameFile> read(const QJsonObject &root);
    // Stays empty while every check passes.
    std::string error;

private:
    // Only the first message is kept, so a later failure in an outer caller cannot overwrite the
    // earliest, most specific one. It always returns false, so checks can end with return
    // fail(...).
    bool fail(const std::string &path, std::string_view what)
    {
        if (error.empty())
            error = path + ": " + std::string(what);
        return false;
    }

    // Only the given keys, each one known: a misspelt key is a mistake, not a default.
    bool onlyKeys(const QJsonObject &object, const std::string &path,
                  std::initializer_list<QLatin1StringView> known);
    bool required(const QJsonObject &object, const std::string &path, QLatin1StringView key,
                  QJsonValue &value);
    bool array(const QJsonValue &value, const std::string &path, QJsonArray &out);
    bool object(const QJsonValue &value, const std::string &path, QJsonObject &out);
    bool positive(const QJsonValue &value, const std::string &path, double &out);
    bool notNegative(const QJsonValue &value, const std::string &path, double &out);

    bool base(const QJsonValue &value, const std::string &path, FrameBase &out);
    bool bases(const QJsonValue &value, std::size_t lines, FrameFile &frame);
    bool member(const QJsonValue &value, const std::string &path, bool column, double &j, double *n,
                MemberSource &source);
    bool storey(const QJsonValue &value, const std::string &path, std::size_t lines,
                FrameFile &frame);
};

// The first unknown key fails with its full path and the list of the keys allowed here. At the
// root the path is empty, so the key stands alone, e.g. "bay: непознат ключ (познати тук: bays,
// base, storeys)".
bool Reader::onlyKeys(const QJsonObject &object, const std::string &path,
                      std::initializer_list<QLatin1StringView> known)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool found = false;
        for (const QLatin1StringView key : known)
            found = found || it.key() == key;
        if (!found) {
            std::string list;
            for (const QLatin1StringView key : known)
                list += (list.empty() ? "" : ", ")
                    + std::string(key.data(), std::size_t(key.size()));
            return fail(path.empty() ? utf8(it.key()) : path + "." + utf8(it.key()),
                        "непознат ключ (познати тук: " + list + ")");
        }
    }
    return true;
}

// An absent key is undefined and fails here. A key present with null is not undefined: it passes
// here and is then refused by the type check that follows. At the root the message is about
// "файлът".
bool Reader::required(const QJsonObject &object, const std::string &path, QLatin1StringView key,
                      QJsonValue &value)
{
    value = object.value(key);
    if (value.isUndefined())
        return fail(path.empty() ? std::string("файлът") : path,
                    "липсва ключът „" + std::string(key.data(), std::size_t(key.size())) + "“");
    return true;
}

// out is assigned only when the type matches, so a failure leaves it untouched.
bool Reader::array(const QJsonValue &value, const std::string &path, QJsonArray &out)
{
    if (!value.isArray())
        return fail(path, "трябва да е масив [ … ]");
    out = value.toArray();
    return true;
}

bool Reader::object(const QJsonValue &value, const std::string &path, QJsonObject &out)
{
    if (!value.isObject())
        return fail(path, "трябва да е обект { … }");
    out = value.toObject();
    return true;
}

// The negated test also refuses NaN, since every comparison with NaN is false. Zero and infinity
// are refused too, so 600 passes and 0 fails.
bool Reader::positive(const QJsonValue &value, const std::string &path, double &out)
{
    if (!value.isDouble())
        return fail(path, "трябва да е число");
    out = value.toDouble();
    if (!(std::isfinite(out) && out > 0))
        return fail(path, "трябва да е крайно положително число");
    return true;
}

// Like positive, but 0 is allowed. The message explains that N is a compression and that tension
// is not handled.
bool Reader::notNegative(const QJsonValue &value, const std::string &path, double &out)
{
    if (!value.isDouble())
        return fail(path, "трябва да е число");
    out = value.toDouble();
    if (!(std::isfinite(out) && out >= 0))
        return fail(path,
                    "трябва да е крайно число, не по-малко от 0 (натиск; опън не се "
                    "разглежда)");
    return true;
}

// The words are matched case-sensitively. The object form must hold only "stiffness", and that
// value must be positive. Fixed and hinged bases carry a stiffness of 0. Any other JSON type is
// refused with the same message.
bool Reader::base(const QJsonValue &value, const std::string &path, FrameBase &out)
{
    if (value.isString()) {
        const QString word = value.toString();
        if (word == QLatin1StringView("fixed"))
            out = {FrameBase::Kind::Fixed, 0};
        else if (word == QLatin1StringView("hinged"))
            out = {FrameBase::Kind::Hinged, 0};
        else
            return fail(path, "трябва да е \"fixed\", \"hinged\" или {\"stiffness\": S}");
        return true;
    }
    if (value.isObject()) {
        const QJsonObject spring = value.toObject();
        QJsonValue stiffness;
        if (!onlyKeys(spring, path, {QLatin1StringView("stiffness")})
            || !required(spring, path, QLatin1StringView("stiffness"), stiffness))
            return false;
        out = {FrameBase::Kind::Elastic, 0};
        return positive(stiffness, path + ".stiffness", out.stiffness);
    }
    return fail(path, "трябва да е \"fixed\", \"hinged\" или {\"stiffness\": S}");
}

// A single value is repeated for every column line, and baseIsArray stays false, so messages name
// "base". An array must have exactly one entry per line: with 3 lines and 2 entries it fails with
// "3, а има 2". Each entry is then named "base[l]".
bool Reader::bases(const QJsonValue &value, std::size_t lines, FrameFile &frame)
{
    frame.model.bases.clear();
    if (!value.isArray()) {
        FrameBase one;
        if (!base(value, "base", one))
            return false;
        frame.model.bases.assign(lines, one);
        return true;
    }
    frame.baseIsArray = true;
    const QJsonArray list = value.toArray();
    if (std::size_t(list.size()) != lines)
        return fail("base",
                    "масивът трябва да има по една опора на колонна ос: " + std::to_string(lines)
                        + ", а има " + std::to_string(list.size()));
    for (qsizetype l = 0; l < list.size(); ++l) {
        FrameBase one;
        if (!base(list.at(l), indexed("base", std::size_t(l)), one))
            return false;
        frame.model.bases.push_back(one);
    }
    return true;
}

// Reads one column or beam. Exactly one of J and section must be given, and axis only with
// section. A column must also have N, written through n; beams pass nullptr and column false, so n
// is only used for columns. With a section, j is left as it was and only the source records where
// it comes from.
bool Reader::member(const QJsonValue &value, const std::string &path, bool column, double &j,
                    double *n, MemberSource &source)
{
    QJsonObject fields;
    if (!object(value, path, fields))
        return false;
    // The path is recorded first, so it is filled even when a later check fails.
    source.path = path;
    using Key = QLatin1StringView;
    // N is a known key only for columns, so an N on a beam is reported as an unknown key.
    const bool known = column
        ? onlyKeys(fields, path, {Key("J"), Key("section"), Key("axis"), Key("N")})
        : onlyKeys(fields, path, {Key("J"), Key("section"), Key("axis")});
    if (!known)
        return false;
    const QJsonValue jValue = fields.value(QLatin1StringView("J"));
    const QJsonValue section = fields.value(QLatin1StringView("section"));
    const QJsonValue axis = fields.value(QLatin1StringView("axis"));
    if (!jValue.isUndefined() && !section.isUndefined())
        return fail(path, "дайте J или section, не и двете");
    if (jValue.isUndefined() && section.isUndefined())
        return fail(path, "липсва ключът „J“ (или „section“ от каталога)");
    if (!jValue.isUndefined()) {
        if (!axis.isUndefined())
            return fail(path + ".axis", "има смисъл само със section");
        if (!positive(jValue, path + ".J", j))
            return false;
    } else {
        // The section must not be blank after trimming, but it is stored untrimmed. When axis is
        // absent, the source keeps its default axis.
        if (!section.isString() || section.toString().trimmed().isEmpty())
            return fail(path + ".section", "трябва да е непразен текст, напр. \"HEB 200\"");
        source.section = utf8(section.toString());
        if (!axis.isUndefined()) {
            const std::optional<Axis> parsed
                = axis.isString() ? parseAxis(axis.toString()) : std::nullopt;
            if (!parsed)
                return fail(path + ".axis", "трябва да е \"x\" или \"y\"");
            source.axis = *parsed;
        }
    }
    if (column) {
        QJsonValue load;
        return required(fields, path, QLatin1StringView("N"), load)
            && notNegative(load, path + ".N", *n);
    }
    return true;
}

// Checks height (positive), braced (optional bool), one column per column line and one beam per
// bay. Sources go into local vectors, and nothing is added to frame until every member has passed.
bool Reader::storey(const QJsonValue &value, const std::string &path, std::size_t lines,
                    FrameFile &frame)
{
    QJsonObject fields;
    if (!object(value, path, fields)
        || !onlyKeys(fields, path,
                     {QLatin1StringView("height"), QLatin1StringView("braced"),
                      QLatin1StringView("columns"), QLatin1StringView("beams")}))
        return false;
    stability::FrameStorey storey;
    QJsonValue height, columns, beams;
    if (!required(fields, path, QLatin1StringView("height"), height)
        || !positive(height, path + ".height", storey.height))
        return false;
    const QJsonValue braced = fields.value(QLatin1StringView("braced"));
    if (!braced.isUndefined() && !braced.isBool())
        return fail(path + ".braced", "трябва да е true или false");
    // An absent braced key reads as false.
    storey.braced = braced.toBool(false);

    QJsonArray columnList, beamList;
    if (!required(fields, path, QLatin1StringView("columns"), columns)
        || !array(columns, path + ".columns", columnList))
        return false;
    if (std::size_t(columnList.size()) != lines)
        return fail(path + ".columns",
                    "колоните трябва да са по една на колонна ос (отворите + 1 = "
                        + std::to_string(lines) + "), а са " + std::to_string(columnList.size()));
    std::vector<MemberSource> columnSources(lines);
    storey.columns.resize(lines);
    for (std::size_t l = 0; l < lines; ++l)
        if (!member(columnList.at(qsizetype(l)), indexed(path + ".columns", l), true,
                    storey.columns[l].j, &storey.columns[l].n, columnSources[l]))
            return false;

    // One beam between each pair of neighbouring column lines: with 3 lines, 2 beams.
    const std::size_t bays = lines - 1;
    if (!required(fields, path, QLatin1StringView("beams"), beams)
        || !array(beams, path + ".beams", beamList))
        return false;
    if (std::size_t(beamList.size()) != bays)
        return fail(path + ".beams",
                    "ригелите трябва да са по един на отвор (" + std::to_string(bays) + "), а са "
                        + std::to_string(beamList.size()));
    std::vector<MemberSource> beamSources(bays);
    storey.beams.resize(bays);
    for (std::size_t b = 0; b < bays; ++b)
        if (!member(beamList.at(qsizetype(b)), indexed(path + ".beams", b), false,
                    storey.beams[b].j, nullptr, beamSources[b]))
            return false;

    // The three vectors are appended together, so storey s has the same index in model.storeys,
    // columns and beams.
    frame.model.storeys.push_back(std::move(storey));
    frame.columns.push_back(std::move(columnSources));
    frame.beams.push_back(std::move(beamSources));
    return true;
}

// The order matters: the bays give lines, which base and storeys both check against. So bays are
// read before base, and base before storeys.
std::optional<FrameFile> Reader::read(const QJsonObject &root)
{
    FrameFile frame;
    if (!onlyKeys(
            root, "",
            {QLatin1StringView("bays"), QLatin1StringView("base"), QLatin1StringView("storeys")}))
        return std::nullopt;
    QJsonValue bays, base, storeys;
    QJsonArray bayList, storeyList;
    if (!required(root, "", QLatin1StringView("bays"), bays) || !array(bays, "bays", bayList))
        return std::nullopt;
    // The count is capped before any width is read, so an oversized array fails at once.
    if (std::size_t(bayList.size()) > kMostBays) {
        fail("bays", "най-много " + std::to_string(kMostBays) + " отвора");
        return std::nullopt;
    }
    for (qsizetype b = 0; b < bayList.size(); ++b) {
        double width = 0;
        if (!positive(bayList.at(b), indexed("bays", std::size_t(b)), width))
            return std::nullopt;
        frame.model.bays.push_back(width);
    }
    // The column-line count that the base and every storey must match.
    const std::size_t lines = frame.model.lines();
    if (!required(root, "", QLatin1StringView("base"), base) || !bases(base, lines, frame))
        return std::nullopt;
    if (!required(root, "", QLatin1StringView("storeys"), storeys)
        || !array(storeys, "storeys", storeyList))
        return std::nullopt;
    // An empty storey list is refused even though it is a valid array.
    if (storeyList.isEmpty()) {
        fail("storeys", "рамката трябва да има поне един етаж");
        return std::nullopt;
    }
    // Together with kMostBays this bounds the size of the frame that is accepted.
    if (std::size_t(storeyList.size()) > kMostStoreys) {
        fail("storeys", "най-много " + std::to_string(kMostStoreys) + " етажа");
        return std::nullopt;
    }
    for (qsizetype s = 0; s < storeyList.size(); ++s)
        if (!storey(storeyList.at(s), indexed("storeys", std::size_t(s)), lines, frame))
            return std::nullopt;
    return frame;
}

} // namespace

// Wraps the bytes without copying them, which holds only because the document is parsed before
// this call returns. A syntax error sets only the error, and frame stays empty.
ReadFrame readFrame(std::string_view bytes)
{
    ReadFrame result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error = lineAndColumn(bytes, parseError.offset) + ": "
            + std::string(syntaxError(parseError.error));
        return result;
    }
    // A root that is valid JSON but an array or a scalar is refused before the Reader sees it.
    if (!document.isObject()) {
        result.error = "файлът трябва да е един JSON обект { … }";
        return result;
    }
    Reader reader;
    // On success the reader's error is still empty, so a result has a frame or an error, never
    // both.
    result.frame = reader.read(document.object());
    result.error = std::move(reader.error);
    return result;
}

} // namespace tarvel::framefile
