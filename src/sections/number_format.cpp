#include "sections/number_format.h"

namespace tarvel::sections {

std::string formatGeneral(double value, char32_t)
{
    return std::to_string(value);
}
std::string formatNumber(double value, std::string_view, char32_t s)
{
    return formatGeneral(value, s);
}

} // namespace tarvel::sections
