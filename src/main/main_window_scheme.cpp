// Scheme switching: the base condition and the left-beam exclusion choose the scheme picture,
// and the exclusion hides the left beam's inputs, which keep their contents meanwhile.

#include "main/main_window.h"

#include "main/section_grid.h"
#include "platform/bitmap_file.h"
#include "platform/picture_box.h"
#include "platform/radio_group.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::ui {

namespace {

QString schemePicture(bool leftBeamExcluded, int baseCondition)
{
    if (leftBeamExcluded)
        return baseCondition == 0 ? u"n1a.bmp"_s : u"n2a.bmp"_s;
    return baseCondition == 0 ? u"n1.bmp"_s : u"n2.bmp"_s;
}

} // namespace

// What a screen reader says the scheme picture shows.
QString TForm1::schemeDescription(bool leftBeamExcluded, int baseCondition)
{
    const QString beams = leftBeamExcluded ? u"Рамка с десен ригел"_s : u"Рамка с два ригела"_s;
    return beams
        + (baseCondition == 0 ? u", колона със става в основата"_s
                              : u", колона, запъната в основата"_s);
}

// The picture of the scheme; a failed load leaves the old picture and its description.
void TForm1::showScheme(bool leftBeamExcluded, int baseCondition)
{
    Image1->setPicture(platform::loadBitmapFile(schemePicture(leftBeamExcluded, baseCondition)));
    Image1->setAccessibleDescription(schemeDescription(leftBeamExcluded, baseCondition));
}

void TForm1::CheckBox2Click()
{
    const bool excluded = CheckBox2->isChecked();
    QWidget *const leftBeam[]
        = {Lr1_Edit, J1_Edit, Label7, Label3, Label11, StringGrid2, RadioGroup3, RadioGroup6};
    for (QWidget *control : leftBeam)
        control->setVisible(!excluded);
    showScheme(excluded, RadioGroup2->itemIndex());
}

void TForm1::RadioGroup2Click()
{
    showScheme(CheckBox2->isChecked(), RadioGroup2->itemIndex());
}

} // namespace tarvel::ui
