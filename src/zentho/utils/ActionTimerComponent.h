#pragma once

#include "zentho/utils/SimpleTimerComponent.h"

#include <string>
#include <string_view>

namespace zentho::utils {

// A faction member's army-organisation timer: its length follows a cost curve over the number of
// provinces the member owns, and a due timer can be re-armed for a short wait.
class ActionTimerComponent final : public SimpleTimerComponent {
public:
    enum class Curve { EXPONENTIAL, LINEAR };

    ActionTimerComponent(double base, double multiplier, Curve curve)
        : _base(base), _multiplier(multiplier), _curve(curve) {}

    // From the member's configuration row (any map from column name to cell text, plain or optional): the
    // cells "ACTION_BASE" and "ACTION_MULT" (decimal-comma reals) and "ACTION_FUNC" ("LINEAL" or "EXP").
    template <class Row>
    explicit ActionTimerComponent(const Row& row)
        : ActionTimerComponent(parseTableReal(cell(row, "ACTION_BASE")),
                               parseTableReal(cell(row, "ACTION_MULT")),
                               parseCurve(cell(row, "ACTION_FUNC"))) {}

    // Arms the countdown for the curve's length at `level`; ignored while started.
    void start(double level) override;
    // Marks the timer started; a due timer (when checked) is re-armed 3 s ahead, or 20 to 60 s.
    void resume(bool fastRearm, bool checkDue = true);
    // Restores a saved due time; -1 (or a non-finite time) means the timer was reset: nothing happens.
    void restartFrom(double level, double savedActionTime);

    // Seconds of one countdown for `level` owned provinces.
    double lengthFor(double level) const;

    // Table number reading: "," counts as ".", leading blanks skipped, the longest numeric prefix is
    // read, and a text that does not begin with a number gives NaN.
    static double parseTableReal(std::string_view text);
    // "LINEAL" gives the linear curve; any other text the exponential one.
    static Curve parseCurve(std::string_view text) {
        return text == "LINEAL" ? Curve::LINEAR : Curve::EXPONENTIAL;
    }

private:
    // A row maps columns to texts, or to optional texts (none for a cell the row lacks).
    template <class Row> static std::string_view cell(const Row& row, const std::string& column) {
        auto it = row.find(column);
        if (it == row.end()) return {};
        const auto& value = it->second;
        if constexpr (requires { value.has_value(); })
            return value ? std::string_view(*value) : std::string_view();
        else
            return std::string_view(value);
    }

    double _base;
    double _multiplier;
    Curve _curve;
};

} // namespace zentho::utils
