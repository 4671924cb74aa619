#include "sections/sheet_sizes.h"

namespace tarvel::sections {

int rowHeightPixels(int twips)
{
    return (twips + 7) / 15;
}

int columnWidthPixels(int width256)
{
    // The padding term rounds the stored width the way it was rounded when it was written.
    return (width256 + 128 / kDigitWidthPixels) * kDigitWidthPixels / 256;
}

int defaultColumnWidthPixels(int characters)
{
    const int pixels = characters * kDigitWidthPixels + 5;
    return (pixels + 7) / 8 * 8;
}

int scaledByZoom(int pixels, int zoomPercent)
{
    return (pixels * zoomPercent + 50) / 100;
}

} // namespace tarvel::sections
