/*
 * Checks a frame model's numbers before the buckling solve and returns the first fault found as a
 * FrameProblem naming its kind, the item, and the storey and index where it lies. The checks run
 * in a fixed order: storeys present, bay widths, base count and elastic base stiffness, then per
 * storey its height, column and beam counts, each column's J and N, each beam's J, and last
 * whether any column is loaded. Two helpers fill the result's fields for each fault.
 */
#include "stability/frame_model.h"

#include <cmath>

namespace tarvel::stability {

namespace {

// NaN, infinities, zero and negatives all fail, so one test covers every length, J and stiffness.
bool isPositive(double x)
{
    return std::isfinite(x) && x > 0;
}

FrameProblem problem(FrameProblem::Kind kind, FrameProblem::Item item, int storey, int index,
                     std::string message)
{
    return {.kind = kind,
            .item = item,
            .storey = storey,
            .index = index,
            .message = std::move(message)};
}

FrameProblem badValue(FrameProblem::Item item, int storey, int index, const char *message)
{
    return problem(FrameProblem::Kind::Value, item, storey, index, message);
}

} // namespace

FrameProblem validateFrame(const FrameModel &model)
{
    using Item = FrameProblem::Item;
    // Runs before anything else, so a model with no storeys and bad bays reports Empty.
    if (model.storeys.empty())
        return problem(FrameProblem::Kind::Empty, Item::None, -1, -1, "Рамката няма етажи");
    const std::size_t lines = model.lines();
    for (std::size_t b = 0; b < model.bays.size(); ++b)
        if (!isPositive(model.bays[b]))
            return badValue(Item::Bay, -1, int(b),
                            "Отворът трябва да е крайно положително число (cm)");
    // Must precede the loop below, which indexes bases by column line.
    if (model.bases.size() != lines)
        return problem(FrameProblem::Kind::Shape, Item::Base, -1, -1,
                       "Опорите трябва да са колкото колонните оси");
    for (std::size_t l = 0; l < lines; ++l) {
        const FrameBase &base = model.bases[l];
        // Hinged and fixed bases ignore stiffness, so a zero there passes.
        if (base.kind == FrameBase::Kind::Elastic && !isPositive(base.stiffness))
            return badValue(Item::Base, -1, int(l),
                            "Коравината на еластичното запъване трябва да е крайно положително "
                            "число (kN·m/rad)");
    }
    bool loaded = false;
    for (std::size_t s = 0; s < model.storeys.size(); ++s) {
        const FrameStorey &storey = model.storeys[s];
        const int at = int(s);
        if (!isPositive(storey.height))
            return badValue(Item::Height, at, -1,
                            "Височината на етажа трябва да е крайно положително число (cm)");
        // Counts are checked before the loops below index columns by line and beams by bay; one
        // column line means zero beams.
        if (storey.columns.size() != lines)
            return problem(FrameProblem::Kind::Shape, Item::ColumnJ, at, -1,
                           "Колоните на етажа трябва да са колкото колонните оси");
        if (storey.beams.size() != model.bays.size())
            return problem(FrameProblem::Kind::Shape, Item::BeamJ, at, -1,
                           "Ригелите на етажа трябва да са колкото отворите");
        for (std::size_t l = 0; l < lines; ++l) {
            const FrameColumn &column = storey.columns[l];
            if (!isPositive(column.j))
                return badValue(Item::ColumnJ, at, int(l),
                                "Инерционният момент на колоната трябва да е крайно положително "
                                "число (cm4)");
            // Unlike J, N may be zero; the negated form also rejects NaN.
            if (!(std::isfinite(column.n) && column.n >= 0))
                return badValue(Item::ColumnN, at, int(l),
                                "Натискът в колоната трябва да е крайно число, не по-малко от 0 "
                                "(kN)");
            loaded = loaded || column.n > 0;
        }
        for (std::size_t b = 0; b < storey.beams.size(); ++b)
            if (!isPositive(storey.beams[b].j))
                return badValue(Item::BeamJ, at, int(b),
                                "Инерционният момент на ригела трябва да е крайно положително "
                                "число (cm4)");
    }
    // Reached only after every number has passed, so a bad value is reported ahead of NoLoad.
    if (!loaded)
        return problem(FrameProblem::Kind::NoLoad, Item::ColumnN, -1, -1,
                       "Никоя колона не е натоварена: няма товар, при който рамката да загуби "
                       "устойчивост");
    // Kind None, which converts to false.
    return {};
}

} // namespace tarvel::stability
