/*
 * Turns doubles into clamped ints, formats and strictly parses reals, parses ints and builds
 * Romanian count phrases. SystemDecimalSeparator is shared by FormatGeneral, ParseRealSystem and
 * ParseField, so an override set through OverrideDecimalSeparator changes writing and reading
 * together. ParseField accepts "." first and then that separator, so text written by FormatField
 * reads back as the same value. Every real parser goes through ParseWithSeparator, which rebuilds
 * the text with "." before calling from_chars, so the C locale never changes how a number is read.
 */
#include "Numbers.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zv {

namespace {
// Clamps before casting because converting a double outside int's range is undefined behaviour;
// 3e9 gives INT_MAX, -3e9 gives INT_MIN, and NaN gives 0. In-range values are cut towards zero by
// the cast.
int ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
} // namespace

// Under the default mode 2.5 gives 2 and 3.5 gives 4; infinities skip nearbyint and are clamped
// straight away.
int RoundEven(double v) {
    if (!std::isfinite(v)) return ClampToInt(v);
    // nearbyint honours the rounding mode, which is round-to-nearest-even by default.
    return ClampToInt(std::nearbyint(v));
}

int TruncZero(double v) { return ClampToInt(std::trunc(v)); }

namespace {
// 0 means no override; any other character replaces the locale's separator until 0 is set again.
char g_sepOverride = 0;
}

void OverrideDecimalSeparator(char sep) { g_sepOverride = sep; }

char SystemDecimalSeparator() {
    if (g_sepOverride) return g_sepOverride;
    const lconv* lc = std::localeconv();
    // A null or empty decimal_point falls back to '.'.
    if (lc && lc->decimal_point && lc->decimal_point[0]) return lc->decimal_point[0];
    return '.';
}

std::string FormatGeneral(double v) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    if (v == 0.0) return "0";
    char buf[64];
    // %.15G keeps at most 15 significant digits and drops trailing zeros; 1e20 prints as "1E+20"
    // and 1e-7 as "1E-07", which are trimmed below.
    std::snprintf(buf, sizeof buf, "%.15G", v);
    std::string s;
    // Whatever the C library used, show the separator in force; the exponent
    // without "+" and leading zeros ("1E20", "1E-7").
    const char sep = SystemDecimalSeparator();
    for (const char* p = buf; *p; ++p) {
        // Both '.' and ',' are swapped because snprintf uses the C locale's separator, which can
        // differ from an override.
        if (*p == '.' || *p == ',')
            s += sep;
        else
            s += *p;
    }
    const auto e = s.find('E');
    if (e != std::string::npos) {
        std::string mant = s.substr(0, e), exp = s.substr(e + 1);
        std::string sign;
        if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) {
            if (exp[0] == '-') sign = "-";
            exp.erase(0, 1);
        }
        while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
        s = mant + "E" + sign + exp;
    }
    return s;
}

std::string FormatFixedDot(double v, int decimals) {
    // Non-finite values are written as 0 and decimals are kept to 0..15, so even the largest
    // double (309 integer digits plus sign, point and 15 decimals) fits the buffer.
    if (!std::isfinite(v)) v = 0.0;
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    for (char& c : s)
        if (c == ',') c = '.'; // whatever the C library's locale, "." here
    return s;
}

namespace {
// Accepts [sign] digits [sep digits] [(e|E) [sign] digits]; at least one digit
// in the mantissa. No blanks, no hex, no "inf"/"nan".
std::optional<double> ParseWithSeparator(const std::string& s, char sep) {
    if (s.empty()) return std::nullopt;
    std::size_t i = 0;
    std::string canon;
    if (s[i] == '+' || s[i] == '-') canon += s[i++];
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        canon += s[i++];
        digits = true;
    }
    // Only the given separator starts a fraction: with sep ',' the text "1.5" stops at '.', and
    // the final length check refuses it.
    if (i < s.size() && s[i] == sep) {
        canon += '.';
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            canon += s[i++];
            digits = true;
        }
    }
    // A sign or separator alone has no digit and is refused; ".5" and "5." are accepted.
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        canon += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) canon += s[i++];
        bool ed = false;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            canon += s[i++];
            ed = true;
        }
        if (!ed) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    double out = 0;
    // from_chars does not take a leading '+', so it is skipped; canon cannot be empty here because
    // a digit was seen.
    auto [p, ec] = std::from_chars(canon.data() + (canon[0] == '+' ? 1 : 0), canon.data() + canon.size(), out);
    if (ec != std::errc() || p != canon.data() + canon.size()) return std::nullopt;
    // Text such as "1e999" already fails on ec; this check keeps any non-finite result out of the
    // model as well.
    if (!std::isfinite(out)) return std::nullopt;
    return out;
}
} // namespace

std::optional<double> ParseRealDot(const std::string& s) { return ParseWithSeparator(s, '.'); }

std::optional<double> ParseRealSystem(const std::string& s) { return ParseWithSeparator(s, SystemDecimalSeparator()); }

std::string FormatField(double v) { return FormatGeneral(v); }

std::optional<double> ParseField(const std::string& text) {
    // Only spaces and tabs are trimmed, at both ends; all-blank text is refused.
    const std::size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return std::nullopt;
    const std::string s = text.substr(b, text.find_last_not_of(" \t") - b + 1);
    // Under "," the text "2.5" is read here and "2,5" on the second pass, so both read as 2.5.
    if (auto v = ParseWithSeparator(s, '.')) return v;
    const char sep = SystemDecimalSeparator();
    if (sep != '.') return ParseWithSeparator(s, sep);
    return std::nullopt;
}

std::optional<int> ParseInt(const std::string& s) {
    if (s.empty()) return std::nullopt;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // from_chars accepts '-' but not '+', so the '+' is dropped here and "+" alone is refused;
    // values outside int range fail on ec.
    if (*b == '+') ++b;
    if (b == e) return std::nullopt;
    int out = 0;
    auto [p, ec] = std::from_chars(b, e, out);
    if (ec != std::errc() || p != e) return std::nullopt;
    return out;
}

std::string RemoveBlanks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != ' ' && c != '\t') out += c;
    return out;
}

std::string CountText(long long n, const std::string& one, const std::string& many) {
    const std::string number = std::to_string(n);
    if (n == 1 || n == -1) return number + " " + one;
    // lastTwo is never negative, so -120 gives 20 just as 120 does.
    const long long lastTwo = (n < 0 ? -(n % 100) : n % 100);
    // 5 gives "5 piese", 101 gives lastTwo 1 and "101 piese", 100 gives 0 and "100 de piese". 0 is
    // below 20 and takes no "de".
    const bool de = (n >= 20 || n <= -20) && (lastTwo == 0 || lastTwo >= 20);
    return number + (de ? " de " : " ") + many;
}

} // namespace zv
