#pragma once

// A batch of frames from CSV, one frame a row, checked as they stream past. The header names
// the columns (any order, any subset, any case; unknown columns are carried through); each row
// goes out as it came, with n, mu, mu_text, mu_exact, difference and error added. A row whose
// frame fails gets the message in `error` and the batch goes on.

#include "command/catalogue.h"

#include <ostream>
#include <streambuf>

namespace tarvel::command {

struct BatchSummary
{
    bool readable = true; // false: the input could not be read to its end, or had no header
    std::size_t rows = 0; // frames checked
    std::size_t failed = 0; // of them, rows with an error
};

// Reads the CSV, writes the result CSV to out as it goes, and writes a damaged input's reason
// to err. Numbers in the added columns use the decimal separator in use.
BatchSummary runBatch(std::streambuf &in, std::ostream &out, std::ostream &err,
                      CatalogueSource &catalogue, char16_t decimalSeparator);

} // namespace tarvel::command
