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

void TForm1::CheckBox2Click()
{
    const bool excluded = CheckBox2->isChecked();
    QWidget *const leftBeam[]
        = {Lr1_Edit, J1_Edit, Label7, Label3, Label11, StringGrid2, RadioGroup3, RadioGroup6};
    for (QWidget *control : leftBeam)
        control->setVisible(!excluded);
    Image1->setPicture(platform::loadBitmapFile(schemePicture(excluded, RadioGroup2->itemIndex())));
}

void TForm1::RadioGroup2Click()
{
    Image1->setPicture(
        platform::loadBitmapFile(schemePicture(CheckBox2->isChecked(), RadioGroup2->itemIndex())));
}

} // namespace tarvel::ui
