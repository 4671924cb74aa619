#pragma once

// Ids of the BIFF8 records that the workbook reader looks at. Everything else is skipped.

#include <cstdint>

namespace tarvel::sections::record {

// Stream structure
inline constexpr std::uint16_t Bof = 0x0809;
inline constexpr std::uint16_t Eof = 0x000A;
inline constexpr std::uint16_t Continue = 0x003C;
// Bof ids of the versions before BIFF5, which used a different id per version.
inline constexpr std::uint16_t Bof2 = 0x0009;
inline constexpr std::uint16_t Bof3 = 0x0209;
inline constexpr std::uint16_t Bof4 = 0x0409;

// Workbook globals
inline constexpr std::uint16_t FilePass = 0x002F;
inline constexpr std::uint16_t BoundSheet = 0x0085;
inline constexpr std::uint16_t Sst = 0x00FC;
inline constexpr std::uint16_t Format = 0x041E;
inline constexpr std::uint16_t Xf = 0x00E0;

// Cells
inline constexpr std::uint16_t Number = 0x0203;
inline constexpr std::uint16_t Rk = 0x027E;
inline constexpr std::uint16_t MulRk = 0x00BD;
inline constexpr std::uint16_t Label = 0x0204;
inline constexpr std::uint16_t RString = 0x00D6;
inline constexpr std::uint16_t LabelSst = 0x00FD;
inline constexpr std::uint16_t BoolErr = 0x0205;
inline constexpr std::uint16_t Blank = 0x0201;
inline constexpr std::uint16_t MulBlank = 0x00BE;
inline constexpr std::uint16_t Formula = 0x0006;
inline constexpr std::uint16_t String = 0x0207;
inline constexpr std::uint16_t ShrFmla = 0x04BC;
inline constexpr std::uint16_t Array = 0x0221;
inline constexpr std::uint16_t Table = 0x0236;

// Sheet layout
inline constexpr std::uint16_t Dimensions = 0x0200;
inline constexpr std::uint16_t Row = 0x0208;
inline constexpr std::uint16_t ColInfo = 0x007D;
inline constexpr std::uint16_t DefColWidth = 0x0055;
inline constexpr std::uint16_t StandardWidth = 0x0099;
inline constexpr std::uint16_t DefaultRowHeight = 0x0225;
inline constexpr std::uint16_t Window2 = 0x023E;
inline constexpr std::uint16_t Scl = 0x00A0;

// BOF versions and substream types
inline constexpr std::uint16_t Biff8Version = 0x0600;
inline constexpr std::uint16_t GlobalsSubstream = 0x0005;
inline constexpr std::uint16_t WorksheetSubstream = 0x0010;

} // namespace tarvel::sections::record
