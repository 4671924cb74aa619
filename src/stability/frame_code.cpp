#include "stability/frame_code.h"

namespace tarvel::stability {

namespace {

// Σ (J_b/L_b) over the beams that meet the line at the top of the storey, and how many there
// are: the bay to the left and the bay to the right.
struct BeamsAtJoint
{
    double stiffness = 0;
    int count = 0;
};

BeamsAtJoint beamsAt(const FrameModel &model, std::size_t storey, std::size_t line)
{
    BeamsAtJoint beams;
    const FrameStorey &below = model.storeys[storey];
    if (line > 0) {
        beams.stiffness += below.beams[line - 1].j / model.bays[line - 1];
        ++beams.count;
    }
    if (line < model.bays.size()) {
        beams.stiffness += below.beams[line].j / model.bays[line];
        ++beams.count;
    }
    return beams;
}

} // namespace

CodeInput frameCodeInput(const FrameModel &model, std::size_t storey, std::size_t line)
{
    const FrameStorey &own = model.storeys[storey];
    const double columnStiffness = own.columns[line].j / own.height;
    const std::size_t storeys = model.storeys.size();

    CodeInput input;
    input.mode = own.braced ? Mode::Braced : Mode::Sway;
    input.storey = storeys == 1 ? Storey::Single
        : storey == 0           ? Storey::Bottom
        : storey + 1 == storeys ? Storey::Top
                                : Storey::Intermediate;
    input.spans = model.bays.empty() ? 1 : int(model.bays.size());
    const BeamsAtJoint top = beamsAt(model, storey, line);
    input.topSum = top.stiffness / columnStiffness;
    input.topBeams = top.count;
    if (storey > 0) {
        input.foot = FootForCode::Beams;
        input.footSum = beamsAt(model, storey - 1, line).stiffness / columnStiffness;
        return input;
    }
    const FrameBase &base = model.bases[line];
    switch (base.kind) {
    case FrameBase::Kind::Hinged:
        input.foot = FootForCode::Hinged;
        break;
    case FrameBase::Kind::Fixed:
        input.foot = FootForCode::Fixed;
        break;
    case FrameBase::Kind::Elastic:
        // c_b = S·L/(E·J), S from kN·m/rad to kN·cm/rad.
        input.foot = FootForCode::Elastic;
        input.baseRestraint = base.stiffness * 100 / kSteelModulus / columnStiffness;
        break;
    }
    return input;
}

} // namespace tarvel::stability
