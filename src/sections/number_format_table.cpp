/*
 * Maps each built-in number format id to its format code with one switch, so a cell whose XF names
 * such an id gets a code without any FORMAT record. Ids with no case, among them 23 to 36 and
 * everything past 49, fall to the default.
 */
#include "sections/number_format_table.h"

namespace tarvel::sections {

std::string builtInFormat(std::uint16_t id)
{
    // Ids 5-8 and 41-44 are currency and accounting formats whose codes depend on the locale
    // that wrote the file; they are given here in their neutral form.
    switch (id) {
    case 0:
        return "General";
    case 1:
        return "0";
    case 2:
        return "0.00";
    case 3:
        return "#,##0";
    case 4:
        return "#,##0.00";
    case 5:
        return "#,##0;-#,##0";
    case 6:
        return "#,##0;[Red]-#,##0";
    case 7:
        return "#,##0.00;-#,##0.00";
    case 8:
        return "#,##0.00;[Red]-#,##0.00";
    case 9:
        return "0%";
    case 10:
        return "0.00%";
    case 11:
        return "0.00E+00";
    case 12:
        return "# ?/?";
    case 13:
        return "# ?"
               "?/?"
               "?";
    case 14:
        return "m/d/yyyy";
    case 15:
        return "d-mmm-yy";
    case 16:
        return "d-mmm";
    case 17:
        return "mmm-yy";
    case 18:
        return "h:mm AM/PM";
    case 19:
        return "h:mm:ss AM/PM";
    case 20:
        return "h:mm";
    case 21:
        return "h:mm:ss";
    case 22:
        return "m/d/yyyy h:mm";
    case 37:
        return "#,##0 ;(#,##0)";
    case 38:
        return "#,##0 ;[Red](#,##0)";
    case 39:
        return "#,##0.00;(#,##0.00)";
    case 40:
        return "#,##0.00;[Red](#,##0.00)";
    case 41:
        return "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)";
    case 42:
        return "_(\"$\"* #,##0_);_(\"$\"* (#,##0);_(\"$\"* \"-\"_);_(@_)";
    case 43:
        return "_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"??_);_(@_)";
    case 44:
        return "_(\"$\"* #,##0.00_);_(\"$\"* (#,##0.00);_(\"$\"* \"-\"??_);_(@_)";
    case 45:
        return "mm:ss";
    case 46:
        return "[h]:mm:ss";
    case 47:
        return "mm:ss.0";
    case 48:
        return "##0.0E+0";
    case 49:
        return "@";
    // Every case above returns a non-empty code, so the empty text is what tells an id that is not
    // built in apart from the known ones.
    default:
        return {};
    }
}

} // namespace tarvel::sections
