#pragma once
// Number to text under one specifier, invariant culture. Used by Format; callable on its own.
//
// Without a specifier integers print in plain decimal and bools as "True"/"False"; floats and
// doubles print the shortest digits that read back as the same value ("0.1" for 0.1f, "59.94",
// "60"), in plain decimal for magnitudes in [1e-5, 1e15) and otherwise as "1E-06" / "1.5E+20".
// NaN prints "NaN", infinities "Infinity" / "-Infinity", and a negative zero prints "0".
//
// Specifiers (letters in either case, precision 0..99):
//   N<n>  thousands separators and n decimals ("N" alone: 2)      1234567 N0 -> "1,234,567"
//   F<n>  n decimals, no separators ("F" alone: 2)                 -1.25 F1 -> "-1.3"
//   D<n>  integers only, zero-padded to n digits                     5 D2 -> "05"
//   P<n>  times 100 with separators and a "%" sign ("P" alone: 2)  0.5 P0 -> "50%"
//   custom patterns of '0' (required digit), '#' (optional digit), '.' (decimal point) and ','
//   between integer digits (thousands separators): "0.##", "0.00", "0", "#,0".
// Rounding is half away from zero on the shortest decimal text of the value, so a value written
// as 1.005 gives "1.01" with F2 although its binary form lies a hair below. A result that rounds
// to zero carries no minus sign. Anything else throws std::invalid_argument.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::text {

// Text of a signed integer under `specifier` ("" for plain decimal).
std::string FormatInteger(std::int64_t value, std::string_view specifier);
// Text of an unsigned integer under `specifier` ("" for plain decimal).
std::string FormatUnsigned(std::uint64_t value, std::string_view specifier);
// Text of a double under `specifier` ("" for the shortest round-trip form).
std::string FormatDouble(double value, std::string_view specifier);
// Text of a float under `specifier`, from the float's own shortest digits.
std::string FormatFloat(float value, std::string_view specifier);

} // namespace engine::text
